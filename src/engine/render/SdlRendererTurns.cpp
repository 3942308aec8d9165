/*
 * Paints rotated quads of one colour by writing pixels straight into SDL's software image.
 * DrawsTurned decides whether a quad qualifies, and DrawTurned paints it, either from a copied
 * cell or from the locked bands of the texture. CellTexels makes that copy once a cell has been
 * drawn two frames running, and ForgetUnturned drops the ones no longer in use. The frame counter
 * and the running total of copied texels are shared between them.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/render/SdlRendererParts.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedQuad.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
// Turned quads that change from frame to frame (a rig's parts, a rocking sprite), drawn straight into SDL's
// software image from the texels of their cells.

namespace engine {

using namespace sdlparts;

std::size_t SdlRenderer::CellKeyHash::operator()(const CellKey& key) const {
    std::size_t h = std::hash<const void*>{}(key.texture);
    for (const long v : {key.serial, long{key.left}, long{key.top}, long{key.right}, long{key.bottom}})
        h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ull;
    return h;
}

bool SdlRenderer::DrawsTurned(const DrawList& list, const Held& held, const int* six) const {
    // SDL_LockTexture, on which TexelsOf depends, accepts streaming textures alone. IsQuad must
    // pass before six[5] is taken as the first of four consecutive vertices.
    if (!steadyOn_ || !held.streaming || !IsQuad(six)) return false;
    const Vertex* v = list.Vertices().data() + six[5];
    if (IsUpright(v)) return false;
    if (!OneColour(v) || !Parallelogram(v)) return false;
    return SoftwareImage() != nullptr;
}

void SdlRenderer::DrawTurned(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                             const SDL_Rect& clip) {
    // SDL queues its draw calls, so without the flush, commands issued earlier would run later and
    // paint over this quad.
    SDL_Surface* image = SoftwareImage();
    if (!image || !Check(SDL_RenderFlush(renderer_), "SDL_RenderFlush")) return;  // SDL's drawing first
    const Vertex* v = list.Vertices().data() + six[5];
    // Pitch is in bytes and a pixel takes four. The clip is cut to the image: x = -5 with w = 20
    // gives 0 to 15.
    const TurnTarget target{static_cast<std::uint32_t*>(image->pixels),
                            image->pitch / 4,
                            std::max(clip.x, 0),
                            std::max(clip.y, 0),
                            std::min(clip.x + clip.w, image->w),
                            std::min(clip.y + clip.h, image->h)};
    if (const TexelRows* cell = CellTexels(texture, held, v)) {
        DrawTurnedQuad(v, texture.Width(), texture.Height(), std::span(cell, 1), target, true);
        return;
    }
    TexelsOf(texture, held, [&](std::span<const TexelRows> rows) {
        DrawTurnedQuad(v, texture.Width(), texture.Height(), rows, target, true);
    });
}

const TexelRows* SdlRenderer::CellTexels(const Texture& texture, const Held& held, const Vertex* v) {
    // The texels the quad's texture coordinates span, and one more each way for their rounding.
    const int w = texture.Width(), h = texture.Height();
    const float u0 = std::min({v[0].u, v[1].u, v[2].u, v[3].u}), u1 = std::max({v[0].u, v[1].u, v[2].u, v[3].u});
    const float v0 = std::min({v[0].v, v[1].v, v[2].v, v[3].v}), v1 = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
    // With a texture 256 wide, u from 0.25 to 0.5 covers 64 to 128 and gives left 63, right 129.
    // Right and bottom are exclusive.
    CellKey key{&texture,
                held.serial,
                std::max(0, static_cast<int>(std::floor(u0 * static_cast<float>(w))) - 1),
                std::max(0, static_cast<int>(std::floor(v0 * static_cast<float>(h))) - 1),
                std::min(w, static_cast<int>(std::ceil(u1 * static_cast<float>(w))) + 1),
                std::min(h, static_cast<int>(std::ceil(v1 * static_cast<float>(h))) + 1)};
    const long texels = static_cast<long>(key.right - key.left) * (key.bottom - key.top);
    if (texels <= 0 || texels > CellPixels) return nullptr;
    auto [it, fresh] = cells_.try_emplace(key);
    Cell& cell = it->second;
    // The cell's weak reference locks to null once its texture is dead, so it can't match a live
    // token. This must be tested before life is overwritten below.
    if (!fresh && cell.life.lock() != texture.LifeToken()) {
        // Another texture at a dead one's address.
        cellPixels_ -= static_cast<long>(cell.texels.size());
        cell = {};
        fresh = true;
    }
    cell.life = texture.LifeToken();
    // Drawn in frames 7 and 8, a cell reaches 2; a gap restarts it at 1, and a second quad in the
    // same frame changes nothing.
    if (cell.lastFrame != frame_) cell.framesInARow = cell.lastFrame == frame_ - 1 ? cell.framesInARow + 1 : 1;
    cell.lastFrame = frame_;
    if (!cell.texels.empty()) return &cell.rows;
    // Copied the second frame running that the cell is drawn turned: a part cut otherwise each frame (a fill
    // turning) is drawn from the bands as it is, and copies nothing.
    if (cell.framesInARow < 2 || cellPixels_ + texels > CellsHeld) return nullptr;
    const int cellW = key.right - key.left;
    cell.texels.resize(static_cast<std::size_t>(texels));
    bool copied = true;
    const bool read = TexelsOf(texture, held, [&](std::span<const TexelRows> rows) {
        for (int y = key.top; y < key.bottom && copied; ++y) {
            const auto band = std::ranges::find_if(rows, [y](const TexelRows& r) { return y >= r.from && y < r.to; });
            copied = band != rows.end();
            if (copied)
                std::copy_n(band->pixels + static_cast<std::ptrdiff_t>(y - band->top) * band->pitch + key.left, cellW,
                            cell.texels.begin() + static_cast<std::ptrdiff_t>(y - key.top) * cellW);
        }
    });
    // Empty texels mark a cell as not copied, so a failed copy is cleared before it counts towards
    // cellPixels_.
    if (!read || !copied) {
        cell.texels = {};
        return nullptr;
    }
    cellPixels_ += texels;
    cell.rows = {cell.texels.data(), cellW, key.top, key.top, key.bottom, key.left, key.right};
    return &cell.rows;
}

void SdlRenderer::ForgetUnturned() {
    std::erase_if(cells_, [this](auto& entry) {
        const Cell& cell = entry.second;
        // An entry without texels outlives its last use by one frame, which lets framesInARow
        // reach 2.
        const bool gone = cell.lastFrame < frame_ - (cell.texels.empty() ? 1 : SteadyKeptFrames) || cell.life.expired();
        if (gone) cellPixels_ -= static_cast<long>(cell.texels.size());
        return gone;
    });
}

bool SdlRenderer::TexelsOf(const Texture& texture, const Held& held,
                           const std::function<void(std::span<const TexelRows>)>& read) {
    std::array<TexelRows, 16> rows;
    const std::size_t count = held.bands.size();
    if (count > rows.size()) return false;
    std::size_t locked = 0;
    for (; locked < count; ++locked) {
        void* pixels = nullptr;
        int pitch = 0;
        if (!Check(SDL_LockTexture(held.textures[locked], nullptr, &pixels, &pitch), "SDL_LockTexture")) break;
        const TextureBand& band = held.bands[locked];
        // The first band is stretched up to row 0 and the last down to the texture's height, so
        // the edge rows have a band too.
        rows[locked] = {static_cast<const std::uint32_t*>(pixels),
                        pitch / 4,
                        band.top,
                        locked == 0 ? 0 : band.drawnTop,
                        locked + 1 == count ? texture.Height() : band.drawnBottom,
                        0,
                        texture.Width()};
    }
    if (locked == count) read(std::span(rows.data(), count));
    // If the third lock fails, the first two bands are still released here, and read has not been
    // called.
    for (std::size_t b = 0; b < locked; ++b)
        SDL_UnlockTexture(held.textures[b]);
    return locked == count;
}

}  // namespace engine
