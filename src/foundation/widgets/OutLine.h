#pragma once
// An outline around a text's glyphs in the effect colour, as wide as the effect distance.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace ladle {

class OutLine final : public engine::Component {
public:
    engine::Color effectColor = engine::Color::Black();
    engine::vec2 effectDistance{1, -1};

    /// Hands the outline to the text.
    void Apply();
    /// The eight offsets of the outline's copies, in drawing order (all beneath the glyphs).
    std::array<engine::vec2, 8> ModifyVertices() const;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnEnable() override { Apply(); }
};

}  // namespace ladle
