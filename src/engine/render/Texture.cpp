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
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    std::vector<std::uint8_t>().swap(alpha_);
    dropped_ = false;
    ++version;
}

std::vector<std::uint32_t> Texture::DropPixels(std::vector<std::uint8_t> alpha) {
    if (dropped_) return {};
    if (alpha.size() == pixels_.size()) {
        alpha_ = std::move(alpha);
    } else {
        alpha_.resize(pixels_.size());
        std::transform(pixels_.begin(), pixels_.end(), alpha_.begin(),
                       [](std::uint32_t p) { return static_cast<std::uint8_t>(pixel::Alpha(p)); });
    }
    std::vector<std::uint32_t> gone;
    gone.swap(pixels_);
    dropped_ = true;
    return gone;
}

bool Texture::RestorePixels() const {
    if (!dropped_) return true;
    if (!redraw) return false;
    std::vector<std::uint32_t> rgba = redraw();
    if (rgba.size() != alpha_.size()) return false;
    pixels_ = std::move(rgba);
    std::vector<std::uint8_t>().swap(alpha_);
    dropped_ = false;
    return true;
}

Texture::~Texture() {
    if (handle && freeHandle) freeHandle(handle);
}

float Texture::AlphaAt(float u, float v) const {
    if (width_ == 0 || height_ == 0) return 0;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(width_)), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(height_)), 0, height_ - 1);
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    return static_cast<float>(dropped_ ? alpha_[i] : pixel::Alpha(pixels_[i])) / 255.0f;
}

}  // namespace engine
