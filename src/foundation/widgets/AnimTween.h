#pragma once
// Ready-made animations, so that every panel opens and closes with the same timing. Each starts at once and
// returns its tween or sequence, for a completion action or for stopping it.

#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Image;
class Node;
class Sequence;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class AnimTween final {
public:
    AnimTween() = delete;

    static constexpr float WindowDuration = 0.3f;

    /// Scale 0, then to 1 in 0.3 s (out-back): the opening of every pop-up.
    static engine::Sequence& WindowPopUp(engine::Node& target, std::function<void()> onComplete = {});
    /// To scale 0 in 0.3 s (in-back): the closing of every pop-up; the caller deactivates it when done.
    static engine::Sequence& WindowPopDown(engine::Node& target, std::function<void()> onComplete = {});
    /// One page of a pop-up giving way to another: `from` pops down and is hidden, `between` (if any) sets the
    /// next page up, and `to` shows and pops up. Nothing follows the pop-down when either page is gone by then.
    static void TurnPage(engine::Node& from, engine::Node& to, std::function<void()> between = {});
    /// The colour to clear white in 0.3 s: a panel's background fading out.
    static engine::Sequence& WindowBGHidle(engine::Image& image);
    /// The world position to endPosition.
    static engine::Tween& MoveTo(engine::Node& target, engine::vec3 endPosition, float duration);
    /// A kitchen timer appearing and disappearing.
    static engine::Tween& TimerBackDisplay(engine::Node& target);
    static engine::Tween& TimerBackDisappear(engine::Node& target);
    /// The squash of a plate when a topping lands; null (with an error) without a target.
    static engine::Sequence* FoodAddIngredients(engine::Node* target);
    static engine::Sequence* Candy(engine::Node* target);
    static engine::Sequence& QuestDoScaleAnim(engine::Node& target);
    /// The bounce of a customer's order bubble.
    static engine::Sequence& PopWindow(engine::Node& target);
    /// A breathing loop that never completes; kill it or deactivate the object.
    static engine::Tween& Breathe(engine::Node& target);
    /// Tap feedback: to `size` and back to 1; nothing without a target.
    static void ShopButtomScaleTween(engine::Node* target, float size, float duration);
    /// Fades every text, gradient text and image below parent in or out, putting each alpha back when done.
    /// The first image's fade, or null when no image needs one.
    static engine::Tween* FadeAway(engine::Node& parent, bool fadeIn, float duration);
    /// One text's or image's fade to `alpha`, its own alpha put back when the fade ends; null when it is
    /// already within 0.04 of it.
    static engine::Tween* FadeText(engine::Text& text, float alpha, float duration);
    static engine::Tween* FadeImage(engine::Image& image, float alpha, float duration);
};

}  // namespace ladle
