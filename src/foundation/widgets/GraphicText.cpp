/*
 * Passes two colours and a blend middle to the text on the same node. Changing the fields alone
 * does not reach the text: Apply has to follow, as FadeColors does at each step.
 */
#include "foundation/widgets/GraphicText.h"

#include "engine/animation/Tween.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/Text.h"

namespace ladle {

engine::Color GraphicText::CenterColor(float t) const {
    return engine::TextRaster::GradientColor(topColor, bottomColor, center, t);
}

void GraphicText::Apply() {
    engine::Text* text = Get<engine::Text>();
    if (!text) return;
    text->SetGradient(true);
    text->SetGradientColors(topColor, bottomColor, center);
}

void GraphicText::FadeColors(float alpha, float duration) {
    const float topAlpha = topColor.a;
    const float bottomAlpha = bottomColor.a;
    // Both alphas are blended from their values at the call: from 0.8 towards 0, halfway gives
    // 0.4.
    engine::Tw::Float(*this, 0, 1, duration, [this, alpha, topAlpha, bottomAlpha](float k) {
        topColor.a = topAlpha + (alpha - topAlpha) * k;
        bottomColor.a = bottomAlpha + (alpha - bottomAlpha) * k;
        Apply();
    }).OnComplete([this, topAlpha, bottomAlpha] {
        // The starting alphas return when the fade ends, so the text is ready for its next use.
        topColor.a = topAlpha;
        bottomColor.a = bottomAlpha;
        Apply();
    });
}

void GraphicText::Fields(engine::FieldVisitor& f) {
    f("topColor", topColor);
    f("bottomColor", bottomColor);
    f("center", center);
}

}  // namespace ladle
