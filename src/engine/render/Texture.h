#pragma once
// A texture the renderer can draw, with a CPU copy of its pixels. A large texture may let its colours go once
// the renderer holds them (DropPixels), keeping only its alpha for hit testing; its owner then draws them again
// on need (`redraw`). A texture that no frame has shown for a while may let the renderer's copy go too (Release).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Where a batch drawn from a texture lies in a frame: in view, near it (within the size of its clip again each
/// way, as the next piece of a map being scrolled), or farther away.
enum class TextureUse { Away, Near, Shown };

class Texture final : public Object {
public:
    /// A texture from straight (not premultiplied) pixels packed as 0xAARRGGBB (see Pixel.h), top row first.
    static std::unique_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The pixels; empty while they are dropped.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    /// Opacity at texture coordinates (0..1, y down).
    float AlphaAt(float u, float v) const;
    /// Replaces the pixels (same packing as FromPixels) and bumps `version`.
    void SetPixels(int width, int height, std::vector<std::uint32_t> rgba);

    /// Lets the colour pixels go, keeping their alpha (AlphaAt still answers) as KeptAlpha makes it: `alpha`
    /// when it is given (made ahead), else made from the pixels now; without `keepAlpha` none (AlphaAt answers
    /// 0), for a texture that no hit test reads. The image itself is unchanged, so `version` stays: only a
    /// renderer that already holds this version may draw it. Answers the pixels let go, for the caller to free
    /// where it suits.
    std::vector<std::uint32_t> DropPixels(bool keepAlpha = true, std::vector<std::uint8_t> alpha = {});
    bool PixelsDropped() const { return dropped_; }
    /// The alpha a texture keeps once its pixels go: the most opaque pixel of each square of KeptAlphaStep pixels
    /// a side, which is a sixteenth of the pixels' size and still finds a thin line's edge for a hit test.
    static std::vector<std::uint8_t> KeptAlpha(const std::vector<std::uint32_t>& pixels, int width, int height);
    static constexpr int KeptAlphaStep = 2;
    /// Opacity at texture coordinates in alpha kept so (of a texture of `width` x `height`).
    static float KeptAlphaAt(const std::vector<std::uint8_t>& alpha, int width, int height, float u, float v);
    /// Draws dropped pixels again through `redraw`; answers whether the pixels are there now. Const: the image
    /// stays the same, only whether it is kept here changes.
    bool RestorePixels() const;
    /// Draws this texture's image again (the same size), for RestorePixels; set by the owner of a texture whose
    /// pixels may be dropped.
    std::function<std::vector<std::uint32_t>()> redraw;
    /// Called by a renderer as soon as it holds this version whole, within the upload: an owner that lets the
    /// pixels go (DropPixels) does so there, so that a frame uploading many textures does not hold each twice
    /// until it ends.
    std::function<void()> held;
    /// Called while a frame is gathered, for each batch drawn from this texture, with where it lies: an owner
    /// that draws its pixels on need (a sheet's page) starts them here, and may Release them once away.
    std::function<void(TextureUse)> used;
    /// Draws the part of the texture's image within `uv` (texture coordinates, y down) afresh at `width` x
    /// `height` pixels on another thread, as straight pixels packed as FromPixels takes them (empty when it
    /// failed): a sheet's page draws its vector art so, for a sprite that shows steadily at a size other than its
    /// raster's. Unset, or answering no future: the owner cannot.
    std::function<std::future<std::vector<std::uint32_t>>(Rect uv, int width, int height)> drawAt;
    /// Draws the same part afresh turned (and scaled, sheared) onto a parallelogram within `width` x `height`
    /// pixels, clear around it, its edges antialiased: `uv`'s top-left corner at `origin` (in pixels, y down), its
    /// top-right at `origin + across` and its bottom-left at `origin + down`. For a sprite that shows steadily
    /// turned. Unset, or answering no future: the owner cannot.
    std::function<std::future<std::vector<std::uint32_t>>(Rect uv, vec2 origin, vec2 across, vec2 down, int width,
                                                          int height)>
        drawOnto;

    /// Lets the pixels go as DropPixels does, and the renderer's copy with them: the texture then draws nothing
    /// until SetPixels gives it pixels again. Answers the pixels let go, for the caller to free where it suits.
    std::vector<std::uint32_t> Release(bool keepAlpha, std::vector<std::uint8_t> alpha = {});
    /// Released and not given pixels since: a renderer draws nothing from it.
    bool Released() const { return released_; }

    /// Rows where a renderer may cut the texture into bands without cutting through anything drawn from it:
    /// ranges [first, last] of rows in the gaps between a sheet's rows of cells. Empty: none known.
    std::vector<std::pair<int, int>> cutRows;

    /// The back end's handle (created on first draw by the renderer); opaque to game code.
    mutable void* handle = nullptr;
    /// Who frees the handle when the texture goes.
    mutable void (*freeHandle)(void*) = nullptr;
    /// Bumped whenever the pixels change, so the renderer uploads them again.
    int version = 0;
    /// The version that the renderer holds whole (-1: none), set by the renderer.
    mutable int uploadedVersion = -1;

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::vector<std::uint8_t> alpha_;  // while the pixels are dropped
    mutable bool dropped_ = false;
    bool released_ = false;
};

}  // namespace engine
