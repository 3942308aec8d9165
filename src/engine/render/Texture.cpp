/*
 * Holds an image's pixels beside a handle to its uploaded form, and can let the pixels go while
 * still answering alpha queries. SetPixels starts a new image and raises the version. DropPixels
 * gives up the pixels, optionally leaving a coarse alpha map, and Release frees the handle as
 * well. RestorePixels brings the pixels back through the redraw callback. AlphaAt picks its source
 * by dropped_, so that flag, pixels_ and alpha_ must change together.
 */
#include "engine/render/Texture.h"

#include "engine/render/Pixel.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint32_t> rgba) {
    std::unique_ptr<Texture> t(new Texture());
    t->SetPixels(width, height, std::move(rgba));
    t->version = 0;
    return t;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint32_t> rgba) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_ = std::move(rgba);
    // Makes the buffer fit the size whatever was passed: missing pixels become zero and extra ones
    // are cut.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // Kept alpha belongs to the previous image. Swapping with an empty vector also gives up its
    // memory, which clear() need not do.
    std::vector<std::uint8_t>().swap(alpha_);
    dropped_ = false;
    released_ = false;
    ++version;
}

namespace {

int KeptSide(int side) {
    // Rounds up, so a partial block at the right or bottom edge gets its own cell.
    return (side + Texture::KeptAlphaStep - 1) / Texture::KeptAlphaStep;
}

}  // namespace

// Each cell takes the highest alpha in its block, so a single opaque pixel is not lost. Pixels
// that don't fit the size give an all-zero map.
std::vector<std::uint8_t> Texture::KeptAlpha(const std::vector<std::uint32_t>& pixels, int width, int height) {
    const int w = KeptSide(width), h = KeptSide(height);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h, 0);
    if (pixels.size() != static_cast<std::size_t>(width) * height) return alpha;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = alpha.data() + static_cast<std::size_t>(y / KeptAlphaStep) * w;
        const std::uint32_t* in = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x / KeptAlphaStep] = std::max(row[x / KeptAlphaStep], static_cast<std::uint8_t>(pixel::Alpha(in[x])));
    }
    return alpha;
}

std::vector<std::uint32_t> Texture::DropPixels(bool keepAlpha, std::vector<std::uint8_t> alpha) {
    // A second drop changes nothing, not even the kept alpha, whatever keepAlpha says.
    if (dropped_) return {};
    const std::size_t kept = static_cast<std::size_t>(KeptSide(width_)) * KeptSide(height_);
    if (!keepAlpha) {
        std::vector<std::uint8_t>().swap(alpha_);
    } else if (alpha.size() == kept) {
        alpha_ = std::move(alpha);
    } else if (alpha_.size() != kept) {  // else kept from before RestorePixels drew the same image again
        alpha_ = KeptAlpha(pixels_, width_, height_);
    }
    std::vector<std::uint32_t> gone;
    gone.swap(pixels_);
    dropped_ = true;
    return gone;
}

std::vector<std::uint32_t> Texture::Release(bool keepAlpha, std::vector<std::uint8_t> alpha) {
    std::vector<std::uint32_t> gone = DropPixels(keepAlpha, std::move(alpha));
    if (handle && freeHandle) freeHandle(handle);
    // Cleared so that neither a second Release nor the destructor frees the same handle again.
    handle = nullptr;
    freeHandle = nullptr;
    uploadedVersion = -1;
    released_ = width_ > 0 && height_ > 0;
    return gone;
}

bool Texture::RestorePixels() const {
    if (!dropped_) return true;
    if (!redraw) return false;
    std::vector<std::uint32_t> rgba = redraw();
    // A redraw of the wrong size is refused and the texture stays dropped, since AlphaAt indexes
    // pixels_ by width_ and height_.
    if (rgba.size() != static_cast<std::size_t>(width_) * height_) return false;
    pixels_ = std::move(rgba);
    dropped_ = false;  // the alpha kept stays, for the next DropPixels: the image is the same
    return true;
}

float Texture::KeptAlphaAt(const std::vector<std::uint8_t>& alpha, int width, int height, float u, float v) {
    if (width <= 0 || height <= 0 || alpha.size() != static_cast<std::size_t>(KeptSide(width)) * KeptSide(height))
        return 0;
    // A u of 1 lands on width, one past the last column, and is clamped back to it.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(height)), 0, height - 1);
    const std::size_t at = static_cast<std::size_t>(y / KeptAlphaStep) * KeptSide(width) + x / KeptAlphaStep;
    return static_cast<float>(alpha[at]) / 255.0f;
}

Texture::~Texture() {
    if (handle && freeHandle) freeHandle(handle);
}

float Texture::AlphaAt(float u, float v) const {
    if (width_ == 0 || height_ == 0) return 0;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(width_)), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(height_)), 0, height_ - 1);
    if (dropped_) return KeptAlphaAt(alpha_, width_, height_, u, v);
    return static_cast<float>(pixel::Alpha(pixels_[static_cast<std::size_t>(y) * width_ + x])) / 255.0f;
}

}  // namespace engine
