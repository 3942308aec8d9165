/*
 * Supplies the default rectangular hit test, the base fields, and tweens for colour and alpha.
 * Each tween pairs a getter with a setter on its target, so callers give only the end value, and
 * it is handed over to the app's tween list.
 */
#include "engine/ui/Graphic.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"

namespace engine {

bool Graphic::HitTest(vec2 localPoint) const {
    return GetNode().LocalRect().Contains(localPoint);
}

void Graphic::Fields(FieldVisitor& f) {
    // Tint and grey are not visited here; a subclass that wants them as fields adds them itself.
    f("color", color_);
    f("raycast", raycastTarget_);
}

namespace Tw {

Tween& Color(Graphic& graphic, engine::Color to, float duration) {
    Ref<Graphic> g(graphic);
    auto tween = std::make_unique<ValueTween<engine::Color>>(
        &graphic, [g] { return g->GetColor(); }, [g](const engine::Color& c) { g->SetColor(c); }, to, duration);
    return app().Tweens().Add(std::move(tween));
}

Tween& Fade(Graphic& graphic, float alpha, float duration) {
    // Writes only alpha, whereas Color writes all four channels, so running both on one graphic
    // makes them compete for alpha.
    Ref<Graphic> g(graphic);
    auto tween = std::make_unique<ValueTween<float>>(
        &graphic, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration);
    return app().Tweens().Add(std::move(tween));
}

Tween& Fade(CanvasGroup& group, float alpha, float duration) {
    // Changes the group's own alpha and leaves its children's colours alone.
    Ref<CanvasGroup> g(group);
    auto tween = std::make_unique<ValueTween<float>>(
        &group, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration);
    return app().Tweens().Add(std::move(tween));
}

}  // namespace Tw

}  // namespace engine
