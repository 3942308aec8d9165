#pragma once
// A texture's pixel: straight (not premultiplied) colour packed as 0xAARRGGBB. This is the order cairo draws in,
// and the renderers take it as it is, with no conversion on upload or when drawing.

#include <algorithm>
#include <cstdint>

namespace engine::pixel {

constexpr std::uint32_t Alpha(std::uint32_t p) {
    return p >> 24;
}
constexpr std::uint32_t Red(std::uint32_t p) {
    return p >> 16 & 0xff;
}
constexpr std::uint32_t Green(std::uint32_t p) {
    return p >> 8 & 0xff;
}
constexpr std::uint32_t Blue(std::uint32_t p) {
    return p & 0xff;
}
constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return a << 24 | r << 16 | g << 8 | b;
}
/// The same pixel with its alpha replaced.
constexpr std::uint32_t WithAlpha(std::uint32_t p, std::uint32_t a) {
    return (p & 0x00ffffffu) | a << 24;
}

/// A premultiplied pixel, as cairo draws it, made straight.
constexpr std::uint32_t Straight(std::uint32_t premultiplied) {
    const std::uint32_t a = Alpha(premultiplied);
    if (a == 0) return 0;
    if (a == 255) return premultiplied;  // most pixels are clear or solid
    auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return Pack(channel(Red(premultiplied)), channel(Green(premultiplied)), channel(Blue(premultiplied)), a);
}

}  // namespace engine::pixel
