/*
 * Fits a parentless node to the screen, deriving its scale and size from one factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/App.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {

void Canvas::SetMatch(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    Apply();
}

float Canvas::ScaleFactor() const {
    App* a = App::Current();
    if (!a) return 1;
    const vec2 canvas = a->GetScreen().CanvasSize();
    // Blending logarithms treats doubling and halving as equal and opposite: twice the reference
    // width and half its height give 1 and -1, so match 0.5 yields factor 1.
    const float byWidth = std::log2(canvas.x / ReferenceWidth), byHeight = std::log2(canvas.y / ReferenceHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

void Canvas::Apply() {
    if (worldSpace_ || !HasNode() || GetNode().Parent() || !App::Current()) return;
    Node& node = GetNode();
    const float factor = ScaleFactor();
    const float k = factor / Screen::PixelsPerUnit;
    node.SetLocalPosition(vec3(0, 0, node.LocalPosition().z));
    node.SetLocalRotation(0);
    node.SetLocalScale(vec3(k, k, 1));
    // Size is divided by what the scale is multiplied by, so the node still spans the canvas.
    node.SetSize(app().GetScreen().CanvasSize() / factor);
}

void Canvas::Fields(FieldVisitor& f) {
    f("worldSpace", worldSpace_);
    f("match", match_);
    match_ = std::clamp(match_, 0.0f, 1.0f);
}

}  // namespace engine
