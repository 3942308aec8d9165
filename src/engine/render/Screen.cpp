/*
 * Derives scale, canvas and viewport together from the window's size, so that the conversions both
 * ways rest on one consistent state.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetWindowPixels(int width, int height) {
    // At least 1, or a window of no height would make the aspect divide by zero.
    window_ = {std::max(1, width), std::max(1, height)};
    const float aspect = window_.x / window_.y;
    if (aspect < MinCanvasWidth / CanvasHeight) {
        scale_ = window_.x / MinCanvasWidth;  // narrower than 16:9: bars above and below
    } else {
        scale_ = window_.y / CanvasHeight;
    }
    // At 2560x1080 the scale is 1.5 and the width of 1706.7 is held to 1600, leaving bars of 80
    // pixels at each side.
    canvas_ = {std::clamp(window_.x / scale_, MinCanvasWidth, MaxCanvasWidth), CanvasHeight};
    const vec2 shown = canvas_ * scale_;
    viewport_ = {(window_.x - shown.x) / 2, (window_.y - shown.y) / 2, shown.x, shown.y};
}

Affine Screen::WorldToWindowTransform() const {
    const float k = PixelsPerUnit * scale_;
    return {k, 0, 0, -k, window_.x / 2, window_.y / 2};
}

vec2 Screen::WorldToWindow(vec2 world) const {
    return WorldToWindowTransform().Apply(world);
}

vec2 Screen::WindowToWorld(vec2 window) const {
    return WorldToWindowTransform().Inverse().Apply(window);
}

}  // namespace engine
