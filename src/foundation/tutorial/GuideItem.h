#pragma once
// The tutorial overlay: one step at a time over the scene. A dim mask swallows every touch; a step may cut a
// rectangle (with an animated frame and the pointing hand) or a circle out of it, and the chef may speak from a
// bubble. A step arms 0.5 s after it begins; then a tap ends it: anywhere for a step without a hand, on the
// highlighted target otherwise, where the touch passes through the mask so that the target does its own work
// too. The template "GuideItem" is taken from the pool for a tutorial group and given back when it ends.
//
// Beyond the plain rules: a highlight whose target is not in the scene, or has no area to tap, is logged and
// the step ends with a tap anywhere, so that the player is never stuck behind the mask; the frame and the hand
// keep to a target that moves.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace engine {
class CutOutImage;
class Image;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct GuideData;
class EventTriggerListener;

/// On the dim mask: lets touches through inside the target's rectangle.
class EventTriggerListener;

/// On the dim mask: lets touches through inside the target's rectangle.
class EventPenetrate final : public engine::Component, public engine::RaycastFilter {
public:
    /// The target, and the highlight's rectangle that stands in for it when the target has no area.
    void SetTarget(engine::Node* target, engine::Node* highlight);
    engine::Node* Target() const { return target.Get(); }
    /// Whether the rectangle that touches pass through has an area.
    bool HasPassage() const;
    /// The rectangle that touches pass through, in window pixels (y down).
    engine::Rect PassageWindowRect() const;
    /// True (the mask takes the touch) except inside the target's rectangle.
    bool IsRaycastLocationValid(engine::vec2 window) const override;

private:
    engine::Node* PassageNode() const;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> highlight_;
};

/// Tells of clicks on its object: a tap on the object's own button, on the button above it that such a tap goes
/// to, or on a button of something placed on it. An object with no button near it has its taps told by the
/// overlay, which sees where they land (ClickedThrough).
class EventTriggerListener final : public engine::Component {
public:
    using UIDelegate = engine::Event<engine::Node*>;
    /// Raised with the listener's object on every click.
    UIDelegate onPointerClick;

    /// The object's listener, added when missing; it listens again to the buttons there are now.
    static EventTriggerListener& GetListener(engine::Node& object);

    /// Whether a button tells of the object's taps.
    bool BoundToButton() const { return boundToButton_; }
    /// A tap that landed on the object.
    void ClickedThrough() { Raise(); }

protected:
    void OnCreate() override { Bind(); }

private:
    void Bind();
    void Raise() { onPointerClick.Invoke(&GetNode()); }
    bool boundToButton_ = false;
};

class GuideItem final : public engine::Component {
public:
    /// The overlay of the current scene; null, with a log line, when there is none.
    static GuideItem* Instance();

    static constexpr float RestAlpha = 10.0f / 255.0f;
    static constexpr float StepAlpha = 60.0f / 255.0f;
    static constexpr float HighlightAlpha = 0.5555556f;
    static constexpr float FadeTime = 0.3f;
    /// How far past the screen the dim mask reaches on each side, in pixels.
    static constexpr float MaskMargin = 500;
    /// The soft ring's size over the round hole's: its solid band covers the hole's rim.
    static constexpr float RingOverHole = 1.08f;
    /// How far the frame reaches past each side of the rectangle's hole: the hole's square corners then lie under
    /// the frame's rounded ring rather than showing outside it.
    static constexpr float FrameOverHole = 15;
    /// How high the chef's face is above his feet at scale 1, in pixels.
    static constexpr float FaceHeight = 160;
    /// Where a seat's spotlight is drawn from its pointer's place, in world units. The place stands 1.2 left of
    /// and 3 above the seat, over the customer's head; the customer's face and the order bubble beside it centre
    /// 0.9 left of and 2 above the seat.
    static constexpr engine::vec2 SeatSpotShift{0.3f, -1.0f};

    /// Resets the overlay for a new group: only the dim mask shows, at rest.
    void InitPanelActive();
    /// The step routine, one per step.
    engine::Routine InitGuide(const GuideData* step);
    /// Starts the step routine for a step; the routine of a step dismissed before it was done goes with it.
    void ShowStep(const GuideData* step);
    /// Makes the target tappable once the step is armed; runs on the component that starts it and stops with it.
    engine::Routine EventPenetration();
    /// A tap on the target.
    void CancelHightLight(engine::Node* object);
    /// The second tap on the same object within doubleClickTimer.
    bool DoubleTouchClick(engine::Node* object);
    /// Ends the step shown (nothing before it is armed).
    void HideGuideItem();

    const GuideData* curGuide = nullptr;
    float delayTime = 0.5f;
    float doubleClickTimer = 0.3f;

    bool IsDone() const { return isDone; }
    engine::Node* Target() const { return target.Get(); }
    /// A tap anywhere ends this step: it has no hand, or its target cannot be tapped.
    bool TapAnywhere() const;
    /// The step on show is past its wait and ends with a tap anywhere.
    bool TakesAnyTap() const { return stepShown_ && isDone && TapAnywhere(); }
    float Alpha() const { return alpha; }

    /// The bubble's height for a text of that many characters in the current language.
    static float BubbleHeight(int characters, bool chinese);
    static float TextHeight(int characters, bool chinese);

    void OnFrame(float dt) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static engine::Routine Penetrate(engine::Ref<GuideItem> self);
    static int Lines(int characters, bool chinese);
    engine::Node* ResolveTarget(int id) const;
    /// Puts a circle part on `point` at `size`, its picture drawn `shift` world units away.
    static void PlaceAround(engine::Node& node, engine::vec3 point, engine::vec2 size, engine::vec2 shift);
    bool CirclePoint(int id, engine::vec3& point) const;
    void SetChefFigure();
    void PlaceDialogue();
    void SetMaskAlpha(float a);
    void FadeMask(float to, bool andNext);
    void FollowTarget();
    void ReleaseListener();
    void LoseTarget(const char* why);
    /// Tells the listener of a tap on a target that no button tells of.
    void WatchTapThrough();

    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Image> guideAnim;
    engine::Ref<engine::CutOutImage> maskPanel;
    engine::Ref<EventPenetrate> penetrate;
    engine::Ref<engine::Rig> guideHand;
    engine::Ref<engine::Node> guideCricle;
    engine::Ref<engine::Image> circleGradual;
    engine::Ref<engine::Node> dialogue;
    engine::Ref<engine::Node> dialogueBg;
    engine::Ref<engine::Rig> guideDialogue;
    engine::Ref<engine::Node> horn;
    engine::Ref<engine::Text> diaText;
    float alpha = RestAlpha;
    engine::Ref<engine::Node> target;
    float delayTimer = 0;
    bool isDone = false;
    engine::Ref<engine::Node> oldObj;
    double t1 = 0, t2 = 0;

    bool stepShown_ = false;
    bool targetLost_ = false;
    bool handFollows_ = false;
    bool highlightPlaced_ = false;
    bool pressInPassage_ = false;
    engine::RoutineHandle stepRoutine_;
    engine::Ref<engine::Tween> fade_;
    engine::Ref<EventTriggerListener> listener_;

    static inline engine::Ref<GuideItem> instance_;
};

}  // namespace ladle
