/*
 * Opens a desktop window through SDL and turns SDL's event queue into calls on the App, its
 * Screen, its Renderer and its EventSystem. FitToDisplay edits the config that Open later reads,
 * so it only has an effect when it runs first. Each successful start of SDL's video part is
 * counted by SDL and is paired here with one quit: in FitToDisplay itself, on the failure paths of
 * Create, or in the destructor of the window. Pointer positions leave PumpEvents in drawable
 * pixels, whether they came from a mouse or from a finger.
 */
#include "engine/core/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int MinimumWidth = 320, MinimumHeight = 180;
constexpr const char* NoDisplay = "No display: set DISPLAY or run under Xvfb";

// Gives the editing key for an SDL key code. On false `key` is left unset, so a caller may read it
// only after true.
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_DELETE:
            key = Key::Delete;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_HOME:
            key = Key::Home;
            return true;
        case SDLK_END:
            key = Key::End;
            return true;
        default:
            return false;
    }
}

}  // namespace

void Window::FitToDisplay(AppConfig& config) {
    // A fullscreen window takes the desktop's size, so there is nothing to fit. When the video
    // part does not start, the config stays as asked.
    if (config.fullscreen || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // Drivers without a screen report a display of their own, which bounds nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool screen = driver != "offscreen" && driver != "dummy";
    SDL_Rect usable{};
    if (screen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (config.width > usable.w || config.height > usable.h)) {
        // The tighter of the two ratios fits both sides. A 1920x1440 window on a usable area of
        // 1280x720 has ratios of 0.667 and 0.5, so 0.5 wins and gives 960x720.
        const double scale =
            std::min(static_cast<double>(usable.w) / config.width, static_cast<double>(usable.h) / config.height);
        // The cast rounds down, which keeps the scaled size inside the usable area, and the
        // minimum is applied last. Asking for 2000x200 on 1000x700 scales by 0.5 to 1000x100 and
        // ends as 1000x180.
        const int width = std::max(MinimumWidth, static_cast<int>(config.width * scale));
        const int height = std::max(MinimumHeight, static_cast<int>(config.height * scale));
        Log::Warning("A window of {}x{} does not fit the screen ({}x{}); it opens at {}x{}.", config.width,
                     config.height, usable.w, usable.h, width, height);
        // Changed only after the warning, which prints the size that was asked for.
        config.width = width;
        config.height = height;
    }
    // Gives back the start made at the top of this method; Create makes its own.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const AppConfig& config, std::string& error) {
    return SdlWindow::Create(config, error);
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const AppConfig& config, std::string& error) {
    // Touch is read from finger events (the first finger only); no mouse events are made from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction is off too, so that a mouse click does not arrive a second time as a
    // finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = NoDisplay;
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a window there is one only when asked for
    // (SDL_VIDEODRIVER=offscreen draws without a display on purpose).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Any value of the variable counts as asking for the driver. Without it, ending up on one of
    // these two means that no real display was found.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = NoDisplay;
        return nullptr;
    }
    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why mouse positions go through ToPixels.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, flags);
    if (!window) {
        // The SDL error is read before the shutdown below, which could replace it.
        error = std::string("No display: the window could not be opened (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    // From here on the SdlWindow owns the handle and the one start of the video part, and its
    // destructor gives back both.
    return std::make_unique<SdlWindow>(window);
}

SdlWindow::~SdlWindow() {
    // The window goes first, as it belongs to the video part that is shut down next.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

vec2 SdlWindow::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

vec2 SdlWindow::ToPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const vec2 pixels = PixelSize();
    // Scales window units to pixels. In a window of 800x600 units with a drawable of 1600x1200,
    // (100, 50) becomes (200, 100). A side of zero length leaves its coordinate as it is instead
    // of dividing by zero.
    return {w > 0 ? x * pixels.x / static_cast<float>(w) : x, h > 0 ? y * pixels.y / static_cast<float>(h) : y};
}

void SdlWindow::PumpEvents(App& app) {
    EventSystem& events = app.Events();
    SDL_Event e;
    // Drains the whole queue in one call. The finger being followed is kept in members, as a touch
    // usually spans many calls.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        // SDL also sends SDL_QUIT when the last window closes, so one click on the
                        // close button can request the quit twice.
                        app.RequestQuit();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        app.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        app.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // The App may have no renderer at this moment; then there is nothing to
                        // redraw.
                        if (Renderer* renderer = app.GetRenderer()) renderer->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The event carries window units, so the size in pixels is asked for anew.
                        const vec2 px = PixelSize();
                        app.GetScreen().SetWindowPixels(static_cast<int>(px.x), static_cast<int>(px.y));
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes from touch are dropped here as well as by the hint
                // in Create; otherwise one tap would press twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    events.InjectPointerDown(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    events.InjectPointerUp(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    events.InjectPointerMove(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                // While one finger is down, further ones are ignored. They do not take over when
                // the first lifts, since their id never matches finger_; the next finger put down
                // does.
                if (!fingerDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    // Finger positions are fractions of the window, so they are multiplied by the
                    // pixel size and skip ToPixels: (0.5, 0.25) on 1600x1200 is (800, 300).
                    events.InjectPointerDown(PixelSize() * vec2(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown_ && e.tfinger.fingerId == finger_)
                    events.InjectPointerMove(PixelSize() * vec2(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    fingerDown_ = false;
                    events.InjectPointerUp(PixelSize() * vec2(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports its axes with the opposite sign; this turns them back.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events.InjectWheel(vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
                break;
            }
            case SDL_TEXTINPUT:
                // The text lives inside `e`, which the next poll overwrites.
                events.InjectText(e.text.text);
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode code = e.key.keysym.sym;
                if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
                    // Holding the key down goes back once. The editing keys below do let repeats
                    // through, so a held Backspace keeps acting.
                    if (!e.key.repeat) events.InjectBack();
                } else if (Key key; MapKey(code, key)) {
                    events.InjectKey(key);
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine
