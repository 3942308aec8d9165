/*
 * Turns the command-line arguments into an Options value, or into a message and an exit code when
 * the program should stop instead. Local variables hold the defaults and CLI11 overwrites them
 * while parsing; then size, data folder and clock get checks of their own before the results are
 * copied. Help gives code 0 and a refused argument code 2. Nothing is printed here, so the caller
 * has to show the message.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>

namespace ladle {

namespace {

// Limits in pixels, shared by the check in ParseSize and the message that refuses a size, so the
// two cannot disagree.
constexpr int LeastWidth = 320, LeastHeight = 240, MostSide = 16384;

// Splits at the first x and wants a whole number on each side. std::stoi stops quietly at the
// first character it cannot use, so used is compared with the length: for "1280x720p" it is 3 of
// 4, and the size is refused.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        const std::string rest = text.substr(x + 1);
        h = std::stoi(rest, &used);
        if (used != rest.size()) return false;
    } catch (const std::exception&) {
        // std::stoi throws when there are no digits, as in "x720", and when the number does not
        // fit an int.
        return false;
    }
    return w >= LeastWidth && h >= LeastHeight && w <= MostSide && h <= MostSide;
}

}  // namespace

// An unset or empty variable falls through to the next choice; the last one is relative to the
// working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ladle-lane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ladle-lane";
    return ".ladle-lane";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& message, int& exitCode) {
    Options options;
    CLI::App cli("Ladle Lane: a cooking time-management game.", "ladle-lane");
    std::string dataDir = DefaultDataDir();
    std::string size = "1280x720";
    std::string lang = "en";
    std::string now;
    std::string platform = "none";
    std::uint64_t seed = 1;
    bool fullscreen = false, debug = false;
    cli.add_option("--data-dir", dataDir, "Folder of the saved game")->capture_default_str();
    cli.add_option("--settings", options.settingsFile, "A settings file that overrides the shipped one");
    cli.add_option("--size", size, "Window size in pixels, as WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    cli.add_option("--lang", lang, "The system language the game sees")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--now", now, "Where the device clock starts, as \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--seed", seed, "Seed of the random numbers")->capture_default_str();
    cli.add_option("--platform", platform, "The phone platform the game believes it runs on")
        ->check(CLI::IsMember({"none", "android", "ios"}));
    cli.add_flag("--debug", debug, "Debug mode: test panel, log console, developer log lines");

    // CLI11's vector overload takes arguments from the back, so they go in reversed.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so this handler has to come first, or --help would
        // end with code 2.
        message = cli.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        message = std::string("ladle-lane: ") + e.what() + " (see --help)";
        exitCode = 2;
        return std::nullopt;
    }
    if (!ParseSize(size, options.app.width, options.app.height)) {
        message =
            fmt::format("ladle-lane: --size wants WIDTHxHEIGHT, such as 1280x720, from {}x{} to {}x{}, not \"{}\"",
                        LeastWidth, LeastHeight, MostSide, MostSide, size);
        exitCode = 2;
        return std::nullopt;
    }
    if (dataDir.empty()) {
        // Without a folder nothing would be saved, and the player would not know it.
        message = "ladle-lane: --data-dir wants a folder for the saved game, not an empty name";
        exitCode = 2;
        return std::nullopt;
    }
    if (!now.empty()) {
        options.app.now = engine::CivilTime::ParseIso(now);
        if (!options.app.now) {
            message = "ladle-lane: --now wants \"YYYY-MM-DD HH:MM:SS\", not \"" + now + "\"";
            exitCode = 2;
            return std::nullopt;
        }
    }
    options.app.dataDir = dataDir;
    options.app.fullscreen = fullscreen;
    options.app.systemLanguage = lang;
    options.app.seed = seed;
    options.app.debug = debug;
    options.platform = platform == "android" ? PlatformChoice::Android
                       : platform == "ios"   ? PlatformChoice::Ios
                                             : PlatformChoice::None;
    return options;
}

}  // namespace ladle
