/*
 * Swings a node from side to side while it is enabled. OnEnable builds a fresh endless sequence
 * and OnDisable kills it.
 */
#include "foundation/widgets/GameTipsTween.h"

#include "engine/animation/Tween.h"

namespace ladle {

void GameTipsTween::OnEnable() {
    engine::Node& node = GetNode();
    engine::Sequence& wobble = engine::Tw::NewSequence(node);
    // With the defaults the angle runs 0, -8, 8, -8, 0 in 0.4 s.
    wobble.Append(engine::Tw::Rotate(node, -offect, speed))
        .Append(engine::Tw::Rotate(node, offect, speed))
        .Append(engine::Tw::Rotate(node, -offect, speed))
        .Append(engine::Tw::Rotate(node, 0, speed));
    wobble.SetDelay(delay).SetLoops(-1, engine::LoopType::Yoyo);
    tips_Tween = wobble;
}

void GameTipsTween::OnDisable() {
    if (engine::Tween* wobble = tips_Tween.Get()) wobble->Kill();
    tips_Tween = nullptr;
    // A wobble killed in mid-swing would otherwise leave the node tilted.
    GetNode().SetLocalRotation(0);
}

void GameTipsTween::Fields(engine::FieldVisitor& f) {
    f("delay", delay);
    f("speed", speed);
    f("offect", offect);
}

}  // namespace ladle
