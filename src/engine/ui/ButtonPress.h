#pragma once
// Press feedback: the button gives way (shrinks a little) while held, and springs back when released.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Button;
class Tween;

class ButtonPress : public Component {
public:
    /// The node that shrinks; this node when none is set.
    void SetTarget(Node* node) { target_ = node; }
    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// A press on a button that cannot be used does not shrink it; a release always springs back.
    virtual void OnPress(bool pressed);

    Ref<Node> target_;
    vec3 pressed_{0.92f, 0.92f, 1};
    float duration_ = 0.12f;
    bool showPressed_ = true;
    vec3 restScale_{1, 1, 1};
    Ref<Button> button_;
    Ref<Tween> tween_;
};

}  // namespace engine
