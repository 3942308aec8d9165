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
namespace engine {

using namespace sdlparts;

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

}  // namespace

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
    cells_.clear();
    cellPixels_ = 0;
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
