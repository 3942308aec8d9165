#pragma once
// A vertical colour gradient over a text, from bottomColor to topColor with the blend's middle at `center`.
// The text draws it; this carries the designer's colours and lets fades reach them.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ladle {

class GraphicText final : public engine::Component {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();
    float center = 0.5f;

    /// The colour at height t (0 bottom, 1 top).
    engine::Color CenterColor(float t) const;
    /// Hands the colours to the text (after a change of them).
    void Apply();
    /// Fades the alpha of both colours to `alpha`, each keeping its own hue, then puts both alphas back.
    void FadeColors(float alpha, float duration);

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnCreate() override { Apply(); }
};

}  // namespace ladle
