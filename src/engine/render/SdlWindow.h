#pragma once
// The desktop window on SDL: resizable, high-DPI, mouse and first-finger touch, text and the back key.

#include "engine/render/Window.h"

struct SDL_Window;

namespace engine {

class SdlWindow final : public Window {
public:
    /// Null, with one line in `error`, when there is no display.
    static std::unique_ptr<SdlWindow> Create(const AppConfig& config, std::string& error);
    /// Takes ownership of an open window (Create makes one).
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    ~SdlWindow() override;

    /// Mouse, the first finger, the wheel, text and keys go to the event system; minimising pauses the
    /// App and restoring resumes it; resizing sets the screen; closing asks the App to quit.
    void PumpEvents(App& app) override;
    vec2 PixelSize() const override;
    SDL_Window* Native() const { return window_; }

private:
    /// Window coordinates (points) to drawable pixels.
    vec2 ToPixels(float x, float y) const;

    SDL_Window* window_;
    bool fingerDown_ = false;
    long long finger_ = 0;
};

}  // namespace engine
