/*
 * Derives a grey and a white copy of each sprite sheet page from its colour pixels and decides
 * when pixels and textures are let go. A frame's use of a texture reaches Use, which takes
 * finished work and starts a variant on another thread; a later use, Await or a getter puts the
 * result into the variant's texture. Each variant records the colour version it was made from, and
 * a mismatch with the colour texture's version means it must be made again. Settle counts how long
 * pages stay away and releases them, while DropHeld gives up only pixels the renderer already
 * holds. Variant jobs may read the colour pixels in place, so whatever frees those pixels must
 * first wait for the jobs or back off.
 */
#include "engine/render/SvgSheet.h"

#include "engine/core/Log.h"
#include "engine/render/Pixel.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

// A page's grey and white variants, and when a page's pixels and textures are let go.

namespace engine {

namespace {

std::vector<std::uint32_t> Grey(std::vector<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
        // The weights add up to 256, so the shift by 8 keeps white at 255. Red 200, green 100,
        // blue 50 gives 15400 + 15000 + 1450 = 31850, which becomes 124.
        const std::uint32_t l = (pixel::Red(p) * 77 + pixel::Green(p) * 150 + pixel::Blue(p) * 29) >> 8;
        p = pixel::Pack(l, l, l, pixel::Alpha(p));
    }
    return pixels;
}

std::vector<std::uint32_t> White(std::vector<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels)
        p = pixel::WithAlpha(0xffffffu, pixel::Alpha(p));
    return pixels;
}

/// Whether the renderer holds the whole of a texture's pixels.
bool Held(const Texture* texture) {
    return texture && !texture->PixelsDropped() && texture->uploadedVersion == texture->version &&
           texture->Width() > 0 && texture->Height() > 0;
}

}  // namespace

// When the pixels were dropped the page is painted again at the scale it was last drawn at, so the
// result matches the texture's size. A failed painting gives an empty vector.
std::vector<std::uint32_t> SvgSheet::ColourPixels(int page) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    if (!p.color->PixelsDropped()) return p.color->Pixels();
    Painting painting = Paint(page, p.drawnAt);
    return painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{};
}

void SvgSheet::TakeVariant(int page, Variant& v, bool wait) {
    if (!v.job.valid() || (!wait && v.job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
    std::vector<std::uint32_t> pixels = v.job.get();
    const Texture& color = *pages_[static_cast<std::size_t>(page)].color;
    // The get above has already emptied the future, so a stale result is simply lost and
    // StartVariant is free to start another job.
    if (v.jobOf != color.version) return;  // made from colours replaced since
    v.texture->SetPixels(color.Width(), color.Height(), std::move(pixels));
    v.texture->cutRows = color.cutRows;
    v.of = v.jobOf;
}

const Texture& SvgSheet::MakeVariant(int page, Variant& v, MakeFn make, bool wait) {
    if (!v.texture) {
        v.texture = Texture::FromPixels(0, 0, {});
        v.texture->redraw = [this, page, make] { return make(ColourPixels(page)); };
        // This holds v by reference and the other callbacks hold this, so neither the sheet nor
        // the page's variant may move in memory while the texture can still call them.
        v.texture->held = [this, page, &v] { DropHeld(pages_[static_cast<std::size_t>(page)], *v.texture); };
        v.texture->used = [this, t = v.texture.get()](TextureUse use) { Use(*t, use); };
        // A greyed or shining sprite shown steadily at another size is drawn afresh as the colours are.
        v.texture->drawAt = [this, page, make](Rect uv, int width, int height) {
            return DrawAt(page, uv, width, height, make);
        };
        v.texture->drawOnto = [this, page, make](Rect uv, vec2 origin, vec2 across, vec2 down, int width, int height) {
            return DrawOnto(page, uv, origin, across, down, width, height, make);
        };
    }
    TakeVariant(page, v, wait);
    if (!wait) return *v.texture;  // started by a frame's use (Use), shown once done
    if (!EnsurePage(page)) return *v.texture;
    const Texture& color = *pages_[static_cast<std::size_t>(page)].color;
    // Reached only when waiting: a job just taken may already have brought the variant up to date,
    // and otherwise it is made here on the calling thread.
    if (v.of != color.version) {
        v.texture->SetPixels(color.Width(), color.Height(), make(ColourPixels(page)));
        v.texture->cutRows = color.cutRows;
        v.of = color.version;
    }
    return *v.texture;
}

void SvgSheet::StartVariant(int page, Variant& v, MakeFn make) {
    TakeVariant(page, v, false);
    const Texture& color = *pages_[static_cast<std::size_t>(page)].color;
    // One job at a time for each variant: a running one is left to finish even if the colours have
    // changed, and TakeVariant then discards it.
    if (v.job.valid() || v.of == color.version) return;
    // Made on another thread, which touches nothing that this one changes meanwhile: the colour pixels stay as
    // they are until the job is taken (Apply, Release and DropHeldPixels wait for it), and dropped ones are
    // drawn again there.
    v.jobOf = color.version;
    if (color.PixelsDropped()) {
        v.job =
            std::async(std::launch::async, [this, make, page, scale = pages_[static_cast<std::size_t>(page)].drawnAt] {
                Painting painting = Paint(page, scale);
                return make(painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{});
            });
    } else {
        v.job = std::async(std::launch::async, [make, source = &color.Pixels()] { return make(*source); });
    }
}

void SvgSheet::Use(const Texture& texture, TextureUse use) {
    const int p = PageOf(&texture);
    if (p < 0) return;
    Page& page = pages_[static_cast<std::size_t>(p)];
    page.used = true;
    // The highest use since the last Settle wins, so the order of the TextureUse values matters
    // here.
    page.use = std::max(page.use, use);
    if (use == TextureUse::Away) return;
    TakePage(p, false);
    // A variant needs drawn colours, so an undrawn page only gets its painting started; the
    // variant follows at a later use.
    if (!PageDrawn(p)) return StartPage(p);
    if (&texture == page.grey.texture.get()) StartVariant(p, page.grey, Grey);
    if (&texture == page.white.texture.get()) StartVariant(p, page.white, White);
}

bool SvgSheet::Await(const Texture& texture, std::chrono::steady_clock::time_point until) {
    const int p = PageOf(&texture);
    if (p < 0) return false;
    Page& page = pages_[static_cast<std::size_t>(p)];
    // A page that has already missed one deadline is only polled from then on, so it cannot hold
    // up frame after frame. The flag clears once a call finds the texture ready.
    if (page.waited) until = std::chrono::steady_clock::now();
    if (page.painting.valid() && page.painting.wait_until(until) == std::future_status::ready) TakePage(p, false);
    bool ready = PageDrawn(p);
    // The painting and the variant share one deadline. For the colour texture neither entry
    // matches, and the answer is just whether the page is drawn.
    for (auto [v, make] : {std::pair{&page.grey, &Grey}, std::pair{&page.white, &White}}) {
        if (!ready || &texture != v->texture.get()) continue;
        StartVariant(p, *v, make);  // made from the colours just taken
        if (v->job.valid() && v->job.wait_until(until) == std::future_status::ready) TakeVariant(p, *v, false);
        ready = v->of == page.color->version;
    }
    page.waited = !ready;
    return ready;
}

void SvgSheet::Settle() {
    for (int p = 0; p < PageCount(); ++p)
        TakePage(p, false);
    const bool large = PageCount() > 1 && static_cast<long>(rasterWidth_) * rasterHeight_ >= LetGoFrom;
    bool released = false;
    for (Page& page : pages_) {
        // A page nobody reported on keeps its count: Away, no report, Away gives 2, while any
        // other use sets it back to 0.
        if (page.used) page.away = page.use == TextureUse::Away ? page.away + 1 : 0;
        page.used = false;
        page.use = TextureUse::Away;
        // One a frame: giving the renderer's copies back takes a moment.
        if (!large || released || page.away < LetGoAfter || page.painting.valid()) continue;
        if (page.color->Width() == 0 || page.color->Released()) continue;
        Release(page);
        released = true;
    }
}

void SvgSheet::Release(Page& page) {
    // The jobs may be reading the colour pixels released below, so this has to come first.
    FinishVariants(page);
    for (Variant* v : {&page.grey, &page.white}) {
        // Marks the variant as stale, so it is made again when next wanted.
        v->of = -1;
        if (v->texture && v->texture->Width() > 0) Free(v->texture->Release(false));
    }
    Free(page.color->Release(true, std::move(page.alphaAhead)));
    page.away = 0;
    Log::Debug("sprite sheet {}: page {} let go", name_, &page - pages_.data() + 1);
}

void SvgSheet::Free(std::vector<std::uint32_t> pixels) {
    // The future of std::async blocks in its destructor until the thread is done, so only finished
    // ones are erased and the rest stay in the list.
    std::erase_if(freeing_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (pixels.empty()) return;
    // Unmapping tens of megabytes takes milliseconds: another thread does it.
    freeing_.push_back(std::async(std::launch::async,
                                  [gone = std::move(pixels)]() mutable { std::vector<std::uint32_t>().swap(gone); }));
}

void SvgSheet::DropHeldPixels() {
    for (Page& page : pages_)
        for (Texture* texture : {page.color.get(), page.grey.texture.get(), page.white.texture.get()})
            if (texture) DropHeld(page, *texture);
}

void SvgSheet::DropHeld(Page& page, Texture& texture) {
    if (static_cast<long>(rasterWidth_) * rasterHeight_ < DropPixelsFrom) return;
    // A job counts until its result is taken, even when its thread has finished, so the pixels
    // stay until TakeVariant has run.
    if (page.grey.job.valid() || page.white.job.valid()) return;  // they read the colour pixels
    if (!Held(&texture)) return;
    // Hit tests read the colours' alpha, which a grey or white variant shares: a variant keeps none (making it
    // had cost the frame milliseconds for a page).
    if (&texture == page.color.get()) {
        Free(texture.DropPixels(true, std::move(page.alphaAhead)));
    } else {
        Free(texture.DropPixels(false));
    }
}

// Waits without taking: the futures stay valid, and the results are left for TakeVariant.
void SvgSheet::FinishVariants(Page& page) {
    for (Variant* v : {&page.grey, &page.white})
        if (v->job.valid()) v->job.wait();
}

void SvgSheet::FinishVariants() {
    for (Page& page : pages_)
        FinishVariants(page);
}

// Without waiting, the texture may still be empty or show older colours; GreyDone tells whether it
// is current.
const Texture& SvgSheet::GreyTexture(bool wait, int page) {
    return MakeVariant(page, pages_[static_cast<std::size_t>(page)].grey, Grey, wait);
}

const Texture& SvgSheet::WhiteTexture(bool wait, int page) {
    return MakeVariant(page, pages_[static_cast<std::size_t>(page)].white, White, wait);
}

bool SvgSheet::IsGrey(const Texture* t) const {
    // The null check matters: a page whose grey was never asked for holds a null texture, which
    // would equal a null argument.
    return t && std::any_of(pages_.begin(), pages_.end(), [t](const Page& p) { return p.grey.texture.get() == t; });
}

bool SvgSheet::IsWhite(const Texture* t) const {
    return t && std::any_of(pages_.begin(), pages_.end(), [t](const Page& p) { return p.white.texture.get() == t; });
}

bool SvgSheet::GreyDone(int page) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    // A finished job whose pixels have not been taken yet still counts as not done.
    return p.grey.of == p.color->version;
}

bool SvgSheet::WhiteDone(int page) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    return p.white.of == p.color->version;
}

int SvgSheet::PageOf(const Texture* t) const {
    if (!t) return -1;
    for (std::size_t p = 0; p < pages_.size(); ++p)
        if (pages_[p].color.get() == t || pages_[p].grey.texture.get() == t || pages_[p].white.texture.get() == t)
            return static_cast<int>(p);
    return -1;
}

}  // namespace engine
