/*
 * Gathers a frame's triangles into one vertex and one index array, cut into batches that keep the
 * painting order. Triangles and Quad snap and append, then Extend assigns the new indices to a
 * batch under the innermost clip. The clip stack and group alpha are state that later calls pick
 * up, until Clear resets them. The free functions classify finished quads by shape.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
std::uint8_t Byte(float v) {
    // Clamped first, as a value past 1 would not fit in eight bits; 0.5 gives 127.5 and rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Positions are snapped to the software rasteriser's sixteenth of a pixel: it truncates otherwise, and an
// edge meant to lie on a pixel boundary (359.9998 for 360) can lose a row.
constexpr float Subpixel = 16;
float Snap(float v) {
    return std::round(v * Subpixel) / Subpixel;
}
}  // namespace

bool IsQuad(const int* six) {
    const int base = six[5];
    return six[0] == base + 1 && six[1] == base + 2 && six[2] == base + 3 && six[3] == base + 1 && six[4] == base + 3;
}

bool IsUpright(const Vertex* v) {
    // Compared exactly, which suits corners already snapped; the second case is a quad given a
    // quarter turn.
    return (v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y) ||
           (v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x);
}

QuadShape ShapeOf(const Vertex* v, const Texture* texture) {
    // The tests run in order, so a quad both tinted and turned answers Tinted.
    for (int i = 0; i < 4; ++i)
        if (v[i].r != 255 || v[i].g != 255 || v[i].b != 255 || v[i].a != 255) return QuadShape::Tinted;
    if (!IsUpright(v)) return QuadShape::Turned;
    if (!texture) return QuadShape::Copy;
    // Each side's length on screen against its length in texels.
    const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    for (const auto& [a, b] : {std::pair{v[1], v[2]}, std::pair{v[1], v[0]}}) {
        const float onScreen = std::hypot(b.x - a.x, b.y - a.y);
        // Half of a 256-wide texture is 128 texels: drawn 128.25 wide it still counts as Copy, at
        // 129 it is Scaled.
        const float texels = std::hypot((b.u - a.u) * tw, (b.v - a.v) * th);
        if (std::abs(onScreen - texels) >= 0.5f) return QuadShape::Scaled;
    }
    return QuadShape::Copy;
}

TextureUse DrawList::UseOf(const Batch& batch, const Rect& viewport) const {
    const Rect clip = batch.clipped ? viewport.Intersect(batch.clip) : viewport;
    if (clip.w <= 0 || clip.h <= 0) return TextureUse::Away;
    // Starts inverted, so a batch without indices reaches nothing and is Away. The box spans the
    // whole batch, gaps between its triangles included.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const int* indices = indices_.data() + batch.firstIndex;
    for (int i = 0; i < batch.indexCount; ++i) {
        const Vertex& v = vertices_[static_cast<std::size_t>(indices[i])];
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    auto reaches = [&](float mx, float my) {
        return x1 > clip.x - mx && x0 < clip.x + clip.w + mx && y1 > clip.y - my && y0 < clip.y + clip.h + my;
    };
    if (reaches(0, 0)) return TextureUse::Shown;
    // Judging by x alone, with a clip 1280 wide at 0, a box starting at 2000 is Near and one at
    // 2600 is Away.
    return reaches(clip.w, clip.h) ? TextureUse::Near : TextureUse::Away;
}

void DrawList::PushClip(const Rect& window) {
    clips_.push_back(clips_.empty() ? window : clips_.back().Intersect(window));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Extend(const Texture* texture, int indexCount) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // Only the last batch may grow: joining an earlier one would change what is painted over
        // what.
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) {
            last.indexCount += indexCount;
            return;
        }
    }
    // The indices must already be appended: with 18 held, 6 of them new, the batch starts at 12.
    batches_.push_back({texture, static_cast<int>(indices_.size()) - indexCount, indexCount, clipped, clip});
}

// Indices count from 0 within the given vertices and are shifted by `base`. Vertex colours are
// kept as given: the group alpha is applied in Quad, not here.
void DrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (auto it = vertices_.begin() + base; it != vertices_.end(); ++it) {
        it->x = Snap(it->x);
        it->y = Snap(it->y);
    }
    for (int i : indices)
        indices_.push_back(base + i);
    Extend(texture, static_cast<int>(indices.size()));
}

void DrawList::Quad(const Texture* texture, const vec2 corners[4], const vec2 uvs[4], Color color) {
    const std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a * groupAlpha_);
    if (a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({Snap(corners[i].x), Snap(corners[i].y), r, g, b, a, uvs[i].x, uvs[i].y});
    // This order must match IsQuad, or ForEachQuad passes over the quad.
    for (int i : {1, 2, 3, 1, 3, 0})
        indices_.push_back(base + i);
    Extend(texture, 6);
}

// The transform, scale and TextsAhead outlive this; CollectDrawing sets them again after it.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    groupAlpha_ = 1;
}

}  // namespace engine
