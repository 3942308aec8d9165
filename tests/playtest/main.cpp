// build/playtest [the game's options] SCRIPT: plays a script against the real game, headless.
#include "app/Options.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Script.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: playtest [the game's options] SCRIPT (- for standard input)\n", stderr);
        return 2;
    }
    const std::filesystem::path scriptPath = argv[argc - 1];
    std::string message;
    int code = 0;
    bool hasDataDir = false;
    for (int i = 1; i < argc - 1; ++i)
        hasDataDir |= std::string(argv[i]) == "--data-dir";
    auto options = ladle::ParseOptions({argv + 1, argv + argc - 1}, message, code);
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
    {
        playtest::Driver driver(*options, dataDir);
        result = driver.Run(script);
    }
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    if (result == 0) std::printf("%s: passed\n", scriptPath.filename().c_str());
    return result;
}
