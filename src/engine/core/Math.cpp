/*
 * Converts colours to and from packed or hex form, and builds and inverts 2D affine transforms.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(const char* text) {
    if (!text || text[0] != '#') return White();
    const std::size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return White();
    // Alpha stays 255 when only six digits are given: "#FF8000" becomes 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return White();
        bytes[i] = hi * 16 + lo;
    }
    return Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint32_t Color::ToRGBA8() const {
    // Clamping first keeps a channel from spilling into its neighbour's bits; 0.5 gives 127.5,
    // which rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

Affine Affine::Inverse() const {
    const float det = Determinant();
    // A transform with almost no area has no usable inverse, so every point is sent to the same
    // far spot instead of dividing by nearly zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e9f, 1e9f};
    const float inv = 1 / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the translation through the inverted matrix: scale 2 with tx 10 gives a = 0.5 and tx
    // = -5, so 14 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine Affine::Trs(vec2 translate, float degrees, vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translate.x, translate.y};
    const float rad = degrees * 3.14159265358979f / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translate.x, translate.y};
}

}  // namespace engine
