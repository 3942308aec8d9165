// A turned quad drawn straight into memory: each pixel whose centre lies in the quad takes the texel under that
// centre, whether the texels are read from the whole texture, from bands of its rows, or from a copy of the cell
// alone, and is blended as SDL blends.

#include "engine/render/TurnedQuad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// The quads turn about a point near the middle of the Size by Size image. The grown case, 120 x
// 100, reaches past the image when turned, so it is cut by the target's bounds too.
constexpr int TexW = 96, TexH = 80, Size = 140;
// Opaque, with a different value in each colour channel, so channels taken in the wrong order show
// as wrong pixels.
constexpr std::uint32_t Ground = 0xff336699u;

/// Texels each their own colour, with clear, soft and opaque ones in stripes.
std::vector<std::uint32_t> Texels() {
    std::vector<std::uint32_t> t(static_cast<std::size_t>(TexW) * TexH);
    for (int y = 0; y < TexH; ++y)
        for (int x = 0; x < TexW; ++x) {
            // Stripes step every 5 columns and every 7 rows: texel (12, 8) gives 2 + 1 = 3, hence
            // alpha 0x80.
            const std::uint32_t alphas[] = {0xff, 0xff, 0x00, 0x80, 0xff, 0x30};
            // Red follows the column and green the row, so no two texels are equal and a read one
            // texel off is caught. Red is at least 10, so even a clear texel is not zero.
            t[static_cast<std::size_t>(y) * TexW + x] = alphas[(x / 5 + y / 7) % 6] << 24 |
                                                        static_cast<std::uint32_t>(x * 2 + 10) << 16 |
                                                        static_cast<std::uint32_t>(y * 3) << 8 | (x + y) % 256;
        }
    return t;
}

struct Case {
    const char* name;
    // The angle is in radians, as it goes straight into cos and sin.
    float angle, width, height;  // of the quad on screen, turned about the image's middle
    float u0, v0, u1, v1;        // the cell, in texels
    bool mirrored;
    std::uint8_t r, g, b, a;
};

// The corner order matters: Expected takes v[1] as origin, v[2] as the end of the top edge and
// v[0] as the end of the left one.
std::vector<Vertex> QuadOf(const Case& c) {
    // Lower-left, upper-left, upper-right, lower-right, turned about (70.3, 69.8).
    const float corners[4][2] = {{-c.width / 2, c.height / 2},
                                 {-c.width / 2, -c.height / 2},
                                 {c.width / 2, -c.height / 2},
                                 {c.width / 2, c.height / 2}};
    float us[4] = {c.u0, c.u0, c.u1, c.u1};
    // Swapping across the diagonals turns u0, u0, u1, u1 into u1, u1, u0, u0; the rows stay as
    // they are.
    if (c.mirrored) std::swap(us[0], us[2]), std::swap(us[1], us[3]);
    const float vs[4] = {c.v1, c.v0, c.v0, c.v1};
    std::vector<Vertex> v(4);
    const float cs = std::cos(c.angle), sn = std::sin(c.angle);
    for (int i = 0; i < 4; ++i)
        v[i] = {70.3f + cs * corners[i][0] - sn * corners[i][1],
                69.8f + sn * corners[i][0] + cs * corners[i][1],
                c.r,
                c.g,
                c.b,
                c.a,
                us[i] / TexW,
                vs[i] / TexH};
    return v;
}

// The result is signed so that differences between channels can go below zero when blending.
int Channel(std::uint32_t p, int shift) {
    return static_cast<int>(p >> shift & 0xff);
}

/// What a pixel should be: found afresh at its centre, in doubles; `ambiguous` when the centre lies on an edge.
std::uint32_t Expected(const std::vector<Vertex>& v, const std::vector<std::uint32_t>& texels, int x, int y,
                       std::uint32_t under, bool over, bool& ambiguous) {
    const double px = x + 0.5 - v[1].x, py = y + 0.5 - v[1].y;
    const double e1x = v[2].x - v[1].x, e1y = v[2].y - v[1].y, e2x = v[0].x - v[1].x, e2y = v[0].y - v[1].y;
    const double det = e1x * e2y - e1y * e2x;
    // Solves centre = s * top edge + t * left edge. Unturned at 80 x 64, the determinant is 5120,
    // and a centre 20 right and 16 down gives s = 20 * 64 / 5120 = 0.25 and t = 80 * 16 / 5120 =
    // 0.25.
    const double s = (px * e2y - py * e2x) / det, t = (e1x * py - e1y * px) / det;
    const double u = (v[1].u + s * (v[2].u - v[1].u) + t * (v[0].u - v[1].u)) * TexW;
    const double w = (v[1].v + s * (v[2].v - v[1].v) + t * (v[0].v - v[1].v)) * TexH;
    const auto near = [](double a) { return std::abs(a - std::round(a)) < 1e-4; };
    // Near a whole s or t the centre is on the quad's edge, near a whole u or w on the border of
    // two texels. There float rounding may fairly pick either side.
    ambiguous = near(s) || near(t) || near(u) || near(w);
    if (s < 0 || s >= 1 || t < 0 || t >= 1) return under;
    std::uint32_t p = texels[static_cast<std::size_t>(std::clamp(static_cast<int>(std::floor(w)), 0, TexH - 1)) * TexW +
                             static_cast<std::size_t>(std::clamp(static_cast<int>(std::floor(u)), 0, TexW - 1))];
    const auto times = [&](int shift, int by) {
        // Division by 255 rounds down: alpha 128 faded by 160 gives 80, while a tint of 255
        // changes nothing.
        return static_cast<std::uint32_t>(Channel(p, shift) * by / 255) << shift;
    };
    p = times(24, v[0].a) | times(16, v[0].r) | times(8, v[0].g) | times(0, v[0].b);
    if (!over) return p;
    const int a = Channel(p, 24);
    // The shortcuts for 0 and 255 matter because the blend shifts by 8 instead of dividing by 255.
    // Without them a clear texel would lower the ground's alpha from 255 to 254, and an opaque 200
    // over 51 would come out as 199.
    if (a == 0) return under;
    if (a == 255) return p;
    const auto mix = [&](int shift) {
        const int d = Channel(under, shift);
        // The shift rounds down for negative differences too: 52 over 153 at alpha 128 is -12928
        // >> 8 = -51, giving 102.
        return static_cast<std::uint32_t>(d + ((Channel(p, shift) - d) * a >> 8)) << shift;
    };
    return static_cast<std::uint32_t>(a + (Channel(under, 24) * (255 - a) >> 8)) << 24 | mix(16) | mix(8) | mix(0);
}

}  // namespace

TEST(TurnedQuad, EveryPixelTakesTheTexelUnderItsCentreFromWholeTexturesBandsAndCells) {
    const std::vector<std::uint32_t> texels = Texels();
    const Case cases[] = {
        {"rocking a little", 0.04f, 80, 64, 8.5f, 6.5f, 88.5f, 70.5f, false, 255, 255, 255, 255},
        {"turned a third", 0.52f, 70, 60, 0.5f, 0.5f, 95.5f, 79.5f, false, 255, 255, 255, 255},
        {"shrunk and turned back", -0.3f, 55, 41, 12.5f, 3.5f, 90.5f, 61.5f, false, 255, 255, 255, 255},
        {"grown and mirrored", 2.0f, 120, 100, 30.5f, 20.5f, 70.5f, 55.5f, true, 255, 255, 255, 255},
        {"tinted and faded", 0.2f, 90, 72, 0.5f, 0.5f, 95.5f, 79.5f, false, 200, 120, 255, 160},
        {"upside down", 3.1f, 96, 80, 0.5f, 0.5f, 95.5f, 79.5f, false, 255, 255, 255, 255},
    };
    // The texture's rows as two bands that overlap where they meet, each read over its own rows.
    const TexelRows whole{texels.data(), TexW, 0, 0, TexH, 0, TexW};
    // The second band's memory starts at row 30 but it is read from row 37, so its first texel
    // read lies seven rows in.
    const TexelRows bands[] = {{texels.data(), TexW, 0, 0, 37, 0, TexW},
                               {texels.data() + 30 * TexW, TexW, 30, 37, TexH, 0, TexW}};
    for (const Case& c : cases)
        for (const bool over : {true, false}) {
            const std::vector<Vertex> v = QuadOf(c);
            // The cell's texels alone, one more each way.
            const int left = std::max(0, static_cast<int>(std::floor(c.u0)) - 1),
                      top = std::max(0, static_cast<int>(std::floor(c.v0)) - 1);
            const int right = std::min(TexW, static_cast<int>(std::ceil(c.u1)) + 1),
                      bottom = std::min(TexH, static_cast<int>(std::ceil(c.v1)) + 1);
            std::vector<std::uint32_t> cellTexels;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    cellTexels.push_back(texels[static_cast<std::size_t>(y) * TexW + x]);
            // The copy has its own row length, yet the vertices keep whole-texture coordinates, so
            // left and top say where it belongs.
            const TexelRows cell{cellTexels.data(), right - left, top, top, bottom, left, right};
            const std::pair<const char*, std::span<const TexelRows>> sources[] = {
                {"whole", std::span(&whole, 1)}, {"bands", bands}, {"cell", std::span(&cell, 1)}};
            for (const auto& [source, rows] : sources) {
                const std::string what = std::string(c.name) + (over ? ", over" : ", copied") + ", from " + source;
                // A fresh image for each draw, so nothing left by another source can hide a missed
                // pixel.
                std::vector<std::uint32_t> image(static_cast<std::size_t>(Size) * Size, over ? Ground : 0);
                // Drawn within a clip that cuts the quad's left side.
                const long drawn =
                    DrawTurnedQuad(v.data(), TexW, TexH, rows, {image.data(), Size, 30, 0, Size, Size}, over);
                int wrong = 0, inside = 0;
                for (int y = 0; y < Size; ++y)
                    for (int x = 0; x < Size; ++x) {
                        bool ambiguous = false;
                        const std::uint32_t under = over ? Ground : 0;
                        // Left of the clip `ambiguous` stays false, so those pixels must be
                        // untouched without exception.
                        const std::uint32_t want = x < 30 ? under : Expected(v, texels, x, y, under, over, ambiguous);
                        const std::uint32_t got = image[static_cast<std::size_t>(y) * Size + x];
                        // When blending, clear texels leave the ground as it was and are not
                        // counted here; when copying they are, as their colour is not zero.
                        inside += want != under;
                        if (got != want && !ambiguous) ++wrong;
                    }
                EXPECT_EQ(wrong, 0) << what;
                // Guards against a pass in which hardly any pixel was expected to change.
                EXPECT_GT(inside, 500) << what;
                EXPECT_GE(drawn, inside) << what << ": the pixels drawn count those left clear";
            }
        }
}

TEST(TurnedQuad, AQuadWithoutAreaOrOutsideItsTargetDrawsNothing) {
    const std::vector<std::uint32_t> texels = Texels();
    const TexelRows whole{texels.data(), TexW, 0, 0, TexH, 0, TexW};
    std::vector<std::uint32_t> image(static_cast<std::size_t>(Size) * Size, Ground);
    // With no height the corners fall together in pairs on a line inside the image, so it is the
    // missing area, not the clip, that leaves nothing to draw.
    std::vector<Vertex> flat = QuadOf({"", 0.3f, 60, 0, 0.5f, 0.5f, 95.5f, 79.5f, false, 255, 255, 255, 255});
    EXPECT_EQ(
        DrawTurnedQuad(flat.data(), TexW, TexH, std::span(&whole, 1), {image.data(), Size, 0, 0, Size, Size}, true), 0);
    // This quad reaches down to about row 103, above the target's first row, 120.
    std::vector<Vertex> v = QuadOf({"", 0.3f, 60, 50, 0.5f, 0.5f, 95.5f, 79.5f, false, 255, 255, 255, 255});
    EXPECT_EQ(
        DrawTurnedQuad(v.data(), TexW, TexH, std::span(&whole, 1), {image.data(), Size, 0, 120, Size, Size}, true), 0);
    // Both draws share the image, so one count at the end covers them both.
    EXPECT_EQ(std::count(image.begin(), image.end(), Ground), Size * Size);
}
