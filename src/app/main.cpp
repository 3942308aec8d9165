// Starts Ladle Lane in a window.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/progress/SaveCheck.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

/// A start that fails says why on stderr and, where there is a screen to show it on, in a message box.
int RefuseStart(const std::string& why, int code) {
    std::fprintf(stderr, "ladle-lane: %s\n", why.c_str());
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool screenless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!screenless && display)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ladle Lane cannot start", why.c_str(), nullptr);
    return code;
}

}  // namespace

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
    if (!std::filesystem::is_directory(options->app.assetsDir))
        return RefuseStart("the asset folder is missing: " + options->app.assetsDir.string(), 3);
    try {
        engine::App app(options->app);
        app.SetStoreCheck(std::make_shared<ladle::SaveCheck>());
        if (!app.OpenStore()) return RefuseStart(app.StoreError(), 4);
        ladle::SetUpGame(app, *options);
        app.Scenes().Load(ladle::TitleScene);
        return app.Run();
    } catch (const std::runtime_error& e) {
        return RefuseStart(e.what(), 5);
    }
}
