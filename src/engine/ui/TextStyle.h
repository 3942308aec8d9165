#pragma once
// Named looks for texts: font, size, colour and outline. A text picks one by name and may override each part.

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

class TextRaster;

struct TextStyle {
    /// Dosis ExtraBold, with Chinese from Noto Sans CJK SC Bold.
    static constexpr std::string_view BodyFonts = "Dosis,Noto Sans CJK SC";
    static constexpr int BodyWeight = 800;
    /// Lemonada Bold, with the same Chinese face.
    static constexpr std::string_view TitleFonts = "Lemonada,Noto Sans CJK SC";
    static constexpr int TitleWeight = 700;

    std::string_view name;
    std::string_view fonts;
    int weight;
    float size;
    Color color;
    bool outline;
    Color outlineColor;
    float outlineWidth;

    /// The style of that name ("body", "title", "button", "number", "small"), or nullptr.
    static const TextStyle* Find(std::string_view name);
    /// "body": what a text is when nothing is said.
    static const TextStyle& Default();
    /// The families for a text: `fonts` as they are, or, when the text holds Chinese, with the Chinese face first,
    /// so that one line is set in one face (its digits and Latin letters too) and sits on that face's lines.
    static std::string FontsFor(std::string_view fonts, std::string_view text);
    /// Measures a little Latin and Chinese in the fonts of every style, so that the game's thread has found their
    /// faces before a text is first measured in play (the first measure of a font took 14 ms here). For the start.
    static void FindFaces(TextRaster& texts);
};

}  // namespace engine
