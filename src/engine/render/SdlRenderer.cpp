#include "engine/render/SdlRenderer.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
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

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
              "Vertex must be laid out like SDL_Vertex");

namespace {

/// Whether the machine has a graphics device. Without one, OpenGL is Mesa's software rasteriser: for a window of
/// 1280x720 it took three cores and 100 MB more than SDL's own software renderer, for the same 55 frames a
/// second; at 2400x1080, 1.5 to 1.7 cores for 13 to 22 frames a second, where SDL's renderer, drawing only what
/// changed, kept 54 to 59 on under one core.
bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

/// The largest window, in pixels, that a machine without a graphics device draws with SDL's software renderer (one
/// of 2400x1080). SDL's renderer draws on one core: a frame that changes everywhere (a fade over the whole screen)
/// costs it about 3 times as much there as at 1280x720. The choice is made once, when the window opens: changing
/// renderer later has SDL make the window again.
constexpr long SoftwareUpTo = 2'600'000;

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

SDL_Rect ToSdl(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// SDL's software rasteriser weights a turned triangle's texture coordinates by its doubled area in 32-bit
// integers, so a large turned triangle on a large sheet overflows and draws some other part of the sheet. Such
// triangles are cut at their edges' midpoints until each is small enough. Triangles with an edge along each axis
// (halves of unturned rectangles) take its exact rectangle path and are left whole.
constexpr double SafeWeight = 1 << 29;

bool AxisAligned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    int horizontal = 0, vertical = 0;
    for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
        if (p->position.y == q->position.y) ++horizontal;
        if (p->position.x == q->position.x) ++vertical;
    }
    return horizontal > 0 && vertical > 0;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](float u, float v) { return (u + v) / 2; };
    auto midByte = [](Uint8 u, Uint8 v) { return static_cast<Uint8>((u + v + 1) / 2); };
    return {{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
            {midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
             midByte(a.color.a, b.color.a)},
            {mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)}};
}

void AddCut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texels, std::vector<SDL_Vertex>& out,
            int depth = 0) {
    const double area2 = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                  static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
    if (depth >= 6 || area2 * texels < SafeWeight) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AddCut(a, ab, ca, texels, out, depth + 1);
    AddCut(ab, b, bc, texels, out, depth + 1);
    AddCut(ca, bc, c, texels, out, depth + 1);
    AddCut(ab, bc, ca, texels, out, depth + 1);
}

/// Whether a batch draws anything: one wholly outside its clip or the canvas (a scrolled-away part of the map, a
/// pooled object parked off screen) does not, and its texture need not be made for it.
bool Shows(const DrawList& list, const DrawList::Batch& batch, const Rect& viewport) {
    return list.UseOf(batch, viewport) == TextureUse::Shown;
}

/// The corners of a quad's bounds: left, top, right, bottom.
std::array<float, 4> Bounds(const Vertex* quad) {
    std::array<float, 4> b{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (int i = 1; i < 4; ++i) {
        b[0] = std::min(b[0], quad[i].x);
        b[1] = std::min(b[1], quad[i].y);
        b[2] = std::max(b[2], quad[i].x);
        b[3] = std::max(b[3], quad[i].y);
    }
    return b;
}

/// Whether a quad's four corners have one colour.
bool OneColour(const Vertex* quad) {
    for (int i = 1; i < 4; ++i)
        if (quad[i].r != quad[0].r || quad[i].g != quad[0].g || quad[i].b != quad[0].b || quad[i].a != quad[0].a)
            return false;
    return true;
}

}  // namespace

/// What the renderer made of one texture: its bands, and an SDL texture for each made so far. A texture's handle;
/// freed with the texture, or when the renderer goes.
struct SdlRenderer::Held {
    int width = 0;
    std::vector<TextureBand> bands;
    std::vector<SDL_Texture*> textures;  // one a band, null until made
    bool streaming = false;              // their pixels can be read (SDL's software renderer)
    long serial = 0;                     // of the version uploaded whole: the same pixels, the same serial

    static void Free(void* handle) {
        const std::unique_ptr<Held> held(static_cast<Held*>(handle));
        for (SDL_Texture* t : held->textures)
            if (t) SDL_DestroyTexture(t);
    }
};

std::unique_ptr<Renderer> Renderer::Create(App& app, Window* window) {
    return std::make_unique<SdlRenderer>(app, window);
}

SdlRenderer::SdlRenderer(App& app, Window* window) : app_(app), window_(window) {
    if (!window_) return;  // headless: nothing until a screenshot asks
    auto* sdl = dynamic_cast<SdlWindow*>(window_);
    if (!sdl) throw std::runtime_error("the renderer needs an SDL window");
    sdlWindow_ = sdl->Native();
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        renderer_ = SDL_CreateRenderer(sdl->Native(), -1, 0);  // as SDL_RENDER_DRIVER asks
    } else {
        const vec2 size = window_->PixelSize();
        const bool software =
            !HasGraphicsDevice() && static_cast<long>(size.x) * static_cast<long>(size.y) <= SoftwareUpTo;
        const int gl = DriverIndex("opengl");
        if (!software && gl >= 0) renderer_ = SDL_CreateRenderer(sdl->Native(), gl, 0);
    }
    if (!renderer_) {
        // Straight into the window's own image: SDL would otherwise show that through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(sdl->Native(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("the window cannot be drawn in: ") + SDL_GetError());
    app_.GetAssets().Sprites().SetPaintAhead(true);
    Log::Debug("drawing with SDL's {} renderer", DriverName());
}

SDL_RendererInfo SdlRenderer::Info() const {
    SDL_RendererInfo info{};
    if (renderer_) SDL_GetRendererInfo(renderer_, &info);
    return info;
}

bool SdlRenderer::Check(int result, const char* what) {
    if (result == 0) return true;
    if (sdlErrors_++ == 0) Log::Error("{} failed: {}", what, SDL_GetError());
    return false;
}

SdlRenderer::~SdlRenderer() {
    DropRenderer();
}

const char* SdlRenderer::DriverName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

void SdlRenderer::SetBandPixels(long pixels) {
    bandPixels_ = pixels;
    ForgetTextures();
}

void SdlRenderer::ForgetTextures() {
    // Textures that outlive what this renderer made of them must not free their handles into it.
    for (auto& [texture, upload] : uploads_) {
        if (auto life = upload.life.lock();
            life && life->alive && life == texture->LifeToken() && texture->handle == upload.held) {
            Held::Free(upload.held);
            texture->handle = nullptr;
            texture->freeHandle = nullptr;
            texture->uploadedVersion = -1;
        }
    }
    uploads_.clear();
    ForgetSteady();
    pieces_.clear();
    before_.clear();
    planned_ = nullptr;
    wholeNext_ = true;
}

void SdlRenderer::DropRenderer() {
    ForgetTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool SdlRenderer::EnsureOffscreen() {
    if (window_) return renderer_ != nullptr;
    const vec2 size = app_.GetScreen().WindowPixels();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    DropRenderer();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("no offscreen image of {}x{}: {}", w, h, SDL_GetError());
        DropRenderer();
        return false;
    }
    app_.GetAssets().Sprites().SetPaintAhead(true);
    return true;
}

void SdlRenderer::Draw() {
    if (!window_ && !surface_) return;
    if (!window_ && !EnsureOffscreen()) return;
    const bool whole = CollectDrawing(app_, list_);
    Submit(list_, whole);
    if (window_) Present();
}

int SdlRenderer::BandsMade(const Texture& texture) const {
    const auto it = uploads_.find(&texture);
    if (it == uploads_.end() || it->second.life.lock() != texture.LifeToken() || texture.handle != it->second.held)
        return 0;
    return static_cast<int>(std::ranges::count_if(it->second.held->textures, [](SDL_Texture* t) { return t; }));
}

int SdlRenderer::MakeBands(Held& held, bool whole) {
    int made = 0;
    for (std::size_t b = 0; b < held.bands.size(); ++b, ++made) {
        if (held.textures[b]) continue;
        const TextureBand& band = held.bands[b];
        const long pixels = static_cast<long>(held.width) * band.rows;
        if (!whole && created_ > 0 && created_ + pixels > CreatePixels) break;
        // The software renderer holds either kind as an image in memory, and a streaming one lets it be read.
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           held.streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           held.width, band.rows);
        if (!t) {
            ++sdlErrors_;
            Log::Error("a texture of {}x{} cannot be made: {}", held.width, band.rows, SDL_GetError());
            break;
        }
        created_ += pixels;
        Check(SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
        Check(SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear), "SDL_SetTextureScaleMode");
        held.textures[b] = t;
    }
    return made;
}

const SdlRenderer::Held* SdlRenderer::Upload(const Texture& texture, bool whole) {
    const int width = texture.Width(), height = texture.Height();
    if (width == 0 || height == 0 || texture.Released()) return nullptr;
    Uploaded& u = uploads_[&texture];
    // A dead texture's record, or one whose owner let the copy go (Texture::Release): the texture freed it.
    if (u.held && (u.life.lock() != texture.LifeToken() || texture.handle != u.held)) u = {};
    if (!u.held || u.width != width || u.height != height) {
        std::vector<TextureBand> bands = CutIntoBands(width, height, bandPixels_, texture.cutRows);
        const long first = static_cast<long>(width) * bands.front().rows;
        if (!whole && created_ > 0 && created_ + first > CreatePixels) {
            if (!u.held) uploads_.erase(&texture);
            return nullptr;  // made in a later frame
        }
        if (u.held) Held::Free(u.held);
        u = {};
        auto held = std::make_unique<Held>();
        held->width = width;
        held->streaming = software_;
        held->textures.assign(bands.size(), nullptr);
        held->bands = std::move(bands);
        u.held = held.release();
        u.life = texture.LifeToken();
        u.width = width;
        u.height = height;
        texture.handle = u.held;
        texture.freeHandle = Held::Free;
        texture.uploadedVersion = -1;
    }
    Held& held = *u.held;
    const int made = MakeBands(held, whole);
    if (made == 0) return nullptr;
    if (u.version == texture.version && made == static_cast<int>(held.bands.size())) return u.held;

    if (texture.PixelsDropped()) {
        // Held by an earlier renderer only: the owner draws them again.
        Log::Debug("a texture of {}x{} is drawn again to be uploaded", width, height);
        if (!texture.RestorePixels()) {
            Log::Error("a texture of {}x{} has no pixels to upload", width, height);
            return nullptr;
        }
    }
    // A large texture that has not shown yet goes up a stripe a frame, into the bands made so far; one that has
    // shown goes up whole, as its old image would otherwise blink out meanwhile.
    const long pixels = static_cast<long>(width) * height;
    const bool striped = !whole && u.version < 0 && pixels > StripePixels;
    if (u.stripeOf != texture.version) {
        u.stripeOf = texture.version;
        u.rows = 0;
    }
    const int reach =
        made == static_cast<int>(held.bands.size()) ? height : held.bands[static_cast<std::size_t>(made)].top;
    // A stripe at a time even when all go up now; each goes into every band made that holds some of its rows.
    const int stripeRows = static_cast<int>(std::max(1L, StripePixels / width));
    while (u.rows < reach) {
        int rows = std::min(stripeRows, reach - u.rows);
        if (striped) {
            rows = static_cast<int>(std::min<long>(rows, stripeBudget_ / width));
            if (rows <= 0) break;
            stripeBudget_ -= static_cast<long>(rows) * width;
        }
        for (std::size_t b = 0; b < held.bands.size() && held.textures[b]; ++b) {
            const TextureBand& band = held.bands[b];
            const int from = std::max(u.rows, band.top), to = std::min(u.rows + rows, band.top + band.rows);
            if (from >= to) continue;
            const SDL_Rect stripe{0, from - band.top, width, to - from};
            Check(SDL_UpdateTexture(held.textures[b], &stripe,
                                    texture.Pixels().data() + static_cast<std::size_t>(from) * width, width * 4),
                  "SDL_UpdateTexture");
        }
        u.rows += rows;
    }
    if (u.rows < height) return nullptr;
    u.version = texture.version;
    u.held->serial = ++serials_;
    texture.uploadedVersion = texture.version;
    if (texture.held) texture.held();
    return u.held;
}

void SdlRenderer::UploadTextures(const DrawList& list, bool whole) {
    if (!renderer_) return;
    software_ = (Info().flags & SDL_RENDERER_SOFTWARE) != 0;
    std::erase_if(uploads_, [](const auto& entry) {
        return entry.second.life.expired() || entry.first->handle != entry.second.held;
    });
    stripeBudget_ = StripePixels;
    created_ = 0;
    const Rect viewport = app_.GetScreen().Viewport();
    // What shows first; then in play, with what this frame's budget leaves, what is near it, so that a page of
    // the map that a scroll brings in is there when it shows.
    std::vector<const Texture*> near;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.texture || batch.indexCount <= 0) continue;
        const TextureUse use = list.UseOf(batch, viewport);
        if (use == TextureUse::Shown) Upload(*batch.texture, whole);
        if (use == TextureUse::Near && !whole) near.push_back(batch.texture);
    }
    for (const Texture* texture : near)
        Upload(*texture, false);
    // A text's texture or two are no work to speak of.
    constexpr long Small = 1L << 16;
    making_ = created_ > Small || stripeBudget_ < StripePixels;
}

void SdlRenderer::Submit(const DrawList& list, bool whole) {
    if (!renderer_) return;
    UploadTextures(list, whole);
    Plan(list, whole);
    FindDamage();
    for (const Box& area : damage_)
        DrawPieces(list, area);
    Check(SDL_RenderSetClipRect(renderer_, nullptr), "SDL_RenderSetClipRect");
    // What SDL still holds of the frame is drawn now, as a present or a read back would.
    Check(SDL_RenderFlush(renderer_), "SDL_RenderFlush");
}

void SdlRenderer::Plan(const DrawList& list, bool whole) {
    ForgetUnsteady();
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
            piece.held = Upload(*batch.texture, whole);
            if (!piece.held) continue;  // not all there yet
        }
        const int* indices = list.Indices().data() + batch.firstIndex;
        // Quads one by one; the other triangles between them (a filled image's) as pieces of their own.
        Piece others = piece;
        others.first = batch.firstIndex;
        const auto addOthers = [&](int upTo) {
            others.count = batch.firstIndex + upTo - others.first;
            if (others.count > 0) AddPiece(list, others);
        };
        for (int i = 0; i < batch.indexCount; i += 6) {
            if (i + 6 > batch.indexCount || !IsQuad(indices + i)) continue;
            addOthers(i);
            others.first = batch.firstIndex + i + 6;
            Piece quad = piece;
            quad.first = batch.firstIndex + i;
            quad.count = 6;
            quad.quad = true;
            const Vertex* v = list.Vertices().data() + indices[i + 5];
            // SDL copies an upright quad drawn at its texels' own size, which a clip cuts exactly; a scaled one it
            // maps otherwise when cut.
            quad.exact = IsUpright(v) && [&] {
                if (!batch.texture) return true;
                const auto tw = static_cast<float>(batch.texture->Width()),
                           th = static_cast<float>(batch.texture->Height());
                return std::abs(std::abs(v[2].x - v[1].x) + std::abs(v[2].y - v[1].y) - std::abs(v[2].u - v[1].u) * tw -
                                std::abs(v[2].v - v[1].v) * th) < 1e-3f &&
                       std::abs(std::abs(v[0].x - v[1].x) + std::abs(v[0].y - v[1].y) - std::abs(v[0].u - v[1].u) * tw -
                                std::abs(v[0].v - v[1].v) * th) < 1e-3f;
            }();
            if (quad.held && software_ && steadyOn_) {
                SDL_Rect from, at;
                if (SDL_Texture* copy = SteadyCopy(list, *batch.texture, *quad.held, indices + i, clip, from, at)) {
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
        }
        addOthers(batch.indexCount);
    }
}

void SdlRenderer::AddPiece(const DrawList& list, Piece piece) {
    std::uint64_t key = 0xcbf29ce484222325ull;
    const auto mix = [&key](std::uint64_t v) { key = (key ^ v) * 0x100000001b3ull ^ key >> 29; };
    mix(piece.held ? static_cast<std::uint64_t>(piece.held->serial) : 0);
    mix(static_cast<std::uint64_t>(piece.way));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(piece.clip.x0)) << 32 |
        static_cast<std::uint32_t>(piece.clip.y0));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(piece.clip.x1)) << 32 |
        static_cast<std::uint32_t>(piece.clip.y1));
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const int* indices = list.Indices().data() + piece.first;
    const auto add = [&](const Vertex& v) {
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
    const Box reach{static_cast<int>(std::floor(x0)) - Margin, static_cast<int>(std::floor(y0)) - Margin,
                    static_cast<int>(std::ceil(x1)) + Margin, static_cast<int>(std::ceil(y1)) + Margin};
    piece.bounds = reach.Intersect(piece.clip);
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
    beforeByKey_.clear();
    for (std::size_t i = 0; i < before_.size(); ++i)
        beforeByKey_.emplace_back(before_[i].key, static_cast<int>(i));
    std::ranges::sort(beforeByKey_);
    matched_.assign(before_.size(), 0);
    int last = -1;
    for (const Piece& piece : pieces_) {
        auto it = std::ranges::lower_bound(beforeByKey_, std::pair{piece.key, last + 1});
        for (; it != beforeByKey_.end() && it->first == piece.key && matched_[static_cast<std::size_t>(it->second)];
             ++it) {
        }
        if (it != beforeByKey_.end() && it->first == piece.key) {
            matched_[static_cast<std::size_t>(it->second)] = 1;
            last = it->second;
            continue;
        }
        AddDamage(piece.bounds);
    }
    for (std::size_t i = 0; i < before_.size(); ++i)
        if (!matched_[i]) AddDamage(before_[i].bounds);
    if (damage_.empty()) return;
    if (!software_) {
        // OpenGL's picture is not kept after it is shown: a frame that changed is drawn whole.
        damage_.assign(1, image);
        return;
    }
    // A piece that SDL draws otherwise when cut is drawn whole wherever it is drawn.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Piece& piece : pieces_) {
            if (piece.exact) continue;
            for (Box& area : damage_)
                if (area.Overlaps(piece.bounds) && !area.Contains(piece.bounds)) {
                    area = area.Union(piece.bounds);
                    grown = true;
                }
        }
        if (grown) MergeDamage();
    }
    for (Box& area : damage_)
        area = area.Intersect(image);
    std::erase_if(damage_, [](const Box& area) { return area.Empty(); });
}

void SdlRenderer::AddDamage(const Box& box) {
    if (box.Empty()) return;
    damage_.push_back(box);
    MergeDamage();
}

void SdlRenderer::MergeDamage() {
    // Rectangles that overlap are drawn once; those close enough that the pixels between cost less than another
    // pass over the frame's pieces, too; and at most MaxRects.
    constexpr long Near = 1L << 14;
    constexpr std::size_t MaxRects = 6;
    for (bool merged = true; merged;) {
        merged = false;
        std::size_t pickA = 0, pickB = 0;
        long least = LONG_MAX;
        for (std::size_t a = 0; a < damage_.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < damage_.size() && !merged; ++b) {
                const long growth = damage_[a].Union(damage_[b]).Area() - damage_[a].Area() - damage_[b].Area();
                if (damage_[a].Overlaps(damage_[b]) || growth <= Near) {
                    pickA = a;
                    pickB = b;
                    merged = true;
                } else if (growth < least) {
                    least = growth;
                    pickA = a;
                    pickB = b;
                }
            }
        if (!merged && damage_.size() <= MaxRects) break;
        damage_[pickA] = damage_[pickA].Union(damage_[pickB]);
        damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(pickB));
        merged = true;
    }
}

long SdlRenderer::DamagePixels() const {
    long pixels = 0;
    for (const Box& area : damage_)
        pixels += area.Area();
    return pixels;
}

SdlRenderer::Box SdlRenderer::Box::Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

SdlRenderer::Box SdlRenderer::Box::Union(const Box& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void SdlRenderer::DrawPieces(const DrawList& list, const Box& area) {
    const auto sdl = [](const Box& box) { return SDL_Rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}; };
    SDL_Rect rect = sdl(area);
    Check(SDL_RenderSetClipRect(renderer_, &rect), "SDL_RenderSetClipRect");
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
        if (piece.batch != clipOf) {
            flush();
            clipOf = piece.batch;
            clip = sdl(piece.clip.Intersect(area));
            Check(SDL_RenderSetClipRect(renderer_, &clip), "SDL_RenderSetClipRect");
        }
        if (piece.way == Way::AsIs) {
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

void SdlRenderer::Present() {
    if (damage_.empty()) return;  // the picture shown is this frame's already
    if (software_) {
        // The window's own image holds the frame: only what changed goes to the screen.
        shown_.clear();
        for (const Box& area : damage_)
            shown_.push_back({area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0});
        Check(SDL_UpdateWindowSurfaceRects(sdlWindow_, shown_.data(), static_cast<int>(shown_.size())),
              "SDL_UpdateWindowSurfaceRects");
        return;
    }
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawFrom(const Held& held, const Texture& texture, const std::vector<Vertex>& vertices,
                           std::span<const int> indices) {
    if (held.bands.size() == 1) {
        DrawTriangles(held.textures[0], held.width, held.bands[0].rows,
                      reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                      indices.data(), static_cast<int>(indices.size()));
        return;
    }
    banded_.Cut(vertices, indices, held.bands, texture.Height(), software_);
    for (const BandedGeometry::Piece& piece : banded_.Pieces()) {
        const auto b = static_cast<std::size_t>(piece.band);
        DrawTriangles(held.textures[b], held.width, held.bands[b].rows,
                      reinterpret_cast<const SDL_Vertex*>(banded_.Vertices().data()),
                      static_cast<int>(banded_.Vertices().size()), banded_.Indices().data() + piece.firstIndex,
                      piece.indexCount);
    }
}

std::size_t SdlRenderer::SteadyKeyHash::operator()(const SteadyKey& key) const {
    std::size_t h = std::hash<const void*>{}(key.texture);
    auto mix = [&h](std::uint32_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(static_cast<std::uint32_t>(key.version));
    mix(key.colour);
    for (int i = 0; i < 8; ++i) {
        mix(std::bit_cast<std::uint32_t>(key.corners[i]));
        mix(std::bit_cast<std::uint32_t>(key.uvs[i]));
    }
    return h;
}

int SdlRenderer::SteadyHeld() const {
    return static_cast<int>(std::ranges::count_if(steady_, [](const auto& entry) { return entry.second.copy; }));
}

void SdlRenderer::SetShortcuts(bool on) {
    steadyOn_ = on;
}

void SdlRenderer::ForgetSteady() {
    for (auto& [key, steady] : steady_)
        if (steady.copy) SDL_DestroyTexture(steady.copy);
    steady_.clear();
    steadyPixels_ = 0;
}

void SdlRenderer::ForgetUnsteady() {
    ++frame_;
    steadyMade_ = 0;
    steadyDrawn_ = 0;
    turnsDrawn_ = 0;
    asIs_ = {};
    for (auto it = steady_.begin(); it != steady_.end();) {
        Steady& steady = it->second;
        // A quad seen once is kept for the next frame only; a copy a little longer, for what comes back.
        const bool gone = steady.lastFrame < frame_ - (steady.copy ? SteadyKeptFrames : 1) || steady.life.expired();
        if (!gone) {
            ++it;
            continue;
        }
        if (steady.copy) {
            SDL_DestroyTexture(steady.copy);
            steadyPixels_ -= static_cast<long>(steady.copyWidth) * steady.copyHeight;
        }
        it = steady_.erase(it);
    }
}

SDL_Texture* SdlRenderer::SteadyCopy(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                                     const SDL_Rect& clip, SDL_Rect& from, SDL_Rect& at) {
    if (!IsQuad(six)) return nullptr;
    const Vertex* v = list.Vertices().data() + six[5];
    const QuadShape shape = ShapeOf(v, &texture);
    ++asIs_[static_cast<std::size_t>(shape)];      // until it is found steady below
    if (shape == QuadShape::Copy) return nullptr;  // copied 1:1 already
    if (!OneColour(v)) return nullptr;
    SteadyKey key;
    key.texture = &texture;
    key.version = texture.version;
    key.upright = IsUpright(v);
    key.colour = static_cast<std::uint32_t>(v[0].r) << 24 | static_cast<std::uint32_t>(v[0].g) << 16 |
                 static_cast<std::uint32_t>(v[0].b) << 8 | v[0].a;
    const auto [x0, y0, x1, y1] = Bounds(v);
    // SDL draws an upright quad as a rectangle of whole pixels, its corner cut towards zero, whatever its
    // fraction; a turned one at sixteenths of a pixel, which the copy must keep.
    int x, y;
    if (key.upright) {
        if (v[1].x != x0 || v[1].y != y0) return nullptr;  // mirrored or turned a quarter: left as it is
        x = static_cast<int>(v[1].x);
        y = static_cast<int>(v[1].y);
    } else {
        x = static_cast<int>(std::floor(x0));
        y = static_cast<int>(std::floor(y0));
    }
    const int w = static_cast<int>(std::ceil(x1 - static_cast<float>(x))) + 1;
    const int h = static_cast<int>(std::ceil(y1 - static_cast<float>(y))) + 1;
    // Cut by a clip, SDL draws the quad differently (a rectangle's texels are cut to the part that shows), so a
    // quad is copied only where it shows whole; an upright one may pass the image's own edges.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool inside = x >= clip.x && y >= clip.y && x + w <= clip.x + clip.w && y + h <= clip.y + clip.h;
    const bool wholeImage = clip.x == 0 && clip.y == 0 && clip.w == outW && clip.h == outH;
    if (!inside && !(key.upright && wholeImage)) return nullptr;
    for (int i = 0; i < 4; ++i) {
        key.corners[2 * i] = v[i].x - (key.upright ? v[1].x : static_cast<float>(x));
        key.corners[2 * i + 1] = v[i].y - (key.upright ? v[1].y : static_cast<float>(y));
        key.uvs[2 * i] = v[i].u;
        key.uvs[2 * i + 1] = v[i].v;
    }

    auto [it, fresh] = steady_.try_emplace(key);
    Steady& steady = it->second;
    if (!fresh && steady.life.lock() != texture.LifeToken()) {
        // Another texture at a dead one's address.
        if (steady.copy) {
            SDL_DestroyTexture(steady.copy);
            steadyPixels_ -= static_cast<long>(steady.copyWidth) * steady.copyHeight;
        }
        steady = {};
        fresh = true;
    }
    steady.life = texture.LifeToken();
    steady.lastFrame = frame_;
    if (steady.copy) {
        --asIs_[static_cast<std::size_t>(shape)];
        from = {steady.left, steady.top, steady.width, steady.height};
        at = {x + from.x, y + from.y, from.w, from.h};
        return steady.copy;
    }
    // Made the second time the quad shows: in the frame after it showed first, or again in the same frame.
    const long pixels = static_cast<long>(w) * h;
    if (fresh || (steadyMade_ > 0 && steadyMade_ + pixels > CreatePixels) ||
        steadyPixels_ + pixels > std::max(SteadyPixels, 2L * outW * outH))
        return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        Check(-1, "SDL_CreateTexture");
        return nullptr;
    }
    steadyMade_ += pixels;
    bool drawn = Check(SDL_SetRenderTarget(renderer_, copy), "SDL_SetRenderTarget");
    if (drawn) {
        // The quad's own pixels, unblended, on a clear copy: blended onto the frame later, they give what the
        // quad drawn there would.
        Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE), "SDL_SetRenderDrawBlendMode");
        Check(SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0), "SDL_SetRenderDrawColor");
        Check(SDL_RenderClear(renderer_), "SDL_RenderClear");
        for (SDL_Texture* band : held.textures)
            Check(SDL_SetTextureBlendMode(band, SDL_BLENDMODE_NONE), "SDL_SetTextureBlendMode");
        shifted_.assign(v, v + 4);
        for (Vertex& corner : shifted_) {
            corner.x -= static_cast<float>(x);
            corner.y -= static_cast<float>(y);
        }
        static constexpr int Six[6] = {1, 2, 3, 1, 3, 0};
        DrawFrom(held, texture, shifted_, Six);
        for (SDL_Texture* band : held.textures)
            Check(SDL_SetTextureBlendMode(band, SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
        readBack_.resize(static_cast<std::size_t>(pixels));
        drawn = Check(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4),
                      "SDL_RenderReadPixels");
        Check(SDL_SetRenderTarget(renderer_, nullptr), "SDL_SetRenderTarget");
        Check(SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND), "SDL_SetRenderDrawBlendMode");
        Check(SDL_RenderSetClipRect(renderer_, &clip), "SDL_RenderSetClipRect");
    }
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Only the pixels that show are copied, and without blending when all of them are opaque.
    int left = w, top = h, right = -1, bottom = -1;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (readBack_[static_cast<std::size_t>(py) * w + px] >> 24) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
    if (right >= 0) {
        steady.left = left;
        steady.top = top;
        steady.width = right - left + 1;
        steady.height = bottom - top + 1;
    }
    bool opaque = right >= 0;
    for (int py = top; opaque && py <= bottom; ++py)
        for (int px = left; opaque && px <= right; ++px)
            opaque = readBack_[static_cast<std::size_t>(py) * w + px] >> 24 == 0xff;
    Check(SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND), "SDL_SetTextureBlendMode");
    steady.copy = copy;
    steady.copyWidth = w;
    steady.copyHeight = h;
    steadyPixels_ += pixels;
    --asIs_[static_cast<std::size_t>(shape)];
    from = {steady.left, steady.top, steady.width, steady.height};
    at = {x + from.x, y + from.y, from.w, from.h};
    return copy;
}

SDL_Surface* SdlRenderer::SoftwareImage() const {
    if (!software_) return nullptr;
    SDL_Surface* image = window_ ? SDL_GetWindowSurface(sdlWindow_) : surface_;
    if (!image || image->format->BytesPerPixel != 4 || image->format->Rmask != 0xff0000u ||
        image->format->Gmask != 0xff00u || image->format->Bmask != 0xffu || SDL_MUSTLOCK(image))
        return nullptr;
    return image;
}

bool SdlRenderer::DrawsTurned(const DrawList& list, const Held& held, const int* six) const {
    if (!steadyOn_ || !held.streaming || !IsQuad(six)) return false;
    const Vertex* v = list.Vertices().data() + six[5];
    if (IsUpright(v)) return false;
    if (!OneColour(v)) return false;
    // A rectangle turned (and sheared) by one transform: its opposite corners sum alike, and so do their
    // texture coordinates.
    const auto apart = [](float a, float b, float c, float d, float tolerance) {
        return std::abs(a + c - b - d) > tolerance;
    };
    if (apart(v[0].x, v[1].x, v[2].x, v[3].x, 0.25f) || apart(v[0].y, v[1].y, v[2].y, v[3].y, 0.25f) ||
        apart(v[0].u, v[1].u, v[2].u, v[3].u, 1e-5f) || apart(v[0].v, v[1].v, v[2].v, v[3].v, 1e-5f))
        return false;
    return SoftwareImage() != nullptr;
}

void SdlRenderer::DrawTurned(const DrawList& list, const Texture& texture, const Held& held, const int* six,
                             const SDL_Rect& clip) {
    SDL_Surface* image = SoftwareImage();
    if (!image || !Check(SDL_RenderFlush(renderer_), "SDL_RenderFlush")) return;  // SDL's drawing first
    const Vertex* v = list.Vertices().data() + six[5];
    // Points of the quad are v1 + s e1 + t e2 for s and t in [0, 1), e1 along the top, e2 down the left side.
    const double e1x = v[2].x - v[1].x, e1y = v[2].y - v[1].y, e2x = v[0].x - v[1].x, e2y = v[0].y - v[1].y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6) return;
    const double texW = texture.Width(), texH = texture.Height();
    const double u0 = v[1].u * texW, v0 = v[1].v * texH;
    const double duds = (v[2].u - v[1].u) * texW, dvds = (v[2].v - v[1].v) * texH;
    const double dudt = (v[0].u - v[1].u) * texW, dvdt = (v[0].v - v[1].v) * texH;
    // s and t at a pixel's centre, and their steps along a row.
    const double dsdx = e2y / det, dtdx = -e1y / det;
    const auto st = [&](double px, double py, double& s, double& t) {
        const double dx = px - v[1].x, dy = py - v[1].y;
        s = (dx * e2y - dy * e2x) / det;
        t = (e1x * dy - e1y * dx) / det;
    };
    const auto [x0, y0, x1, y1] = Bounds(v);
    const int left = std::max({static_cast<int>(std::floor(x0)), clip.x, 0});
    const int right = std::min({static_cast<int>(std::ceil(x1)), clip.x + clip.w, image->w});
    const int top = std::max({static_cast<int>(std::floor(y0)), clip.y, 0});
    const int bottom = std::min({static_cast<int>(std::ceil(y1)), clip.y + clip.h, image->h});
    if (left >= right || top >= bottom) return;

    // The bands' pixels, read where SDL holds them.
    struct BandPixels {
        const std::uint32_t* pixels;
        int pitch, top, from, to;  // texture rows [from, to) are read from it
    };
    BandPixels bands[16];
    const std::size_t bandCount = held.bands.size();
    if (bandCount > std::size(bands)) return;
    for (std::size_t b = 0; b < bandCount; ++b) {
        void* pixels = nullptr;
        int pitch = 0;
        if (!Check(SDL_LockTexture(held.textures[b], nullptr, &pixels, &pitch), "SDL_LockTexture")) return;
        const TextureBand& band = held.bands[b];
        bands[b] = {static_cast<const std::uint32_t*>(pixels), pitch / 4, band.top, b == 0 ? 0 : band.drawnTop,
                    b + 1 == bandCount ? texture.Height() : band.drawnBottom};
    }
    const Uint32 tint = static_cast<Uint32>(v[0].r) << 16 | static_cast<Uint32>(v[0].g) << 8 | v[0].b;
    const bool tinted = tint != 0xffffffu, faded = v[0].a != 255;
    const int maxU = texture.Width() - 1, maxV = texture.Height() - 1;
    const auto channel = [](Uint32 p, int shift) { return static_cast<int>(p >> shift & 0xff); };
    auto* out = static_cast<std::uint8_t*>(image->pixels);
    for (int y = top; y < bottom; ++y) {
        double s, t;
        st(0.5, y + 0.5, s, t);
        // The pixels of the row whose centres lie in the quad: 0 <= s < 1 and 0 <= t < 1.
        double from = left, to = right;
        const auto within = [&](double at, double step) {
            if (step == 0) {
                if (at < 0 || at >= 1) to = from;
                return;
            }
            double a = (0 - at) / step, b = (1 - at) / step;
            if (a > b) std::swap(a, b);
            from = std::max(from, std::ceil(a));
            to = std::min(to, std::ceil(b));
        };
        within(s, dsdx);
        within(t, dtdx);
        if (from >= to) continue;
        auto* row = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(y) * image->pitch);
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        st(first + 0.5, y + 0.5, s, t);
        double u = u0 + s * duds + t * dudt, w = v0 + s * dvds + t * dvdt;
        const double du = dsdx * duds + dtdx * dudt, dw = dsdx * dvds + dtdx * dvdt;
        const BandPixels* band = &bands[0];
        for (int x = first; x < last; ++x, u += du, w += dw) {
            const int tu = std::clamp(static_cast<int>(u), 0, maxU), tv = std::clamp(static_cast<int>(w), 0, maxV);
            if (tv < band->from || tv >= band->to)
                for (std::size_t b = 0; b < bandCount; ++b)
                    if (tv >= bands[b].from && tv < bands[b].to) band = &bands[b];
            Uint32 p = band->pixels[static_cast<std::ptrdiff_t>(tv - band->top) * band->pitch + tu];
            int a = channel(p, 24);
            if (tinted)
                p = static_cast<Uint32>(channel(p, 16) * channel(tint, 16) / 255) << 16 |
                    static_cast<Uint32>(channel(p, 8) * channel(tint, 8) / 255) << 8 |
                    static_cast<Uint32>(channel(p, 0) * channel(tint, 0) / 255);
            if (faded) a = a * v[0].a / 255;
            if (a == 0) continue;
            Uint32& d = row[x];
            if (a == 255) {
                d = 0xff000000u | (p & 0xffffffu);
                continue;
            }
            // Straight alpha over what is there, with SDL's own rounding.
            const auto mix = [&](int shift) {
                const int dc = channel(d, shift);
                return static_cast<Uint32>(dc + ((channel(p, shift) - dc) * a >> 8)) << shift;
            };
            const int da = channel(d, 24);
            d = static_cast<Uint32>(a + (da * (255 - a) >> 8)) << 24 | mix(16) | mix(8) | mix(0);
        }
    }
    for (std::size_t b = 0; b < bandCount; ++b)
        SDL_UnlockTexture(held.textures[b]);
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, int width, int rows, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    // With the software rasteriser, only triangles from a large turned triangle are drawn from a cut copy.
    const double texels = std::max(width, rows);
    bool large = false;
    for (int i = 0; software_ && i + 2 < indexCount && !large; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const double area2 = std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                      static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
        large = area2 * texels >= SafeWeight && !AxisAligned(a, b, c);
    }
    if (!large) {
        Check(SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount), "SDL_RenderGeometry");
        return;
    }
    cut_.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        if (AxisAligned(a, b, c))
            cut_.insert(cut_.end(), {a, b, c});
        else
            AddCut(a, b, c, texels, cut_);
    }
    Check(SDL_RenderGeometry(renderer_, texture, cut_.data(), static_cast<int>(cut_.size()), nullptr, 0),
          "SDL_RenderGeometry");
}

bool SdlRenderer::Capture(std::vector<std::uint32_t>& pixels, int& w, int& h) {
    if (!window_ && !EnsureOffscreen()) return false;
    if (!renderer_) return false;
    // OpenGL's picture is not kept after it is shown: one to read back is drawn whole.
    if ((Info().flags & SDL_RENDERER_SOFTWARE) == 0) wholeNext_ = true;
    CollectDrawing(app_, list_, true);
    Submit(list_);
    const bool read = ReadBack(pixels, w, h);
    if (window_) Present();
    return read;
}

bool SdlRenderer::RedrawWhole(std::vector<std::uint32_t>& pixels, int& w, int& h) {
    if (!renderer_ || !planned_) return false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    DrawPieces(*planned_, {0, 0, outW, outH});
    Check(SDL_RenderSetClipRect(renderer_, nullptr), "SDL_RenderSetClipRect");
    Check(SDL_RenderFlush(renderer_), "SDL_RenderFlush");
    return ReadBack(pixels, w, h);
}

bool SdlRenderer::ReadBack(std::vector<std::uint32_t>& pixels, int& w, int& h) {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return false;
    pixels.assign(static_cast<std::size_t>(w) * h, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        Log::Error("the frame could not be read back: {}", SDL_GetError());
        return false;
    }
    for (std::uint32_t& p : pixels)
        p |= 0xff000000u;
    return true;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& png) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!Capture(pixels, w, h)) return false;
    // Opaque pixels read the same premultiplied, as cairo wants them.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, h, w * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("{}: the screenshot could not be written: {}", png.string(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace engine
