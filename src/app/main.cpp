// Starts Ladle Lane in a window.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = ladle::ParseOptions({argv + 1, argv + argc}, message, exitCode);
    if (!options) {
        std::fputs((message + "\n").c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    options->app.assetsDir = LADLE_SOURCE_ASSETS;
    options->app.generatedAssetsDir = LADLE_BUILD_ASSETS;
    options->app.settingsFile = options->settingsFile;
    // What the title shows: its own sheet and the interface kit's start button.
    options->app.firstSheets = {"title", "ui"};
    options->app.readSheetsAhead = true;
    options->app.prepareTemplatesAhead = true;
    if (!std::filesystem::is_directory(options->app.assetsDir)) {
        std::fprintf(stderr, "ladle-lane: the asset folder is missing: %s\n", options->app.assetsDir.c_str());
        return 3;
    }
    try {
        engine::App app(options->app);
        if (!app.OpenStore()) return 4;
        ladle::SetUpGame(app, *options);
        app.Scenes().Load(ladle::TitleScene);
        return app.Run();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "ladle-lane: %s\n", e.what());
        return 5;
    }
}
