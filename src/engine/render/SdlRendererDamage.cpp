/*
 * Draws a frame by repainting the parts of the image that differ from the last one. Submit turns
 * the draw list into pieces, each with a key hashed from what decides its pixels, and compares
 * them with the pieces of the frame before to get a list of damaged boxes. Each box is then
 * cleared and the pieces that touch it are drawn again in list order under a clip. The steps share
 * pieces_, before_ and damage_, so planning must come before the search for damage, and that
 * before drawing.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRendererParts.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>
// Drawing a frame where it changed: its pieces, the damage between two frames, and the pieces drawn inside it.

namespace engine {

using namespace sdlparts;

// Without a renderer nothing happens, and before_ and frameKey_ keep their values. When no damage
// is found the loop draws nothing and the image stays as the last frame left it.
void SdlRenderer::Submit(const DrawList& list, bool whole) {
    if (!renderer_) return;
    UploadTextures(list, whole);
    Plan(list, whole);
    FindDamage();
    for (const Box& area : damage_)
        DrawPieces(list, area);
    // DrawPieces leaves its last clip set, which would cut whatever is drawn next.
    Check(SDL_RenderSetClipRect(renderer_, nullptr), "SDL_RenderSetClipRect");
    // What SDL still holds of the frame is drawn now, as a present or a read back would.
    Check(SDL_RenderFlush(renderer_), "SDL_RenderFlush");
}

void SdlRenderer::Plan(const DrawList& list, bool whole) {
    // This has to run before any piece is made: it advances the frame number that steadiness is
    // counted by, and may destroy or replace copies that this frame's pieces would otherwise point
    // to.
    ForgetUnsteady();
    // The last frame's pieces become the ones to compare with. Copies they name may just have been
    // destroyed, so the copy pointers in before_ must not be followed.
    std::swap(pieces_, before_);
    pieces_.clear();
    planned_ = &list;
    const Rect viewport = app_.GetScreen().Viewport();
    const auto& batches = list.Batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawList::Batch& batch = batches[b];
        if (batch.indexCount <= 0) continue;
        // Nothing is drawn over the bars.
        const SDL_Rect clip = ToSdl(batch.clipped ? viewport.Intersect(batch.clip) : viewport);
        if (clip.w <= 0 || clip.h <= 0) continue;
        Piece piece;
        piece.batch = static_cast<int>(b);
        piece.clip = {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
        if (batch.texture) {
            if (!Shows(list, batch, viewport)) continue;
            // A texture that is not ready gives no piece. Once it is ready its piece counts as
            // new, which damages the place where it belongs.
            piece.held = Upload(*batch.texture, whole);
            if (!piece.held) continue;  // not all there yet
        }
        const int* indices = list.Indices().data() + batch.firstIndex;
        // Quads one by one; the other triangles between them (a filled image's) as pieces of their own.
        Piece others = piece;
        // The gap between quads starts at others.first. With firstIndex 100 and a quad at i = 3,
        // addOthers(3) makes a piece of indices 100 to 102, and the next gap starts at 100 + 3 + 6
        // = 109. The call after the loop takes what follows the last quad.
        others.first = batch.firstIndex;
        const auto addOthers = [&](int upTo) {
            others.count = batch.firstIndex + upTo - others.first;
            if (others.count > 0) AddPiece(list, others);
        };
        ForEachQuad(indices, batch.indexCount, [&](int i) {
            addOthers(i);
            others.first = batch.firstIndex + i + 6;
            Piece quad = piece;
            quad.first = batch.firstIndex + i;
            quad.count = 6;
            quad.quad = true;
            // The sixth index of a quad names its corner 0, and the other three corners follow it
            // in the vertex list.
            const Vertex* v = list.Vertices().data() + indices[i + 5];
            // SDL copies an upright quad drawn at its texels' own size, which a clip cuts exactly; a scaled one it
            // maps otherwise when cut.
            quad.exact = IsUpright(v) && [&] {
                if (!batch.texture) return true;
                const auto tw = static_cast<float>(batch.texture->Width()),
                           th = static_cast<float>(batch.texture->Height());
                // Compares two adjoining edges on screen with the texels they span. An edge 32
                // pixels long over an eighth of a 256 texel texture gives 32 - 32 = 0 and passes;
                // stretched to 64 pixels it gives 32 and fails.
                return std::abs(std::abs(v[2].x - v[1].x) + std::abs(v[2].y - v[1].y) - std::abs(v[2].u - v[1].u) * tw -
                                std::abs(v[2].v - v[1].v) * th) < 1e-3f &&
                       std::abs(std::abs(v[0].x - v[1].x) + std::abs(v[0].y - v[1].y) - std::abs(v[0].u - v[1].u) * tw -
                                std::abs(v[0].v - v[1].v) * th) < 1e-3f;
            }();
            // A steady copy is tried first and turned drawing second; a quad that gets neither
            // keeps the way it had. Both shortcuts count as exact, so damage may cut them without
            // growing to their full bounds.
            if (quad.held && software_ && steadyOn_) {
                SDL_Rect from, at;
                if (SDL_Texture* copy =
                        SteadyCopy(list, *batch.texture, *quad.held, indices + i, clip, from, at, quad.copySerial)) {
                    quad.way = Way::FromCopy;
                    quad.exact = true;
                    quad.copy = copy;
                    std::ranges::copy(std::array{from.x, from.y, from.w, from.h}, quad.from);
                    std::ranges::copy(std::array{at.x, at.y, at.w, at.h}, quad.at);
                    ++steadyDrawn_;
                } else if (DrawsTurned(list, *quad.held, indices + i)) {
                    quad.way = Way::Turned;
                    quad.exact = true;
                    ++turnsDrawn_;
                }
            }
            AddPiece(list, quad);
        });
        addOthers(batch.indexCount);
    }
}

// Fills in the key and bounds of the piece and stores it. Anything that alters how a piece looks
// must be mixed into the key, or a change in it would go unnoticed and the old pixels would stay.
void SdlRenderer::AddPiece(const DrawList& list, Piece piece) {
    std::uint64_t key = 0xcbf29ce484222325ull;
    const auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 0x100000001b3ull ^ key >> 29; };
    mix(piece.held ? static_cast<std::uint64_t>(piece.held->serial) : 0);
    mix(static_cast<std::uint64_t>(piece.way));
    // A steady copy that is drawn afresh gets a new serial, so its quad is damage even though its
    // corners have not moved.
    mix(static_cast<std::uint64_t>(piece.copySerial));
    // The casts through 32 bits keep a negative coordinate from spreading its sign over the other
    // half: -1 and 5 give 0xFFFFFFFF00000005.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(piece.clip.x0)) << 32 |
        static_cast<std::uint32_t>(piece.clip.y0));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(piece.clip.x1)) << 32 |
        static_cast<std::uint32_t>(piece.clip.y1));
    // Callers pass pieces with at least one index, so these infinities are replaced before they
    // are converted to whole numbers below.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const int* indices = list.Indices().data() + piece.first;
    const auto add = [&](const Vertex& v) {
        // The exact bits are hashed, so even a move by a fraction of a pixel changes the key.
        mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.x)) << 32 | std::bit_cast<std::uint32_t>(v.y));
        mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.u)) << 32 | std::bit_cast<std::uint32_t>(v.v));
        mix(static_cast<std::uint64_t>(v.r) << 24 | static_cast<std::uint64_t>(v.g) << 16 |
            static_cast<std::uint64_t>(v.b) << 8 | v.a);
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    };
    if (piece.quad) {
        for (int i = 0; i < 4; ++i)
            add(list.Vertices()[static_cast<std::size_t>(indices[5] + i)]);
    } else {
        for (int i = 0; i < piece.count; ++i)
            add(list.Vertices()[static_cast<std::size_t>(indices[i])]);
    }
    piece.key = key;
    // A pixel or two beyond the corners: SDL cuts an upright quad's corner to a whole pixel.
    constexpr int Margin = 2;
    // Corners from 10.3 to 20.6 reach from 10 - 2 = 8 to 21 + 2 = 23.
    const Box reach{static_cast<int>(std::floor(x0)) - Margin, static_cast<int>(std::floor(y0)) - Margin,
                    static_cast<int>(std::ceil(x1)) + Margin, static_cast<int>(std::ceil(y1)) + Margin};
    piece.bounds = reach.Intersect(piece.clip);
    // A piece with nothing inside its clip is dropped here and takes no part in damage or drawing.
    if (!piece.bounds.Empty()) pieces_.push_back(piece);
}

void SdlRenderer::FindDamage() {
    damage_.clear();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const Box image{0, 0, outW, outH};
    // What the whole picture depends on besides its pieces.
    const Color clear = app_.Scenes().Current().ClearColor();
    const SDL_Rect canvas = ToSdl(app_.GetScreen().Viewport());
    std::uint64_t key = 0xcbf29ce484222325ull;
    const auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 0x100000001b3ull ^ key >> 29; };
    // The address of the software image is among these because a new surface does not hold the
    // last frame's pixels.
    for (const std::uint64_t v :
         {static_cast<std::uint64_t>(Byte(clear.r)) << 16 | Byte(clear.g) << 8 | Byte(clear.b),
          static_cast<std::uint64_t>(static_cast<std::uint32_t>(canvas.x)) << 32 | static_cast<std::uint32_t>(canvas.y),
          static_cast<std::uint64_t>(canvas.w) << 32 | static_cast<std::uint32_t>(canvas.h),
          static_cast<std::uint64_t>(outW) << 32 | static_cast<std::uint32_t>(outH),
          static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(SoftwareImage()))})
        mix(v);
    const bool whole = wholeNext_ || key != frameKey_;
    wholeNext_ = false;
    frameKey_ = key;
    if (whole) {
        if (!image.Empty()) damage_.push_back(image);
        return;
    }
    // The pieces kept are those of the last frame found again in the same order; what is drawn differently
    // (came, went, changed, or moved past others) is damage where it was and where it is.
    AddChangedPieces(pieces_, before_, damage_, damageScratch_);
    if (damage_.empty()) return;
    if (!software_) {
        // OpenGL's picture is not kept after it is shown: a frame that changed is drawn whole.
        damage_.assign(1, image);
        return;
    }
    // A piece that SDL draws otherwise when cut is drawn whole wherever it is drawn.
    for (bool grown = true; grown;) {
        // Growing one area can make it cut another piece, so passes repeat until one changes
        // nothing. Damage over 0 to 10 that cuts a piece over 5 to 30 becomes 0 to 30, which may
        // now reach into a third piece. Merging can widen areas too, and is followed by another
        // pass.
        grown = false;
        for (const Piece& piece : pieces_) {
            if (piece.exact) continue;
            for (Box& area : damage_)
                if (area.Overlaps(piece.bounds) && !area.Contains(piece.bounds)) {
                    area = area.Union(piece.bounds);
                    grown = true;
                }
        }
        if (grown) MergeDamage(damage_);
    }
    // Pieces may hang over the edge of the image, so the cut comes after the growing, which needs
    // their full bounds.
    for (Box& area : damage_)
        area = area.Intersect(image);
    std::erase_if(damage_, [](const Box& area) { return area.Empty(); });
}

// Gives 0 after a frame in which nothing changed. A pixel lying in two boxes would count twice.
long SdlRenderer::DamagePixels() const {
    long pixels = 0;
    for (const Box& area : damage_)
        pixels += area.Area();
    return pixels;
}

void SdlRenderer::DrawPieces(const DrawList& list, const Box& area) {
    const auto sdl = [](const Box& box) { return SDL_Rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}; };
    SDL_Rect rect = sdl(area);
    Check(SDL_RenderSetClipRect(renderer_, &rect), "SDL_RenderSetClipRect");
    // The background replaces the old pixels without blending: black first for the bars, then the
    // scene's colour over the canvas, both held to the area by the clip.
    Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
    Check(SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255), "SDL_SetRenderDrawColor");
    Check(SDL_RenderFillRect(renderer_, &rect), "SDL_RenderFillRect");
    const Color clear = app_.Scenes().Current().ClearColor();
    Check(SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255),
          "SDL_SetRenderDrawColor");
    const SDL_Rect canvas = ToSdl(app_.GetScreen().Viewport());
    Check(SDL_RenderFillRect(renderer_, &canvas), "SDL_RenderFillRect");
    // Untextured triangles blend by this.
    Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");

    // This relies on Vertex having the same memory layout as SDL_Vertex.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const auto& batches = list.Batches();
    // Runs of pieces drawn as they are, between those drawn from steady copies or turned here.
    int runFrom = 0, runTo = 0;
    const Piece* runOf = nullptr;
    const auto flush = [&] {
        if (runOf && runTo > runFrom) {
            const int* indices = list.Indices().data() + runFrom;
            if (!runOf->held)
                Check(SDL_RenderGeometry(renderer_, nullptr, vertices, vertexCount, indices, runTo - runFrom),
                      "SDL_RenderGeometry");
            else
                DrawFrom(*runOf->held, *batches[static_cast<std::size_t>(runOf->batch)].texture, list.Vertices(),
                         {indices, static_cast<std::size_t>(runTo - runFrom)});
        }
        runOf = nullptr;
    };
    int clipOf = -1;
    SDL_Rect clip{};
    for (const Piece& piece : pieces_) {
        if (!piece.bounds.Overlaps(area)) {
            flush();
            continue;
        }
        // The waiting run must be drawn before the clip changes, since it belongs to the old one.
        // This also keeps a run within one batch, and so on one texture, even where the indices of
        // two batches adjoin.
        if (piece.batch != clipOf) {
            flush();
            clipOf = piece.batch;
            clip = sdl(piece.clip.Intersect(area));
            Check(SDL_RenderSetClipRect(renderer_, &clip), "SDL_RenderSetClipRect");
        }
        if (piece.way == Way::AsIs) {
            // Pieces whose indices adjoin join into one call: quads at 0 and 6 become a run from 0
            // to 12.
            if (runOf && runTo == piece.first) {
                runTo += piece.count;
                continue;
            }
            flush();
            runOf = &piece;
            runFrom = piece.first;
            runTo = piece.first + piece.count;
            continue;
        }
        // What waits in the run lies beneath this piece, so it is drawn first.
        flush();
        if (piece.way == Way::Turned) {
            const DrawList::Batch& batch = batches[static_cast<std::size_t>(piece.batch)];
            DrawTurned(list, *batch.texture, *piece.held, list.Indices().data() + piece.first, clip);
        } else if (piece.from[2] > 0) {
            const SDL_Rect from{piece.from[0], piece.from[1], piece.from[2], piece.from[3]};
            const SDL_Rect at{piece.at[0], piece.at[1], piece.at[2], piece.at[3]};
            Check(SDL_RenderCopy(renderer_, piece.copy, &from, &at), "SDL_RenderCopy");
        }
    }
    flush();
}

// Joins boxes that overlap or lie close together, then, while there are more than MaxDamageRects,
// the pair whose union adds least. That limit must be at least 1, as a single box has no partner.
void MergeDamage(std::vector<PixelBox>& rects) {
    constexpr long Near = 1L << 14;
    for (bool merged = true; merged;) {
        merged = false;
        std::size_t pickA = 0, pickB = 0;
        long least = LONG_MAX;
        for (std::size_t a = 0; a < rects.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < rects.size() && !merged; ++b) {
                // Boxes of 10 by 10 at x = 0 and x = 100 in one row have a union of 1100 pixels, a
                // growth of 900, and are joined. With their corners at (0, 0) and (990, 990) the
                // growth is 999800, and they stay apart while the count allows.
                const long growth = rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
                if (rects[a].Overlaps(rects[b]) || growth <= Near) {
                    pickA = a;
                    pickB = b;
                    merged = true;
                } else if (growth < least) {
                    least = growth;
                    pickA = a;
                    pickB = b;
                }
            }
        if (!merged && rects.size() <= MaxDamageRects) break;
        rects[pickA] = rects[pickA].Union(rects[pickB]);
        // pickB is the later of the two, so erasing it does not shift pickA.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(pickB));
        // The wider box may now touch others, so the search starts over; each round removes one
        // box, which ends it.
        merged = true;
    }
}

}  // namespace engine
