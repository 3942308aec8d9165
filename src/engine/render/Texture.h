#pragma once
// A texture the renderer can draw, with a CPU copy of its alpha for hit testing.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture final : public Object {
public:
    /// A texture from straight (not premultiplied) RGBA pixels packed as 0xRRGGBBAA, top row first.
    static std::unique_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    /// Opacity at texture coordinates (0..1, y down).
    float AlphaAt(float u, float v) const;
    /// Replaces the pixels (same packing as FromPixels) and bumps `version`.
    void SetPixels(int width, int height, std::vector<std::uint32_t> rgba);

    /// The back end's handle (created on first draw by the renderer); opaque to game code.
    mutable void* handle = nullptr;
    /// Who frees the handle when the texture goes.
    mutable void (*freeHandle)(void*) = nullptr;
    /// Bumped whenever the pixels change, so the renderer uploads them again.
    int version = 0;

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
