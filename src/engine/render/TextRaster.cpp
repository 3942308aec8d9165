#include "engine/render/TextRaster.h"

#include "engine/core/Log.h"
#include "engine/render/Pixel.h"
#include "engine/render/TextBreaks.h"
#include "engine/render/Texture.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {

/// Lines may overrun the width by this much (Pango units) before they break: it absorbs the rounding of a
/// width that was measured at another scale.
constexpr int WidthSlack = PANGO_SCALE / 8;
/// How far a flattened outline may stray from its curve, device pixels.
constexpr double OutlineTolerance = 0.25;
/// Measured sizes are kept for this many texts before the table starts afresh.
constexpr std::size_t MaxMeasures = 4096;
/// Threads that rasterise texts ahead of the frames that show them; each opens the fonts for itself.
constexpr int AheadThreads = 2;

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

/// Valid UTF-8 without NUL bytes: what the layout engine takes.
std::string Sanitized(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) &&
        text.find('\0') == std::string_view::npos)
        return std::string(text);
    std::string noNul;
    noNul.reserve(text.size());
    for (char c : text)
        if (c != '\0') noNul += c;
    gchar* valid = g_utf8_make_valid(noNul.data(), static_cast<gssize>(noNul.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

struct Extents {
    float x = 0, y = 0, w = 0, h = 0;  // device pixels
};

Extents FromPango(const PangoRectangle& r) {
    const float k = 1.0f / PANGO_SCALE;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

std::string CacheKey(std::string_view text, const TextFormat& f, vec2 box, float scale) {
    // The box matters only to what reads it, so a resized label that neither wraps nor fits stays one entry.
    const float width = f.wrap || f.bestFit ? box.x : 0;
    const float height = f.bestFit ? box.y : 0;
    return fmt::format(
        "{}\x1f{}\x1f{}\x1f{}\x1f{:08x}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{:08x}\x1f{}\x1f{}\x1f{:08x}\x1f{:08x}"
        "\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}",
        text, f.fontFamilies, f.fontWeight, f.size, f.color.WithAlpha(1).ToRGBA8(), f.alignX, f.wrap, f.lineSpacing,
        f.outline, f.outlineColor.ToRGBA8(), f.outlineWidth, f.gradient, f.gradientTop.ToRGBA8(),
        f.gradientBottom.ToRGBA8(), f.gradientCenter, f.rich, f.bestFit, f.minSize, f.maxSize, width, height, scale);
}

using Notes = TextJob::Notes;

void LogNotes(const Notes& notes) {
    for (const std::string& e : notes.errors)
        Log::Error("{}", e);
    for (const std::string& w : notes.warnings)
        Log::Warning("{}", w);
}

/// What a text's raster was made from, to lay it out again the same: a text shown scaled at rest is drawn afresh
/// from it at the size it shows, its lines broken where they were.
struct TextSource {
    std::string text;
    TextFormat format;
    float fontSize = 0;     ///< device pixels
    float width = 0;        ///< the width its lines were broken to, device pixels; 0 when they were not
    float scale = 1;        ///< device pixels per canvas pixel
    int left = 0, top = 0;  ///< the raster's corner in the layout, device pixels
    int rasterWidth = 0, rasterHeight = 0;
};

/// Cairo's premultiplied pixels as straight ones; the surface goes. Empty if it could not be made.
std::vector<std::uint32_t> StraightPixels(cairo_surface_t* surface) {
    std::vector<std::uint32_t> pixels;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = pixel::Straight(row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

/// Lays texts out and rasterises them with fonts of its own: one for the game's thread and one for each thread
/// that rasterises ahead, since the layout engine's font maps are not to be shared between threads.
struct Typesetter {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;

    Typesetter() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Unhinted metrics and unrounded positions make widths scale exactly with the size, so a width measured
        // at one scale holds at another.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        // A point is then a pixel, which is how sizes are given.
        pango_cairo_context_set_resolution(context, 72);
    }
    ~Typesetter() {
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    /// A layout of the text at `size` device pixels, broken to `width` device pixels (none when <= 0).
    LayoutPtr Build(const std::string& text, const TextFormat& f, float size, float width, float scale, Notes& notes) {
        LayoutPtr layout(pango_layout_new(context));
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, f.fontFamilies.c_str());
        pango_font_description_set_weight(desc, static_cast<PangoWeight>(std::clamp(f.fontWeight, 100, 1000)));
        pango_font_description_set_size(desc, std::max(1, static_cast<int>(std::lround(size * PANGO_SCALE))));
        pango_layout_set_font_description(layout.get(), desc);
        pango_font_description_free(desc);
        if (width > 0) {
            pango_layout_set_width(layout.get(), static_cast<int>(std::lround(width * PANGO_SCALE)) + WidthSlack);
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        }
        const PangoAlignment align = f.alignX < 0.25f   ? PANGO_ALIGN_LEFT
                                     : f.alignX > 0.75f ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_CENTER;
        pango_layout_set_alignment(layout.get(), align);
        if (f.lineSpacing != 1) pango_layout_set_line_spacing(layout.get(), std::max(0.01f, f.lineSpacing));
        SetText(layout.get(), text, f.rich, scale, notes);
        if (width > 0) KeepLinesTogether(layout.get());
        return layout;
    }

    static void SetText(PangoLayout* layout, const std::string& text, bool rich, float scale, Notes& notes) {
        if (!rich) {
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
            return;
        }
        const std::string markup = TextRaster::RichMarkup(text, scale);
        GError* error = nullptr;
        PangoAttrList* attrs = nullptr;
        char* plain = nullptr;
        if (!pango_parse_markup(markup.data(), static_cast<int>(markup.size()), 0, &attrs, &plain, nullptr, &error)) {
            // The converter escapes everything it does not make, so this is a fault of ours: show the text as is.
            notes.errors.push_back(fmt::format("text markup rejected ({}): {}", error ? error->message : "?", text));
            if (error) g_error_free(error);
            pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
            return;
        }
        pango_layout_set_text(layout, plain, -1);
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
        g_free(plain);
    }

    static Extents Logical(PangoLayout* layout) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return FromPango(logical);
    }

    bool Fits(const std::string& text, const TextFormat& f, float size, vec2 box, float scale, Notes& notes) {
        const bool wrap = f.wrap && box.x > 0;
        LayoutPtr layout = Build(text, f, size * scale, wrap ? box.x * scale : 0, scale, notes);
        const Extents e = Logical(layout.get());
        const float slack = static_cast<float>(WidthSlack) / PANGO_SCALE;
        return e.w <= box.x * scale + slack && e.h <= box.y * scale + slack;
    }

    float FitSize(const std::string& text, const TextFormat& f, vec2 box, float scale, Notes& notes) {
        const float lo = std::min(f.minSize, f.maxSize), hi = std::max(f.minSize, f.maxSize);
        if (Fits(text, f, hi, box, scale, notes)) return hi;
        // Whole canvas pixels from the smallest up: the largest that fits, else the smallest.
        int a = static_cast<int>(std::ceil(lo)), b = static_cast<int>(std::floor(hi));
        if (b <= a || !Fits(text, f, static_cast<float>(a), box, scale, notes)) return lo;
        while (b - a > 1) {
            const int m = (a + b) / 2;
            (Fits(text, f, static_cast<float>(m), box, scale, notes) ? a : b) = m;
        }
        return static_cast<float>(a);
    }

    /// Lays out and rasterises a text; what goes wrong is put in `notes` for the game's thread to log.
    std::shared_ptr<const TextImage> Rasterise(const std::string& text, const TextFormat& f, vec2 box, float scale,
                                               Notes& notes);
    /// A rasterised text drawn afresh: the part of its raster within `part` (raster pixels) stretched over
    /// `width` x `height` pixels, from the same layout. Empty if it could not be drawn.
    std::vector<std::uint32_t> Redraw(const TextSource& source, Rect part, int width, int height);
    /// Draws a laid-out text, its outline beneath, onto `cr` at the layout's origin; `logical` is its line box.
    static void Paint(cairo_t* cr, PangoLayout* layout, const TextFormat& f, float scale, const Extents& logical);
};

std::shared_ptr<const TextImage> Typesetter::Rasterise(const std::string& text, const TextFormat& f, vec2 box,
                                                       float scale, Notes& notes) {
    auto image = std::make_shared<TextImage>();
    image->fontSize = f.bestFit ? FitSize(text, f, box, scale, notes) : f.size;
    image->widthBound = f.wrap && box.x > 0;
    LayoutPtr layout = Build(text, f, image->fontSize * scale, image->widthBound ? box.x * scale : 0, scale, notes);

    PangoRectangle inkP, logicalP, caretP;
    pango_layout_get_extents(layout.get(), &inkP, &logicalP);
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::strlen(pango_layout_get_text(layout.get()))),
                                &caretP, nullptr);
    const Extents ink = FromPango(inkP), logical = FromPango(logicalP), caret = FromPango(caretP);
    image->blockOffset = vec2(logical.x, logical.y) / scale;
    image->blockSize = vec2(logical.w, logical.h) / scale;
    image->caret = vec2(caret.x, caret.y) / scale;
    image->caretHeight = caret.h / scale;
    if (ink.w <= 0 || ink.h <= 0) return image;

    // The texture holds the ink and the line boxes, with room for the outline and a pixel of antialiasing.
    const float margin = (f.outline ? f.outlineWidth * scale : 0) + 1;
    const float x0 = std::min(ink.x, logical.x) - margin, y0 = std::min(ink.y, logical.y) - margin;
    const float x1 = std::max(ink.x + ink.w, logical.x + logical.w) + margin;
    const float y1 = std::max(ink.y + ink.h, logical.y + logical.h) + margin;
    const int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
    int width = static_cast<int>(std::ceil(x1)) - ox, height = static_cast<int>(std::ceil(y1)) - oy;
    if (width > TextRaster::MaxTextureSide || height > TextRaster::MaxTextureSide) {
        notes.warnings.push_back(
            fmt::format("text too large to show whole ({}x{} pixels): {:.40}", width, height, text));
        width = std::min(width, TextRaster::MaxTextureSide);
        height = std::min(height, TextRaster::MaxTextureSide);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -ox, -oy);
    Paint(cr, layout.get(), f, scale, logical);
    cairo_destroy(cr);
    std::vector<std::uint32_t> pixels = StraightPixels(surface);
    if (pixels.empty()) {
        notes.errors.push_back(fmt::format("text not rasterised ({}x{} pixels): {:.40}", width, height, text));
        return image;
    }

    image->texture = std::shared_ptr<Texture>(Texture::FromPixels(width, height, std::move(pixels)));
    image->textureOffset = vec2(static_cast<float>(ox), static_cast<float>(oy)) / scale;
    image->textureSize = vec2(static_cast<float>(width), static_cast<float>(height)) / scale;
    return image;
}

void Typesetter::Paint(cairo_t* cr, PangoLayout* layout, const TextFormat& f, float scale, const Extents& logical) {
    if (f.outline && f.outlineWidth > 0) {
        pango_cairo_layout_path(cr, layout);
        cairo_set_line_width(cr, 2 * f.outlineWidth * scale);  // half of it lies under the fill
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The outline's inner edge lies under the fill, so the faster rasteriser costs nothing visible and
        // makes a short outlined text three times cheaper.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
        cairo_set_tolerance(cr, OutlineTolerance);
        SetSource(cr, f.outlineColor);
        cairo_stroke(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    if (f.gradient) {
        // Piecewise linear between the three stops, which is the colour rule exactly.
        const float bottom = logical.y + logical.h, top = logical.y;
        cairo_pattern_t* pattern = cairo_pattern_create_linear(0, bottom, 0, top);
        auto stop = [&](float t) {
            const Color c = TextRaster::GradientColor(f.gradientTop, f.gradientBottom, f.gradientCenter, t);
            cairo_pattern_add_color_stop_rgba(pattern, t, c.r, c.g, c.b, c.a);
        };
        stop(0);
        if (f.gradientCenter > 0 && f.gradientCenter < 1) stop(f.gradientCenter);
        stop(1);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source(cr, pattern);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
    } else {
        SetSource(cr, f.color.WithAlpha(1));
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout(cr, layout);
    }
}

std::vector<std::uint32_t> Typesetter::Redraw(const TextSource& source, Rect part, int width, int height) {
    if (width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return {};
    Notes notes;  // what setting it says was logged when it was first rasterised
    LayoutPtr layout = Build(source.text, source.format, source.fontSize, source.width, source.scale, notes);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The raster's pixels over the new ones: the same glyphs and lines, drawn at the size they show.
    cairo_scale(cr, width / part.w, height / part.h);
    cairo_translate(cr, -(source.left + part.x), -(source.top + part.y));
    Paint(cr, layout.get(), source.format, source.scale, Logical(layout.get()));
    cairo_destroy(cr);
    return StraightPixels(surface);
}

}  // namespace

struct TextRaster::Impl {
    Typesetter setter;
    std::atomic<int> rasterCount = 0, aheadCount = 0;

    struct Entry {
        std::string key;
        std::shared_ptr<const TextImage> image;
        std::size_t bytes;
    };
    std::list<Entry> lru;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> entries;
    std::size_t bytes = 0;
    std::unordered_map<std::string, float> measures;  // widths and heights, canvas pixels

    void Measured(std::string key, float value) {
        if (measures.size() >= MaxMeasures) measures.clear();
        measures.emplace(std::move(key), value);
    }
    void Remember(std::string key, std::shared_ptr<const TextImage> image);

    // Rasterising ahead. The queue and the jobs' results are shared with the threads under `mutex`; the jobs
    // under way are the game thread's own.
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<std::shared_ptr<TextJob>> queue;
    int busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
    std::unordered_map<std::string, std::shared_ptr<TextJob>> underWay;  // by key, until taken
    // Texts drawn afresh at the size they show (Texture::drawAt), after the texts to rasterise.
    struct Redrawing {
        std::shared_ptr<const TextSource> source;
        Rect part;
        int width = 0, height = 0;
        std::promise<std::vector<std::uint32_t>> pixels;
    };
    std::deque<Redrawing> redraws;
    // What a texture's drawAt holds: it asks for nothing once the raster is gone.
    std::shared_ptr<char> alive = std::make_shared<char>();

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
        for (Redrawing& left : redraws)
            left.pixels.set_value({});
    }
    /// What each thread that rasterises ahead does until the raster goes.
    void RasteriseAhead();
    void Take(TextJob& job);
    /// Starts the threads that rasterise ahead, if they are not there yet; `mutex` is held.
    void StartThreads();
    /// Lets the image's texture be drawn afresh at another size, on the threads that rasterise ahead.
    void OfferRedraw(const TextImage& image, const std::string& text, const TextFormat& format, vec2 box, float scale);
};

void TextRaster::Impl::StartThreads() {
    while (threads.size() < AheadThreads)
        threads.emplace_back([this] { RasteriseAhead(); });
}

void TextRaster::Impl::OfferRedraw(const TextImage& image, const std::string& text, const TextFormat& format, vec2 box,
                                   float scale) {
    if (!image.texture) return;
    auto source = std::make_shared<TextSource>();
    source->text = text;
    source->format = format;
    source->fontSize = image.fontSize * scale;
    source->width = image.widthBound ? box.x * scale : 0;
    source->scale = scale;
    source->left = static_cast<int>(std::lround(image.textureOffset.x * scale));
    source->top = static_cast<int>(std::lround(image.textureOffset.y * scale));
    source->rasterWidth = image.texture->Width();
    source->rasterHeight = image.texture->Height();
    image.texture->drawAt = [this, alive = std::weak_ptr<char>(alive),
                             source = std::shared_ptr<const TextSource>(std::move(source))](Rect uv, int w, int h) {
        std::future<std::vector<std::uint32_t>> pixels;
        if (alive.expired()) return pixels;
        const auto rw = static_cast<float>(source->rasterWidth), rh = static_cast<float>(source->rasterHeight);
        Redrawing redraw{source, {uv.x * rw, uv.y * rh, uv.w * rw, uv.h * rh}, w, h, {}};
        pixels = redraw.pixels.get_future();
        {
            std::lock_guard lock(mutex);
            redraws.push_back(std::move(redraw));
            StartThreads();
        }
        wake.notify_one();
        return pixels;
    };
}

void TextRaster::Impl::RasteriseAhead() {
    Typesetter own;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !queue.empty() || !redraws.empty(); });
        if (stopping) return;
        if (queue.empty()) {
            Redrawing redraw = std::move(redraws.front());
            redraws.pop_front();
            lock.unlock();
            redraw.pixels.set_value(own.Redraw(*redraw.source, redraw.part, redraw.width, redraw.height));
            lock.lock();
            continue;
        }
        std::shared_ptr<TextJob> job = std::move(queue.front());
        queue.pop_front();
        ++busy;
        lock.unlock();
        auto image = own.Rasterise(job->text, job->format, job->box, job->scale, job->notes);
        OfferRedraw(*image, job->text, job->format, job->box, job->scale);
        job->image = std::move(image);
        if (job->image->texture) {
            ++rasterCount;
            ++aheadCount;
        }
        job->done.store(true, std::memory_order_release);
        lock.lock();
        --busy;
        finished.notify_all();
    }
}

void TextRaster::Impl::Take(TextJob& job) {
    LogNotes(job.notes);
    // The same text may have been rasterised here meanwhile (a picture that did not draw ahead).
    if (!entries.contains(job.key)) Remember(std::move(job.key), job.image);
}

void TextRaster::Impl::Remember(std::string key, std::shared_ptr<const TextImage> image) {
    const std::size_t size =
        image->texture ? image->texture->Pixels().size() * sizeof(std::uint32_t) + key.size() : key.size();
    lru.push_front({key, std::move(image), size});
    entries[std::move(key)] = lru.begin();
    bytes += size;
    while (bytes > CacheBudgetBytes && lru.size() > 1) {
        bytes -= lru.back().bytes;
        entries.erase(lru.back().key);
        lru.pop_back();
    }
}

TextRaster::TextRaster() : impl_(std::make_unique<Impl>()) {}
TextRaster::~TextRaster() = default;

std::shared_ptr<const TextImage> TextRaster::Render(std::string_view text, const TextFormat& format, vec2 box,
                                                    float scale) {
    scale = std::max(scale, ScaleStep);
    std::string key = CacheKey(text, format, box, scale);
    if (auto it = impl_->entries.find(key); it != impl_->entries.end()) {
        impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
        return it->second->image;
    }
    Notes notes;
    const std::string sanitized = Sanitized(text);
    auto image = impl_->setter.Rasterise(sanitized, format, box, scale, notes);
    impl_->OfferRedraw(*image, sanitized, format, box, scale);
    LogNotes(notes);
    if (image->texture) ++impl_->rasterCount;
    impl_->Remember(std::move(key), image);
    return image;
}

std::shared_ptr<const TextImage> TextRaster::RenderAhead(std::string_view text, const TextFormat& format, vec2 box,
                                                         float scale, std::shared_ptr<const TextJob>& job) {
    scale = std::max(scale, ScaleStep);
    std::string key = CacheKey(text, format, box, scale);
    if (auto it = impl_->entries.find(key); it != impl_->entries.end()) {
        impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
        return it->second->image;
    }
    if (auto it = impl_->underWay.find(key); it != impl_->underWay.end()) {
        std::shared_ptr<TextJob> found = it->second;
        if (!found->Done()) {
            job = std::move(found);
            return nullptr;
        }
        impl_->underWay.erase(it);
        impl_->Take(*found);
        return found->image;
    }
    auto made = std::make_shared<TextJob>();
    made->key = key;
    made->text = Sanitized(text);
    made->format = format;
    made->box = box;
    made->scale = scale;
    impl_->underWay.emplace(std::move(key), made);
    job = made;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queue.push_back(std::move(made));
        impl_->StartThreads();
    }
    impl_->wake.notify_one();
    return nullptr;
}

void TextRaster::TakeFinished() {
    for (auto it = impl_->underWay.begin(); it != impl_->underWay.end();) {
        if (!it->second->Done()) {
            ++it;
            continue;
        }
        const std::shared_ptr<TextJob> job = std::move(it->second);
        it = impl_->underWay.erase(it);
        impl_->Take(*job);
    }
}

bool TextRaster::FinishAhead() {
    if (impl_->underWay.empty()) return false;
    {
        std::unique_lock lock(impl_->mutex);
        impl_->finished.wait(lock, [&] { return impl_->queue.empty() && impl_->busy == 0; });
    }
    TakeFinished();
    return true;
}

namespace {

/// Widths grow with the size in proportion (glyphs are neither hinted nor placed on whole pixels), and each new
/// size costs the font machinery a fresh search for its fonts, several milliseconds with the fallbacks for Chinese:
/// a text without tags is measured at this size, and its width scaled.
constexpr float MeasureSize = 32;

/// The format a text is measured in, and the factor its width is scaled by.
std::pair<TextFormat, float> MeasuredIn(std::string_view text, const TextFormat& format) {
    TextFormat single = format;
    single.bestFit = false;
    if (format.rich && text.find('<') != std::string_view::npos) return {single, 1.0f};  // a tag may set a size
    single.size = MeasureSize;
    return {single, format.size / MeasureSize};
}

}  // namespace

float TextRaster::MeasureWidth(std::string_view text, const TextFormat& format) {
    if (text.empty()) return 0;
    const auto [single, factor] = MeasuredIn(text, format);
    std::string key = CacheKey(text, single, {0, 0}, 1) + "\x1fw";
    if (auto it = impl_->measures.find(key); it != impl_->measures.end()) return it->second * factor;
    Notes notes;
    LayoutPtr layout = impl_->setter.Build(Sanitized(text), single, single.size, 0, 1, notes);
    LogNotes(notes);
    const float width = Typesetter::Logical(layout.get()).w;
    impl_->Measured(std::move(key), width);
    return width * factor;
}

void TextRaster::MeasureWidths(std::span<const std::string> texts, const TextFormat& format) {
    std::vector<std::string> keys;
    std::string joined;
    for (const std::string& text : texts) {
        // Alone on a line as it would be alone in a layout: no break or separator of its own, nothing a tag reads.
        if (text.empty() || text.find_first_of("\n\r\v\f<>&") != std::string::npos ||
            text.find("\u2028") != std::string::npos || text.find("\u2029") != std::string::npos ||
            text.find("\u0085") != std::string::npos ||
            !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
            continue;
        std::string key = CacheKey(text, MeasuredIn(text, format).first, {0, 0}, 1) + "\x1fw";
        if (impl_->measures.contains(key) || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        if (!keys.empty()) joined += '\n';
        joined += text;
        keys.push_back(std::move(key));
    }
    if (keys.size() < 2) return;  // one is measured by its own call
    const TextFormat single = MeasuredIn(joined, format).first;
    Notes notes;
    LayoutPtr layout = impl_->setter.Build(joined, single, single.size, 0, 1, notes);
    LogNotes(notes);
    // A line more or less than the texts: something was set otherwise than alone, and each is left to its call.
    if (pango_layout_get_line_count(layout.get()) != static_cast<int>(keys.size())) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), static_cast<int>(i)), nullptr,
                                      &logical);
        impl_->Measured(std::move(keys[i]), FromPango(logical).w);
    }
}

float TextRaster::MeasureHeight(std::string_view text, const TextFormat& format, float width) {
    const bool wrap = format.wrap && width > 0;
    TextFormat laid = format;
    laid.bestFit = false;
    std::string key = CacheKey(text, laid, {wrap ? width : 0, 0}, 1) + "\x1fh";
    if (auto it = impl_->measures.find(key); it != impl_->measures.end()) return it->second;
    Notes notes;
    LayoutPtr layout = impl_->setter.Build(Sanitized(text), laid, format.size, wrap ? width : 0, 1, notes);
    LogNotes(notes);
    const float height = Typesetter::Logical(layout.get()).h;
    impl_->Measured(std::move(key), height);
    return height;
}

std::vector<std::string> TextRaster::Lines(std::string_view text, const TextFormat& format, float width) {
    TextFormat laid = format;
    laid.bestFit = false;
    Notes notes;
    LayoutPtr layout = impl_->setter.Build(Sanitized(text), laid, format.size, format.wrap ? width : 0, 1, notes);
    LogNotes(notes);
    const char* all = pango_layout_get_text(layout.get());
    std::vector<std::string> lines;
    for (GSList* l = pango_layout_get_lines_readonly(layout.get()); l; l = l->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(l->data);
        lines.emplace_back(all + line->start_index, static_cast<std::size_t>(line->length));
    }
    return lines;
}

float TextRaster::FitSize(std::string_view text, const TextFormat& format, vec2 box, float scale) {
    Notes notes;
    const float size = impl_->setter.FitSize(Sanitized(text), format, box, std::max(scale, ScaleStep), notes);
    LogNotes(notes);
    return size;
}

int TextRaster::RasterCount() const {
    return impl_->rasterCount;
}

int TextRaster::AheadCount() const {
    return impl_->aheadCount;
}

void TextRaster::ClearCache() {
    FinishAhead();
    impl_->lru.clear();
    impl_->entries.clear();
    impl_->measures.clear();
    impl_->bytes = 0;
}

float TextRaster::RasterScale(float windowScale) {
    const float steps = std::ceil(windowScale / ScaleStep - 0.001f);
    return std::clamp(steps * ScaleStep, ScaleStep, 8.0f);
}

}  // namespace engine
