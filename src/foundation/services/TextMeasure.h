#pragma once
// How wide characters are set: by default the engine's text widget measures them; tests may put their own in.

#include <functional>
#include <string_view>

namespace engine {
class Graphic;
}

namespace ladle {

struct TextMeasure {
    /// The advance, in canvas pixels, of one character set in a text widget's font at its size and style.
    std::function<float(const engine::Graphic& text, char32_t character)> advance;
    /// Optional: measures a message's characters ahead, all at once, before `advance` is asked for each.
    std::function<void(const engine::Graphic& text, std::u32string_view characters)> prepare;
};

/// The measure in use.
TextMeasure& CurrentTextMeasure();

}  // namespace ladle
