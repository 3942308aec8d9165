#pragma once
// A gathered frame composited with pixman into a 32-bit image of the window's size, to measure against SDL's
// software renderer: each quad one composite (a plain copy, a scale, an affine turn), a tint through a solid mask,
// other triangles through pixman's triangles. The image then goes up into a streaming SDL texture that is copied
// to the renderer, as a presenting frame would.

#include "SdlBench.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace bench {

/// Counts the pixman calls that fail (an image not made, a transform, filter or clip not taken).
struct PixmanErrors {
    int count = 0;
    void operator()(pixman_bool_t ok, const char* what) {
        if (!ok) Failed(what);
    }
    pixman_image_t* operator()(pixman_image_t* made, const char* what) {
        if (!made) Failed(what);
        return made;
    }
    void Failed(const char* what);
};

/// What a frame drew with pixman, by kind of quad (as engine::QuadShape; the last, the other triangles) with the
/// microseconds they took, and the quads whose corners have different colours (drawn in the first corner's).
struct PixmanCounts {
    static constexpr std::size_t Triangles = QuadShapeCount;
    std::array<int, QuadShapeCount + 1> drawn{};
    std::array<double, QuadShapeCount + 1> micros{};
    int mixedColours = 0;
};

class PixmanFrame {
public:
    PixmanFrame(int width, int height, PixmanErrors& errors);
    ~PixmanFrame();
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    /// Wraps the textures that `list` shows and that are new or changed as images of premultiplied copies of
    /// their pixels: as SDL's textures are made and uploaded, apart from the compositing.
    void Wrap(const engine::DrawList& list, const engine::Rect& viewport);
    /// Composites `list` within `areas` (image pixels, already within the image): the bars black, the canvas
    /// `clear`, then each batch in order within its clip.
    void Draw(const engine::DrawList& list, const engine::Rect& viewport, engine::Color clear,
              std::span<const pixman_box32_t> areas);

    const std::uint32_t* Pixels() const { return pixels_; }
    int Stride() const { return stride_; }  // in pixels
    int Width() const { return width_; }
    int Height() const { return height_; }
    const PixmanCounts& Counts() const { return counts_; }

private:
    struct Wrapped {
        std::weak_ptr<engine::detail::Life> life;
        int version = -1;
        int width = 0;
        std::vector<std::uint32_t> bits;
        pixman_image_t* image = nullptr;
        /// Rectangles of texels as images of their own, their edges repeated outwards: SDL's scaled copy reads
        /// nothing beyond the texels it copies, and pixman's filter then does not either.
        std::unordered_map<std::uint64_t, pixman_image_t*> parts;
        void Free();
    };
    /// A source to composite from: an image (a texture's, or the scratch), sampled through its transform from
    /// image pixels to its own (null: none) or at an offset of whole pixels, through a mask (null: none).
    struct Source {
        pixman_image_t* image = nullptr;
        const pixman_transform_t* transform = nullptr;
        pixman_filter_t filter = PIXMAN_FILTER_NEAREST;
        int dx = 0, dy = 0;
        pixman_image_t* mask = nullptr;
    };

    Wrapped* WrappedOf(const engine::Texture& texture);
    /// The texels [x, x + w) x [y, y + h) of a texture wrapped, as an image of their own.
    pixman_image_t* Part(Wrapped& wrapped, int x, int y, int w, int h, pixman_repeat_t repeat);
    void DrawBatch(const engine::DrawList& list, const engine::DrawList::Batch& batch, const engine::Rect& viewport,
                   const pixman_box32_t& area);
    void DrawQuad(const engine::Texture* texture, Wrapped* wrapped, const engine::Vertex* quad,
                  const pixman_box32_t& clip);
    /// A turned quad: one composite over its bounds from the texels it shows, clear beyond them.
    void DrawTurned(const engine::Texture& texture, Wrapped& wrapped, const engine::Vertex* quad,
                    const pixman_box32_t& clip);
    /// Triangles through `points` (three a triangle) that share one mapping to the texture: that of the first
    /// three points' texture coordinates, in the first point's colour.
    void DrawMapped(const engine::Texture* texture, pixman_image_t* image,
                    std::span<const engine::Vertex* const> points, const pixman_box32_t& clip);
    /// Composites `source` over the image in `box`, the source sampled at image pixels.
    void Composite(const Source& source, const pixman_box32_t& box);
    /// Composites `source` over the image through the triangles of `points` (three a triangle).
    void CompositeTriangles(const Source& source, std::span<const engine::Vertex* const> points);
    /// `source` modulated by a vertex's colour as SDL modulates a texture: through a solid mask of its alpha when
    /// only that is less and `maskable`, else drawn so into the scratch image within `box` (a mask of component
    /// alpha: each channel times its colour and the alpha), which is the source then. `made` is set to the mask,
    /// for the caller to unreference.
    Source Tinted(Source source, const engine::Vertex& colour, const pixman_box32_t& box, bool maskable,
                  pixman_image_t*& made);
    /// A solid image of a straight colour, premultiplied.
    pixman_image_t* Solid(const engine::Vertex& colour, bool componentAlpha);
    /// Sets `source`'s transform and filter on its image; answers whether pixman took both.
    bool Take(const Source& source);

    PixmanErrors& errors_;
    int width_, height_, stride_ = 0;
    pixman_image_t* image_ = nullptr;
    pixman_image_t* scratch_ = nullptr;  // tinted sources, drawn where they show
    std::uint32_t* pixels_ = nullptr;
    std::unordered_map<const engine::Texture*, Wrapped> wrapped_;
    PixmanCounts counts_;
};

/// Where a frame differs from the last one, as rectangles of the image: the bounds, old and new, of each quad
/// (and each run of other triangles) that came, went, changed or moved past others, merged where they overlap or
/// lie close, at most six. The whole image for the first frame, or when the clear colour or the canvas changed.
/// pixman draws a quad the same when a clip cuts it, so nothing is grown to take in what a rectangle cuts.
class FrameDamage {
public:
    const std::vector<pixman_box32_t>& Find(const engine::DrawList& list, const engine::Rect& viewport,
                                            engine::Color clear, int width, int height);

private:
    struct Piece {
        std::uint64_t key;
        engine::PixelBox bounds;
    };

    std::vector<Piece> pieces_, before_;
    std::vector<const engine::Vertex*> points_;  // of the piece being keyed
    engine::DamageScratch scratch_;
    std::vector<engine::PixelBox> rects_;
    std::vector<pixman_box32_t> damage_;
    std::uint64_t frameKey_ = 0;
    bool first_ = true;
};

/// The image's way to the screen: a streaming texture of its size on `renderer`, updated and copied to the
/// renderer where the frame changed, then flushed.
class StreamedImage {
public:
    StreamedImage(SDL_Renderer* renderer, int width, int height, SdlErrors& errors);
    ~StreamedImage();
    StreamedImage(const StreamedImage&) = delete;
    StreamedImage& operator=(const StreamedImage&) = delete;
    void Show(const PixmanFrame& frame, std::span<const pixman_box32_t> areas);
    /// Of all shown so far, the microseconds of the uploads into the texture (what compositing straight into its
    /// pixels would spare) and of the copies to the renderer with the flush.
    double UploadMicros() const { return uploadMicros_; }
    double CopyMicros() const { return copyMicros_; }

private:
    SDL_Renderer* renderer_;
    SdlErrors& errors_;
    SDL_Texture* texture_ = nullptr;
    double uploadMicros_ = 0, copyMicros_ = 0;
};

}  // namespace bench
