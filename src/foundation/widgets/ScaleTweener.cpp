/*
 * Sets the starting scale once, then leaves an endless yoyo tween running: 2 seconds each way, 4
 * for a full pulse.
 */
#include "foundation/widgets/ScaleTweener.h"

#include "engine/animation/Tween.h"

namespace ladle {

namespace {
constexpr float From = 0.8f;
constexpr float To = 1.1f;
constexpr float Seconds = 2;
}  // namespace

void ScaleTweener::OnCreate() {
    GetNode().SetLocalScale(From);
    engine::Tw::Scale(GetNode(), To, Seconds).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Flash);
}

}  // namespace ladle
