#pragma once
// What a frame draws: textured triangles in window pixels, batched by texture, with optional clipping.

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;
enum class TextureUse;

/// One vertex, laid out as the drawing back end takes it: position, 8-bit colour, texture coordinate.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// What a quad costs SDL's software renderer: an upright quad of opaque white drawn at its texture's own size is
/// copied, and a scaled, turned or tinted one (its vertex colour not opaque white) is drawn several times slower.
enum class QuadShape { Copy, Scaled, Turned, Tinted };

/// Whether six indices are a quad as DrawList::Quad adds one ({1, 2, 3, 1, 3, 0} over four vertices); its first
/// vertex is then six[5].
bool IsQuad(const int* six);
/// Calls `quad(i)` for each quad among `count` indices, `i` its first index: found in steps of a triangle, so that a
/// quad after a run of other triangles of any count is found.
template <class F>
void ForEachQuad(const int* indices, int count, F&& quad) {
    for (int i = 0; i + 6 <= count;) {
        if (!IsQuad(indices + i)) {
            i += 3;
            continue;
        }
        quad(i);
        i += 6;
    }
}
/// Whether the quad of four vertices (lower-left, upper-left, upper-right, lower-right) has its sides along the
/// axes.
bool IsUpright(const Vertex* quad);
/// What kind of quad the four vertices are, drawn from `texture` (null: untextured, drawn at any size).
QuadShape ShapeOf(const Vertex* quad, const Texture* texture);

class DrawList final {
public:
    struct Batch {
        const Texture* texture;  // null: untextured
        int firstIndex, indexCount;
        bool clipped;
        Rect clip;  // window pixels
    };

    /// World space to window pixels, for the frame being drawn.
    void SetWorldToWindow(const Affine& m, float scale) {
        worldToWindow_ = m;
        scale_ = scale;
    }
    const Affine& WorldToWindow() const { return worldToWindow_; }
    /// Window pixels per canvas pixel: how finely text and sprites are rasterised.
    float Scale() const { return scale_; }

    /// Whether a text not rasterised yet is rasterised on another thread and shows from a later frame, when it
    /// is done (a frame in play), rather than now (a scene's first picture, a screenshot, a test's list).
    bool TextsAhead() const { return textsAhead_; }
    void SetTextsAhead(bool on) { textsAhead_ = on; }

    /// The alpha that canvas groups above the graphic being drawn multiply in.
    float GroupAlpha() const { return groupAlpha_; }
    void SetGroupAlpha(float a) { groupAlpha_ = a; }

    /// Clips what follows to a window rectangle (intersected with any clip already set); Pop restores.
    void PushClip(const Rect& window);
    void PopClip();

    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A quad given by its four window-pixel corners (lower-left, upper-left, upper-right, lower-right)
    /// and their texture coordinates. Its two triangles share the upper-left to lower-right diagonal, which
    /// the software back end draws as one rectangle when the quad is upright.
    void Quad(const Texture* texture, const vec2 corners[4], const vec2 uvs[4], Color color);

    void Clear();
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Where a batch's triangles lie against its clip (the canvas `viewport`, or its own clip within): shown
    /// when any reaches into it, near when any reaches within the clip's size again each way (a scrolled-away
    /// piece of the map that a scroll brings next), else away.
    TextureUse UseOf(const Batch& batch, const Rect& viewport) const;

private:
    void Extend(const Texture* texture, int indexCount);

    Affine worldToWindow_;
    float scale_ = 1;
    float groupAlpha_ = 1;
    bool textsAhead_ = false;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
