#pragma once
// How wide characters are set. The text module connects this when it starts; until then a measure logs an
// error and counts nothing.

#include <functional>

namespace engine {
class Graphic;
}

namespace ladle {

struct TextMeasure {
    /// The advance, in canvas pixels, of one character set in a text widget's font at its size and style.
    std::function<float(const engine::Graphic& text, char32_t character)> advance;
};

/// The measure in use.
TextMeasure& CurrentTextMeasure();

}  // namespace ladle
