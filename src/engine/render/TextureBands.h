#pragma once
// A large texture held by the renderer as bands of its rows, each a texture of its own.
//
// Making a texture costs most in the first touch of its memory (a 2412x1080 one took 10 ms here, against 1.6 ms to
// upload its pixels), so a texture larger than a band is made a band a frame. Each band holds one row more on each
// side than it draws, shared with its neighbour, so that filtering at its edge reads what the whole texture would.
// Triangles drawn from such a texture are cut where the bands meet, and each piece is drawn from its own band.

#include "engine/render/DrawList.h"

#include <span>
#include <utility>
#include <vector>

namespace engine {

struct TextureBand {
    int top = 0, rows = 0;              // the rows of the whole texture that the band's texture holds
    int drawnTop = 0, drawnBottom = 0;  // the rows drawn from it: [drawnTop, drawnBottom)
};

/// One band for a texture of at most `bandPixels`; else bands of whole rows, each at most `bandPixels` but for its
/// two shared rows, cut at the last of `cutRows` (see Texture::cutRows) that a band reaches, else where it ends.
/// Cut in a gap, nothing drawn is cut: only what is taller than a band is.
std::vector<TextureBand> CutIntoBands(int width, int height, long bandPixels,
                                      const std::vector<std::pair<int, int>>& cutRows = {});

/// Triangles of one texture, cut into pieces that each lie in one band, with texture coordinates in the band's
/// own texture. The draw order stays: a run of triangles in one band is one piece. An upright rectangle (two
/// triangles sharing a diagonal, of one colour, its texture unturned) stays two such triangles in each band, with
/// four shared corners, so that the software rasteriser still takes its exact rectangle path.
class BandedGeometry final {
public:
    struct Piece {
        int band;
        int firstIndex, indexCount;
    };

    /// Cuts the triangles of `indices` (into `vertices`, texture coordinates over the whole texture of
    /// `height` rows). Coordinates above the first band or below the last are drawn from those bands.
    /// `wholePixels`: the rasteriser draws an upright rectangle from its corners and texture coordinates cut to
    /// whole pixels and texels, so the rectangles' pieces meet on whole pixels (else a row could fall between
    /// them), and their rows in a band are nudged a little down (else one could round to the row above).
    void Cut(std::span<const Vertex> vertices, std::span<const int> indices, const std::vector<TextureBand>& bands,
             int height, bool wholePixels = false);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }

private:
    /// Cuts two triangles that make an upright rectangle; false (nothing added) when they do not.
    bool CutRectangle(std::span<const Vertex> vertices, std::span<const int> six);
    void CutTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The bands that rows `from` to `to` (texture rows, from <= to) are drawn from.
    std::pair<int, int> BandsOf(float from, float to) const;
    /// The rows band `b` draws, open at the sheet's ends.
    std::pair<float, float> DrawnRows(int b) const;
    /// A vertex at texture row `row`, moved into band `b`'s own texture coordinates.
    Vertex InBand(Vertex v, float row, int b) const;
    /// Starts a piece in band `b` unless the last one is there; answers the index its vertices start at.
    int Begin(int b);

    static constexpr float TexelNudge = 1.0f / 128;

    const std::vector<TextureBand>* bands_ = nullptr;
    float height_ = 1;
    bool wholePixels_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
