/*
 * Turns the command line into engine options, or into one message that says what is wrong with it.
 * RequestOf has to be asked first, because ParseOptions treats --help, -h and --version as unknown
 * options. ParseOptions then walks the arguments once, stops at the first bad one, and fills the
 * folders that were not given from the defaults of app/Paths.
 */
#include "app/Options.h"

#include <charconv>

#include "app/Paths.h"

namespace App {

namespace {

// Splits at the first 'x': "1280x720" gives w = 1280 and h = 720. In "800x600x2" the second half
// is "600x2", which fails because of the text left after the number. On false, w or h may already
// have been written.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto parse = [](std::string_view s, int& v) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The end pointer must reach the end of the text, so trailing characters are refused; an
        // empty half fails in from_chars itself. Both sides must lie within 16 to 16384.
        return ec == std::errc() && p == s.data() + s.size() && v >= 16 && v <= 16384;
    };
    return parse(std::string_view(text).substr(0, x), w) && parse(std::string_view(text).substr(x + 1), h);
}

}  // namespace

Request RequestOf(const std::vector<std::string>& args) {
    // Two full passes rather than one, so that "--version --help" gives Help whatever the order.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return Request::Help;
    for (const std::string& a : args)
        if (a == "--version") return Request::Version;
    return Request::Play;
}

std::string Usage() {
    return "usage: pipit [OPTION...]\n"
           "       pipit prefs COMMAND ...  (the preference store; pipit prefs --help)\n"
           "  --headless        no window; steps of 1/60 s as fast as the machine allows\n"
           "  --script FILE     play the commands of FILE, then quit\n"
           "  --scene NAME      start in this scene (default: the first of the scene list)\n"
           "  --size WxH        window size in pixels (default 1280x720)\n"
           "  --seed N          seed of the game's random generator (default: the clock)\n"
           "  --data-dir DIR    preferences, analytics queue and pipit.log (default: the user's data folder)\n"
           "  --content DIR     the game's content folder (default: the installed or checked-out one)\n"
           "  --settings FILE   publisher settings, JSON (default: settings.json in the content folder)\n"
           "  -h, --help        this text\n"
           "  --version         the game's version\n";
}

std::string VersionLine() { return std::string("pipit ") + PIPIT_VERSION; }

bool ParseOptions(const std::vector<std::string>& args, Platform::EngineOptions& out, std::string& error) {
    out = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option. It moves the loop's own index, so the loop
        // does not read the value as an option; "--scene --seed" therefore names a scene "--seed".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script") {
            if (!value(v)) return false;
            out.scriptFile = v;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            out.scene = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (a == "--content") {
            if (!value(v)) return false;
            out.contentDir = v;
        } else if (a == "--settings") {
            if (!value(v)) return false;
            out.settingsFile = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            // The type is unsigned, so "-1" is refused, as are "12abc" and numbers beyond 64 bits.
            // out.seed is touched only after a full parse and otherwise keeps its default.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || p != v.data() + v.size()) {
                error = "--seed needs a whole number, got '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!ParseSize(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, got '" + v + "'";
                return false;
            }
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Asked only after the loop, so a given --data-dir keeps DefaultDataDir, which may create a
    // folder, from running. An empty value counts as not given.
    if (out.dataDir.empty()) out.dataDir = DefaultDataDir();
    if (out.dataDir.empty()) {
        error = NoDataDirMessage;
        return false;
    }
    // Must be settled before the settings file, whose default lies inside it.
    if (out.contentDir.empty()) out.contentDir = DefaultContentDir();
    if (out.settingsFile.empty()) out.settingsFile = out.contentDir / "settings.json";
    return true;
}

}  // namespace App
