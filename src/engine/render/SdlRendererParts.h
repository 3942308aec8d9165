#pragma once
// What the software renderer's sources share: a texture's record in the renderer and the small helpers of SDL's
// vertices and rectangles. For engine/render/SdlRenderer*.cpp alone.

#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine::sdlparts {

inline SDL_Rect ToSdl(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// SDL's software rasteriser weights a turned triangle's texture coordinates by its doubled area in 32-bit
// integers, so a large turned triangle on a large sheet overflows and draws some other part of the sheet. Such
// triangles are cut at their edges' midpoints until each is small enough. Triangles with an edge along each axis
// (halves of unturned rectangles) take its exact rectangle path and are left whole.
constexpr double SafeWeight = 1 << 29;

inline bool AxisAligned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    int horizontal = 0, vertical = 0;
    for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
        if (p->position.y == q->position.y) ++horizontal;
        if (p->position.x == q->position.x) ++vertical;
    }
    return horizontal > 0 && vertical > 0;
}

inline SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](float u, float v) { return (u + v) / 2; };
    auto midByte = [](Uint8 u, Uint8 v) { return static_cast<Uint8>((u + v + 1) / 2); };
    return {{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
            {midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
             midByte(a.color.a, b.color.a)},
            {mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)}};
}

inline void AddCut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texels,
                   std::vector<SDL_Vertex>& out, int depth = 0) {
    const double area2 = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
    if (depth >= 6 || area2 * texels < SafeWeight) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AddCut(a, ab, ca, texels, out, depth + 1);
    AddCut(ab, b, bc, texels, out, depth + 1);
    AddCut(ca, bc, c, texels, out, depth + 1);
    AddCut(ab, bc, ca, texels, out, depth + 1);
}

/// Whether a batch draws anything: one wholly outside its clip or the canvas (a scrolled-away part of the map, a
/// pooled object parked off screen) does not, and its texture need not be made for it.
inline bool Shows(const DrawList& list, const DrawList::Batch& batch, const Rect& viewport) {
    return list.UseOf(batch, viewport) == TextureUse::Shown;
}

/// The corners of a quad's bounds: left, top, right, bottom.
inline std::array<float, 4> Bounds(const Vertex* quad) {
    std::array<float, 4> b{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (int i = 1; i < 4; ++i) {
        b[0] = std::min(b[0], quad[i].x);
        b[1] = std::min(b[1], quad[i].y);
        b[2] = std::max(b[2], quad[i].x);
        b[3] = std::max(b[3], quad[i].y);
    }
    return b;
}

/// Whether a quad's four corners have one colour.
inline bool OneColour(const Vertex* quad) {
    for (int i = 1; i < 4; ++i)
        if (quad[i].r != quad[0].r || quad[i].g != quad[0].g || quad[i].b != quad[0].b || quad[i].a != quad[0].a)
            return false;
    return true;
}

/// Whether a quad is a rectangle turned (and sheared) by one transform: its opposite corners sum alike, and so
/// do their texture coordinates.
inline bool Parallelogram(const Vertex* quad) {
    const auto apart = [](float a, float b, float c, float d, float tolerance) {
        return std::abs(a + c - b - d) > tolerance;
    };
    const Vertex* v = quad;
    return !apart(v[0].x, v[1].x, v[2].x, v[3].x, 0.25f) && !apart(v[0].y, v[1].y, v[2].y, v[3].y, 0.25f) &&
           !apart(v[0].u, v[1].u, v[2].u, v[3].u, 1e-5f) && !apart(v[0].v, v[1].v, v[2].v, v[3].v, 1e-5f);
}

}  // namespace engine::sdlparts

namespace engine {

/// What the renderer made of one texture: its bands, and an SDL texture for each made so far. A texture's handle;
/// freed with the texture, or when the renderer goes.
struct SdlRenderer::Held {
    int width = 0;
    std::vector<TextureBand> bands;
    std::vector<SDL_Texture*> textures;  // one a band, null until made
    bool streaming = false;              // their pixels can be read (SDL's software renderer)
    long serial = 0;                     // of the version uploaded whole: the same pixels, the same serial

    static void Free(void* handle) {
        const std::unique_ptr<Held> held(static_cast<Held*>(handle));
        for (SDL_Texture* t : held->textures)
            if (t) SDL_DestroyTexture(t);
    }
};

}  // namespace engine
