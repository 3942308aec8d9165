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
                                          std::string& error, long pagePixels) {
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
        sprite->sheet = sheet.get();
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
    sheet->CutIntoPages(pagePixels);

    // The SVG renderer gives a filter work surfaces as large as the document, so a blur in a cell of a large
    // sheet costs several copies of the whole sheet. A cell with a filter is drawn on its own (DocumentsOf);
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
        sheet->filtered_.push_back({it->first, rect, drawn, it->second->page});
    }
    return sheet;
}

void SvgSheet::CutIntoPages(long pagePixels) {
    // The rows of cells: the cells' extents down the sheet, merged where they overlap or touch.
    std::vector<std::pair<float, float>> extents;
    for (const Rect& r : cellRects_)
        extents.emplace_back(r.y, r.y + r.h);
    std::sort(extents.begin(), extents.end());
    std::vector<std::pair<float, float>> rows;
    for (const auto& [top, bottom] : extents) {
        if (!rows.empty() && top <= rows.back().second)
            rows.back().second = std::max(rows.back().second, bottom);
        else
            rows.emplace_back(top, bottom);
    }
    // A page takes rows while it stays within the pixels, and at least one; it ends in the middle of a gap.
    pages_.emplace_back();
    if (static_cast<double>(size_.x) * size_.y > static_cast<double>(pagePixels)) {
        float start = 0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const float gapTop = rows[i - 1].second, gapBottom = rows[i].first;
            if (static_cast<double>(rows[i].second - start) * size_.x <= static_cast<double>(pagePixels)) continue;
            if (gapTop <= start || gapBottom >= size_.y) continue;  // a cell beyond the sheet's edge
            const float cut = (gapTop + gapBottom) / 2;
            pages_.back().bottom = cut;
            Page& next = pages_.emplace_back();
            next.top = cut;
            next.gapTop = gapTop;
            next.gapBottom = gapBottom;
            start = cut;
        }
    }
    pages_.back().bottom = size_.y;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        pages_[p].color = Texture::FromPixels(0, 0, {});
        pages_[p].color->redraw = [this, p] {
            Painting painting = Paint(static_cast<int>(p), pages_[p].drawnAt);
            return painting.ok ? std::move(painting.pixels) : std::vector<std::uint32_t>{};
        };
        pages_[p].color->held = [this, p] { DropHeld(pages_[p], *pages_[p].color); };
        pages_[p].color->used = [this, t = pages_[p].color.get()](TextureUse use) { Use(*t, use); };
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Sprite& sprite = *cells_[i];
        const Rect& r = cellRects_[i];
        const float middle = r.y + r.h / 2;
        const auto page =
            std::find_if(pages_.begin(), pages_.end() - 1, [&](const Page& p) { return middle < p.bottom; });
        sprite.page = static_cast<int>(page - pages_.begin());
        sprite.texture = page->color.get();
        const float height = page->bottom - page->top;
        sprite.uv = {r.x / size_.x, (r.y - page->top) / height, r.w / size_.x, r.h / height};
    }
}

std::vector<int> SvgSheet::PageRows(float scale) const {
    const int height = std::max(1, static_cast<int>(std::ceil(size_.y * scale - 1e-3f)));
    std::vector<int> rows{0};
    for (std::size_t p = 1; p < pages_.size(); ++p) {
        const Page& page = pages_[p];
        // Within the gap: at or after the last row that the cells above reach, at or before the first of those below.
        const int low = static_cast<int>(std::ceil(page.gapTop * scale - 1e-3f));
        const int high = std::max(low, static_cast<int>(std::floor(page.gapBottom * scale + 1e-3f)));
        const int row = std::clamp(static_cast<int>(std::lround(page.top * scale)), low, high);
        rows.push_back(std::clamp(row, rows.back(), height));
    }
    rows.push_back(height);
    return rows;
}

SvgSheet::~SvgSheet() {
    // They read this sheet.
    for (Page& page : pages_)
        if (page.painting.valid()) page.painting.wait();
    FinishVariants();
}

Sprite* SvgSheet::Cell(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

float SvgSheet::ScaleToDraw() const {
    return std::min(wanted_, static_cast<float>(MaxTextureSide) / std::max(size_.x, size_.y));
}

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
        std::set<std::string, std::less<>> referenced;
        auto collect = [&](pugi::xml_node node, auto& self) -> void {
            for (pugi::xml_attribute a : node.attributes()) {
                const std::string_view name = a.name(), value = a.value();
                if ((name == "href" || name == "xlink:href") && value.starts_with('#'))
                    referenced.emplace(value.substr(1));
                for (std::size_t at = value.find("url(#"); at != std::string_view::npos;
                     at = value.find("url(#", at + 5)) {
                    const std::size_t from = at + 5, to = value.find(')', from);
                    if (to != std::string_view::npos) referenced.emplace(value.substr(from, to - from));
                }
            }
            for (pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) self(child, self);
        };
        collect(root, collect);
        std::vector<pugi::xml_node> gone;
        for (pugi::xml_node cell : root.children("svg")) {
            const auto it = byId_.find(std::string_view(cell.attribute("id").value()));
            if (it == byId_.end() || it->second->page == page) continue;
            if (cell.find_node([&](pugi::xml_node n) {
                    return referenced.contains(std::string_view(n.attribute("id").value()));
                }) ||
                referenced.contains(std::string_view(cell.attribute("id").value())))
                continue;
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
    std::unique_ptr<GFile, GObjectDeleter> base(file_.empty() ? nullptr : g_file_new_for_path(file_.c_str()));
    auto open = [&](const std::string& svg) {
        std::unique_ptr<GInputStream, GObjectDeleter> stream(
            g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
        return std::unique_ptr<RsvgHandle, GObjectDeleter>(
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &gerror));
    };
    // A page's document shows the sheet from the page's top row on, at the same scale: its pixels are those of
    // the whole sheet's drawing.
    const RsvgRectangle viewport{0, 0, size_.x * scale, pages_.size() > 1 ? out.height : size_.y * scale};
    // Cairo draws straight into the texture's pixels (its rows of 32-bit pixels have no padding), so that a
    // large page is never held twice while it is drawn.
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const PageDocuments split =
        DocumentsOf(page, static_cast<float>(top) / scale, static_cast<float>(out.height) / scale);
    {
        auto handle = open(split.rest);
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

void SvgSheet::UpdateUvs(int p, float scale) {
    const std::vector<int> rows = PageRows(scale);
    const auto at = static_cast<std::size_t>(p);
    const float width = static_cast<float>(rasterWidth_);
    const float kx = scale / width;
    const float top = static_cast<float>(rows[at]);
    const float height = static_cast<float>(std::max(1, rows[at + 1] - rows[at]));
    const float ky = scale / height, hy = 0.5f / height;
    // A cell's uv stops half a texel inside its edges: filtering at a sprite's border then never reaches the
    // transparent gap around the cell, which would show as a dark seam between the pieces of a background.
    const float hx = 0.5f / width;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]->page != p) continue;
        const Rect& r = cellRects_[i];
        const float w = r.w * kx, h = r.h * ky;
        const float ix = w > 4 * hx ? hx : 0, iy = h > 4 * hy ? hy : 0;
        cells_[i]->uv = {r.x * kx + ix, (r.y * scale - top) / height + iy, w - 2 * ix, h - 2 * iy};
    }
    pages_[at].color->cutRows = GapRows(p, scale, rows[at], rows[at + 1] - rows[at]);
}

std::vector<std::pair<int, int>> SvgSheet::GapRows(int page, float scale, int top, int height) const {
    // The page's rows of cells in texture rows, merged where they overlap or touch, as the pages are cut.
    std::vector<std::pair<float, float>> extents;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i]->page == page)
            extents.emplace_back(cellRects_[i].y * scale - static_cast<float>(top),
                                 (cellRects_[i].y + cellRects_[i].h) * scale - static_cast<float>(top));
    std::sort(extents.begin(), extents.end());
    std::vector<std::pair<int, int>> gaps;
    float above = 0;
    for (const auto& [from, to] : extents) {
        if (from > above) {
            const int first = static_cast<int>(std::ceil(above)), last = static_cast<int>(std::floor(from));
            if (first <= last) gaps.emplace_back(first, last);
        }
        above = std::max(above, to);
    }
    if (const int first = static_cast<int>(std::ceil(above)); first <= height) gaps.emplace_back(first, height);
    return gaps;
}

namespace {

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

/// Whether the renderer holds the whole of a texture's pixels.
bool Held(const Texture* texture) {
    return texture && !texture->PixelsDropped() && texture->uploadedVersion == texture->version &&
           texture->Width() > 0 && texture->Height() > 0;
}

}  // namespace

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
    if (v.jobOf != color.version) return;  // made from colours replaced since
    v.texture->SetPixels(color.Width(), color.Height(), std::move(pixels));
    v.texture->cutRows = color.cutRows;
    v.of = v.jobOf;
}

const Texture& SvgSheet::MakeVariant(int page, Variant& v, MakeFn make, bool wait) {
    if (!v.texture) {
        v.texture = Texture::FromPixels(0, 0, {});
        v.texture->redraw = [this, page, make] { return make(ColourPixels(page)); };
        v.texture->held = [this, page, &v] { DropHeld(pages_[static_cast<std::size_t>(page)], *v.texture); };
        v.texture->used = [this, t = v.texture.get()](TextureUse use) { Use(*t, use); };
    }
    TakeVariant(page, v, wait);
    if (!wait) return *v.texture;  // started by a frame's use (Use), shown once done
    if (!EnsurePage(page)) return *v.texture;
    const Texture& color = *pages_[static_cast<std::size_t>(page)].color;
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
    page.use = std::max(page.use, use);
    if (use == TextureUse::Away) return;
    TakePage(p, false);
    if (!PageDrawn(p)) return StartPage(p);
    if (&texture == page.grey.texture.get()) StartVariant(p, page.grey, Grey);
    if (&texture == page.white.texture.get()) StartVariant(p, page.white, White);
}

void SvgSheet::Settle() {
    for (int p = 0; p < PageCount(); ++p)
        TakePage(p, false);
    const bool large = PageCount() > 1 && static_cast<long>(rasterWidth_) * rasterHeight_ >= DropPixelsFrom;
    bool released = false;
    for (Page& page : pages_) {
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
    FinishVariants(page);
    for (Variant* v : {&page.grey, &page.white}) {
        v->of = -1;
        if (v->texture && v->texture->Width() > 0) Free(v->texture->Release(false));
    }
    Free(page.color->Release(true, std::move(page.alphaAhead)));
    page.away = 0;
    Log::Debug("sprite sheet {}: page {} let go", name_, &page - pages_.data() + 1);
}

void SvgSheet::Free(std::vector<std::uint32_t> pixels) {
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

void SvgSheet::FinishVariants(Page& page) {
    for (Variant* v : {&page.grey, &page.white})
        if (v->job.valid()) v->job.wait();
}

void SvgSheet::FinishVariants() {
    for (Page& page : pages_)
        FinishVariants(page);
}

const Texture& SvgSheet::GreyTexture(bool wait, int page) {
    return MakeVariant(page, pages_[static_cast<std::size_t>(page)].grey, Grey, wait);
}

const Texture& SvgSheet::WhiteTexture(bool wait, int page) {
    return MakeVariant(page, pages_[static_cast<std::size_t>(page)].white, White, wait);
}

bool SvgSheet::IsGrey(const Texture* t) const {
    return t && std::any_of(pages_.begin(), pages_.end(), [t](const Page& p) { return p.grey.texture.get() == t; });
}

bool SvgSheet::IsWhite(const Texture* t) const {
    return t && std::any_of(pages_.begin(), pages_.end(), [t](const Page& p) { return p.white.texture.get() == t; });
}

bool SvgSheet::GreyDone(int page) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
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
