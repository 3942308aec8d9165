// Triangles of a texture held in bands: cut where the bands meet, each piece drawing the same texels at the same
// place as the whole triangle did.

#include "engine/render/DrawList.h"
#include "engine/render/TextureBands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

using namespace engine;

namespace {

constexpr int Width = 1000, Height = 900;

float Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

/// The texture coordinates (u, and the row over the whole texture) that triangles draw at a point, or false when
/// none covers it.
bool Sample(std::span<const Vertex> v, std::span<const int> idx, vec2 p, float& u, float& row) {
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vertex &a = v[static_cast<std::size_t>(idx[i])], &b = v[static_cast<std::size_t>(idx[i + 1])],
                     &c = v[static_cast<std::size_t>(idx[i + 2])];
        auto X = [](const Vertex& q) { return static_cast<double>(q.x); };
        auto Y = [](const Vertex& q) { return static_cast<double>(q.y); };
        const double d = (Y(b) - Y(c)) * (X(a) - X(c)) + (X(c) - X(b)) * (Y(a) - Y(c));
        if (d == 0) continue;
        const double wa = ((Y(b) - Y(c)) * (p.x - X(c)) + (X(c) - X(b)) * (p.y - Y(c))) / d;
        const double wb = ((Y(c) - Y(a)) * (p.x - X(c)) + (X(a) - X(c)) * (p.y - Y(c))) / d;
        const double wc = 1 - wa - wb;
        if (wa < -1e-3 || wb < -1e-3 || wc < -1e-3) continue;
        u = static_cast<float>(wa * a.u + wb * b.u + wc * c.u);
        row = static_cast<float>((wa * a.v + wb * b.v + wc * c.v) * Height);
        return true;
    }
    return false;
}

struct Case {
    const char* name;
    float turn;           // degrees
    float vTop, vBottom;  // the texture rows drawn, as fractions; top above bottom flips it
    bool wholePixels;
};

}  // namespace

TEST(TextureBands, ALargeTextureIsCutIntoBandsThatShareTheirEdgeRows) {
    EXPECT_EQ(CutIntoBands(Width, 100, 100'000).size(), 1u);
    const auto bands = CutIntoBands(Width, Height, 250'000);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands.front().drawnTop, 0);
    EXPECT_EQ(bands.back().drawnBottom, Height);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        EXPECT_LE(static_cast<long>(bands[b].drawnBottom - bands[b].drawnTop) * Width, 250'000);
        EXPECT_EQ(bands[b].top, std::max(0, bands[b].drawnTop - 1));
        EXPECT_EQ(bands[b].top + bands[b].rows, std::min(Height, bands[b].drawnBottom + 1));
        if (b > 0) {
            EXPECT_EQ(bands[b].drawnTop, bands[b - 1].drawnBottom);
        }
    }
}

TEST(TextureBands, EachPieceDrawsWhatTheWholeTriangleDrewThere) {
    const auto bands = CutIntoBands(Width, Height, 250'000);
    const Case cases[] = {
        {"upright", 0, 0.05f, 0.95f, false},
        {"flipped", 0, 0.9f, 0.1f, false},
        {"turned", 33, 0.0f, 1.0f, false},
        {"in one band", 0, 0.3f, 0.45f, false},
        {"beyond the texture", 12, -0.2f, 1.3f, false},
        {"upright on whole pixels", 0, 0.05f, 0.95f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A quad of 400 x 600 pixels about (500.3, 400.6), as the draw list makes it, and a lone triangle apart.
        DrawList whole;
        const float a = c.turn * 3.14159265f / 180;
        auto at = [&](float x, float y) {
            return vec2(500.3f + x * std::cos(a) - y * std::sin(a), 400.6f + x * std::sin(a) + y * std::cos(a));
        };
        const vec2 corners[4] = {at(-200, 300), at(-200, -300), at(200, -300), at(200, 300)};
        const vec2 uvs[4] = {{0.1f, c.vBottom}, {0.1f, c.vTop}, {0.7f, c.vTop}, {0.7f, c.vBottom}};
        whole.Quad(nullptr, corners, uvs, Color::White());
        const Vertex lone[3] = {{1100, 100, 255, 255, 255, 255, 0.8f, c.vTop},
                                {1300, 500, 255, 255, 255, 128, 0.9f, c.vBottom},
                                {1050, 700, 255, 0, 255, 255, 0.95f, (c.vTop + c.vBottom) / 2}};
        const int loneIndices[3] = {0, 1, 2};
        whole.Triangles(nullptr, lone, loneIndices);

        BandedGeometry cut;
        cut.Cut(whole.Vertices(), whole.Indices(), bands, Height, c.wholePixels);
        ASSERT_FALSE(cut.Pieces().empty());

        // Each piece lies in the rows its band draws, and together they cover what the whole did.
        float area = 0;
        std::vector<Vertex> back;  // the pieces' triangles in whole-texture coordinates, to sample
        int first = 0;
        for (const BandedGeometry::Piece& piece : cut.Pieces()) {
            EXPECT_EQ(piece.firstIndex, first) << "the pieces follow each other in draw order";
            first += piece.indexCount;
            const TextureBand& band = bands[static_cast<std::size_t>(piece.band)];
            for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
                Vertex v = cut.Vertices()[static_cast<std::size_t>(cut.Indices()[static_cast<std::size_t>(i)])];
                const float row = v.v * static_cast<float>(band.rows) + static_cast<float>(band.top);
                if (piece.band > 0) {
                    EXPECT_GE(row, band.drawnTop - 1e-2f);
                }
                if (piece.band + 1 < static_cast<int>(bands.size())) {
                    EXPECT_LE(row, band.drawnBottom + 1e-2f);
                }
                v.v = row / Height;
                back.push_back(v);
            }
        }
        std::vector<int> order(back.size());
        std::iota(order.begin(), order.end(), 0);
        EXPECT_EQ(first, static_cast<int>(cut.Indices().size()));
        for (std::size_t i = 0; i + 2 < cut.Indices().size(); i += 3)
            area += Area(cut.Vertices()[static_cast<std::size_t>(cut.Indices()[i])],
                         cut.Vertices()[static_cast<std::size_t>(cut.Indices()[i + 1])],
                         cut.Vertices()[static_cast<std::size_t>(cut.Indices()[i + 2])]);
        const float wholeArea = 400 * 600 + Area(lone[0], lone[1], lone[2]);
        EXPECT_NEAR(area, wholeArea, c.wholePixels ? 400 * 2 : wholeArea * 1e-4f);
        if (c.turn == 0) {
            // The quad alone: each piece is two triangles on four shared corners, its edges on whole pixels if asked.
            DrawList quad;
            quad.Quad(nullptr, corners, uvs, Color::White());
            cut.Cut(quad.Vertices(), quad.Indices(), bands, Height, c.wholePixels);
            EXPECT_EQ(cut.Pieces().size(), std::abs(c.vBottom - c.vTop) < 0.2f ? 1u : 4u);
            for (const BandedGeometry::Piece& piece : cut.Pieces()) {
                ASSERT_EQ(piece.indexCount, 6);
                const auto first6 = cut.Indices().begin() + piece.firstIndex;
                EXPECT_EQ(std::set<int>(first6, first6 + 6).size(), 4u);
                for (int i = 0; i < 6 && c.wholePixels; ++i) {
                    const float y = cut.Vertices()[static_cast<std::size_t>(first6[i])].y;
                    EXPECT_EQ(y, std::round(y)) << "on a whole pixel";
                }
            }
        }
        if (c.wholePixels) continue;  // moved by less than a pixel: sampled apart

        // Sampled at points over both, the pieces draw the same texels as the whole.
        int sampled = 0;
        for (float x = 130; x < 1350; x += 17)
            for (float y = 50; y < 800; y += 13) {
                float u0, row0, u1, row1;
                const bool inWhole = Sample(whole.Vertices(), whole.Indices(), {x, y}, u0, row0);
                const bool inPieces = Sample(back, order, {x, y}, u1, row1);
                if (!inWhole || !inPieces) continue;
                ++sampled;
                EXPECT_NEAR(u0, u1, 1e-4f) << x << "," << y;
                EXPECT_NEAR(row0, row1, 0.01f) << x << "," << y;
            }
        EXPECT_GT(sampled, 1000);
    }
}

TEST(TextureBands, OnWholePixelsNoTextureCoordinateLeavesItsBand) {
    // The renderer refuses a whole call for one coordinate past the texture's end, so a quad drawn to the last row
    // of a band, or of the texture, must end its coordinates there.
    const auto bands = CutIntoBands(Width, Height, 250'000);
    const float lastRowOfFirstBand = static_cast<float>(bands[0].top + bands[0].rows) / Height;
    for (const auto& [vTop, vBottom] :
         {std::pair{0.0f, 1.0f}, std::pair{0.0f, lastRowOfFirstBand}, std::pair{1.0f, 0.0f}, std::pair{0.5f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << vTop << " to " << vBottom);
        DrawList quad;
        const vec2 corners[4] = {{100, 700}, {100, 100}, {500, 100}, {500, 700}};
        const vec2 uvs[4] = {{0, vBottom}, {0, vTop}, {1, vTop}, {1, vBottom}};
        quad.Quad(nullptr, corners, uvs, Color::White());
        BandedGeometry cut;
        cut.Cut(quad.Vertices(), quad.Indices(), bands, Height, true);
        ASSERT_FALSE(cut.Pieces().empty());
        for (const Vertex& v : cut.Vertices()) {
            EXPECT_GE(v.v, 0.0f);
            EXPECT_LE(v.v, 1.0f);
        }
    }
}
