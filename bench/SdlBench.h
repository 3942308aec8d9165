#pragma once
// What the drawn benchmarks share: a check of SDL's calls, a frame's quads drawn straight with SDL from whole
// textures, and a bare SDL program to measure frames against.

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bench {

/// Counts the SDL calls that fail: a drawn frame whose calls fail times nothing.
struct SdlErrors {
    int count = 0;
    void operator()(int result) {
        if (result != 0) Failed();
    }
    template <class T>
    T* operator()(T* made) {
        if (!made) Failed();
        return made;
    }
    void Failed() {
        if (count++ == 0) fmt::print(stderr, "an SDL call failed: {}\n", SDL_GetError());
    }
};

/// The minor page faults of the calling thread so far: memory touched for the first time.
inline long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// A bare SDL program to measure against, in its own 1280x720 software image: a 1600x720 background and 300
/// sprites of 64 px, each an upright quad of SDL_RenderGeometry as the game draws one, then a flush.
class BareSdl {
public:
    enum class Kind { Copy, Scaled, Turned, Tinted };

    explicit BareSdl(SdlErrors& errors) : errors_(errors) {
        surface_ = errors_(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_ = errors_(SDL_CreateSoftwareRenderer(surface_));
        if (!renderer_) return;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(BackWidth) * Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < BackWidth; ++x)
                pixels[static_cast<std::size_t>(y) * BackWidth + x] =
                    0xff000000u | static_cast<std::uint32_t>((x / 4) % 256) << 16 | (y / 3) % 256 << 8 | 0x60;
        background_ = Make(BackWidth, Height, pixels);
        pixels.assign(static_cast<std::size_t>(Sprite) * Sprite, 0);
        for (int y = 0; y < Sprite; ++y)
            for (int x = 0; x < Sprite; ++x) {
                const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
                if (dx * dx + dy * dy < 32 * 32) pixels[static_cast<std::size_t>(y) * Sprite + x] = 0xffd08040u;
            }
        sprite_ = Make(Sprite, Sprite, pixels);
    }
    ~BareSdl() {
        for (SDL_Texture* t : {background_, sprite_})
            if (t) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    /// One frame; the scale is of everything drawn (1.25: a 2000x900 background, sprites of 80 px).
    void Frame(Kind kind, float scale = 1) {
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        errors_(SDL_RenderClear(renderer_));
        Quad(background_, 0, 0, BackWidth * scale, Height * scale, 0, 255);
        std::mt19937 random(7);
        for (int i = 0; i < Sprites; ++i) {
            const auto x = static_cast<float>(random() % (Width - 80)),
                       y = static_cast<float>(random() % (Height - 80));
            Quad(sprite_, x, y, Sprite * scale, Sprite * scale, kind == Kind::Turned ? 0.1f : 0,
                 kind == Kind::Tinted ? 200 : 255);
        }
        errors_(SDL_RenderFlush(renderer_));
    }

    static constexpr int Width = 1280, Height = 720, BackWidth = 1600, Sprite = 64, Sprites = 300;

private:
    SDL_Texture* Make(int w, int h, const std::vector<std::uint32_t>& pixels) {
        SDL_Texture* t =
            errors_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!t) return nullptr;
        errors_(SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4));
        errors_(SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND));
        errors_(SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear));
        return t;
    }

    /// A quad at (x, y), w x h, turned by `angle` about its centre, its vertex alpha `alpha`.
    void Quad(SDL_Texture* texture, float x, float y, float w, float h, float angle, Uint8 alpha) {
        const float cx = x + w / 2, cy = y + h / 2, c = std::cos(angle), s = std::sin(angle);
        const float corners[4][2] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
        const float uvs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{cx + c * corners[i][0] - s * corners[i][1], cy + s * corners[i][0] + c * corners[i][1]},
                    {255, 255, 255, alpha},
                    {uvs[i][0], uvs[i][1]}};
        static constexpr int Indices[6] = {1, 2, 3, 1, 3, 0};
        errors_(SDL_RenderGeometry(renderer_, texture, v, 4, Indices, 6));
    }

    SdlErrors& errors_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* sprite_ = nullptr;
};

using engine::IsQuad;
using engine::QuadShape;
constexpr std::size_t QuadShapeCount = 4;
constexpr const char* QuadShapeNames[QuadShapeCount] = {"copy", "scaled", "turned", "tinted"};

/// The pixels a quad covers on screen.
inline float QuadPixels(const engine::Vertex* v) {
    return std::hypot(v[2].x - v[1].x, v[2].y - v[1].y) * std::hypot(v[0].x - v[1].x, v[0].y - v[1].y);
}

/// The same frame's quads drawn straight with SDL, each texture whole in one SDL texture of the same pixels.
class DirectSdl {
public:
    DirectSdl(SDL_Renderer* sdl, SdlErrors& errors) : sdl_(sdl), errors_(errors) {}
    ~DirectSdl() {
        for (auto& [texture, whole] : wholes_)
            SDL_DestroyTexture(whole.texture);
    }

    /// Draws `frame` after a clear, and flushes; only the quads of `only` when it is given.
    void Draw(const engine::DrawList& frame, std::optional<QuadShape> only = {}) {
        errors_(SDL_RenderSetClipRect(sdl_, nullptr));
        errors_(SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND));
        errors_(SDL_SetRenderDrawColor(sdl_, 255, 248, 231, 255));
        errors_(SDL_RenderClear(sdl_));
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(frame.Vertices().data());
        const int count = static_cast<int>(frame.Vertices().size());
        for (const engine::DrawList::Batch& b : frame.Batches()) {
            SDL_Texture* texture = b.texture ? Whole(*b.texture) : nullptr;
            if (b.texture && !texture) continue;
            if (b.clipped) {
                const SDL_Rect clip{static_cast<int>(b.clip.x), static_cast<int>(b.clip.y), static_cast<int>(b.clip.w),
                                    static_cast<int>(b.clip.h)};
                errors_(SDL_RenderSetClipRect(sdl_, &clip));
            } else {
                errors_(SDL_RenderSetClipRect(sdl_, nullptr));
            }
            const int* indices = frame.Indices().data() + b.firstIndex;
            if (!only) {
                errors_(SDL_RenderGeometry(sdl_, texture, vertices, count, indices, b.indexCount));
                continue;
            }
            engine::ForEachQuad(indices, b.indexCount, [&](int i) {
                const engine::Vertex* quad = frame.Vertices().data() + indices[i + 5];
                if (engine::ShapeOf(quad, b.texture) == *only)
                    errors_(SDL_RenderGeometry(sdl_, texture, vertices, count, indices + i, 6));
            });
        }
        errors_(SDL_RenderFlush(sdl_));
    }

private:
    struct WholeTexture {
        SDL_Texture* texture = nullptr;
        int version = -1;
    };

    SDL_Texture* Whole(const engine::Texture& texture) {
        WholeTexture& whole = wholes_[&texture];
        if (whole.texture && whole.version == texture.version) return whole.texture;
        if (whole.texture) SDL_DestroyTexture(whole.texture);
        whole = {};
        if (texture.Width() == 0 || texture.Height() == 0) return nullptr;  // drawn by nothing, as in the game
        if (texture.PixelsDropped() && !texture.RestorePixels()) return nullptr;
        whole.texture = errors_(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                  texture.Width(), texture.Height()));
        if (!whole.texture) return nullptr;
        errors_(SDL_UpdateTexture(whole.texture, nullptr, texture.Pixels().data(), texture.Width() * 4));
        errors_(SDL_SetTextureBlendMode(whole.texture, SDL_BLENDMODE_BLEND));
        errors_(SDL_SetTextureScaleMode(whole.texture, SDL_ScaleModeLinear));
        whole.version = texture.version;
        return whole.texture;
    }

    SDL_Renderer* sdl_;
    SdlErrors& errors_;
    std::unordered_map<const engine::Texture*, WholeTexture> wholes_;
};

}  // namespace bench
