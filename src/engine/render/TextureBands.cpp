/*
 * Splits the rows of a large texture into bands, then cuts textured triangles where those bands
 * meet and rewrites their texture rows for the band each piece is drawn from. CutIntoBands makes
 * the table of bands; BandedGeometry::Cut keeps only a pointer to it, so the table must hold at
 * least one band and outlive the call. Cut offers six indices at a time to CutRectangle and falls
 * back to CutTriangle for the first three. Both find their bands through BandsOf and add to the
 * shared output, where Begin decides whether a piece grows or a new one starts.
 */
#include "engine/render/TextureBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

// With no cut rows, 100 x 250 pixels and a limit of 10000 give bands of at most 100 drawn rows:
// [0, 100), [100, 200) and [200, 250). The middle one holds rows 99 to 200, 102 in all.
std::vector<TextureBand> CutIntoBands(int width, int height, long bandPixels,
                                      const std::vector<std::pair<int, int>>& cutRows) {
    if (static_cast<long>(width) * height <= bandPixels || height < 2) return {{0, height, 0, height}};
    const int most = std::max(1, static_cast<int>(bandPixels / std::max(1, width)));
    std::vector<TextureBand> bands;
    auto add = [&](int drawnTop, int drawnBottom) {
        const int top = std::max(0, drawnTop - 1), bottom = std::min(height, drawnBottom + 1);
        bands.push_back({top, bottom - top, drawnTop, drawnBottom});
    };
    int start = 0;
    while (height - start > most) {
        const int reach = start + most;
        int cut = 0;
        for (const auto& [first, last] : cutRows)
            if (last > start && first <= reach) cut = std::max(cut, std::min(last, reach));
        // A gap that counts always gives a cut past `start`, so this means none was in reach.
        // Cutting at `reach` then moves on by at least one row, and the loop ends.
        if (cut <= start) cut = reach;
        add(start, cut);
        start = cut;
    }
    add(start, height);
    return bands;
}

namespace {

/// A corner of a polygon being cut, with its texture row over the whole texture.
struct Corner {
    Vertex v;
    // Kept beside the vertex so that cuts are made in rows of the whole texture; InBand works out
    // the band's own coordinate from it afterwards.
    float row;
};

std::uint8_t MixByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

Corner Mix(const Corner& p, const Corner& q, float t) {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    const Vertex& a = p.v;
    const Vertex& b = q.v;
    return {{mix(a.x, b.x), mix(a.y, b.y), MixByte(a.r, b.r, t), MixByte(a.g, b.g, t), MixByte(a.b, b.b, t),
             MixByte(a.a, b.a, t), mix(a.u, b.u), mix(a.v, b.v)},
            mix(p.row, q.row)};
}

/// At most seven corners: a triangle cut by two lines.
using Polygon = std::vector<Corner>;

/// Keeps the part of `in` on one side of a texture row: `below` keeps rows at or after it.
void ClipAt(const Polygon& in, float row, bool below, Polygon& out) {
    out.clear();
    auto inside = [&](const Corner& c) { return below ? c.row >= row : c.row <= row; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Corner& p = in[i];
        const Corner& q = in[(i + 1) % in.size()];
        if (inside(p)) out.push_back(p);
        // The two corners lie on different sides, so their rows differ and the division is sound.
        // At an open end every corner is inside, so an infinite `row` never gets here.
        if (inside(p) != inside(q)) out.push_back(Mix(p, q, (row - p.row) / (q.row - p.row)));
    }
}

bool SameColour(const Vertex& a, const Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void BandedGeometry::Cut(std::span<const Vertex> vertices, std::span<const int> indices,
                         const std::vector<TextureBand>& bands, int height, bool wholePixels) {
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
    bands_ = &bands;
    wholePixels_ = wholePixels;
    height_ = static_cast<float>(std::max(1, height));
    // After a lone triangle the search moves on by three indices, not six, so a rectangle that
    // follows it is still found. One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size();) {
        if (i + 5 < indices.size() && CutRectangle(vertices, indices.subspan(i, 6))) {
            i += 6;
            continue;
        }
        auto at = [&](std::size_t k) -> const Vertex& { return vertices[static_cast<std::size_t>(indices[k])]; };
        CutTriangle(at(i), at(i + 1), at(i + 2));
        i += 3;
    }
}

std::pair<float, float> BandedGeometry::DrawnRows(int b) const {
    const auto& bands = *bands_;
    constexpr float Open = std::numeric_limits<float>::infinity();
    const float top = b == 0 ? -Open : static_cast<float>(bands[static_cast<std::size_t>(b)].drawnTop);
    const float bottom = b + 1 == static_cast<int>(bands.size())
                             ? Open
                             : static_cast<float>(bands[static_cast<std::size_t>(b)].drawnBottom);
    return {top, bottom};
}

// A band that is only touched at its edge is left out: with bands meeting at rows 100 and 200,
// rows 100 to 200 give the middle band alone. A flat range still gets one band.
std::pair<int, int> BandedGeometry::BandsOf(float from, float to) const {
    const int last = static_cast<int>(bands_->size()) - 1;
    int first = 0;
    while (first < last && DrawnRows(first).second <= from)
        ++first;
    int end = first;
    while (end < last && DrawnRows(end + 1).first < to)
        ++end;
    return {first, end};
}

Vertex BandedGeometry::InBand(Vertex v, float row, int b) const {
    const TextureBand& band = (*bands_)[static_cast<std::size_t>(b)];
    // A rasteriser that cuts an upright rectangle's texels towards zero would otherwise lose a row wherever the
    // division rounds a whole row down. The band's last row is not nudged past its end: a coordinate beyond the
    // texture makes the renderer refuse the whole call.
    const float nudge = wholePixels_ ? TexelNudge : 0;
    // Rows count from the first row held, not the first drawn: row 100 in a band holding rows 99
    // to 200 becomes 1/102 before any nudge.
    v.v = (row - static_cast<float>(band.top) + nudge) / static_cast<float>(std::max(1, band.rows));
    if (wholePixels_) v.v = std::min(v.v, 1.0f);
    return v;
}

// Must come before the caller adds its vertices and indices, since it reads both sizes as starting
// points. The caller then raises the piece's `indexCount` itself.
int BandedGeometry::Begin(int b) {
    if (pieces_.empty() || pieces_.back().band != b) pieces_.push_back({b, static_cast<int>(indices_.size()), 0});
    return static_cast<int>(vertices_.size());
}

// Every test comes before the first output, so a refusal leaves nothing behind and the same
// indices can go to CutTriangle.
bool BandedGeometry::CutRectangle(std::span<const Vertex> vertices, std::span<const int> six) {
    // Four corners, two of them shared: a diagonal.
    std::array<int, 4> corners{};
    int count = 0;
    for (const int index : six) {
        if (std::find(corners.begin(), corners.begin() + count, index) != corners.begin() + count) continue;
        if (count == 4) return false;
        corners[static_cast<std::size_t>(count++)] = index;
    }
    if (count != 4) return false;
    int shared = 0;
    std::array<int, 2> diagonal{};
    for (int k = 0; k < 3; ++k)
        if (std::find(six.begin() + 3, six.end(), six[static_cast<std::size_t>(k)]) != six.end()) {
            if (shared == 2) return false;
            diagonal[static_cast<std::size_t>(shared++)] = six[static_cast<std::size_t>(k)];
        }
    if (shared != 2) return false;
    auto at = [&](int index) -> const Vertex& { return vertices[static_cast<std::size_t>(index)]; };
    const Vertex &d0 = at(diagonal[0]), &d1 = at(diagonal[1]);
    // The shared corners must be opposite ones; if they had the same x or y they could not give
    // both sides of the rectangle.
    if (d0.x == d1.x || d0.y == d1.y) return false;
    // Upright, of one colour, each texture coordinate following its own axis.
    for (int k = 0; k < 4; ++k) {
        const Vertex& c = at(corners[static_cast<std::size_t>(k)]);
        const Vertex& byX = c.x == d0.x ? d0 : d1;
        const Vertex& byY = c.y == d0.y ? d0 : d1;
        if ((c.x != d0.x && c.x != d1.x) || (c.y != d0.y && c.y != d1.y)) return false;
        if (c.u != byX.u || c.v != byY.v || !SameColour(c, d0)) return false;
    }
    const float row0 = d0.v * height_, row1 = d1.v * height_;
    // The texture may be drawn upside down, with `row0` the greater, so the range is sorted here
    // while `yAt` still works from the unsorted pair.
    const float rowLow = std::min(row0, row1), rowHigh = std::max(row0, row1);
    // Where a row of the texture is drawn. On whole pixels, the rectangle's own edges fall where the rasteriser
    // puts them for the whole rectangle (its top, then its height, each cut towards zero), the cuts between
    // bands on the nearest pixel.
    const float yLow = std::min(d0.y, d1.y), yHigh = std::max(d0.y, d1.y);
    // On whole pixels, edges at 10.6 and 20.4 give 10 and 10 + trunc(9.8) = 19, not 20.
    // Neighbouring bands get the same y for the row they meet at, so no gap opens between them.
    auto yAt = [&](float row) {
        const float y = row == row0 ? d0.y : row == row1 ? d1.y : d0.y + (row - row0) / (row1 - row0) * (d1.y - d0.y);
        if (!wholePixels_) return y;
        if (y == yLow) return std::trunc(yLow);
        if (y == yHigh) return std::trunc(yLow) + std::trunc(yHigh - yLow);
        return std::round(y);
    };
    const auto [first, last] = BandsOf(rowLow, rowHigh);
    for (int b = first; b <= last; ++b) {
        const auto [top, bottom] = DrawnRows(b);
        const int start = Begin(b);
        for (int k = 0; k < 4; ++k) {
            const Vertex& c = at(corners[static_cast<std::size_t>(k)]);
            // For rows 50 to 150 and bands meeting at 100, the corners at 150 move up to 100 in
            // the upper band, and those at 50 move down to 100 in the lower.
            const float row = std::clamp(c.v * height_, std::max(rowLow, top), std::min(rowHigh, bottom));
            Vertex moved = c;
            moved.y = row == c.v * height_ && !wholePixels_ ? c.y : yAt(row);
            vertices_.push_back(InBand(moved, row, b));
        }
        // Each index becomes its corner's place among the four just added, which keeps the
        // triangles' winding and their shared diagonal.
        for (const int index : six)
            indices_.push_back(start +
                               static_cast<int>(std::find(corners.begin(), corners.end(), index) - corners.begin()));
        pieces_.back().indexCount += 6;
    }
    return true;
}

void BandedGeometry::CutTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Polygon triangle{{a, a.v * height_}, {b, b.v * height_}, {c, c.v * height_}};
    const float from = std::min({triangle[0].row, triangle[1].row, triangle[2].row});
    const float to = std::max({triangle[0].row, triangle[1].row, triangle[2].row});
    const auto [first, last] = BandsOf(from, to);
    Polygon upper, piece;
    for (int band = first; band <= last; ++band) {
        const auto [top, bottom] = DrawnRows(band);
        // A triangle within one band skips the clipping and keeps its corners as they are.
        if (first == last) {
            piece = triangle;
        } else {
            ClipAt(triangle, top, true, upper);
            ClipAt(upper, bottom, false, piece);
        }
        if (piece.size() < 3) continue;
        const int start = Begin(band);
        for (const Corner& corner : piece)
            vertices_.push_back(InBand(corner.v, corner.row, band));
        // Clipping a triangle leaves a convex shape, so a fan from its first corner fills it: five
        // corners make three triangles.
        for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) {
            indices_.insert(indices_.end(), {start, start + k, start + k + 1});
            pieces_.back().indexCount += 3;
        }
    }
}

}  // namespace engine
