/*
 * Builds the shared scale, colour and fade animations on the engine's tweens. Most calls create a
 * tween or a sequence bound to the target and return it while it is already under way, so callers
 * can add a completion action or stop it. Code that runs later, in completion or kill callbacks,
 * holds its nodes through Ref and checks them first, because a panel may be destroyed in
 * mid-animation. Some animations set a starting scale at once, and others start from whatever
 * scale the target has.
 */
#include "foundation/widgets/AnimTween.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/GraphicText.h"

#include <cmath>

namespace ladle {

namespace {

using engine::Ease;
using engine::Tw::Scale;

constexpr float BubbleStart = 0.3f;
constexpr float BreatheFrom = 0.97f;
constexpr float BreatheTo = 1.03f;
constexpr float BreatheDuration = 1;
/// Alphas closer than this to the target are not faded.
constexpr float FadeTolerance = 0.04f;

// Five scale steps played one after another, 0.52 s in all. The last returns to exactly 1, so a
// target that had another scale before does not get it back.
engine::Sequence& Squash(engine::Node& target) {
    struct Step {
        engine::vec3 scale;
        float seconds;
    };
    static constexpr Step Steps[] = {{{0.85f, 1.12f, 1}, 0.15f},
                                     {{1.15f, 1, 1}, 0.12f},
                                     {{1, 1, 1}, 0.1f},
                                     {{1.05f, 1, 1}, 0.05f},
                                     {{1, 1, 1}, 0.1f}};
    engine::Sequence& s = engine::Tw::NewSequence(target);
    for (const Step& step : Steps)
        s.Append(Scale(target, step.scale, step.seconds).SetEase(Ease::InOutQuad));
    return s;
}

}  // namespace

engine::Sequence& AnimTween::WindowPopUp(engine::Node& target, std::function<void()> onComplete) {
    // Set at once, so the target does not show at full size before the tween's first update;
    // out-back then carries it slightly past 1 before it settles.
    target.SetLocalScale(0);
    engine::Sequence& s = engine::Tw::NewSequence(target);
    s.Append(Scale(target, 1, WindowDuration).SetEase(Ease::OutBack));
    if (onComplete) s.OnComplete(std::move(onComplete));
    return s;
}

engine::Sequence& AnimTween::WindowPopDown(engine::Node& target, std::function<void()> onComplete) {
    engine::Sequence& s = engine::Tw::NewSequence(target);
    s.Append(Scale(target, 0, WindowDuration).SetEase(Ease::InBack));
    if (onComplete) s.OnComplete(std::move(onComplete));
    return s;
}

// Runs in a fixed order: `from` shrinks for 0.3 s and is hidden, `between` prepares the next page
// while it is still to be shown, then `to` grows for 0.3 s. The references are needed because
// either page may be gone when the first half ends.
void AnimTween::TurnPage(engine::Node& from, engine::Node& to, std::function<void()> between) {
    WindowPopDown(from, [gone = engine::Ref<engine::Node>(from), next = engine::Ref<engine::Node>(to),
                         between = std::move(between)] {
        engine::Node* page = gone.Get();
        engine::Node* shown = next.Get();
        if (!page || !shown) return;
        page->SetActive(false);
        if (between) between();
        shown->SetActive(true);
        WindowPopUp(*shown);
    });
}

// Moves the whole colour, not just the alpha, and leaves the image at clear white; an image that
// is to be shown again needs its colour set anew.
engine::Sequence& AnimTween::WindowBGHidle(engine::Image& image) {
    engine::Sequence& s = engine::Tw::NewSequence(image);
    s.Append(engine::Tw::Color(image, engine::Color::White().WithAlpha(0), WindowDuration).SetEase(Ease::InBack));
    return s;
}

engine::Tween& AnimTween::MoveTo(engine::Node& target, engine::vec3 endPosition, float duration) {
    return engine::Tw::Move(target, endPosition, duration);
}

engine::Tween& AnimTween::TimerBackDisplay(engine::Node& target) {
    target.SetLocalScale(0);
    return Scale(target, 1, WindowDuration).SetEase(Ease::InOutQuad);
}

engine::Tween& AnimTween::TimerBackDisappear(engine::Node& target) {
    return Scale(target, 0, WindowDuration).SetEase(Ease::InOutQuad);
}

engine::Sequence* AnimTween::FoodAddIngredients(engine::Node* target) {
    if (!target) {
        engine::Log::Error(" 添加辅料 target 为空===>");
        return nullptr;
    }
    return &Squash(*target);
}

engine::Sequence* AnimTween::Candy(engine::Node* target) {
    if (!target) {
        engine::Log::Error(" 糖果动画 target 为空===>");
        return nullptr;
    }
    return &Squash(*target);
}

// Squashes and then shrinks to nothing in 0.55 s; the target stays at scale 0 until someone resets
// it.
engine::Sequence& AnimTween::QuestDoScaleAnim(engine::Node& target) {
    engine::Sequence& s = engine::Tw::NewSequence(target);
    s.Append(Scale(target, engine::vec3(1.138f, 0.83f, 1), 0.25f)).Append(Scale(target, 0, 0.3f));
    return s;
}

// Swings around the final size with shrinking overshoot, 0.3 to 1.08, 0.95, 1.03 and 1, in about
// 0.98 s.
engine::Sequence& AnimTween::PopWindow(engine::Node& target) {
    target.SetLocalScale(BubbleStart);
    engine::Sequence& s = engine::Tw::NewSequence(target);
    s.Append(Scale(target, 1.08f, 0.2333f))
        .Append(Scale(target, 0.95f, 0.2333f))
        .Append(Scale(target, 1.03f, 0.3333f))
        .Append(Scale(target, 1.0f, 0.18f));
    return s;
}

// Yoyo runs each loop back the way it came, so a full breath from 0.97 to 1.03 and back takes 2 s
// without a jump.
engine::Tween& AnimTween::Breathe(engine::Node& target) {
    target.SetLocalScale(BreatheFrom);
    return Scale(target, BreatheTo, BreatheDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

void AnimTween::ShopButtomScaleTween(engine::Node* target, float size, float duration) {
    if (!target) return;
    engine::Ref<engine::Node> node = *target;
    // The way back starts only when the way out is complete, so the whole tap takes twice
    // `duration`; it ends at 1, whatever the scale was before.
    Scale(*target, size, duration).SetEase(Ease::InOutQuad).OnComplete([node, duration] {
        if (engine::Node* n = node.Get()) Scale(*n, 1, duration).SetEase(Ease::InOutQuad);
    });
}

namespace {

engine::Tween* FadeGraphic(engine::Graphic& graphic, float alpha, float duration) {
    const float original = graphic.Alpha();
    // An alpha of 0.97 with target 1 differs by 0.03, so no tween is made and callers must expect
    // null.
    if (std::abs(original - alpha) <= FadeTolerance) return nullptr;
    engine::Ref<engine::Graphic> ref = graphic;
    // Put back on kill rather than on completion, so a fade stopped early restores the alpha too.
    // After a fade-out the graphic would show again, so the caller has to hide it by then.
    return &engine::Tw::Fade(graphic, alpha, duration).OnKill([ref, original] {
        if (engine::Graphic* g = ref.Get()) g->SetAlpha(original);
    });
}

}  // namespace

engine::Tween* AnimTween::FadeText(engine::Text& text, float alpha, float duration) {
    return FadeGraphic(text, alpha, duration);
}

engine::Tween* AnimTween::FadeImage(engine::Image& image, float alpha, float duration) {
    return FadeGraphic(image, alpha, duration);
}

// The returned tween stands only for the first image that needed a fade. Texts and gradient texts
// run on their own, so null does not mean that nothing is fading.
engine::Tween* AnimTween::FadeAway(engine::Node& parent, bool fadeIn, float duration) {
    const float target = fadeIn ? 1.0f : 0.0f;
    for (engine::Text* text : parent.GetAllInChildren<engine::Text>(true))
        FadeText(*text, target, duration);
    for (GraphicText* gradient : parent.GetAllInChildren<GraphicText>(true))
        gradient->FadeColors(target, duration);
    engine::Tween* first = nullptr;
    for (engine::Image* image : parent.GetAllInChildren<engine::Image>(true)) {
        engine::Tween* fade = FadeImage(*image, target, duration);
        if (!first) first = fade;
    }
    return first;
}

}  // namespace ladle
