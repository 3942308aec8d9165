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
