#include "foundation/services/TextMeasure.h"

#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace ladle {

namespace {

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

/// A character's advance in a text widget's own font, size and style.
float TextAdvance(const engine::Graphic& graphic, char32_t character) {
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    return text ? text->MeasureWidth(Utf8(character)) : 0;
}

/// Measures the characters of a message at once: each alone, as TextAdvance then asks for them.
void PrepareAdvances(const engine::Graphic& graphic, std::u32string_view characters) {
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    if (!text) return;
    std::vector<std::string> pieces;
    for (char32_t c : characters)
        pieces.push_back(Utf8(c));
    text->MeasureWidths(pieces);
}

}  // namespace

TextMeasure& CurrentTextMeasure() {
    static TextMeasure measure{TextAdvance, PrepareAdvances};
    return measure;
}

}  // namespace ladle
