#pragma once
// The root of an interface: sizes and scales its node so that children are laid out in canvas pixels.

#include "engine/scene/Component.h"

namespace engine {

/// On a root node. The node takes the screen's canvas size (720 high, 1280 to 1600 wide) divided by the scale
/// factor, and the scale that turns those pixels into world units (72 to one, times the factor). The factor
/// compares the canvas with the 1280 x 720 reference: `match` 0 follows the width, 1 the height (the default,
/// so that wider screens show more at the sides), values between blend the two. In world-space mode the node
/// is left as it is.
class Canvas final : public Component {
public:
    static constexpr float ReferenceWidth = 1280, ReferenceHeight = 720;

    float Match() const { return match_; }
    void SetMatch(float match);
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool on) { worldSpace_ = on; }
    /// Canvas pixels per reference pixel.
    float ScaleFactor() const;
    /// Sizes the node to the screen now (it also follows each frame).
    void Apply();

    void Fields(FieldVisitor& f) override;
    void OnFrame(float) override { Apply(); }

protected:
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    float match_ = 1;
    bool worldSpace_ = false;
};

}  // namespace engine
