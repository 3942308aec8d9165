#include "engine/render/SvgSheet.h"

#include "engine/core/Log.h"
#include "engine/render/Pixel.h"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

/// A length such as "120" or "120px".
bool ParseLength(const char* text, float& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtof(text, &end);
    if (end == text) return false;
    std::string_view rest(end);
    return rest.empty() || rest == "px";
}

/// Up to `count` numbers separated by commas or spaces; answers how many were read, -1 when malformed.
int ParseList(const char* text, float* out, int count) {
    int n = 0;
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == ',')
            ++p;
        if (!*p) break;
        if (n == count) return -1;
        char* end = nullptr;
        out[n] = std::strtof(p, &end);
        if (end == p) return -1;
        ++n;
        p = end;
    }
    return n;
}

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

/// A shape's own opacity, where it paints only once (a fill without a stroke, or a stroke without a fill), is the
/// same as the opacity of that one paint: it is moved there. SVG renderers draw an element with an opacity
/// into a layer of its own, as large as the whole sheet, and the lanes, windows and highlights of the larger
/// sheets have hundreds of them. Left alone: groups, shapes both filled and stroked, and anything with a style,
/// filter, mask, clip or markers, whose opacity is not one paint's.
struct OpacityMover {
    bool strokedUses = false;  // a <use> that hands a stroke to what it shows
    int moved = 0;

    static bool Shape(std::string_view tag) {
        return tag == "rect" || tag == "circle" || tag == "ellipse" || tag == "path" || tag == "polygon" ||
               tag == "polyline" || tag == "line";
    }
    static bool Set(std::string_view paint) { return !paint.empty() && paint != "none"; }

    void FindStrokedUses(pugi::xml_node node, bool stroked) {
        stroked = node.attribute("stroke") ? Set(node.attribute("stroke").value()) : stroked;
        if (std::string_view(node.name()) == "use" && (stroked || node.attribute("style"))) strokedUses = true;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) FindStrokedUses(child, stroked);
    }

    void Move(pugi::xml_node node, bool stroked) {
        if (node.attribute("style")) return;  // it may set anything, for its children too
        stroked = node.attribute("stroke") ? Set(node.attribute("stroke").value()) : stroked;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) Move(child, stroked);
        pugi::xml_attribute opacity = node.attribute("opacity");
        if (!opacity || !Shape(node.name()) || node.first_child() || node.attribute("filter") ||
            node.attribute("mask") || node.attribute("clip-path") || node.attribute("marker-start") ||
            node.attribute("marker-mid") || node.attribute("marker-end"))
            return;
        // Only a fill of "none" on the shape itself counts: a <use> may hand it another.
        const bool filled = std::string_view(node.attribute("fill").value()) != "none";
        const char* into = nullptr;
        if (filled && !stroked && !strokedUses)
            into = "fill-opacity";
        else if (!filled && stroked)
            into = "stroke-opacity";
        if (!into) return;
        char* end = nullptr;
        const float own = std::strtof(opacity.value(), &end);
        if (end == opacity.value() || *end) return;
        pugi::xml_attribute target = node.attribute(into);
        const float before = target ? std::strtof(target.value(), nullptr) : 1.0f;
        if (!target) target = node.append_attribute(into);
        target.set_value(fmt::format("{:.4g}", std::clamp(own, 0.0f, 1.0f) * before).c_str());
        node.remove_attribute(opacity);
        ++moved;
    }
};

struct GObjectDeleter {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};

}  // namespace

std::unique_ptr<SvgSheet> SvgSheet::Parse(std::string svg, std::string name, const std::filesystem::path& file,
                                          std::string& error) {
    error.clear();
    const std::string where = file.empty() ? name : file.string();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    if (!parsed) {
        error = fmt::format("{}:{}: {}", where, LineOf(svg, parsed.offset), parsed.description());
        return nullptr;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "svg") {
        error = fmt::format("{}:{}: the root element is not <svg>", where, LineOf(svg, root.offset_debug()));
        return nullptr;
    }

    std::unique_ptr<SvgSheet> sheet(new SvgSheet());
    sheet->name_ = std::move(name);
    sheet->file_ = file;
    float box[4];
    if (ParseList(root.attribute("viewBox").value(), box, 4) == 4 && box[2] > 0 && box[3] > 0) {
        sheet->size_ = {box[2], box[3]};
    } else if (!ParseLength(root.attribute("width").value(), sheet->size_.x) ||
               !ParseLength(root.attribute("height").value(), sheet->size_.y) || sheet->size_.x <= 0 ||
               sheet->size_.y <= 0) {
        error = fmt::format("{}:{}: the sheet has no size (width, height, viewBox)", where,
                            LineOf(svg, root.offset_debug()));
        return nullptr;
    }
    sheet->color_ = Texture::FromPixels(0, 0, {});
    sheet->color_->redraw = [raw = sheet.get()] {
        Painting painting = raw->Paint(raw->raster_);
        return painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{};
    };

    for (pugi::xml_node cell : root.children("svg")) {
        const char* id = cell.attribute("id").value();
        if (!*id) continue;
        auto bad = [&](const char* what) {
            if (error.empty())
                error = fmt::format("{}:{}: sprite {}: {}", where, LineOf(svg, cell.offset_debug()), id, what);
        };
        auto sprite = std::make_unique<Sprite>();
        float x = 0, y = 0;
        if (!ParseLength(cell.attribute("x").value(), x) || !ParseLength(cell.attribute("y").value(), y) ||
            !ParseLength(cell.attribute("width").value(), sprite->size.x) ||
            !ParseLength(cell.attribute("height").value(), sprite->size.y) || sprite->size.x <= 0 ||
            sprite->size.y <= 0) {
            bad("x, y, width and height must be numbers, the size above zero");
            continue;
        }
        if (const char* border = cell.attribute("data-border").value(); *border) {
            float b[4];
            if (ParseList(border, b, 4) != 4 || *std::min_element(b, b + 4) < 0) {
                bad("data-border must be four numbers L,T,R,B");
                continue;
            }
            sprite->border = {b[0], b[3], b[2], b[1]};  // file: left, top, right, bottom
        }
        if (const char* pivot = cell.attribute("data-pivot").value(); *pivot) {
            float p[2];
            if (ParseList(pivot, p, 2) != 2) {
                bad("data-pivot must be two numbers px,py");
                continue;
            }
            sprite->pivot = {p[0], 1 - p[1]};  // file: y down
        }
        if (sheet->byId_.contains(id)) {
            bad("the name is used twice");
            continue;
        }
        sprite->name = sheet->name_ + "/" + id;
        sprite->texture = sheet->color_.get();
        sprite->sheet = sheet.get();
        sprite->uv = {x / sheet->size_.x, y / sheet->size_.y, sprite->size.x / sheet->size_.x,
                      sprite->size.y / sheet->size_.y};
        sheet->byId_.emplace(id, sprite.get());
        sheet->cellRects_.push_back({x, y, sprite->size.x, sprite->size.y});
        sheet->cells_.push_back(std::move(sprite));
    }
    OpacityMover mover;
    if (!root.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "style"; })) {
        mover.FindStrokedUses(root, false);
        mover.Move(root, false);
    }
    auto save = [&doc] {
        std::ostringstream text;
        doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    };
    sheet->svg_ = mover.moved > 0 ? save() : std::move(svg);

    // The SVG renderer gives a filter work surfaces as large as the document, so a blur in a cell of a large
    // sheet costs several copies of the whole sheet. A cell with a filter is drawn on its own (SplitFiltered);
    // here it is only found, since a sheet is read in the frame that first asks for it. Most sheets have no
    // filter at all, and their cells are not searched.
    if (sheet->svg_.find("filter=") == std::string::npos) return sheet;
    for (pugi::xml_node cell : root.children("svg")) {
        const auto it = sheet->byId_.find(std::string_view(cell.attribute("id").value()));
        if (it == sheet->byId_.end()) continue;
        if (!cell.find_node([](pugi::xml_node n) { return !n.attribute("filter").empty(); })) continue;
        const auto index = std::find_if(sheet->cells_.begin(), sheet->cells_.end(),
                                        [&](const auto& c) { return c.get() == it->second; }) -
                           sheet->cells_.begin();
        const Rect rect = sheet->cellRects_[static_cast<std::size_t>(index)];
        // The margin stops at the sheet's edges, where the whole sheet's drawing stops too.
        const float left = std::max(0.0f, rect.x - FilterMargin), top = std::max(0.0f, rect.y - FilterMargin);
        const Rect drawn{left, top, std::min(sheet->size_.x, rect.x + rect.w + FilterMargin) - left,
                         std::min(sheet->size_.y, rect.y + rect.h + FilterMargin) - top};
        sheet->filtered_.push_back({it->first, rect, drawn});
    }
    return sheet;
}

SvgSheet::~SvgSheet() {
    // They read this sheet.
    if (pending_.valid()) pending_.wait();
    FinishVariants();
}

Sprite* SvgSheet::Cell(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

float SvgSheet::ScaleToDraw() const {
    return std::min(wanted_, static_cast<float>(MaxTextureSide) / std::max(size_.x, size_.y));
}

SvgSheet::FilteredDocuments SvgSheet::SplitFiltered() const {
    // Each filtered cell becomes a document of the root's own attributes (the styles that it hands down among
    // them) but for its size, the sheet's definitions and the cell, with a margin round it so that a blur still
    // reaches in from what the cell cuts off. The sheet is drawn without those cells.
    FilteredDocuments out;
    pugi::xml_document doc;
    if (!doc.load_buffer(svg_.data(), svg_.size())) return out;
    const pugi::xml_node root = doc.document_element();
    auto text = [](const pugi::xml_document& d) {
        std::ostringstream s;
        d.save(s, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(s).str();
    };
    for (const FilteredCell& filtered : filtered_) {
        pugi::xml_node cell = root.find_child_by_attribute("svg", "id", filtered.id.c_str());
        if (!cell) continue;
        const Rect& drawn = filtered.drawn;
        pugi::xml_document own;
        pugi::xml_node page = own.append_child("svg");
        for (pugi::xml_attribute a : root.attributes())
            if (const std::string_view name = a.name(); name != "width" && name != "height" && name != "viewBox")
                page.append_attribute(a.name()) = a.value();
        page.append_attribute("width") = drawn.w;
        page.append_attribute("height") = drawn.h;
        page.append_attribute("viewBox") = fmt::format("{} {} {} {}", drawn.x, drawn.y, drawn.w, drawn.h).c_str();
        for (pugi::xml_node child : root.children())
            if (std::string_view(child.name()) != "svg") page.append_copy(child);
        page.append_copy(cell);
        out.cells.push_back({text(own), &filtered});
        cell.append_attribute("display") = "none";
    }
    out.rest = text(doc);
    return out;
}

SvgSheet::Painting SvgSheet::Paint(float scale) const {
    const auto start = std::chrono::steady_clock::now();
    Painting out;
    out.scale = scale;
    out.width = std::max(1, static_cast<int>(std::ceil(size_.x * scale - 1e-3f)));
    out.height = std::max(1, static_cast<int>(std::ceil(size_.y * scale - 1e-3f)));

    GError* gerror = nullptr;
    std::unique_ptr<GFile, GObjectDeleter> base(file_.empty() ? nullptr : g_file_new_for_path(file_.c_str()));
    auto open = [&](const std::string& svg) {
        std::unique_ptr<GInputStream, GObjectDeleter> stream(
            g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
        return std::unique_ptr<RsvgHandle, GObjectDeleter>(
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &gerror));
    };
    const RsvgRectangle viewport{0, 0, size_.x * scale, size_.y * scale};
    // Cairo draws straight into the texture's pixels (its rows of 32-bit pixels have no padding), so that a
    // large sheet is never held twice while it is drawn.
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const FilteredDocuments split = filtered_.empty() ? FilteredDocuments{} : SplitFiltered();
    {
        auto handle = open(filtered_.empty() ? svg_ : split.rest);
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, out.width, out.height, out.width * 4);
        out.ok = handle != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        if (out.ok) {
            cairo_t* cr = cairo_create(surface);
            out.ok = rsvg_handle_render_document(handle.get(), cr, &viewport, &gerror);
            cairo_destroy(cr);
        }
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
    }
    for (const auto& [svg, filtered] : split.cells) {
        if (!out.ok) break;
        const FilteredCell& cell = *filtered;
        const int x0 = std::clamp(static_cast<int>(std::floor(cell.rect.x * scale)), 0, out.width);
        const int y0 = std::clamp(static_cast<int>(std::floor(cell.rect.y * scale)), 0, out.height);
        const int x1 = std::clamp(static_cast<int>(std::ceil((cell.rect.x + cell.rect.w) * scale)), x0, out.width);
        const int y1 = std::clamp(static_cast<int>(std::ceil((cell.rect.y + cell.rect.h) * scale)), y0, out.height);
        if (x1 == x0 || y1 == y0) continue;
        // Drawn with its margin into a picture of its own, then laid over its place in the sheet.
        const int dx0 = static_cast<int>(std::floor(cell.drawn.x * scale));
        const int dy0 = static_cast<int>(std::floor(cell.drawn.y * scale));
        const int w = static_cast<int>(std::ceil((cell.drawn.x + cell.drawn.w) * scale)) - dx0;
        const int h = static_cast<int>(std::ceil((cell.drawn.y + cell.drawn.h) * scale)) - dy0;
        std::vector<std::uint32_t> own(static_cast<std::size_t>(w) * h);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(own.data()),
                                                                       CAIRO_FORMAT_ARGB32, w, h, w * 4);
        auto handle = open(svg);
        out.ok = handle != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        if (out.ok) {
            cairo_t* cr = cairo_create(surface);
            const RsvgRectangle place{cell.drawn.x * scale - dx0, cell.drawn.y * scale - dy0, cell.drawn.w * scale,
                                      cell.drawn.h * scale};
            out.ok = rsvg_handle_render_document(handle.get(), cr, &place, &gerror);
            cairo_destroy(cr);
        }
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        for (int y = y0; out.ok && y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t src = own[static_cast<std::size_t>(y - dy0) * w + (x - dx0)];
                std::uint32_t& dst = out.pixels[static_cast<std::size_t>(y) * out.width + x];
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
    if (static_cast<long>(out.width) * out.height >= DropPixelsFrom)
        out.alpha = Texture::KeptAlpha(out.pixels, out.width, out.height);
    out.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return out;
}

namespace {

/// The sheets painted at once on other threads: at most four, and together at most a budget of pixels, since
/// each holds its pixels and its layers meanwhile; a sheet larger than the budget is painted alone.
class Painters {
public:
    static constexpr int Most = 4;
    static constexpr long BudgetPixels = 8L << 20;

    void Acquire(long pixels) {
        std::unique_lock lock(mutex_);
        free_.wait(lock, [&] { return running_ == 0 || (running_ < Most && used_ + pixels <= BudgetPixels); });
        ++running_;
        used_ += pixels;
    }
    void Release(long pixels) {
        {
            std::lock_guard lock(mutex_);
            --running_;
            used_ -= pixels;
        }
        free_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable free_;
    int running_ = 0;
    long used_ = 0;
};

Painters painters;

}  // namespace

void SvgSheet::StartPainting() {
    const float scale = ScaleToDraw();
    if (raster_ == scale || failedAt_ == scale || pending_.valid()) return;
    const long pixels = static_cast<long>(std::ceil(size_.x * scale)) * static_cast<long>(std::ceil(size_.y * scale));
    pending_ = std::async(std::launch::async, [this, scale, pixels] {
        painters.Acquire(pixels);
        Painting painting = Paint(scale);
        painters.Release(pixels);
        return painting;
    });
}

bool SvgSheet::Apply(Painting painting) {
    if (!painting.ok) {
        Log::Error("{}: the sprite sheet could not be drawn: {}", file_.empty() ? name_ : file_.string(),
                   painting.error);
        failedAt_ = painting.scale;
        return false;
    }
    const int width = painting.width, height = painting.height;
    FinishVariants();  // they read the pixels being replaced
    color_->SetPixels(width, height, std::move(painting.pixels));
    alphaAhead_ = std::move(painting.alpha);
    UpdateUvs(width, height, painting.scale);
    raster_ = painting.scale;
    failedAt_ = 0;
    rasterMs_ = painting.milliseconds;
    ++rasterCount_;
    Log::Debug("sprite sheet {} drawn at x{} ({}x{}) in {:.1f} ms", name_, raster_, width, height, rasterMs_);
    return true;
}

bool SvgSheet::EnsureRaster() {
    const float scale = ScaleToDraw();
    if (pending_.valid()) {
        Painting painting = pending_.get();
        if (painting.scale == scale) return Apply(std::move(painting));
    }
    if (raster_ == scale) return true;
    if (failedAt_ == scale) return false;  // reported once
    return Apply(Paint(scale));
}

bool SvgSheet::TakePainting() {
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) EnsureRaster();
    return !pending_.valid() && raster_ == ScaleToDraw();
}

void SvgSheet::EnsureRaster(const std::vector<SvgSheet*>& sheets) {
    for (SvgSheet* sheet : sheets)
        sheet->StartPainting();
    for (SvgSheet* sheet : sheets)
        sheet->EnsureRaster();
}

void SvgSheet::UpdateUvs(int width, int height, float scale) {
    const float kx = scale / static_cast<float>(width), ky = scale / static_cast<float>(height);
    // A cell's uv stops half a texel inside its edges: filtering at a sprite's border then never reaches the
    // transparent gap around the cell, which would show as a dark seam between the pieces of a background.
    const float hx = 0.5f / static_cast<float>(width), hy = 0.5f / static_cast<float>(height);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Rect& r = cellRects_[i];
        const float w = r.w * kx, h = r.h * ky;
        const float ix = w > 4 * hx ? hx : 0, iy = h > 4 * hy ? hy : 0;
        cells_[i]->uv = {r.x * kx + ix, r.y * ky + iy, w - 2 * ix, h - 2 * iy};
    }
}

namespace {

/// The colour pixels of a sheet's texture, drawn again when they were dropped.
std::vector<std::uint32_t> Grey(std::vector<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) {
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

/// Whether the renderer holds the whole of a texture's pixels, and it is large enough for letting them go to
/// matter.
bool Held(const Texture* texture) {
    return texture && !texture->PixelsDropped() && texture->uploadedVersion == texture->version &&
           static_cast<long>(texture->Width()) * texture->Height() >= SvgSheet::DropPixelsFrom;
}

}  // namespace

std::vector<std::uint32_t> SvgSheet::ColourPixels() const {
    if (!color_->PixelsDropped()) return color_->Pixels();
    Painting painting = Paint(raster_);
    return painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{};
}

const Texture& SvgSheet::MakeVariant(Variant& v, std::vector<std::uint32_t> (*make)(std::vector<std::uint32_t>),
                                     bool wait) {
    if (!v.texture) {
        v.texture = Texture::FromPixels(0, 0, {});
        v.texture->redraw = [this, make] { return make(ColourPixels()); };
    }
    if (wait) {
        EnsureRaster();
    } else if (!TakePainting()) {
        StartPainting();
    }
    if (!Rasterised()) return *v.texture;  // nothing to make it from yet: it shows nothing meanwhile
    if (v.job.valid() && (wait || v.job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        std::vector<std::uint32_t> pixels = v.job.get();
        if (v.jobOf == color_->version) {
            v.texture->SetPixels(color_->Width(), color_->Height(), std::move(pixels));
            v.of = v.jobOf;
        }
    }
    if (v.of == color_->version || v.job.valid()) return *v.texture;
    if (wait) {
        v.texture->SetPixels(color_->Width(), color_->Height(), make(ColourPixels()));
        v.of = color_->version;
        return *v.texture;
    }
    // Made on another thread, which touches nothing that this one changes meanwhile: the colour pixels stay as
    // they are until the job is taken (Apply and DropHeldPixels wait for it), and dropped ones are drawn again
    // there.
    v.jobOf = color_->version;
    if (color_->PixelsDropped()) {
        v.job = std::async(std::launch::async, [this, make, scale = raster_] {
            Painting painting = Paint(scale);
            return make(painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{});
        });
    } else {
        v.job = std::async(std::launch::async, [make, source = &color_->Pixels()] { return make(*source); });
    }
    return *v.texture;
}

void SvgSheet::DropHeldPixels() {
    if (grey_.job.valid() || white_.job.valid()) return;  // they read the colour pixels
    std::erase_if(freeing_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    for (Texture* texture : {color_.get(), grey_.texture.get(), white_.texture.get()}) {
        if (!Held(texture)) continue;
        std::vector<std::uint32_t> gone =
            texture->DropPixels(texture == color_.get() ? std::move(alphaAhead_) : std::vector<std::uint8_t>{});
        // Unmapping tens of megabytes takes milliseconds: another thread does it.
        freeing_.push_back(std::async(std::launch::async,
                                      [gone = std::move(gone)]() mutable { std::vector<std::uint32_t>().swap(gone); }));
    }
}

void SvgSheet::FinishVariants() {
    for (Variant* v : {&grey_, &white_})
        if (v->job.valid()) v->job.wait();
}

const Texture& SvgSheet::GreyTexture(bool wait) {
    return MakeVariant(grey_, Grey, wait);
}

const Texture& SvgSheet::WhiteTexture(bool wait) {
    return MakeVariant(white_, White, wait);
}

}  // namespace engine
