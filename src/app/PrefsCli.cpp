/*
 * Lists, reads, writes and deletes entries of the preference store from the command line.
 * RunPrefsCommand sorts the arguments into options and words, checks the command and its value in
 * full, and only then picks the folder and opens the store, so a mistyped command never touches
 * it. From there a Session sends log lines to the error stream and closes the store on every way
 * out.
 */
#include "app/PrefsCli.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace App {

using Platform::Log;
using Platform::PlayerPrefs;

namespace {

constexpr const char* kUsage =
    "usage: pipit prefs [--data-dir DIR] COMMAND\n"
    "  list                  one line per key: KEY<TAB>TYPE<TAB>VALUE\n"
    "                        (tabs, line breaks and backslashes shown escaped)\n"
    "  get KEY               print the value of KEY\n"
    "  set KEY TYPE VALUE    TYPE is int, float or string\n"
    "  delete KEY\n"
    "DIR defaults to the game's: $XDG_DATA_HOME/pipit or ~/.local/share/pipit on a Linux\n"
    "desktop, the system's folder for the app elsewhere.\n"
    "Arguments after -- are never read as options.\n";

// For a malformed command line: prints the whole usage after the problem. ValueError gives the
// same exit code without the usage, for a command that is well formed but has a bad type or value.
int UsageError(std::ostream& err, std::string_view problem) {
    err << "prefs: " << problem << "\n" << kUsage;
    return 2;
}

int ValueError(std::ostream& err, std::string_view problem) {
    err << "prefs: " << problem << "\n";
    return 2;
}

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number that fits an int: "-5" passes, while "", "12a" and
    // "2147483648" give nullopt.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(std::string_view s) {
    std::optional<float> v = Platform::ParseFloat(s);
    // Infinity and NaN are refused here even if the shared parser reads them, so set passes only
    // finite floats to the store.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string FormatFloat(float v) {
    char buf[Platform::kFloatTextSize];
    char* end = Platform::FormatFloat(buf, buf + sizeof buf, v);
    // The text is taken from buf up to end and needs no terminating zero. A null end, meaning no
    // text was made, shows as "?".
    return end ? std::string(buf, end) : std::string("?");
}

// Keeps a key or value on one line and inside its column. Backslashes are doubled so that a real
// tab, shown as \t, differs from a backslash followed by a t, shown as \\t.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would
            // be negative there and count as control characters. They pass unchanged, while byte
            // 0x1b becomes \x1b.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out;
}

const char* TypeName(PlayerPrefs::Entry::Type t) {
    switch (t) {
    case PlayerPrefs::Entry::Type::Int: return "int";
    case PlayerPrefs::Entry::Type::Float: return "float";
    case PlayerPrefs::Entry::Type::String: return "string";
    }
    return "?";
}

std::string ValueText(const PlayerPrefs::Entry& e) {
    if (const int* i = std::get_if<int>(&e.value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&e.value)) return FormatFloat(*f);
    // The last alternative is a plain std::get, which throws if the value is not a string; a new
    // value type needs its own branch above.
    return std::get<std::string>(e.value);
}

// Routes log lines (such as a damaged store being moved aside) to the user while the
// command runs, and leaves the store closed.
class Session {
public:
    // The echo setting is remembered before it is turned off, so that the destructor can put it
    // back. The sink holds a reference to err, so err must outlive the Session.
    explicit Session(std::ostream& err) : _echo(Log::IsEchoing()) {
        Log::SetEcho(false);
        Log::SetSink([&err](std::string_view line) { err << line << '\n'; });
    }
    ~Session() {
        // Closing comes first, while the sink is still in place, so that anything logged by it
        // still reaches err.
        PlayerPrefs::Close();
        Log::SetSink({});
        Log::SetEcho(_echo);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    bool _echo;
};

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::filesystem::path> dataDir;
    // Views into args, which stay valid because args is not changed during the call.
    std::vector<std::string_view> words;
    bool optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (optionsDone) {
            words.push_back(a);
        } else if (a == "--") {
            optionsDone = true;
        } else if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return UsageError(err, "--data-dir needs a directory");
            dataDir = args[++i];
        } else if (a.starts_with("--data-dir=")) {
            a.remove_prefix(std::string_view("--data-dir=").size());
            if (a.empty()) return UsageError(err, "--data-dir needs a directory");
            dataDir = std::filesystem::path(a);
        } else if (a == "-h" || a == "--help") {
            out << kUsage;
            return 0;
        } else {
            // An argument that merely looks like an option also lands here, so "set KEY int -5"
            // works without "--". The separator is needed for words such as "-h" that would be
            // read as options.
            words.push_back(a);
        }
    }
    if (words.empty()) return UsageError(err, "no command given");

    const std::string_view command = words[0];
    // Zero doubles as the mark of an unknown command. For set it is 4: the command, key, type and
    // value.
    std::size_t wanted = 0;  // words, the command included
    if (command == "list") wanted = 1;
    if (command == "get" || command == "delete") wanted = 2;
    if (command == "set") wanted = 4;
    if (wanted == 0) return UsageError(err, "unknown command \"" + std::string(command) + "\"");
    if (words.size() != wanted) return UsageError(err, "wrong number of arguments for " + std::string(command));

    // Set for the set command alone; further down, an empty type means that the command does not
    // write a value.
    std::optional<PlayerPrefs::Entry::Type> type;
    std::optional<int> intValue;
    std::optional<float> floatValue;
    if (command == "set") {
        const std::string_view typeName = words[2], value = words[3];
        if (typeName == "int") {
            type = PlayerPrefs::Entry::Type::Int;
            if (!(intValue = ParseInt(value)))
                return ValueError(err, "\"" + std::string(value) + "\" is not an int (a 32-bit whole number)");
        } else if (typeName == "float") {
            type = PlayerPrefs::Entry::Type::Float;
            if (!(floatValue = ParseFloat(value)))
                return ValueError(err, "\"" + std::string(value) + "\" is not a finite float");
        } else if (typeName == "string") {
            type = PlayerPrefs::Entry::Type::String;
        } else {
            return ValueError(err, "unknown type \"" + std::string(typeName) + "\" (use int, float or string)");
        }
    }

    const std::filesystem::path dir = dataDir.value_or(DefaultDataDir());
    if (dir.empty()) return UsageError(err, NoDataDirMessage);
    const std::string key(words.size() > 1 ? words[1] : std::string_view{});
    // Only set may create a store; the others take an absent one as empty.
    std::error_code ec;
    // With the error code overload a failing check does not throw and counts as an absent store.
    // In that case list prints nothing and delete has nothing to do, so both return 0, while get
    // reports the missing key.
    if (!type && !std::filesystem::exists(dir / "prefs.db", ec)) {
        if (command != "get") return 0;
        err << "prefs: no key \"" << key << "\"\n";
        return 1;
    }
    // Created before Open so that messages from opening are caught as well.
    Session session(err);
    // A damaged store is left for the game to set aside: the game may be running with it open.
    if (!PlayerPrefs::Open(dir, PlayerPrefs::Recovery::LeaveDamaged)) {
        err << "prefs: cannot open the store in " << dir.string() << "\n";
        return 1;
    }

    if (command == "list") {
        // Escaping is applied to the finished value text, so the two tabs written here are the
        // only real ones in a line.
        for (const auto& e : PlayerPrefs::List())
            out << Escaped(e.key) << '\t' << TypeName(e.type) << '\t' << Escaped(ValueText(e)) << '\n';
        return 0;
    }
    if (command == "get") {
        for (const auto& e : PlayerPrefs::List()) {
            if (e.key == key) {
                // Printed as stored, without the escaping of list, so a string with line breaks
                // comes out over several lines.
                out << ValueText(e) << '\n';
                return 0;
            }
        }
        err << "prefs: no key \"" << key << "\"\n";
        return 1;
    }
    if (command == "delete") {
        if (PlayerPrefs::DeleteKey(key)) return 0;
        err << "prefs: the key could not be deleted\n";
        return 1;
    }
    bool saved = false;
    // The other commands have returned by now, so type is set, and for int and float the matching
    // value was filled in by the checks above. A string is passed as typed and may be empty.
    switch (*type) {
    case PlayerPrefs::Entry::Type::Int: saved = PlayerPrefs::SetInt(key, *intValue); break;
    case PlayerPrefs::Entry::Type::Float: saved = PlayerPrefs::SetFloat(key, *floatValue); break;
    case PlayerPrefs::Entry::Type::String: saved = PlayerPrefs::SetString(key, words[3]); break;
    }
    if (saved) return 0;
    err << "prefs: the value could not be saved\n";
    return 1;
}

}  // namespace App
