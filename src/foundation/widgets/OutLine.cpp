#include "foundation/widgets/OutLine.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace ladle {

void OutLine::Apply() {
    engine::Text* text = Get<engine::Text>();
    if (!text) return;
    text->SetOutline(true);
    text->SetOutlineColor(effectColor);
    // The text draws one ring around its glyphs; the widest of the eight offsets is its width.
    float width = 0;
    for (engine::vec2 offset : ModifyVertices())
        width = std::max({width, std::abs(offset.x), std::abs(offset.y)});
    text->SetOutlineWidth(width);
}

std::array<engine::vec2, 8> OutLine::ModifyVertices() const {
    std::array<engine::vec2, 8> offsets{};
    std::size_t n = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) offsets[n++] = {effectDistance.x * dx, effectDistance.y * dy};
    return offsets;
}

void OutLine::Fields(engine::FieldVisitor& f) {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
}

}  // namespace ladle
