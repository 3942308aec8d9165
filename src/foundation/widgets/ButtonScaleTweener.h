#pragma once
// Press feedback: the button (or `tweenTarget`) shrinks while pressed and comes back when released.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace ladle {

class ButtonScaleTweener : public engine::Component {
public:
    ButtonScaleTweener() = default;

    /// Pointer down (true) or up (false) on the button.
    void OnPress(bool isPressed);

    engine::Ref<engine::Node> tweenTarget;
    engine::Ref<engine::Button> button;
    bool showPressed = true;
    engine::vec3 pressed{0.92f, 0.92f, 0.92f};
    float pressedDuration = 0.2f;
    bool initialization = false;
    engine::vec3 initScale{1, 1, 1};

    void Fields(engine::FieldVisitor& f) override;

protected:
    ButtonScaleTweener(engine::vec3 pressedScale, float duration) : pressed(pressedScale), pressedDuration(duration) {}

private:
    void OnCreate() override;
};

}  // namespace ladle
