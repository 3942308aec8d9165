#pragma once
// An outline around a text's glyphs in the effect colour, as wide as the effect distance.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ladle {

class OutLine final : public engine::Component {
public:
    engine::Color effectColor = engine::Color::Black();
    engine::vec2 effectDistance{1, -1};

    /// Hands the outline to the text.
    void Apply();

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnEnable() override { Apply(); }
};

}  // namespace ladle
