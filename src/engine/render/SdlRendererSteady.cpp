#include "engine/render/SdlRenderer.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRendererParts.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedQuad.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
// The shortcuts of SDL's software renderer: steady quads copied from images of their own (turned quads that
// move are drawn in SdlRendererTurns.cpp).

namespace engine {

using namespace sdlparts;

void SdlRenderer::DrawFrom(const Held& held, const Texture& texture, const std::vector<Vertex>& vertices,
                           std::span<const int> indices) {
    if (held.bands.size() == 1) {
        DrawTriangles(held.textures[0], held.width, held.bands[0].rows,
                      reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                      indices.data(), static_cast<int>(indices.size()));
        return;
    }
    banded_.Cut(vertices, indices, held.bands, texture.Height(), software_);
    for (const BandedGeometry::Piece& piece : banded_.Pieces()) {
        const auto b = static_cast<std::size_t>(piece.band);
        DrawTriangles(held.textures[b], held.width, held.bands[b].rows,
                      reinterpret_cast<const SDL_Vertex*>(banded_.Vertices().data()),
                      static_cast<int>(banded_.Vertices().size()), banded_.Indices().data() + piece.firstIndex,
                      piece.indexCount);
    }
}

std::size_t SdlRenderer::SteadyKeyHash::operator()(const SteadyKey& key) const {
    std::size_t h = std::hash<const void*>{}(key.texture);
    auto mix = [&h](std::uint32_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(static_cast<std::uint32_t>(key.version));
    mix(key.colour);
    for (int i = 0; i < 8; ++i) {
        mix(std::bit_cast<std::uint32_t>(key.corners[i]));
        mix(std::bit_cast<std::uint32_t>(key.uvs[i]));
    }
    return h;
}

int SdlRenderer::SteadyHeld() const {
    return static_cast<int>(std::ranges::count_if(steady_, [](const auto& entry) { return entry.second.copy; }));
}

void SdlRenderer::SetShortcuts(bool on) {
    steadyOn_ = on;
}

void SdlRenderer::ForgetSteady() {
    for (auto& [key, steady] : steady_)
        DropSteady(steady);
    steady_.clear();
    steadyPixels_ = 0;
}

void SdlRenderer::DropSteady(Steady& steady) {
    if (steady.copy) {
        SDL_DestroyTexture(steady.copy);
        steadyPixels_ -= static_cast<long>(steady.copyWidth) * steady.copyHeight;
    }
    // A drawing under way is left to finish: its future waits for it when it goes.
    if (steady.sharp.valid()) sharpLeft_.push_back(std::move(steady.sharp));
    steady = {};
}

bool SdlRenderer::Trim(const std::vector<std::uint32_t>& pixels, int w, int h, Steady& steady) {
    int left = w, top = h, right = -1, bottom = -1;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (pixels[static_cast<std::size_t>(py) * w + px] >> 24) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
    if (right < 0) return false;
    steady.left = left;
    steady.top = top;
    steady.width = right - left + 1;
    steady.height = bottom - top + 1;
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px)
            if (pixels[static_cast<std::size_t>(py) * w + px] >> 24 != 0xff) return false;
    return true;
}

void SdlRenderer::TakeSharp(Steady& steady) {
    if (!steady.sharp.valid() || steady.sharp.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::vector<std::uint32_t> pixels = steady.sharp.get();
    --sharpPending_;
    const int w = steady.sharpWidth, h = steady.sharpHeight;
    const std::uint32_t colour = steady.sharpColour;
    if (pixels.size() != static_cast<std::size_t>(w) * h) return;  // not drawn: the copy stays as it is
    // The quad's colour, as SDL would have modulated its texels.
    if (colour != 0xffffffffu)
        for (std::uint32_t& p : pixels) {
            // Each channel of the pixel (0xAARRGGBB) by the colour's (0xRRGGBBAA).
            const auto times = [&](int shift, int by) {
                return ((p >> shift & 0xff) * (colour >> by & 0xff) + 127) / 255 << shift;
            };
            p = times(24, 0) | times(16, 24) | times(8, 16) | times(0, 8);
        }
    // The first copy goes before the new one is made, so that the two are never held at once with the pixels.
    SDL_DestroyTexture(steady.copy);
    steady.copy = nullptr;
    steadyPixels_ -= static_cast<long>(steady.copyWidth) * steady.copyHeight;
    steady.copyWidth = steady.copyHeight = 0;
    // Should the new one fail, the quad is drawn from a copy that SDL makes again.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) {
        Check(-1, "SDL_CreateTexture");
        return;
    }
    if (!Check(SDL_UpdateTexture(copy, nullptr, pixels.data(), w * 4), "SDL_UpdateTexture")) {
        SDL_DestroyTexture(copy);
        return;
    }
    Steady sharp;
    const bool opaque = Trim(pixels, w, h, sharp);
    Check(SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    steadyPixels_ += static_cast<long>(w) * h;
    steady.copy = copy;
    steady.copyWidth = w;
    steady.copyHeight = h;
    steady.left = sharp.left;
    steady.top = sharp.top;
    steady.width = sharp.width;
    steady.height = sharp.height;
    steady.serial = ++copySerials_;
    steady.isSharp = true;
}

Rect SdlRenderer::CopiedTexels(const Texture& texture, const Vertex* v) {
    // SDL takes the rectangle of texels from the coordinates cut to whole texels, the corner first and the size
    // after it, so that a cell's (which stop half a texel inside its edges) starts half a texel before them and
    // ends a texel short. Drawn afresh from the same part of the art, a quad shows it where SDL's copy did, and
    // meets a neighbour that SDL copies (a nine-slice frame's corner at its own size) without a step.
    const auto texW = static_cast<float>(texture.Width()), texH = static_cast<float>(texture.Height());
    const int x = static_cast<int>(v[1].u * texW), y = static_cast<int>(v[1].v * texH);
    const int w = static_cast<int>(v[2].u * texW - static_cast<float>(x));
    const int h = static_cast<int>(v[0].v * texH - static_cast<float>(y));
    if (w <= 0 || h <= 0) return {v[1].u, v[1].v, v[2].u - v[1].u, v[0].v - v[1].v};  // mirrored: as it is
    return {static_cast<float>(x) / texW, static_cast<float>(y) / texH, static_cast<float>(w) / texW,
            static_cast<float>(h) / texH};
}

void SdlRenderer::Sharpen(Steady& steady, const Texture& texture, const Vertex* v, std::uint32_t colour, bool upright,
                          int copyX, int copyY) {
    if (steady.sharpAsked || steady.framesInARow < SharpAfterFrames ||
        !(upright ? bool(texture.drawAt) : bool(texture.drawOnto)))
        return;
    int w = steady.copyWidth, h = steady.copyHeight;
    if (upright) {
        // Its size on screen as SDL draws it (whole pixels, cut towards zero), against its texels'.
        const auto [x0, y0, x1, y1] = Bounds(v);
        w = static_cast<int>(x1 - x0);
        h = static_cast<int>(y1 - y0);
        const float texelsW = (v[2].u - v[1].u) * static_cast<float>(texture.Width()),
                    texelsH = (v[0].v - v[1].v) * static_cast<float>(texture.Height());
        // Within rounding (a cell's uv stops half a texel inside each edge, and SDL cuts a size to whole pixels)
        // it is at its own size: drawn afresh, a sprite as large as the screen would cost its drawing and twice
        // its pixels for a column or a row.
        constexpr float Rounding = 1.5f;
        if (w <= 0 || h <= 0 || texelsW <= 0 || texelsH <= 0 ||
            (std::abs(static_cast<float>(w) - texelsW) <= Rounding &&
             std::abs(static_cast<float>(h) - texelsH) <= Rounding)) {
            steady.sharpAsked = true;  // mirrored, or at its own size already
            return;
        }
    } else if (!Parallelogram(v)) {
        steady.sharpAsked = true;  // not one transform of its rectangle: left as SDL drew it
        return;
    }
    const long pixels = static_cast<long>(w) * h;
    if (sharpPending_ >= SharpAtOnce || (sharpAsked_ > 0 && sharpAsked_ + pixels > CreatePixels)) return;
    steady.sharpAsked = true;
    if (upright) {
        steady.sharp = texture.drawAt(CopiedTexels(texture, v), w, h);
    } else {
        // Turned (at whatever size: SDL's copy samples the nearest texel), onto the quad's own corners in the copy,
        // where the renderer's turned drawing puts it while it moves (SDL's triangles draw its edges about half a
        // pixel up and to the left, and its texels up to a texel or so off). Texture coordinates map to the corners
        // affinely; the part they show is the rectangle they span, whose corners land where that map takes them
        // (a mirrored quad's too).
        const auto corner = [&](int i) {
            return std::array<double, 4>{v[i].x - static_cast<double>(copyX), v[i].y - static_cast<double>(copyY),
                                         v[i].u, v[i].v};
        };
        const auto c1 = corner(1), c2 = corner(2), c0 = corner(0);
        // Screen from texture coordinates: p = a (u, v) + b.
        const double tu1 = c2[2] - c1[2], tv1 = c2[3] - c1[3], tu2 = c0[2] - c1[2], tv2 = c0[3] - c1[3];
        const double det = tu1 * tv2 - tu2 * tv1;
        if (std::abs(det) < 1e-12) return;
        const double px1 = c2[0] - c1[0], py1 = c2[1] - c1[1], px2 = c0[0] - c1[0], py2 = c0[1] - c1[1];
        const double axu = (px1 * tv2 - px2 * tv1) / det, axv = (px2 * tu1 - px1 * tu2) / det;
        const double ayu = (py1 * tv2 - py2 * tv1) / det, ayv = (py2 * tu1 - py1 * tu2) / det;
        const float u0 = std::min({v[0].u, v[1].u, v[2].u, v[3].u}), v0 = std::min({v[0].v, v[1].v, v[2].v, v[3].v});
        const float u1 = std::max({v[0].u, v[1].u, v[2].u, v[3].u}), v1 = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
        const double du = u0 - c1[2], dv = v0 - c1[3];
        const vec2 origin(c1[0] + axu * du + axv * dv, c1[1] + ayu * du + ayv * dv);
        const vec2 across(axu * (u1 - u0), ayu * (u1 - u0)), down(axv * (v1 - v0), ayv * (v1 - v0));
        steady.sharp = texture.drawOnto({u0, v0, u1 - u0, v1 - v0}, origin, across, down, w, h);
    }
    if (!steady.sharp.valid()) return;
    ++sharpPending_;
    sharpAsked_ += pixels;
    steady.sharpWidth = w;
    steady.sharpHeight = h;
    steady.sharpColour = colour;
}

void SdlRenderer::FinishDrawingAfresh() {
    for (auto& [key, steady] : steady_)
        if (steady.sharp.valid()) steady.sharp.wait();
    for (const std::future<std::vector<std::uint32_t>>& left : sharpLeft_)
        left.wait();
}

void SdlRenderer::ForgetUnsteady() {
    ++frame_;
    steadyMade_ = 0;
    steadyDrawn_ = 0;
    sharpDrawn_ = 0;
    sharpAsked_ = 0;
    std::erase_if(sharpLeft_, [this](std::future<std::vector<std::uint32_t>>& left) {
        const bool done = left.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        sharpPending_ -= done;
        return done;
    });
    turnsDrawn_ = 0;
    asIs_ = {};
    ForgetUnturned();
    for (auto it = steady_.begin(); it != steady_.end();) {
        Steady& steady = it->second;
        // A quad seen once is kept for the next frame only; a copy a little longer, for what comes back.
        const bool gone = steady.lastFrame < frame_ - (steady.copy ? SteadyKeptFrames : 1) || steady.life.expired();
        if (!gone) {
            // A copy drawn afresh replaces the first between frames, never under a frame's pieces.
            TakeSharp(steady);
            ++it;
            continue;
        }
        DropSteady(steady);
        it = steady_.erase(it);
    }
}

SDL_Texture* SdlRenderer::SteadyCopy(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                                     const SDL_Rect& clip, SDL_Rect& from, SDL_Rect& at, long& serial) {
    if (!IsQuad(six)) return nullptr;
    const Vertex* v = list.Vertices().data() + six[5];
    const QuadShape shape = ShapeOf(v, &texture);
    ++asIs_[static_cast<std::size_t>(shape)];      // until it is found steady below
    if (shape == QuadShape::Copy) return nullptr;  // copied 1:1 already
    if (!OneColour(v)) return nullptr;
    SteadyKey key;
    key.texture = &texture;
    key.version = texture.version;
    key.upright = IsUpright(v);
    key.colour = static_cast<std::uint32_t>(v[0].r) << 24 | static_cast<std::uint32_t>(v[0].g) << 16 |
                 static_cast<std::uint32_t>(v[0].b) << 8 | v[0].a;
    const auto [x0, y0, x1, y1] = Bounds(v);
    // SDL draws an upright quad as a rectangle of whole pixels, its corner cut towards zero, whatever its
    // fraction; a turned one at sixteenths of a pixel, which the copy must keep.
    int x, y;
    if (key.upright) {
        if (v[1].x != x0 || v[1].y != y0) return nullptr;  // mirrored or turned a quarter: left as it is
        x = static_cast<int>(v[1].x);
        y = static_cast<int>(v[1].y);
    } else {
        x = static_cast<int>(std::floor(x0));
        y = static_cast<int>(std::floor(y0));
    }
    const int w = static_cast<int>(std::ceil(x1 - static_cast<float>(x))) + 1;
    const int h = static_cast<int>(std::ceil(y1 - static_cast<float>(y))) + 1;
    // Cut by a clip, SDL draws the quad differently (a rectangle's texels are cut to the part that shows), so a
    // quad is copied only where it shows whole; an upright one may pass the image's own edges.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool inside = x >= clip.x && y >= clip.y && x + w <= clip.x + clip.w && y + h <= clip.y + clip.h;
    const bool wholeImage = clip.x == 0 && clip.y == 0 && clip.w == outW && clip.h == outH;
    if (!inside && !(key.upright && wholeImage)) return nullptr;
    for (int i = 0; i < 4; ++i) {
        key.corners[2 * i] = v[i].x - (key.upright ? v[1].x : static_cast<float>(x));
        key.corners[2 * i + 1] = v[i].y - (key.upright ? v[1].y : static_cast<float>(y));
        key.uvs[2 * i] = v[i].u;
        key.uvs[2 * i + 1] = v[i].v;
    }

    auto [it, fresh] = steady_.try_emplace(key);
    Steady& steady = it->second;
    if (!fresh && steady.life.lock() != texture.LifeToken()) {
        // Another texture at a dead one's address.
        DropSteady(steady);
        fresh = true;
    }
    steady.life = texture.LifeToken();
    if (steady.lastFrame != frame_) steady.framesInARow = steady.lastFrame == frame_ - 1 ? steady.framesInARow + 1 : 1;
    steady.lastFrame = frame_;
    // A copy, once made, is what the quad draws from; one drawn afresh at its size replaces it when it is done.
    const auto drawFromCopy = [&] {
        if (sharpenOn_) Sharpen(steady, texture, v, key.colour, key.upright, x, y);
        --asIs_[static_cast<std::size_t>(shape)];
        sharpDrawn_ += steady.isSharp;
        from = {steady.left, steady.top, steady.width, steady.height};
        at = {x + from.x, y + from.y, from.w, from.h};
        serial = steady.serial;
        return steady.copy;
    };
    if (steady.copy) return drawFromCopy();
    // Made the second time the quad shows: in the frame after it showed first, or again in the same frame.
    const long pixels = static_cast<long>(w) * h;
    if (fresh || (steadyMade_ > 0 && steadyMade_ + pixels > CreatePixels) ||
        steadyPixels_ + pixels > std::max(SteadyPixels, 2L * outW * outH))
        return nullptr;
    // A turned quad's copy is drawn as the renderer drew it while it moved, so that it stays where it was when
    // it comes to rest; another's is SDL's drawing of it.
    SDL_Texture* copy = DrawCopy(texture, held, v, x, y, w, h, clip, !key.upright && DrawsTurned(list, held, six));
    if (!copy) return nullptr;
    steadyMade_ += pixels;
    // Only the pixels that show are copied, and without blending when all of them are opaque.
    const bool opaque = Trim(readBack_, w, h, steady);
    Check(SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    steady.copy = copy;
    steady.copyWidth = w;
    steady.copyHeight = h;
    steady.serial = ++copySerials_;
    steadyPixels_ += pixels;
    return drawFromCopy();
}

SDL_Texture* SdlRenderer::DrawCopy(const Texture& texture, const Held& held, const Vertex* v, int x, int y, int w,
                                   int h, const SDL_Rect& clip, bool turned) {
    const auto pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    shifted_.assign(v, v + 4);
    for (Vertex& corner : shifted_) {
        corner.x -= static_cast<float>(x);
        corner.y -= static_cast<float>(y);
    }
    if (turned) {
        readBack_.assign(pixels, 0);
        const bool read = TexelsOf(texture, held, [&](std::span<const TexelRows> rows) {
            DrawTurnedQuad(shifted_.data(), texture.Width(), texture.Height(), rows, {readBack_.data(), w, 0, 0, w, h},
                           false);
        });
        if (!read) return nullptr;
        SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!copy) {
            Check(-1, "SDL_CreateTexture");
            return nullptr;
        }
        if (!Check(SDL_UpdateTexture(copy, nullptr, readBack_.data(), w * 4), "SDL_UpdateTexture")) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        return copy;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        Check(-1, "SDL_CreateTexture");
        return nullptr;
    }
    bool drawn = Check(SDL_SetRenderTarget(renderer_, copy), "SDL_SetRenderTarget");
    if (drawn) {
        // The quad's own pixels, unblended, on a clear copy: blended onto the frame later, they give what the
        // quad drawn there would.
        Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
        Check(SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0), "SDL_SetRenderDrawColor");
        Check(SDL_RenderClear(renderer_), "SDL_RenderClear");
        for (SDL_Texture* band : held.textures)
            Check(SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE), "SDL_SetTextureBlendMode");
        static constexpr int Six[6] = {1, 2, 3, 1, 3, 0};
        DrawFrom(held, texture, shifted_, Six);
        for (SDL_Texture* band : held.textures)
            Check(SDL_SetTextureBlendMode(band, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
        readBack_.resize(pixels);
        drawn = Check(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4),
                      "SDL_RenderReadPixels");
        Check(SDL_SetRenderTarget(renderer_, nullptr), "SDL_SetRenderTarget");
        Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");
        Check(SDL_RenderSetClipRect(renderer_, &clip), "SDL_RenderSetClipRect");
    }
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

SDL_Surface* SdlRenderer::SoftwareImage() const {
    if (!software_) return nullptr;
    SDL_Surface* image = window_ ? SDL_GetWindowSurface(sdlWindow_) : surface_;
    if (!image || image->format->BytesPerPixel != 4 || image->format->Rmask != 0xff0000u ||
        image->format->Gmask != 0xff00u || image->format->Bmask != 0xffu || SDL_MUSTLOCK(image))
        return nullptr;
    return image;
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, int width, int rows, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    // With the software rasteriser, only triangles from a large turned triangle are drawn from a cut copy.
    const double texels = std::max(width, rows);
    bool large = false;
    for (int i = 0; software_ && i + 2 < indexCount && !large; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const double area2 = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                      static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
        large = area2 * texels >= SafeWeight && !AxisAligned(a, b, c);
    }
    if (!large) {
        Check(SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount), "SDL_RenderGeometry");
        return;
    }
    cut_.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        if (AxisAligned(a, b, c))
            cut_.insert(cut_.end(), {a, b, c});
        else
            AddCut(a, b, c, texels, cut_);
    }
    Check(SDL_RenderGeometry(renderer_, texture, cut_.data(), static_cast<int>(cut_.size()), nullptr, 0),
          "SDL_RenderGeometry");
}

}  // namespace engine
