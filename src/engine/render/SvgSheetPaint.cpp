#include "engine/render/SvgSheet.h"

#include "engine/core/Log.h"
#include "engine/render/Pixel.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

// Painting a sheet's pages: each page's own document, its raster at a scale, and the threads that paint them.

namespace engine {

namespace {

/// Premultiplied `src` over `dst`, both 0xAARRGGBB.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t a = src >> 24;
    if (a == 0xff || dst == 0) return src;
    if (a == 0) return dst;
    auto channel = [&](int shift) {
        const std::uint32_t s = src >> shift & 0xff, d = dst >> shift & 0xff;
        return std::min<std::uint32_t>(255, s + (d * (255 - a) + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// Gives fully clear pixels the colour of their visible neighbours, so that filtering at a sprite's edge
/// blends toward its own colour instead of black.
void BleedEdges(std::vector<std::uint32_t>& pixels, int width, int height) {
    // The rows above, at and below the one being changed, as they were: a large sheet is not copied whole.
    const std::size_t w = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> rows(3 * w);
    auto original = [&](int y) -> const std::uint32_t* { return rows.data() + static_cast<std::size_t>(y % 3) * w; };
    std::copy_n(pixels.begin(), w, rows.begin());
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * w), w,
                        rows.begin() + static_cast<std::ptrdiff_t>(((y + 1) % 3) * w));
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (pixel::Alpha(original(y)[x])) continue;
            std::uint32_t r = 0, g = 0, b = 0, n = 0;
            auto take = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
                const std::uint32_t p = original(ny)[nx];
                if (!pixel::Alpha(p)) return;
                r += pixel::Red(p);
                g += pixel::Green(p);
                b += pixel::Blue(p);
                ++n;
            };
            take(x - 1, y);
            take(x + 1, y);
            take(x, y - 1);
            take(x, y + 1);
            if (n) pixels[i] = pixel::Pack(r / n, g / n, b / n, 0);
        }
    }
}

struct GObjectDeleter {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};

/// The ids that a document shows by reference (a cell drawn from another, a gradient kept in a cell).
std::set<std::string, std::less<>> Referenced(pugi::xml_node root) {
    std::set<std::string, std::less<>> referenced;
    auto collect = [&](pugi::xml_node node, auto& self) -> void {
        for (pugi::xml_attribute a : node.attributes()) {
            const std::string_view name = a.name(), value = a.value();
            if ((name == "href" || name == "xlink:href") && value.starts_with('#')) referenced.emplace(value.substr(1));
            for (std::size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at + 5)) {
                const std::size_t from = at + 5, to = value.find(')', from);
                if (to != std::string_view::npos) referenced.emplace(value.substr(from, to - from));
            }
        }
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) self(child, self);
    };
    collect(root, collect);
    return referenced;
}

/// Whether a cell holds (or is) something that is shown by reference.
bool HoldsReferenced(pugi::xml_node cell, const std::set<std::string, std::less<>>& referenced) {
    return referenced.contains(std::string_view(cell.attribute("id").value())) || cell.find_node([&](pugi::xml_node n) {
        return referenced.contains(std::string_view(n.attribute("id").value()));
    });
}

/// Where a drawing lies in its pixels: the viewport's coordinates mapped by `matrix`, and cut to the viewport (the
/// document's own view is not cut). Where every side of the viewport is its cell's (`edge`: left, top, right,
/// bottom) the cut is antialiased; a part of a nine-slice frame is cut at pixel centres, as SDL fills a triangle,
/// so that the parts drawn side by side meet without a seam.
struct Placed {
    cairo_matrix_t matrix;
    std::array<bool, 4> edge{};
};

/// Draws a document into `width` x `height` premultiplied pixels over `viewport`, placed so when `placed` is
/// given; answers whether it drew.
bool Render(RsvgHandle* handle, std::uint32_t* pixels, int width, int height, const RsvgRectangle& viewport,
            GError** error, const Placed* placed = nullptr) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    bool ok = handle != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok && !placed) {
        cairo_t* cr = cairo_create(surface);
        ok = rsvg_handle_render_document(handle, cr, &viewport, error);
        cairo_destroy(cr);
    } else if (ok) {
        // Drawn upright first, as large as the parallelogram's sides, then laid onto it: the document's renderer
        // gives up the whole process on some art drawn under a turn.
        const double sx = std::hypot(placed->matrix.xx, placed->matrix.yx);
        const double sy = std::hypot(placed->matrix.xy, placed->matrix.yy);
        const int w = std::max(1, static_cast<int>(std::ceil(viewport.width * sx)));
        const int h = std::max(1, static_cast<int>(std::ceil(viewport.height * sy)));
        cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        ok = cairo_surface_status(upright) == CAIRO_STATUS_SUCCESS;
        if (ok) {
            cairo_t* cr = cairo_create(upright);
            const RsvgRectangle all{0, 0, static_cast<double>(w), static_cast<double>(h)};
            ok = rsvg_handle_render_document(handle, cr, &all, error);
            cairo_destroy(cr);
        }
        if (ok) {
            cairo_t* cr = cairo_create(surface);
            cairo_set_matrix(cr, &placed->matrix);
            const bool whole = std::ranges::all_of(placed->edge, [](bool e) { return e; });
            cairo_set_antialias(cr, whole ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr, viewport.x, viewport.y, viewport.width, viewport.height);
            cairo_clip(cr);
            cairo_translate(cr, viewport.x, viewport.y);
            cairo_scale(cr, viewport.width / w, viewport.height / h);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(upright);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
            // A part of a nine-slice frame runs on to its neighbours under the cut; a whole cell fades at its edge.
            cairo_pattern_set_extend(pattern, whole ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_pattern_destroy(pattern);
            cairo_destroy(cr);
        }
        cairo_surface_destroy(upright);
    }
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return ok;
}

/// Opens an SVG document from text, its references resolved beside `file`.
std::unique_ptr<RsvgHandle, GObjectDeleter> Open(const std::string& svg, const std::filesystem::path& file,
                                                 GError** error) {
    std::unique_ptr<GFile, GObjectDeleter> base(file.empty() ? nullptr : g_file_new_for_path(file.c_str()));
    std::unique_ptr<GInputStream, GObjectDeleter> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
    return std::unique_ptr<RsvgHandle, GObjectDeleter>(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, error));
}

}  // namespace

SvgSheet::PageDocuments SvgSheet::DocumentsOf(int page, float top, float height) const {
    PageDocuments out;
    if (pages_.size() == 1 && filtered_.empty()) {
        out.rest = svg_;
        return out;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(svg_.data(), svg_.size())) {
        out.rest = svg_;  // drawing it reports what is wrong
        return out;
    }
    pugi::xml_node root = doc.document_element();
    auto text = [](const pugi::xml_document& d) {
        std::ostringstream s;
        d.save(s, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(s).str();
    };
    // Each filtered cell of the page becomes a document of the root's own attributes (the styles that it hands
    // down among them) but for its size, the sheet's definitions and the cell, with a margin round it so that a
    // blur still reaches in from what the cell cuts off. The page is drawn without those cells.
    for (const FilteredCell& filtered : filtered_) {
        pugi::xml_node cell = root.find_child_by_attribute("svg", "id", filtered.id.c_str());
        if (!cell) continue;
        if (filtered.page == page) {
            const Rect& drawn = filtered.drawn;
            pugi::xml_document own;
            pugi::xml_node top = own.append_child("svg");
            for (pugi::xml_attribute a : root.attributes())
                if (const std::string_view name = a.name(); name != "width" && name != "height" && name != "viewBox")
                    top.append_attribute(a.name()) = a.value();
            top.append_attribute("width") = drawn.w;
            top.append_attribute("height") = drawn.h;
            top.append_attribute("viewBox") = fmt::format("{} {} {} {}", drawn.x, drawn.y, drawn.w, drawn.h).c_str();
            for (pugi::xml_node child : root.children())
                if (std::string_view(child.name()) != "svg") top.append_copy(child);
            top.append_copy(cell);
            out.cells.push_back({text(own), &filtered});
        }
        cell.append_attribute("display") = "none";
    }
    // The cells of other pages are left out, but for those that something shows by reference (a cell drawn from
    // another, a gradient kept in a cell): the SVG renderer would otherwise walk the whole sheet for each page.
    if (pages_.size() > 1) {
        const std::set<std::string, std::less<>> referenced = Referenced(root);
        std::vector<pugi::xml_node> gone;
        for (pugi::xml_node cell : root.children("svg")) {
            const auto it = byId_.find(std::string_view(cell.attribute("id").value()));
            if (it == byId_.end() || it->second->page == page) continue;
            if (HoldsReferenced(cell, referenced)) continue;
            gone.push_back(cell);
        }
        for (pugi::xml_node cell : gone)
            root.remove_child(cell);
        // The document is the page's band of the sheet: the SVG renderer makes its layers (an opacity, a mask)
        // as large as the document's viewport, which would otherwise be the whole sheet for every page.
        root.remove_attribute("width");
        root.remove_attribute("height");
        root.remove_attribute("viewBox");
        root.append_attribute("width") = fmt::format("{:.9g}", size_.x).c_str();
        root.append_attribute("height") = fmt::format("{:.9g}", height).c_str();
        root.append_attribute("viewBox") = fmt::format("0 {:.9g} {:.9g} {:.9g}", top, size_.x, height).c_str();
    }
    out.rest = text(doc);
    return out;
}

SvgSheet::Painting SvgSheet::Paint(int page, float scale) const {
    const auto start = std::chrono::steady_clock::now();
    Painting out;
    out.scale = scale;
    const std::vector<int> rows = PageRows(scale);
    const int top = rows[static_cast<std::size_t>(page)];
    out.width = std::max(1, static_cast<int>(std::ceil(size_.x * scale - 1e-3f)));
    out.height = rows[static_cast<std::size_t>(page) + 1] - top;
    if (out.height <= 0) {  // a page squeezed out at a tiny scale: it holds nothing that shows
        out.ok = true;
        return out;
    }

    GError* gerror = nullptr;
    auto open = [&](const std::string& svg) { return Open(svg, file_, &gerror); };
    // A page's document shows the sheet from the page's top row on, at the same scale: its pixels are those of
    // the whole sheet's drawing.
    const RsvgRectangle viewport{0, 0, size_.x * scale, pages_.size() > 1 ? out.height : size_.y * scale};
    // Cairo draws straight into the texture's pixels (its rows of 32-bit pixels have no padding), so that a
    // large page is never held twice while it is drawn.
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const PageDocuments split =
        DocumentsOf(page, static_cast<float>(top) / scale, static_cast<float>(out.height) / scale);
    out.ok = Render(open(split.rest).get(), out.pixels.data(), out.width, out.height, viewport, &gerror);
    for (const auto& [svg, filtered] : split.cells) {
        if (!out.ok) break;
        const FilteredCell& cell = *filtered;
        const int x0 = std::clamp(static_cast<int>(std::floor(cell.rect.x * scale)), 0, out.width);
        // Rows of the whole sheet, within the page.
        const int y0 = std::clamp(static_cast<int>(std::floor(cell.rect.y * scale)), top, top + out.height);
        const int x1 = std::clamp(static_cast<int>(std::ceil((cell.rect.x + cell.rect.w) * scale)), x0, out.width);
        const int y1 =
            std::clamp(static_cast<int>(std::ceil((cell.rect.y + cell.rect.h) * scale)), y0, top + out.height);
        if (x1 == x0 || y1 == y0) continue;
        // Drawn with its margin into a picture of its own, then laid over its place in the page.
        const int dx0 = static_cast<int>(std::floor(cell.drawn.x * scale));
        const int dy0 = static_cast<int>(std::floor(cell.drawn.y * scale));
        const int w = static_cast<int>(std::ceil((cell.drawn.x + cell.drawn.w) * scale)) - dx0;
        const int h = static_cast<int>(std::ceil((cell.drawn.y + cell.drawn.h) * scale)) - dy0;
        std::vector<std::uint32_t> own(static_cast<std::size_t>(w) * h);
        const RsvgRectangle place{cell.drawn.x * scale - dx0, cell.drawn.y * scale - dy0, cell.drawn.w * scale,
                                  cell.drawn.h * scale};
        out.ok = Render(open(svg).get(), own.data(), w, h, place, &gerror);
        for (int y = y0; out.ok && y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t src = own[static_cast<std::size_t>(y - dy0) * w + (x - dx0)];
                std::uint32_t& dst = out.pixels[static_cast<std::size_t>(y - top) * out.width + x];
                dst = Over(src, dst);
            }
    }
    if (!out.ok) {
        out.error = gerror ? gerror->message : "out of memory";
        if (gerror) g_error_free(gerror);
        std::vector<std::uint32_t>().swap(out.pixels);
        return out;
    }
    for (std::uint32_t& p : out.pixels)
        p = pixel::Straight(p);
    BleedEdges(out.pixels, out.width, out.height);
    if (static_cast<long>(out.width) * rows.back() >= DropPixelsFrom)
        out.alpha = Texture::KeptAlpha(out.pixels, out.width, out.height);
    out.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return out;
}

std::future<std::vector<std::uint32_t>> SvgSheet::DrawAt(int p, Rect uv, int width, int height, MakeFn make) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return DrawOnto(p, uv, {0, 0}, {w, 0}, {0, h}, width, height, make);
}

std::future<std::vector<std::uint32_t>> SvgSheet::DrawOnto(int p, Rect uv, vec2 origin, vec2 across, vec2 down,
                                                           int width, int height, MakeFn make) {
    const Page& page = pages_[static_cast<std::size_t>(p)];
    const Texture& texture = *page.color;
    const float scale = page.drawnAt;
    if (scale <= 0 || texture.Width() <= 0 || texture.Height() <= 0 || width <= 0 || height <= 0) return {};
    // The part of the sheet in canvas pixels. Turned, its edges are put on the cell's where they lie within a
    // texel of them (a cell's uv stops half a texel inside). Upright over the whole pixels (DrawAt), the pixels
    // themselves cut the art, and the part is taken as it is: the texels that SDL copies the quad from, so that
    // the art lies where SDL's copy of the raster showed it.
    const bool whole = origin == vec2(0, 0) && across == vec2(static_cast<float>(width), 0) &&
                       down == vec2(0, static_cast<float>(height));
    const float top = static_cast<float>(PageRows(scale)[static_cast<std::size_t>(p)]);
    Rect part{uv.x * static_cast<float>(texture.Width()) / scale,
              (uv.y * static_cast<float>(texture.Height()) + top) / scale,
              uv.w * static_cast<float>(texture.Width()) / scale, uv.h * static_cast<float>(texture.Height()) / scale};
    const vec2 middle = part.Center();
    Placed onto;
    cairo_matrix_init(&onto.matrix, across.x / static_cast<float>(width), across.y / static_cast<float>(width),
                      down.x / static_cast<float>(height), down.y / static_cast<float>(height), origin.x, origin.y);
    const std::string* id = nullptr;
    for (std::size_t i = 0; i < cells_.size() && !id; ++i) {
        const Rect& r = cellRects_[i];
        if (cells_[i]->page != p || middle.x < r.x || middle.y < r.y || middle.x > r.x + r.w || middle.y > r.y + r.h)
            continue;
        for (const auto& [name, sprite] : byId_)
            if (sprite == cells_[i].get()) id = &name;
        if (!id || whole) continue;
        const float near = 1 / scale;
        float x0 = part.x, y0 = part.y, x1 = part.x + part.w, y1 = part.y + part.h;
        int side = 0;
        for (auto [edge, cell] :
             {std::pair{&x0, r.x}, std::pair{&y0, r.y}, std::pair{&x1, r.x + r.w}, std::pair{&y1, r.y + r.h}}) {
            onto.edge[static_cast<std::size_t>(side++)] = std::abs(*edge - cell) <= near;
            if (std::abs(*edge - cell) <= near) *edge = cell;
        }
        part = {x0, y0, x1 - x0, y1 - y0};
    }
    if (!id) return {};
    // Drawn from a document of the sheet's definitions, the cell, and the cells it shows by reference, whose
    // view is the part stretched over the pixels, and those laid onto the parallelogram (the same pixels when it
    // is upright and fills them). The drawing reads its own copy of the sheet: it may outlive it.
    return std::async(std::launch::async, [svg = svg_, file = file_, id = *id, part, width, height, onto, whole, make] {
        std::vector<std::uint32_t> pixels;
        pugi::xml_document doc;
        if (!doc.load_buffer(svg.data(), svg.size())) return pixels;
        pugi::xml_node root = doc.document_element();
        const std::set<std::string, std::less<>> referenced = Referenced(root);
        std::vector<pugi::xml_node> gone;
        for (pugi::xml_node cell : root.children("svg"))
            if (std::string_view(cell.attribute("id").value()) != id && !HoldsReferenced(cell, referenced))
                gone.push_back(cell);
        for (pugi::xml_node cell : gone)
            root.remove_child(cell);
        for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
            root.remove_attribute(name);
        root.append_attribute("width") = width;
        root.append_attribute("height") = height;
        root.append_attribute("viewBox") =
            fmt::format("{:.9g} {:.9g} {:.9g} {:.9g}", part.x, part.y, part.w, part.h).c_str();
        root.append_attribute("preserveAspectRatio") = "none";
        std::ostringstream text;
        doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        GError* error = nullptr;
        pixels.resize(static_cast<std::size_t>(width) * height);
        const bool ok =
            Render(Open(std::move(text).str(), file, &error).get(), pixels.data(), width, height,
                   {0, 0, static_cast<double>(width), static_cast<double>(height)}, &error, whole ? nullptr : &onto);
        if (error) g_error_free(error);
        if (!ok) return std::vector<std::uint32_t>{};
        for (std::uint32_t& px : pixels)
            px = pixel::Straight(px);
        return make ? make(std::move(pixels)) : pixels;
    });
}

namespace {

/// The pages painted at once on other threads: at most four, and together with the pages painted and not yet
/// taken (a sheet's pages are taken together) at most a budget of pixels, since each holds its pixels and its
/// layers meanwhile. When none is being painted, the next starts whatever is held, so that a sheet larger than
/// the budget is painted a page at a time.
class Painters {
public:
    static constexpr int Most = 4;
    static constexpr long BudgetPixels = 8L << 20;

    /// Waits for room, and answers what holds it until the pixels painted are taken (their painting is gone).
    std::shared_ptr<void> Acquire(long pixels) {
        {
            std::unique_lock lock(mutex_);
            free_.wait(lock, [&] { return running_ == 0 || (running_ < Most && used_ + pixels <= BudgetPixels); });
            ++running_;
            used_ += pixels;
        }
        return {this, [this, pixels](void*) { Change(0, -pixels); }};
    }
    /// The painting is done; its pixels stay held.
    void Finish() { Change(-1, 0); }

private:
    void Change(int running, long pixels) {
        {
            std::lock_guard lock(mutex_);
            running_ += running;
            used_ += pixels;
        }
        free_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable free_;
    int running_ = 0;
    long used_ = 0;
};

Painters painters;

/// Runs its function when it goes, however its scope ends.
struct AtExit {
    std::function<void()> run;
    ~AtExit() { run(); }
};

}  // namespace

void SvgSheet::StartPage(int p) {
    Page& page = pages_[static_cast<std::size_t>(p)];
    const float scale = ScaleToDraw();
    // A drawing at another scale is dropped when it is taken, and this page started again after.
    if (page.painting.valid() || PageDrawn(p) || page.failedAt == scale) return;
    const std::vector<int> rows = PageRows(scale);
    const long pixels = static_cast<long>(std::max(1, static_cast<int>(std::ceil(size_.x * scale - 1e-3f)))) *
                        (rows[static_cast<std::size_t>(p) + 1] - rows[static_cast<std::size_t>(p)]);
    page.painting = std::async(std::launch::async, [this, p, scale, pixels] {
        {
            std::unique_lock lock(paintersMutex_);
            painterFree_.wait(lock, [this] { return paintersBusy_ < PaintersASheet; });
            ++paintersBusy_;
        }
        const AtExit turn{[this] {
            {
                const std::lock_guard lock(paintersMutex_);
                --paintersBusy_;
            }
            painterFree_.notify_one();
        }};
        std::shared_ptr<void> held = painters.Acquire(pixels);
        const AtExit finish{[] { painters.Finish(); }};
        Painting painting = Paint(p, scale);
        painting.held = std::move(held);
        return painting;
    });
}

void SvgSheet::StartPainting() {
    for (int p = 0; p < PageCount(); ++p)
        StartPage(p);
}

void SvgSheet::TakePage(int p, bool wait) {
    Page& page = pages_[static_cast<std::size_t>(p)];
    if (!page.painting.valid()) return;
    if (!wait && page.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Painting painting = page.painting.get();
    if (painting.scale == ScaleToDraw()) Apply(p, std::move(painting));
}

bool SvgSheet::Apply(int p, Painting painting) {
    Page& page = pages_[static_cast<std::size_t>(p)];
    if (!painting.ok) {
        Log::Error("{}: the sprite sheet could not be drawn: {}", file_.empty() ? name_ : file_.string(),
                   painting.error);
        page.failedAt = painting.scale;
        return false;
    }
    FinishVariants(page);  // they read the pixels being replaced
    const float scale = painting.scale;
    page.color->SetPixels(painting.width, painting.height, std::move(painting.pixels));
    page.alphaAhead = std::move(painting.alpha);
    page.drawnAt = scale;
    page.failedAt = 0;
    page.away = 0;
    page.waited = false;
    if (raster_ != scale) rasterMs_ = 0;
    raster_ = scale;
    rasterMs_ += painting.milliseconds;
    ++rasterCount_;
    rasterWidth_ = painting.width;
    rasterHeight_ = PageRows(scale).back();
    UpdateUvs(p, scale);
    Log::Debug("sprite sheet {} drawn at x{} ({}x{}) in {:.1f} ms{}", name_, scale, painting.width, painting.height,
               painting.milliseconds, pages_.size() > 1 ? fmt::format(", page {} of {}", p + 1, pages_.size()) : "");
    return true;
}

bool SvgSheet::EnsurePage(int p) {
    TakePage(p, true);
    if (PageDrawn(p)) return true;
    const float scale = ScaleToDraw();
    if (pages_[static_cast<std::size_t>(p)].failedAt == scale) return false;  // reported once
    return Apply(p, Paint(p, scale));
}

bool SvgSheet::EnsureRaster() {
    // One page is drawn here; more at once on other threads.
    if (PageCount() > 1) StartPainting();
    bool ok = true;
    for (int p = 0; p < PageCount(); ++p)
        ok = EnsurePage(p) && ok;
    return ok;
}

void SvgSheet::EnsurePages(const std::vector<std::pair<SvgSheet*, int>>& pages) {
    for (const auto& [sheet, page] : pages)
        sheet->StartPage(page);
    for (const auto& [sheet, page] : pages)
        sheet->EnsurePage(page);
}

void SvgSheet::EnsureRaster(const std::vector<SvgSheet*>& sheets) {
    for (SvgSheet* sheet : sheets)
        sheet->StartPainting();
    for (SvgSheet* sheet : sheets)
        sheet->EnsureRaster();
}

bool SvgSheet::TakePainting() {
    for (int p = 0; p < PageCount(); ++p)
        TakePage(p, false);
    return Rasterised();
}

bool SvgSheet::PageDrawn(int p) const {
    const Page& page = pages_[static_cast<std::size_t>(p)];
    return page.drawnAt == ScaleToDraw() && !page.color->Released();
}

bool SvgSheet::Rasterised() const {
    for (int p = 0; p < PageCount(); ++p)
        if (!PageDrawn(p)) return false;
    return true;
}

bool SvgSheet::BeingPainted() const {
    return std::any_of(pages_.begin(), pages_.end(), [](const Page& page) { return page.painting.valid(); });
}

}  // namespace engine
