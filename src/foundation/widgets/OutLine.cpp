#include "foundation/widgets/OutLine.h"

#include "engine/ui/Text.h"

#include <cmath>

namespace ladle {

void OutLine::Apply() {
    engine::Text* text = Get<engine::Text>();
    if (!text) return;
    text->SetOutline(true);
    text->SetOutlineColor(effectColor);
    // The text draws one ring; the widest offset of the eight copies is its width.
    text->SetOutlineWidth(std::max(std::abs(effectDistance.x), std::abs(effectDistance.y)));
}

void OutLine::Fields(engine::FieldVisitor& f) {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
}

}  // namespace ladle
