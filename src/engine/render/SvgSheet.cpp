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

}  // namespace

std::unique_ptr<SvgSheet> SvgSheet::Parse(std::string svg, std::string name, const std::filesystem::path& file,
                                          std::string& error, long pagePixels, long pagedFrom) {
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
    sheet->CutIntoPages(pagePixels, pagedFrom);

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

void SvgSheet::CutIntoPages(long pagePixels, long pagedFrom) {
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
    if (static_cast<double>(size_.x) * size_.y > static_cast<double>(pagedFrom)) {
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
        pages_[p].color->drawAt = [this, p](Rect uv, int width, int height) {
            return DrawAt(static_cast<int>(p), uv, width, height);
        };
        pages_[p].color->drawOnto = [this, p](Rect uv, vec2 origin, vec2 across, vec2 down, int width, int height) {
            return DrawOnto(static_cast<int>(p), uv, origin, across, down, width, height);
        };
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

}  // namespace engine
