#pragma once
// The desktop window: created only when the App is not headless.

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

class App;
struct AppConfig;

class Window {
public:
    /// Opens the window; nullptr with a reason when there is no display.
    static std::unique_ptr<Window> Open(const AppConfig& config, std::string& error);
    /// Shrinks the asked window size, keeping its shape, to what the display can show; a window larger than the
    /// screen could not be played and would make textures for a size nobody sees. Leaves it alone without a display.
    static void FitToDisplay(AppConfig& config);
    virtual ~Window() = default;
    /// Reads the host's events into the App (input, resizing, pause, quit).
    virtual void PumpEvents(App& app) = 0;
    /// The drawable size in real pixels.
    virtual vec2 PixelSize() const = 0;
};

}  // namespace engine
