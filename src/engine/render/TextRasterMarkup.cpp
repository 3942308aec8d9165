// Rich tags to markup, and the gradient's colour rule: the parts of text setting that need no fonts.

#include "engine/render/TextRaster.h"

#include <algorithm>

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace {

/// A tag name and value may not run longer than this; anything longer is text.
constexpr std::size_t MaxTagLength = 48;
/// Sizes a tag may ask for, canvas pixels.
constexpr float MinTagSize = 1, MaxTagSize = 400;

struct NamedColor {
    std::string_view name;
    // Held without an alpha byte; ParseTagColor shifts it left by 8 and adds 0xff, so a named
    // colour is opaque.
    std::uint32_t rgb;
};

// Names must match exactly, in lower case. The declared size must equal the number of entries: a
// spare element would have an empty name, which an empty value would match as black.
constexpr std::array<NamedColor, 22> NamedColors{{
    {"aqua", 0x00ffff},     {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},     {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},   {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#rrggbb", "#rrggbbaa" or a colour name, as 0xRRGGBBAA.
std::optional<std::uint32_t> ParseTagColor(std::string_view value) {
    // Strips one pair of matching quotes. The length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // "#rrggbb", "#rrggbbaa", or the same digits without the '#', as designers also write them.
    const bool hashed = value.starts_with('#');
    const std::string_view digits = hashed ? value.substr(1) : value;
    const bool allHex = (digits.size() == 6 || digits.size() == 8) &&
                        std::all_of(digits.begin(), digits.end(), [](char c) { return HexValue(c) >= 0; });
    // A leading '#' commits the value to hex, so a malformed one is refused here and isn't looked
    // up as a name. Without it, only six or eight hex digits count, and no listed name consists of
    // those.
    if (hashed || allHex) {
        value = digits;
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        std::uint32_t v = 0;
        for (char c : value) {
            const int h = HexValue(c);
            if (h < 0) return std::nullopt;
            v = v << 4 | static_cast<std::uint32_t>(h);
        }
        // Six digits leave room for the alpha byte: "#ff8000" reads as 0xff8000 and becomes
        // 0xff8000ff. Eight digits already fill all 32 bits.
        return value.size() == 6 ? v << 8 | 0xff : v;
    }
    for (const NamedColor& n : NamedColors)
        if (n.name == value) return n.rgb << 8 | 0xff;
    return std::nullopt;
}

std::optional<float> ParseTagSize(std::string_view value) {
    float v = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole value must be a number, so "20px" is refused for its leftover characters. The
    // negated range test also refuses NaN, for which both comparisons are false.
    if (ec != std::errc() || end != value.data() + value.size() || !(v >= MinTagSize && v <= MaxTagSize))
        return std::nullopt;
    return v;
}

enum class TagKind { Bold, Color, Size };

// An entry of RichMarkup's stack, which lists the spans open in the output, outermost first.
struct OpenTag {
    TagKind kind;
    std::string markup;  // the span that opens it, to re-open after a crossed close
};

/// A recognised tag: an opening one carries its span.
struct Tag {
    TagKind kind;
    bool closing;
    std::string markup;
};

// Answers nothing for a body it doesn't know or whose value is invalid; RichMarkup then shows the
// tag as plain text.
std::optional<Tag> ParseTag(std::string_view body, float scale) {
    if (body == "b") return Tag{TagKind::Bold, false, "<span weight=\"heavy\">"};
    if (body == "/b") return Tag{TagKind::Bold, true, {}};
    if (body == "/color") return Tag{TagKind::Color, true, {}};
    if (body == "/size") return Tag{TagKind::Size, true, {}};
    if (body.starts_with("color=")) {
        const auto rgba = ParseTagColor(body.substr(6));
        if (!rgba) return std::nullopt;
        const std::uint32_t alpha = *rgba & 0xff;
        std::string span = fmt::format("<span foreground=\"#{:06x}\"", *rgba >> 8);
        // Full alpha is left out; otherwise it becomes a rounded percentage: 0x80 is 128, and 128
        // * 100 / 255 gives 50%.
        if (alpha != 0xff) span += fmt::format(" fgalpha=\"{}%\"", std::lround(alpha * 100.0 / 255.0));
        return Tag{TagKind::Color, false, span + ">"};
    }
    if (body.starts_with("size=")) {
        const auto size = ParseTagSize(body.substr(5));
        if (!size) return std::nullopt;
        // The layout runs at 72 dots an inch, so a point is a pixel; sizes are in 1024ths.
        const long units = std::lround(*size * scale * 1024);
        // Size 20 at scale 1.5 gives 20 * 1.5 * 1024 = 30720. The floor of 1 keeps a tiny scale
        // from rounding to a size of zero.
        return Tag{TagKind::Size, false, fmt::format("<span size=\"{}\">", std::max(1L, units))};
    }
    return std::nullopt;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
    }
}

/// Closes the innermost open tag of this kind, re-opening the ones that were opened inside it.
bool Close(std::vector<OpenTag>& open, TagKind kind, std::string& out) {
    auto it = std::find_if(open.rbegin(), open.rend(), [kind](const OpenTag& t) { return t.kind == kind; });
    if (it == open.rend()) return false;
    // Turns the reverse iterator into a forward index: with bold, colour and size open, closing
    // colour finds index 1. Two spans are then closed, and size is opened again inside bold.
    const std::size_t index = static_cast<std::size_t>(open.rend() - it) - 1;
    for (std::size_t i = open.size(); i > index; --i)
        out += "</span>";
    std::vector<OpenTag> reopened(open.begin() + static_cast<std::ptrdiff_t>(index) + 1, open.end());
    open.resize(index);
    for (OpenTag& t : reopened) {
        out += t.markup;
        open.push_back(std::move(t));
    }
    return true;
}

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

/// The 8-bit blend of two colours, the factor clamped to 0..1.
Color Blend8(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float x, float y) {
        // Both ends are rounded to 8 bits before blending, and the result again after: black to
        // white at 0.5 is 127.5, which rounds to 128.
        const float bx = Channel(x), by = Channel(y);
        return static_cast<float>(std::lround(bx + (by - bx) * t)) / 255.0f;
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

std::string TextRaster::RichMarkup(std::string_view text, float scale) {
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<OpenTag> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t end = text.find('>', i + 1);
            // A '<' that starts no recognised tag is escaped alone and the scan goes on with the
            // next character, so a real tag after a stray '<' is still found.
            if (end != std::string_view::npos && end - i - 1 <= MaxTagLength) {
                if (auto tag = ParseTag(text.substr(i + 1, end - i - 1), scale)) {
                    // A closing tag with nothing of its kind open isn't taken and falls through to
                    // be shown as text.
                    const bool taken = tag->closing ? Close(open, tag->kind, out) : true;
                    if (!tag->closing) {
                        out += tag->markup;
                        open.push_back({tag->kind, std::move(tag->markup)});
                    }
                    if (taken) {
                        i = end;
                        continue;
                    }
                }
            }
        }
        AppendEscaped(out, c);
    }
    for (std::size_t i = 0; i < open.size(); ++i)
        out += "</span>";
    return out;
}

Color TextRaster::GradientColor(Color top, Color bottom, float center, float t) {
    // These two cases return early because the divisions below would be by zero. Blending a colour
    // with itself still rounds its channels to 8 bits, like the other results.
    if (center == 0) return Blend8(bottom, bottom, 0);
    if (center == 1) return Blend8(top, top, 0);
    const Color mid = Blend8(bottom, top, 0.5f);
    // With center 0.25, t 0.125 gives a factor of 0.5 toward the halfway colour, and t 0.625 gives
    // 0.375 / 0.75 = 0.5 from there toward top.
    if (t < center) return Blend8(bottom, mid, t / center);
    return Blend8(mid, top, (t - center) / (1 - center));
}

}  // namespace engine
