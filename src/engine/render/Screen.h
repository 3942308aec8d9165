#pragma once
// The screen as the game sees it: a canvas 720 high and 1280 to 1600 wide, centred in the window, with bars
// beyond that. y goes up and the origin is the centre; one world unit is 72 canvas pixels.

#include "engine/core/Math.h"

namespace engine {

class Screen final {
public:
    static constexpr float CanvasHeight = 720;
    static constexpr float MinCanvasWidth = 1280;
    static constexpr float MaxCanvasWidth = 1600;
    static constexpr float PixelsPerUnit = 72;

    /// Sets the window's size in real pixels (drawable size, so that text is sharp on dense displays).
    void SetWindowPixels(int width, int height);
    vec2 WindowPixels() const { return window_; }
    /// The canvas the game sees, in canvas pixels.
    vec2 CanvasSize() const { return canvas_; }
    /// Real window pixels per canvas pixel.
    float Scale() const { return scale_; }
    /// The part of the window that shows the canvas, in window pixels (y down, origin top-left).
    Rect Viewport() const { return viewport_; }

    /// World units to window pixels (y down).
    vec2 WorldToWindow(vec2 world) const;
    vec2 WindowToWorld(vec2 window) const;
    /// The transform from world space to window pixels.
    Affine WorldToWindowTransform() const;

private:
    vec2 window_{1280, 720};
    vec2 canvas_{1280, 720};
    float scale_ = 1;
    Rect viewport_{0, 0, 1280, 720};
};

}  // namespace engine
