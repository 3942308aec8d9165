#pragma once
// The base of everything that draws: a colour, and whether it takes pointer hits.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    /// A second colour multiplied in when drawing, owned by widgets (a button's pressed tint), so that they
    /// never overwrite the colour that designers and game code set.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    /// What Draw uses: colour times tint.
    Color DrawColor() const { return color_ * tint_; }
    /// Whether pointer hits stop here (and go to the nearest button at or above this node).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Drawn in greys, the look of what cannot be used yet; the renderer honours it.
    bool Gray() const { return gray_; }
    void SetGray(bool on) { gray_ = on; }
    /// Whether a point in this node's local space hits the graphic (default: inside its rectangle).
    virtual bool HitTest(vec2 localPoint) const;
    /// Adds this graphic's triangles to the frame's draw list.
    virtual void Draw(DrawList&) {}
    DrawRole GetDrawRole() const final { return DrawRole::Graphic; }

    void Fields(FieldVisitor& f) override;

protected:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool gray_ = false;
};

/// Fades and locks a whole subtree at once.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    DrawRole GetDrawRole() const override { return DrawRole::Group; }
    void Fields(FieldVisitor& f) override {
        f("alpha", alpha_);
        f("interactable", interactable_);
        f("blocksRaycasts", blocksRaycasts_);
    }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
