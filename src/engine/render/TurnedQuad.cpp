#include "engine/render/TurnedQuad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

/// Texture coordinates step along a row in 32.32 fixed point: exact enough over any row (a step's rounding is
/// 2^-33 of a texel) and cheap to turn into a texel.
constexpr double Fixed = 4294967296.0;

int Channel(std::uint32_t p, int shift) {
    return static_cast<int>(p >> shift & 0xff);
}

/// A texel modulated by the quad's colour (0xRRGGBB and an alpha), as SDL modulates a texture's.
std::uint32_t Modulate(std::uint32_t p, std::uint32_t tint, int alpha) {
    const auto times = [&](int shift) {
        return static_cast<std::uint32_t>(Channel(p, shift) * Channel(tint, shift) / 255) << shift;
    };
    const auto a = static_cast<std::uint32_t>(Channel(p, 24) * alpha / 255);
    return a << 24 | times(16) | times(8) | times(0);
}

/// `p` (straight alpha) over `d`, with SDL's own rounding.
std::uint32_t Over(std::uint32_t p, std::uint32_t d) {
    const int a = Channel(p, 24);
    const auto mix = [&](int shift) {
        const int dc = Channel(d, shift);
        return static_cast<std::uint32_t>(dc + ((Channel(p, shift) - dc) * a >> 8)) << shift;
    };
    return static_cast<std::uint32_t>(a + (Channel(d, 24) * (255 - a) >> 8)) << 24 | mix(16) | mix(8) | mix(0);
}

struct Span {
    std::uint32_t* out;  // the row's first pixel drawn
    int count;
    std::int64_t u, v, du, dv;  // texture coordinates at that pixel's centre and their steps, in 32.32
};

/// A texel, modulated by the colour when it must be, written or blended onto `out`.
template <bool Modulated, bool Blended>
void Put(std::uint32_t p, std::uint32_t& out, std::uint32_t tint, int alpha) {
    if constexpr (Modulated) p = Modulate(p, tint, alpha);
    if constexpr (!Blended) {
        out = p;
        return;
    }
    const std::uint32_t a = p >> 24;
    if (a == 0) return;
    out = a == 255 ? p : Over(p, out);
}

/// One row's pixels. Each variant leaves out what it does not need: the look-up of a band (one band holds the
/// texture whole), the colour (opaque white), and blending (a copy written onto clear pixels).
template <bool Banded, bool Modulated, bool Blended>
void DrawSpan(const Span& span, std::span<const TexelRows> rows, std::uint32_t tint, int alpha) {
    // All in locals: the pixels written might otherwise be the span's or the rows' own fields, read again at
    // every step.
    const TexelRows first = rows.front();
    const int minU = first.left, maxU = first.right - 1, minV = first.from, maxV = rows.back().to - 1;
    std::uint32_t* const out = span.out;
    const int count = span.count;
    const std::int64_t du = span.du, dv = span.dv;
    std::int64_t u = span.u, v = span.v;
    // Texture coordinates are linear along the row: when both ends are within the texels held, every step is,
    // and the texel needs no clamping.
    const auto inside = [&](std::int64_t at, std::int64_t step, int low, int high) {
        const auto a = at >> 32, b = (at + step * (count - 1)) >> 32;
        return std::min(a, b) >= low && std::max(a, b) <= high;
    };
    // So too when one band holds every row it reads.
    const TexelRows* one = &first;
    if constexpr (Banded) {
        const int v0 = static_cast<int>(v >> 32), v1 = static_cast<int>((v + dv * (count - 1)) >> 32);
        one = nullptr;
        for (const TexelRows& band : rows)
            if (std::min(v0, v1) >= band.from && std::max(v0, v1) < band.to) one = &band;
    }
    if (one && inside(u, du, minU, maxU) && inside(v, dv, one->from, one->to - 1)) {
        const std::uint32_t* texels = one->pixels;
        const std::ptrdiff_t pitch = one->pitch, origin = -static_cast<std::ptrdiff_t>(one->top) * pitch - minU;
        for (int i = 0; i < count; ++i, u += du, v += dv)
            Put<Modulated, Blended>(texels[origin + (v >> 32) * pitch + (u >> 32)], out[i], tint, alpha);
        return;
    }
    const TexelRows* band = rows.data();
    const std::uint32_t* texels = first.pixels;
    std::ptrdiff_t pitch = first.pitch, top = first.top, from = first.from, to = first.to;
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const int tu = std::clamp(static_cast<int>(u >> 32), minU, maxU);
        const int tv = std::clamp(static_cast<int>(v >> 32), minV, maxV);
        if constexpr (Banded)
            if (tv < from || tv >= to) {
                for (const TexelRows& other : rows)
                    if (tv >= other.from && tv < other.to) band = &other;
                texels = band->pixels;
                pitch = band->pitch;
                top = band->top;
                from = band->from;
                to = band->to;
            }
        Put<Modulated, Blended>(texels[(tv - top) * pitch + (tu - minU)], out[i], tint, alpha);
    }
}

using SpanFn = void (*)(const Span&, std::span<const TexelRows>, std::uint32_t, int);

template <bool Banded, bool Modulated>
SpanFn PickBlend(bool blended) {
    return blended ? &DrawSpan<Banded, Modulated, true> : &DrawSpan<Banded, Modulated, false>;
}

SpanFn PickSpan(bool banded, bool modulated, bool blended) {
    if (banded) return modulated ? PickBlend<true, true>(blended) : PickBlend<true, false>(blended);
    return modulated ? PickBlend<false, true>(blended) : PickBlend<false, false>(blended);
}

}  // namespace

long DrawTurnedQuad(const Vertex* v, int width, int height, std::span<const TexelRows> rows, const TurnTarget& target,
                    bool over) {
    if (rows.empty() || rows.front().left >= rows.front().right || rows.front().from >= rows.back().to) return 0;
    // Points of the quad are v1 + s e1 + t e2 for s and t in [0, 1), e1 along the top, e2 down the left side.
    const double e1x = v[2].x - v[1].x, e1y = v[2].y - v[1].y, e2x = v[0].x - v[1].x, e2y = v[0].y - v[1].y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6) return 0;
    const double texW = width, texH = height;
    const double u0 = v[1].u * texW, v0 = v[1].v * texH;
    const double duds = (v[2].u - v[1].u) * texW, dvds = (v[2].v - v[1].v) * texH;
    const double dudt = (v[0].u - v[1].u) * texW, dvdt = (v[0].v - v[1].v) * texH;
    // s and t are linear in the pixel's centre: their values at the window's corner and their steps along a
    // row and down a column.
    const double dsdx = e2y / det, dsdy = -e2x / det, dtdx = -e1y / det, dtdy = e1x / det;
    const double s00 = -(v[1].x * dsdx + v[1].y * dsdy), t00 = -(v[1].x * dtdx + v[1].y * dtdy);
    const float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}), x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    const float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y}), y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    const int left = std::max(static_cast<int>(std::floor(x0)), target.left);
    const int right = std::min(static_cast<int>(std::ceil(x1)), target.right);
    const int top = std::max(static_cast<int>(std::floor(y0)), target.top);
    const int bottom = std::min(static_cast<int>(std::ceil(y1)), target.bottom);
    if (left >= right || top >= bottom) return 0;

    const std::uint32_t tint =
        static_cast<std::uint32_t>(v[0].r) << 16 | static_cast<std::uint32_t>(v[0].g) << 8 | v[0].b;
    const bool modulated = tint != 0xffffffu || v[0].a != 255;
    const SpanFn draw = PickSpan(rows.size() > 1, modulated, over);
    const double du = dsdx * duds + dtdx * dudt, dv = dsdx * dvds + dtdx * dvdt;
    const std::int64_t stepU = std::llround(du * Fixed), stepV = std::llround(dv * Fixed);
    // Where along a row s (or t) is within [0, 1): the columns from ceil(a) to before ceil(b).
    const auto reach = [](double step) { return step == 0 ? 0.0 : 1 / step; };
    const double perS = reach(dsdx), perT = reach(dtdx);
    long drawn = 0;
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        const double s = s00 + 0.5 * dsdx + cy * dsdy, t = t00 + 0.5 * dtdx + cy * dtdy;  // at the row's first column
        double from = left, to = right;
        const auto within = [&](double at, double step, double per) {
            if (step == 0) {
                if (at < 0 || at >= 1) to = from;
                return;
            }
            double a = -at * per, b = (1 - at) * per;
            if (a > b) std::swap(a, b);
            from = std::max(from, std::ceil(a));
            to = std::min(to, std::ceil(b));
        };
        within(s, dsdx, perS);
        within(t, dtdx, perT);
        if (from >= to) continue;
        const int first = static_cast<int>(from), count = static_cast<int>(to) - first;
        const double sf = s + first * dsdx, tf = t + first * dtdx;
        const double u = u0 + sf * duds + tf * dudt, w = v0 + sf * dvds + tf * dvdt;
        const Span span{target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + first,
                        count,
                        static_cast<std::int64_t>(std::floor(u * Fixed)),
                        static_cast<std::int64_t>(std::floor(w * Fixed)),
                        stepU,
                        stepV};
        draw(span, rows, tint, v[0].a);
        drawn += count;
    }
    return drawn;
}

}  // namespace engine
