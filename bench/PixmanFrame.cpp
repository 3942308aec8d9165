/*
 * Paints a DrawList into a 32-bit image in memory with pixman, following SDL's renderer in which
 * batches show, where they are clipped and how quads are sampled. FrameDamage compares the list
 * with the one from its previous call and returns the boxes that changed; PixmanFrame repaints
 * such boxes, and StreamedImage uploads them to an SDL texture and copies them to the renderer.
 * Wrap has to run before Draw for the same list, because Draw skips a textured batch that has no
 * current premultiplied copy. The three share pixel coordinates, so a box found by one can be
 * handed to the next unchanged.
 */
#include "PixmanFrame.h"

#include "engine/render/SdlRendererParts.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace bench {

using engine::DrawList;
using engine::Texture;
using engine::Vertex;
namespace sdlparts = engine::sdlparts;

// Counts the failures but prints the first alone, so a call that fails in each frame doesn't flood
// stderr.
void PixmanErrors::Failed(const char* what) {
    if (count++ == 0) fmt::print(stderr, "a pixman call failed: {}\n", what);
}

namespace {

// Inverted boxes count as empty too, because Intersect returns one for boxes that don't meet.
bool Empty(const pixman_box32_t& b) {
    return b.x2 <= b.x1 || b.y2 <= b.y1;
}

// Boxes that lie apart give an inverted result: x from 0 to 10 with x from 20 to 30 gives x1 = 20,
// x2 = 10. Test it with Empty before using its width or height.
pixman_box32_t Intersect(const pixman_box32_t& a, const pixman_box32_t& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

/// The clip SDL's renderer draws a batch within: the canvas, and the batch's own clip within it.
pixman_box32_t ClipOf(const DrawList::Batch& batch, const engine::Rect& viewport) {
    const SDL_Rect c = sdlparts::ToSdl(batch.clipped ? viewport.Intersect(batch.clip) : viewport);
    return {c.x, c.y, c.x + c.w, c.y + c.h};
}

/// Whether a batch is drawn at all, as SDL's renderer decides it.
bool Drawn(const DrawList& list, const DrawList::Batch& batch, const engine::Rect& viewport) {
    // The cheap tests come first; Shows is asked about textured batches alone.
    if (batch.indexCount <= 0 || Empty(ClipOf(batch, viewport))) return false;
    return !batch.texture || sdlparts::Shows(list, batch, viewport);
}

/// The pixels that triangles through `points` may touch: their bounds cut out to whole pixels.
pixman_box32_t BoundsOf(std::span<const Vertex* const> points) {
    // Starting from infinities lets the first point set all four bounds. At least one point is
    // needed, since an infinity can't be converted to int. Points from x = 1.2 to x = 3.5 give the
    // pixels 1 to 4, the end not included.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vertex* p : points) {
        x0 = std::min(x0, p->x);
        y0 = std::min(y0, p->y);
        x1 = std::max(x1, p->x);
        y1 = std::max(y1, p->y);
    }
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
            static_cast<int>(std::ceil(y1))};
}

// Alpha counts as well: a white vertex at half alpha still has to go through Tinted.
bool White(const Vertex& v) {
    return v.r == 255 && v.g == 255 && v.b == 255 && v.a == 255;
}

// The arguments run row by row: x' = a*x + c*y + tx and y' = b*x + d*y + ty. The last row stays 0,
// 0, 1, which keeps the map affine.
pixman_transform_t Transform(double a, double c, double tx, double b, double d, double ty) {
    pixman_transform_t t{};
    t.matrix[0][0] = pixman_double_to_fixed(a);
    t.matrix[0][1] = pixman_double_to_fixed(c);
    t.matrix[0][2] = pixman_double_to_fixed(tx);
    t.matrix[1][0] = pixman_double_to_fixed(b);
    t.matrix[1][1] = pixman_double_to_fixed(d);
    t.matrix[1][2] = pixman_double_to_fixed(ty);
    t.matrix[2][2] = pixman_fixed_1;
    return t;
}

/// The affine map from image pixels to the texture's texels that takes three points to their texture
/// coordinates; false when they lie on a line.
bool Mapping(const Vertex& p0, const Vertex& p1, const Vertex& p2, const Texture& texture, pixman_transform_t& out) {
    const double tw = texture.Width(), th = texture.Height();
    // The e values are the triangle's two edges in pixels and the f values the same edges in
    // texels. Multiplying f by the inverse of e gives the texels moved per pixel: an edge of 100
    // pixels that shows 50 texels gives 0.5.
    const double e00 = p1.x - p0.x, e01 = p2.x - p0.x, e10 = p1.y - p0.y, e11 = p2.y - p0.y;
    const double det = e00 * e11 - e01 * e10;
    // The determinant is twice the triangle's signed area, so a value near zero means there is no
    // inverse to divide by.
    if (std::abs(det) < 1e-9) return false;
    const double i00 = e11 / det, i01 = -e01 / det, i10 = -e10 / det, i11 = e00 / det;
    const double f00 = (p1.u - p0.u) * tw, f01 = (p2.u - p0.u) * tw, f10 = (p1.v - p0.v) * th, f11 = (p2.v - p0.v) * th;
    const double a = f00 * i00 + f01 * i10, c = f00 * i01 + f01 * i11;
    const double b = f10 * i00 + f11 * i10, d = f10 * i01 + f11 * i11;
    // The offsets are chosen so that p0 lands exactly on its own texture coordinates; the other
    // two points then follow from the edges.
    out = Transform(a, c, p0.u * tw - a * p0.x - c * p0.y, b, d, p0.v * th - b * p0.x - d * p0.y);
    return true;
}

pixman_point_fixed_t Fixed(const Vertex& v) {
    return {pixman_double_to_fixed(v.x), pixman_double_to_fixed(v.y)};
}

/// Counts a piece of a frame drawn, and the time it took.
class Timed {
public:
    // The time is added by the destructor, so it covers the rest of the enclosing scope, whichever
    // return leaves it.
    Timed(PixmanCounts& counts, std::size_t kind) : counts_(counts), kind_(kind) { ++counts_.drawn[kind]; }
    ~Timed() { counts_.micros[kind_] += std::chrono::duration<double, std::micro>(Clock::now() - start_).count(); }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    PixmanCounts& counts_;
    std::size_t kind_;
    Clock::time_point start_ = Clock::now();
};

}  // namespace

PixmanFrame::PixmanFrame(int width, int height, PixmanErrors& errors)
    : errors_(errors), width_(width), height_(height) {
    // Given no memory of ours, pixman allocates the pixels itself and frees them with the image.
    image_ = errors_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0), "the frame's image");
    scratch_ = errors_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0), "the scratch image");
    if (!image_) return;
    pixels_ = pixman_image_get_data(image_);
    // Pixman gives the stride in bytes; it is kept here in 32-bit pixels, as pointer steps over
    // pixels_ need it. Uploading multiplies it by 4 again.
    stride_ = pixman_image_get_stride(image_) / 4;
}

// The image and its parts read their texels straight from bits, so they must be released before
// bits is resized or goes away. A part may be null where creating it failed.
void PixmanFrame::Wrapped::Free() {
    for (auto& [key, part] : parts)
        if (part) pixman_image_unref(part);
    parts.clear();
    if (image) pixman_image_unref(image);
    image = nullptr;
}

PixmanFrame::~PixmanFrame() {
    for (auto& [texture, wrapped] : wrapped_)
        wrapped.Free();
    for (pixman_image_t* image : {image_, scratch_})
        if (image) pixman_image_unref(image);
}

// Works in two passes: first drops the copies of textures that are gone, then makes or renews a
// copy for the textures this list really draws. A texture that is unchanged keeps its copy and its
// cached parts.
void PixmanFrame::Wrap(const DrawList& list, const engine::Rect& viewport) {
    for (auto it = wrapped_.begin(); it != wrapped_.end();) {
        // The map is keyed by address, which a later texture may get again. The life token tells
        // the two apart, and asking it never touches a texture that has been destroyed.
        const auto life = it->second.life.lock();
        if (life && life->alive) {
            ++it;
            continue;
        }
        it->second.Free();
        it = wrapped_.erase(it);
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.texture || !Drawn(list, batch, viewport)) continue;
        const Texture& texture = *batch.texture;
        if (texture.Width() == 0 || texture.Height() == 0 || texture.Released()) continue;
        Wrapped& w = wrapped_[&texture];
        if (w.image && w.life.lock() == texture.LifeToken() && w.version == texture.version) continue;
        if (texture.PixelsDropped() && !texture.RestorePixels()) continue;  // drawn by nothing, as with SDL
        // Has to come before the resize, which may move the memory that the old image and parts
        // point into.
        w.Free();
        w.width = texture.Width();
        // Premultiplied, as pixman composites.
        w.bits.resize(texture.Pixels().size());
        // Half-transparent red 0x80ff0000 has a = 128, so its red becomes (255 * 128 + 127) / 255
        // = 128 and the texel 0x80800000. Adding 127 rounds to the nearest value.
        std::ranges::transform(texture.Pixels(), w.bits.begin(), [](std::uint32_t p) {
            const std::uint32_t a = p >> 24;
            // Opaque texels need no change. Fully clear ones become 0 whatever their colour, since
            // compositing would otherwise add that colour to the picture.
            if (a == 255 || a == 0) return a ? p : 0u;
            const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            return a << 24 | times(p >> 16 & 0xff) << 16 | times(p >> 8 & 0xff) << 8 | times(p & 0xff);
        });
        // The image uses w.bits in place, with rows packed at the texture's width.
        w.image = errors_(pixman_image_create_bits(PIXMAN_a8r8g8b8, texture.Width(), texture.Height(), w.bits.data(),
                                                   texture.Width() * 4),
                          "a texture's image");
        w.life = texture.LifeToken();
        w.version = texture.version;
    }
}

// Makes the same checks as Wrap, so a copy that is out of date is never drawn; the caller then
// leaves the batch out.
PixmanFrame::Wrapped* PixmanFrame::WrappedOf(const Texture& texture) {
    const auto it = wrapped_.find(&texture);
    if (it == wrapped_.end() || !it->second.image || texture.Released() || it->second.version != texture.version ||
        it->second.life.lock() != texture.LifeToken())
        return nullptr;
    return &it->second;
}

// Returns an image of a rectangle of the texture, made once and kept until Free. A transformed
// source repeats or ends at its own edges, so cutting the rectangle out keeps neighbouring sprites
// on the same sheet from bleeding into a scaled one.
pixman_image_t* PixmanFrame::Part(Wrapped& wrapped, int x, int y, int w, int h, pixman_repeat_t repeat) {
    // The key packs x, y, w, h and the repeat into 64 bits. It stays unique while x, y and w are
    // below 65536 and h below 32768, because the lowest bit holds the repeat; that bit tells PAD
    // from the rest.
    pixman_image_t*& part = wrapped.parts[static_cast<std::uint64_t>(x) << 48 | static_cast<std::uint64_t>(y) << 32 |
                                          static_cast<std::uint64_t>(w) << 16 | static_cast<std::uint64_t>(h) << 1 |
                                          (repeat == PIXMAN_REPEAT_PAD)];
    if (part) return part;
    // No texels are copied: the part starts inside the whole copy and steps by the whole width. In
    // a sheet 256 wide, x = 10 and y = 2 start at texel 2 * 256 + 10 = 522.
    part = errors_(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h,
                                            wrapped.bits.data() + static_cast<std::size_t>(y) * wrapped.width + x,
                                            wrapped.width * 4),
                   "a part of a texture's image");
    if (part) pixman_image_set_repeat(part, repeat);
    return part;
}

// Repaints each area from nothing: black, then the clear colour where the canvas lies, then the
// batches in list order, since each is composited over what is below it. Pixels outside the areas
// keep what the last call left there.
void PixmanFrame::Draw(const DrawList& list, const engine::Rect& viewport, engine::Color clear,
                       std::span<const pixman_box32_t> areas) {
    counts_ = {};
    if (!image_ || !scratch_) return;
    const SDL_Rect c = sdlparts::ToSdl(viewport);
    const pixman_box32_t canvas{c.x, c.y, c.x + c.w, c.y + c.h};
    const pixman_color_t black{0, 0, 0, 0xffff};
    // Multiplying by 257 spreads 8 bits over pixman's 16: 255 becomes 65535 and 128 becomes 32896.
    const auto channel = [](float v) { return static_cast<std::uint16_t>(sdlparts::Byte(v) * 257); };
    const pixman_color_t background{channel(clear.r), channel(clear.g), channel(clear.b), 0xffff};
    for (const pixman_box32_t& area : areas) {
        // The last batch of the area before left its clip on the image, which would cut the fills
        // below.
        errors_(pixman_image_set_clip_region32(image_, nullptr), "pixman_image_set_clip_region32");
        errors_(pixman_image_fill_boxes(PIXMAN_OP_SRC, image_, &black, 1, &area), "pixman_image_fill_boxes");
        const pixman_box32_t inCanvas = Intersect(canvas, area);
        if (!Empty(inCanvas))
            errors_(pixman_image_fill_boxes(PIXMAN_OP_SRC, image_, &background, 1, &inCanvas),
                    "pixman_image_fill_boxes");
        // The list is walked again for each area; DrawBatch drops what doesn't reach into it.
        for (const DrawList::Batch& batch : list.Batches())
            if (Drawn(list, batch, viewport)) DrawBatch(list, batch, viewport, area);
    }
    errors_(pixman_image_set_clip_region32(image_, nullptr), "pixman_image_set_clip_region32");
}

void PixmanFrame::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const engine::Rect& viewport,
                            const pixman_box32_t& area) {
    const pixman_box32_t clip = Intersect(ClipOf(batch, viewport), area);
    if (Empty(clip)) return;
    Wrapped* wrapped = nullptr;
    if (batch.texture) {
        wrapped = WrappedOf(*batch.texture);
        if (!wrapped) return;
    }
    pixman_image_t* image = wrapped ? wrapped->image : nullptr;
    pixman_region32_t region;
    // The Empty test above keeps both differences positive, so the casts to unsigned can't wrap.
    pixman_region32_init_rect(&region, clip.x1, clip.y1, static_cast<unsigned>(clip.x2 - clip.x1),
                              static_cast<unsigned>(clip.y2 - clip.y1));
    errors_(pixman_image_set_clip_region32(image_, &region), "pixman_image_set_clip_region32");
    // The image has taken its own copy of the region, so ours can go at once.
    pixman_region32_fini(&region);

    const int* indices = list.Indices().data() + batch.firstIndex;
    const Vertex* vertices = list.Vertices().data();
    // Quads one by one; the other triangles between them (a filled image's) one by one too, each with its own
    // mapping.
    int others = 0;
    // Draws the triangles from others up to upTo, three indices at a time. The caller moves others
    // past each quad, so none is drawn twice.
    const auto drawOthers = [&](int upTo) {
        for (; others + 3 <= upTo; others += 3) {
            const std::array<const Vertex*, 3> triangle{vertices + indices[others], vertices + indices[others + 1],
                                                        vertices + indices[others + 2]};
            if (Empty(Intersect(BoundsOf(triangle), clip))) continue;
            const Timed timed(counts_, PixmanCounts::Triangles);
            DrawMapped(batch.texture, image, triangle, clip);
        }
    };
    // Keeps the list's order. With 18 indices and quads at 0 and 12, the first quad is drawn, then
    // the two triangles at 6 and 9, then the second quad.
    engine::ForEachQuad(indices, batch.indexCount, [&](int i) {
        drawOthers(i);
        others = i + 6;
        // The last of a quad's six indices names its first vertex, as the order 1, 2, 3, 1, 3, 0
        // in DrawQuad shows; the other three vertices follow it in memory.
        DrawQuad(batch.texture, wrapped, vertices + indices[i + 5], clip);
    });
    drawOthers(batch.indexCount);
}

// Chooses the cheapest way to draw a quad: a plain copy, a scaled copy, a transformed part when it
// is turned, or two solid triangles when it is turned and has no texture. The colour of a single
// corner is used for the whole quad.
void PixmanFrame::DrawQuad(const Texture* texture, Wrapped* wrapped, const Vertex* v, const pixman_box32_t& clip) {
    const std::array<const Vertex*, 6> triangles{v + 1, v + 2, v + 3, v + 1, v + 3, v};
    if (Empty(Intersect(BoundsOf(triangles), clip))) return;
    // Made after the clip test, so quads outside the area are neither counted nor timed.
    const Timed timed(counts_, static_cast<std::size_t>(engine::ShapeOf(v, texture)));
    if (!sdlparts::OneColour(v)) ++counts_.mixedColours;
    // Upright as SDL copies one: the upper-left corner second, the sides along the axes.
    const bool upright = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y;
    if (!upright && !texture) return DrawMapped(nullptr, nullptr, triangles, clip);
    if (!upright) return DrawTurned(*texture, *wrapped, v, clip);

    // SDL copies whole texels to whole pixels: both rectangles are cut to whole ones. Either may be mirrored.
    const bool flipX = v[2].x < v[1].x, flipY = v[0].y < v[1].y;
    const float left = flipX ? v[2].x : v[1].x, top = flipY ? v[0].y : v[1].y;
    const int dx = static_cast<int>(left), dy = static_cast<int>(top);
    // The size is cut from the exact width, not taken between two cut edges: a quad from x = 10.6
    // to 20.5 starts at 10 and is 9 wide, so it ends at 19 and not at 20.
    const int dw = static_cast<int>(std::abs(v[2].x - v[1].x)), dh = static_cast<int>(std::abs(v[0].y - v[1].y));
    const pixman_box32_t box = Intersect({dx, dy, dx + dw, dy + dh}, clip);
    if (Empty(box)) return;
    pixman_image_t* made = nullptr;
    Source source;
    pixman_transform_t transform;
    if (!texture) {
        made = Solid(v[0], false);
        source.image = made;
    } else {
        const double tw = texture->Width(), th = texture->Height();
        // sx0 is the texel column at the left edge as drawn and sx1 the one at the right, so sx1
        // is the smaller when the picture is mirrored.
        const int sx0 = static_cast<int>((flipX ? v[2].u : v[1].u) * tw),
                  sx1 = static_cast<int>((flipX ? v[1].u : v[2].u) * tw);
        const int sy0 = static_cast<int>((flipY ? v[0].v : v[1].v) * th),
                  sy1 = static_cast<int>((flipY ? v[1].v : v[0].v) * th);
        // dw and dh are positive here, so a mirrored quad gives a negative difference and never
        // passes as a plain copy.
        if (sx1 - sx0 == dw && sy1 - sy0 == dh) {
            source.image = wrapped->image;  // a plain copy
            // Composite adds this offset to the picture's pixel: with sx0 = 64 and dx = 100 it is
            // -36, and pixel 100 reads texel 64.
            source.dx = sx0 - dx;
            source.dy = sy0 - dy;
        } else {
            // Scaled from the part of the texels it copies.
            const int rx = std::clamp(std::min(sx0, sx1), 0, texture->Width()),
                      ry = std::clamp(std::min(sy0, sy1), 0, texture->Height());
            const int rw = std::min(std::abs(sx1 - sx0), texture->Width() - rx),
                      rh = std::min(std::abs(sy1 - sy0), texture->Height() - ry);
            if (rw <= 0 || rh <= 0) return;
            source.image = Part(*wrapped, rx, ry, rw, rh, PIXMAN_REPEAT_PAD);
            const double scaleX = static_cast<double>(sx1 - sx0) / dw, scaleY = static_cast<double>(sy1 - sy0) / dh;
            // The offset makes the drawn left edge land on sx0, counted from the part's own
            // corner. For texels 64 to 96 drawn at x = 100, 64 wide, the scale is 0.5 and the
            // offset -50, so pixel 100 reads 0. Mirrored, the scale is -0.5 and the offset 82, so
            // pixel 100 reads 32, the far edge.
            transform = Transform(scaleX, 0, sx0 - rx - dx * scaleX, 0, scaleY, sy0 - ry - dy * scaleY);
            source.transform = &transform;
            // At one texel a pixel, which here means a mirrored copy, there is nothing to blend
            // between.
            source.filter =
                std::abs(scaleX) == 1 && std::abs(scaleY) == 1 ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR;
        }
        if (!White(v[0])) source = Tinted(source, v[0], box, true, made);
    }
    Composite(source, box);
    // Whether it serves as the source or the mask, the solid image is needed until the composite
    // is done.
    if (made) pixman_image_unref(made);
}

void PixmanFrame::DrawTurned(const Texture& texture, Wrapped& wrapped, const Vertex* v, const pixman_box32_t& clip) {
    const std::array<const Vertex*, 4> corners{v, v + 1, v + 2, v + 3};
    const pixman_box32_t box = Intersect(BoundsOf(corners), clip);
    if (Empty(box)) return;
    // The texels the quad shows, as an image of their own that is clear beyond them: pixman's transform then
    // draws the quad's shape.
    const double tw = texture.Width(), th = texture.Height();
    double u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        u0 = std::min<double>(u0, v[i].u * tw);
        v0 = std::min<double>(v0, v[i].v * th);
        u1 = std::max<double>(u1, v[i].u * tw);
        v1 = std::max<double>(v1, v[i].v * th);
    }
    // Cut outwards to whole texels and held within the texture, so that Part never points outside
    // the copied bits.
    const int rx = std::clamp(static_cast<int>(std::floor(u0)), 0, texture.Width()),
              ry = std::clamp(static_cast<int>(std::floor(v0)), 0, texture.Height());
    const int rw = std::min(static_cast<int>(std::ceil(u1)), texture.Width()) - rx,
              rh = std::min(static_cast<int>(std::ceil(v1)), texture.Height()) - ry;
    pixman_transform_t transform;
    // Three corners fix the map; the position and texture coordinates of v[0] play no part in it.
    if (rw <= 0 || rh <= 0 || !Mapping(v[1], v[2], v[3], texture, transform)) return;
    // Mapping counts from the texture's corner, but the part begins at rx, ry.
    transform.matrix[0][2] -= pixman_int_to_fixed(rx);
    transform.matrix[1][2] -= pixman_int_to_fixed(ry);
    // Sampled at the nearest texel, as SDL's triangles sample.
    Source source{Part(wrapped, rx, ry, rw, rh, PIXMAN_REPEAT_NONE), &transform, PIXMAN_FILTER_NEAREST};
    pixman_image_t* made = nullptr;
    if (!White(v[0])) source = Tinted(source, v[0], box, true, made);
    Composite(source, box);
    if (made) pixman_image_unref(made);
}

void PixmanFrame::DrawMapped(const Texture* texture, pixman_image_t* image, std::span<const Vertex* const> points,
                             const pixman_box32_t& clip) {
    const pixman_box32_t box = Intersect(BoundsOf(points), clip);
    if (Empty(box)) return;
    pixman_image_t* made = nullptr;
    Source source;
    pixman_transform_t transform;
    if (!texture) {
        made = Solid(*points[0], false);
        source.image = made;
    } else {
        if (!Mapping(*points[0], *points[1], *points[2], *texture, transform)) return;
        // Sampled at the nearest texel, as SDL's triangles sample.
        source = {image, &transform, PIXMAN_FILTER_NEAREST};
        // Not maskable: pixman's triangle call builds its own mask from the shapes and takes no
        // other, so even a tint of alpha alone has to be worked into the source first.
        if (!White(*points[0])) source = Tinted(source, *points[0], box, false, made);
    }
    CompositeTriangles(source, points);
    if (made) pixman_image_unref(made);
}

// Sets the transform and filter afresh at each use, because the images are cached and still carry
// the settings of their last draw; a null transform clears the old one. An empty Source is turned
// down here, which is how a failed Tinted ends in nothing drawn.
bool PixmanFrame::Take(const Source& source) {
    if (!source.image) return false;
    const bool transformed = pixman_image_set_transform(source.image, source.transform);
    const bool filtered = pixman_image_set_filter(source.image, source.filter, nullptr, 0);
    errors_(transformed, "pixman_image_set_transform");
    errors_(filtered, "pixman_image_set_filter");
    return transformed && filtered;
}

void PixmanFrame::Composite(const Source& source, const pixman_box32_t& box) {
    if (!Take(source)) return;
    // The mask, when there is one, is a solid colour, so where it is read from makes no
    // difference.
    pixman_image_composite32(PIXMAN_OP_OVER, source.image, source.mask, image_, box.x1 + source.dx, box.y1 + source.dy,
                             0, 0, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

void PixmanFrame::CompositeTriangles(const Source& source, std::span<const Vertex* const> points) {
    if (!Take(source)) return;
    std::array<pixman_triangle_t, 2> triangles{};
    // Room for two triangles, the most that the callers pass: a turned quad without a texture.
    const std::size_t count = std::min(triangles.size(), points.size() / 3);
    for (std::size_t t = 0; t < count; ++t)
        triangles[t] = {Fixed(*points[t * 3]), Fixed(*points[t * 3 + 1]), Fixed(*points[t * 3 + 2])};
    // Both triangles go in one call, so their coverage is added up in one mask. Composited one
    // after the other, the smoothed edges along their shared diagonal would show as a seam.
    pixman_composite_triangles(PIXMAN_OP_OVER, source.image, image_, PIXMAN_a8, source.dx, source.dy, 0, 0,
                               static_cast<int>(count), triangles.data());
}

// Makes a one-colour image that the caller must unref. Its 16-bit channels are premultiplied: red
// 255 at alpha 128 gives 255 * 128 * 257 / 255 = 32896, the same as the alpha channel.
pixman_image_t* PixmanFrame::Solid(const Vertex& colour, bool componentAlpha) {
    const auto times = [a = colour.a](std::uint8_t c) { return static_cast<std::uint16_t>(c * a * 257 / 255); };
    const pixman_color_t premultiplied{times(colour.r), times(colour.g), times(colour.b),
                                       static_cast<std::uint16_t>(colour.a * 257)};
    pixman_image_t* solid = errors_(pixman_image_create_solid_fill(&premultiplied), "pixman_image_create_solid_fill");
    // As a mask, such an image then multiplies each channel by its own value instead of all of
    // them by its alpha.
    if (solid && componentAlpha) pixman_image_set_component_alpha(solid, 1);
    return solid;
}

// Multiplies a source by a colour in one of two ways. A change of alpha alone can ride along as a
// mask in the final composite; a real tint is first worked out in scratch_, which then becomes the
// source. The caller unrefs made in both cases, after drawing.
PixmanFrame::Source PixmanFrame::Tinted(Source source, const Vertex& colour, const pixman_box32_t& box, bool maskable,
                                        pixman_image_t*& made) {
    const bool alphaOnly = colour.r == 255 && colour.g == 255 && colour.b == 255;
    made = Solid(colour, !(alphaOnly && maskable));
    if (!made) return {};
    if (alphaOnly && maskable) {
        source.mask = made;
        return source;
    }
    const pixman_box32_t within = Intersect(box, {0, 0, width_, height_});
    if (Empty(within) || !Take(source)) return {};
    // SRC replaces what an earlier tint left in scratch_. The result is stored at the same
    // coordinates it will have in the frame, so it is returned without an offset or transform.
    pixman_image_composite32(PIXMAN_OP_SRC, source.image, made, scratch_, within.x1 + source.dx, within.y1 + source.dy,
                             0, 0, within.x1, within.y1, within.x2 - within.x1, within.y2 - within.y1);
    return {scratch_};
}

// Compares with the list of the previous call, so it must see each frame that is drawn, in order.
// The result is a member, overwritten by the next call.
const std::vector<pixman_box32_t>& FrameDamage::Find(const DrawList& list, const engine::Rect& viewport,
                                                     engine::Color clear, int width, int height) {
    std::swap(pieces_, before_);
    pieces_.clear();
    damage_.clear();
    const pixman_box32_t image{0, 0, width, height};
    std::uint64_t key = 0;
    // Order matters in this mix, so the same values in another order give another key. The old
    // key's upper bits are folded in to reach the lower ones.
    const auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 0x100000001b3ull ^ key >> 29; };
    const auto mixVertex = [&mix](const Vertex& v) {
        // Floats are compared by their bits: any change in a position, however small, makes a new
        // key.
        mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.x)) << 32 | std::bit_cast<std::uint32_t>(v.y));
        mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.u)) << 32 | std::bit_cast<std::uint32_t>(v.v));
        mix(static_cast<std::uint64_t>(v.r) << 24 | static_cast<std::uint64_t>(v.g) << 16 |
            static_cast<std::uint64_t>(v.b) << 8 | v.a);
    };
    // A pixel or two beyond the corners: SDL cuts an upright quad's corner to a whole pixel.
    constexpr int Margin = 2;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!Drawn(list, batch, viewport)) continue;
        const pixman_box32_t clip = ClipOf(batch, viewport);
        const int* indices = list.Indices().data() + batch.firstIndex;
        const auto add = [&](std::span<const int> piece) {
            key = 0xcbf29ce484222325ull;
            mix(reinterpret_cast<std::uintptr_t>(batch.texture));
            // A texture can change its picture while the vertices stay the same; the version shows
            // that, and the low bit shows a release.
            if (batch.texture) mix(static_cast<std::uint64_t>(batch.texture->version) << 1 | batch.texture->Released());
            // The step through uint32_t keeps a negative coordinate from spreading its sign over
            // the other half: -1 fills 32 bits, not 64.
            mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.x1)) << 32 |
                static_cast<std::uint32_t>(clip.y1));
            mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.x2)) << 32 |
                static_cast<std::uint32_t>(clip.y2));
            points_.clear();
            for (int i : piece)
                points_.push_back(list.Vertices().data() + i);
            for (const Vertex* p : points_)
                mixVertex(*p);
            pixman_box32_t bounds = BoundsOf(points_);
            // Widened first and clipped after, since nothing is drawn beyond the clip even with
            // the margin.
            bounds = Intersect({bounds.x1 - Margin, bounds.y1 - Margin, bounds.x2 + Margin, bounds.y2 + Margin}, clip);
            if (!Empty(bounds)) pieces_.push_back({key, {bounds.x1, bounds.y1, bounds.x2, bounds.y2}});
        };
        int others = 0;
        engine::ForEachQuad(indices, batch.indexCount, [&](int i) {
            // The triangles between two quads make one piece together, so a change in one of them
            // damages the bounds of the whole run.
            if (i > others) add({indices + others, static_cast<std::size_t>(i - others)});
            add({indices + i, 6});
            others = i + 6;
        });
        if (batch.indexCount > others) add({indices + others, static_cast<std::size_t>(batch.indexCount - others)});
    }
    // What the whole picture depends on besides its pieces.
    key = 0xcbf29ce484222325ull;
    const SDL_Rect canvas = sdlparts::ToSdl(viewport);
    for (const std::uint64_t v :
         {static_cast<std::uint64_t>(sdlparts::Byte(clear.r)) << 16 | sdlparts::Byte(clear.g) << 8 |
              sdlparts::Byte(clear.b),
          static_cast<std::uint64_t>(static_cast<std::uint32_t>(canvas.x)) << 32 | static_cast<std::uint32_t>(canvas.y),
          static_cast<std::uint64_t>(canvas.w) << 32 | static_cast<std::uint32_t>(canvas.h),
          static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height)})
        mix(v);
    // A new clear colour, canvas or image size touches every pixel, so the pieces aren't compared.
    // They were still collected above, ready for the next frame's comparison.
    if (first_ || key != frameKey_) {
        first_ = false;
        frameKey_ = key;
        damage_.push_back(image);
        return damage_;
    }
    // The pieces of the last frame found again in the same order are kept; the others are damage where they
    // were and where they are, as the renderer finds it.
    rects_.clear();
    engine::AddChangedPieces(pieces_, before_, rects_, scratch_);
    // Pieces may reach past the image, but the boxes returned are used as offsets into its pixels
    // and so must lie within it.
    for (const engine::PixelBox& area : rects_)
        if (const pixman_box32_t box = Intersect({area.x0, area.y0, area.x1, area.y1}, image); !Empty(box))
            damage_.push_back(box);
    return damage_;
}

StreamedImage::StreamedImage(SDL_Renderer* renderer, int width, int height, SdlErrors& errors)
    : renderer_(renderer), errors_(errors) {
    // ARGB8888 has the same layout as pixman's a8r8g8b8, so rows are uploaded without conversion.
    texture_ =
        errors_(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    // The frame is already composited; its pixels replace the target's instead of being blended
    // with them.
    if (texture_) errors_(SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE));
}

StreamedImage::~StreamedImage() {
    if (texture_) SDL_DestroyTexture(texture_);
}

// Uploads the areas, then copies them to the same place on the renderer. The target must still
// hold the earlier picture elsewhere, because nothing outside the areas is drawn. The areas must
// lie within the frame.
void StreamedImage::Show(const PixmanFrame& frame, std::span<const pixman_box32_t> areas) {
    if (!texture_ || !frame.Pixels()) return;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (const pixman_box32_t& area : areas) {
        const SDL_Rect rect{area.x1, area.y1, area.x2 - area.x1, area.y2 - area.y1};
        const std::uint32_t* from =
            frame.Pixels() + static_cast<std::size_t>(area.y1) * frame.Stride() + static_cast<std::size_t>(area.x1);
        // The rectangle is narrower than the frame, so SDL is given the whole frame's row length,
        // in bytes, to step by.
        errors_(SDL_UpdateTexture(texture_, &rect, from, frame.Stride() * 4));
    }
    const auto uploaded = Clock::now();
    // A clip left on the renderer by other drawing would cut the copies.
    errors_(SDL_RenderSetClipRect(renderer_, nullptr));
    for (const pixman_box32_t& area : areas) {
        const SDL_Rect rect{area.x1, area.y1, area.x2 - area.x1, area.y2 - area.y1};
        errors_(SDL_RenderCopy(renderer_, texture_, &rect, &rect));
    }
    // SDL queues its copies; flushing here makes their work fall inside the time measured for
    // them.
    errors_(SDL_RenderFlush(renderer_));
    uploadMicros_ += std::chrono::duration<double, std::micro>(uploaded - start).count();
    copyMicros_ += std::chrono::duration<double, std::micro>(Clock::now() - uploaded).count();
}

}  // namespace bench
