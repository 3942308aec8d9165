#pragma once
// A turned quad drawn straight into an image in memory, each pixel the nearest texel as SDL's software renderer
// samples it: how the renderer draws a quad that turns from frame to frame, and the copy of one that rests.

#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>

namespace engine {

/// Texels of a texture held in memory: of rows [from, to), columns [left, right) are read here, the texel of
/// column `left` of row `top` first, rows `pitch` texels apart.
struct TexelRows {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0, top = 0, from = 0, to = 0;
    int left = 0, right = 0;
};

/// An image of 0xAARRGGBB pixels, `pitch` apart, and the part of it that may be touched: [left, right) x [top,
/// bottom).
struct TurnTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// Draws the quad `v` (lower-left, upper-left, upper-right, lower-right, in the target's pixels), a parallelogram
/// of one colour, from a texture of `width` x `height` texels held in `rows` (in order, all of the same columns):
/// each pixel whose centre lies within it takes the texel under that centre, or the nearest held, modulated by the
/// colour. `over`: blended over the target with SDL's
/// rounding; otherwise written as it is (onto a clear copy, to be blended later). Answers the pixels drawn.
long DrawTurnedQuad(const Vertex* v, int width, int height, std::span<const TexelRows> rows, const TurnTarget& target,
                    bool over);

}  // namespace engine
