#include "engine/ui/TextStyle.h"

#include "engine/render/TextRaster.h"

#include <array>

namespace engine {

namespace {

constexpr Color Brown = Color::Bytes(0x7a, 0x44, 0x26);
constexpr Color DarkBrown = Color::Bytes(0x5a, 0x2d, 0x1a);  // the outline of everything that can be tapped
constexpr Color White = Color::White();

// Sizes follow the dialog of the look sheet; nothing is under 20 px. Styles without an outline still carry its
// width, for the light texts on colour that turn one on.
constexpr std::array<TextStyle, 5> Styles{{
    {"body", TextStyle::BodyFonts, TextStyle::BodyWeight, 32, Brown, false, DarkBrown, 2.5f},
    {"title", TextStyle::TitleFonts, TextStyle::TitleWeight, 38, White, true, DarkBrown, 3.5f},
    {"button", TextStyle::BodyFonts, TextStyle::BodyWeight, 38, White, true, DarkBrown, 3.5f},
    {"number", TextStyle::BodyFonts, TextStyle::BodyWeight, 36, Brown, false, DarkBrown, 2.5f},
    {"small", TextStyle::BodyFonts, TextStyle::BodyWeight, 24, Brown, false, DarkBrown, 2},
}};

}  // namespace

const TextStyle* TextStyle::Find(std::string_view name) {
    for (const TextStyle& s : Styles)
        if (s.name == name) return &s;
    return nullptr;
}

const TextStyle& TextStyle::Default() {
    return Styles[0];
}

namespace {

constexpr std::string_view ChineseFace = "Noto Sans CJK SC";

/// Whether UTF-8 text holds a character of the Chinese blocks: CJK punctuation, ideographs and their extensions,
/// and the full-width forms.
bool HoldsChinese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        char32_t code = c & (length == 4 ? 0x07 : length == 3 ? 0x0f : 0x1f);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
        if ((code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xfaff) ||
            (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff))
            return true;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace

std::string TextStyle::FontsFor(std::string_view fonts, std::string_view text) {
    const std::size_t at = fonts.find(ChineseFace);
    if (at == 0 || at == std::string_view::npos || !HoldsChinese(text)) return std::string(fonts);
    std::string rest = std::string(fonts.substr(0, at)) + std::string(fonts.substr(at + ChineseFace.size()));
    if (const std::size_t doubled = rest.find(",,"); doubled != std::string::npos) rest.erase(doubled, 1);
    while (!rest.empty() && rest.back() == ',')
        rest.pop_back();
    return std::string(ChineseFace) + "," + rest;
}

void TextStyle::FindFaces(TextRaster& texts) {
    for (const TextStyle& s : Styles) {
        TextFormat format;
        format.fontFamilies = std::string(s.fonts);
        format.fontWeight = s.weight;
        format.size = s.size;
        texts.MeasureWidth("Ag 0 中文", format);
    }
}

}  // namespace engine
