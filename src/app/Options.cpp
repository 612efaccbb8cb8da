#include "app/Options.h"

#include <SDL.h>

#include <charconv>

#include "app/PrefsCli.h"

namespace App {

namespace {

std::filesystem::path DefaultContentDir() {
    // An installed game keeps content beside the executable; a checkout uses its own.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "content";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_regular_file(beside / "project.json", ec)) return beside;
    }
    return PIPIT_SOURCE_CONTENT;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto parse = [](std::string_view s, int& v) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && p == s.data() + s.size() && v >= 16 && v <= 16384;
    };
    return parse(std::string_view(text).substr(0, x), w) && parse(std::string_view(text).substr(x + 1), h);
}

}  // namespace

std::string Usage() {
    return "usage: pipit [--headless] [--script FILE] [--scene NAME] [--size WxH] [--seed N]\n"
           "             [--data-dir DIR] [--content DIR] [--settings FILE]\n"
           "       pipit prefs list|get KEY|set KEY TYPE VALUE|delete KEY [--data-dir DIR]\n";
}

bool ParseOptions(const std::vector<std::string>& args, Platform::EngineOptions& out, std::string& error) {
    out = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
    if (out.dataDir.empty()) out.dataDir = App::DefaultDataDir();
    if (out.contentDir.empty()) out.contentDir = DefaultContentDir();
    if (out.settingsFile.empty()) out.settingsFile = out.contentDir / "settings.json";
    return true;
}

}  // namespace App
