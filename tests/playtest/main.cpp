// build/playtest [the game's options] SCRIPT: plays a script against the real game, headless. A script whose first
// line is "# options: ..." adds those options before the command line's, which replace the script's of the same
// name; a value in double quotes may hold spaces.
#include "app/Options.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

/// The options of a first line "# options: ...", split at spaces.
std::vector<std::string> ScriptOptions(const std::filesystem::path& script) {
    constexpr std::string_view Marker = "# options:";
    std::ifstream in(script);
    std::string first;
    if (!in || !std::getline(in, first) || !first.starts_with(Marker)) return {};
    std::istringstream words(first.substr(Marker.size()));
    std::vector<std::string> options;
    for (std::string word; words >> word;) {
        // A value in double quotes may hold spaces: --now "2027-01-28 23:58:00".
        if (word.starts_with('"')) {
            for (std::string more; !(word.size() > 1 && word.ends_with('"')) && words >> more;)
                word += " " + more;
            word = word.substr(1, word.size() >= 2 && word.ends_with('"') ? word.size() - 2 : word.size() - 1);
        }
        // A settings file is named relative to the script.
        if (!options.empty() && options.back() == "--settings" && std::filesystem::path(word).is_relative())
            word = (script.parent_path() / word).string();
        options.push_back(word);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: playtest [the game's options] SCRIPT (- for standard input)\n", stderr);
        return 2;
    }
    const std::filesystem::path scriptPath = argv[argc - 1];
    std::string message;
    int code = 0;
    // The command line's options replace the script's own of the same name (a script written for Chinese run in
    // English, at another size).
    const std::vector<std::string> given(argv + 1, argv + argc - 1);
    std::vector<std::string> args;
    const std::vector<std::string> own = ScriptOptions(scriptPath);
    for (std::size_t i = 0; i < own.size(); ++i) {
        const bool hasValue = i + 1 < own.size() && !own[i + 1].starts_with("--");
        if (own[i].starts_with("--") && std::find(given.begin(), given.end(), own[i]) != given.end()) {
            i += hasValue ? 1 : 0;
            continue;
        }
        args.push_back(own[i]);
    }
    args.insert(args.end(), given.begin(), given.end());
    bool hasDataDir = false;
    for (const std::string& arg : args)
        hasDataDir |= arg == "--data-dir";
    auto options = ladle::ParseOptions(args, message, code);
    if (!options) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return code == 0 ? 0 : 2;
    }
    std::vector<playtest::Line> script;
    std::string error;
    if (!playtest::LoadScript(scriptPath, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A temporary data folder unless one is given, so that every run starts from an empty save.
    std::filesystem::path dataDir = options->app.dataDir;
    std::filesystem::path temporary;
    if (!hasDataDir) {
        std::random_device rd;
        temporary = std::filesystem::temp_directory_path() / ("playtest-" + std::to_string(rd()));
        std::filesystem::create_directories(temporary);
        dataDir = temporary;
    }
    int result;
    double played;
    {
        playtest::Driver driver(*options, dataDir);
        result = driver.Run(script);
        played = driver.PlayedSeconds();
        driver.WriteFrameTimes(scriptPath.filename().string());
    }
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    if (result == 0) std::printf("%s: passed (%.0f s of play)\n", scriptPath.filename().c_str(), played);
    return result;
}
