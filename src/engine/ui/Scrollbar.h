#pragma once
// A scroll bar: a handle that slides along its track, showing and setting a position from 0 to 1.
//
//     <Image name="Scrollbar" size="16,400" sprite="widgets/Track"><Scrollbar direction="BottomToTop" handle="Handle"/>
//       <Image name="Handle" sprite="widgets/Handle" anchors="0,0,1,1"/>
//     </Image>
//
// The handle's parent is the track. The handle is sized and placed through its anchors on the bar's axis (its
// size delta on that axis adds to the anchored span). Dragging the handle moves it with the pointer; pressing
// the track elsewhere jumps the handle there.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Scrollbar final : public Component, public PointerHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    /// Sets the position (clamped to 0..1) and tells ValueChanged when it moved.
    void SetValue(float value);
    /// Moves without telling anyone (a scroll view showing where it is).
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track, 0..1.
    float HandleSize() const { return size_; }
    void SetHandleSize(float size);
    /// The handle node; its parent is the track.
    void SetHandle(Node* handle) {
        handle_ = handle;
        PlaceHandle();
    }
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    Event<float> ValueChanged;

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    bool TakesDrags() const override { return true; }
    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override { PlaceHandle(); }

private:
    int Axis() const;
    bool Reversed() const;
    void PlaceHandle();
    /// The value that puts the handle's centre, less the grab offset, under a world point.
    float ValueAt(vec2 world) const;

    Ref<Node> handle_;
    Direction direction_ = Direction::BottomToTop;
    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0;  // where on the handle the pointer took it, from its centre, track space
};

}  // namespace engine
