/*
 * Moves a skill figure along a tweened curve and switches its rig clips and particles to match.
 * Fly only moves and scales the figure; the flying and landing looks are separate calls for the
 * caller to make around it.
 */
#include "kitchen/KitchenFlight.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "foundation/widgets/BezierUtils.h"

#include <memory>

namespace ladle {

namespace {

void PlayClip(engine::Node& figure, const std::string& clip, bool loop) {
    // A figure without a rig, or whose rig lacks the clip, keeps its present animation.
    if (auto* rig = figure.GetInChildren<engine::Rig>(true); rig && rig->HasClip(clip))
        rig->SetAnimation(0, clip, loop);
}

}  // namespace

void KitchenFlight::SetFlying(engine::Node& figure, bool flying) {
    // Switching flight off stops the particles but leaves the current clip playing.
    if (flying) PlayClip(figure, "touch2", true);
    for (engine::Particles* particles : figure.GetAllInChildren<engine::Particles>(true)) {
        if (flying)
            particles->Play();
        else
            particles->Stop();
    }
}

void KitchenFlight::Land(engine::Node& figure) {
    PlayClip(figure, "touch3", false);
    for (engine::Particles* particles : figure.GetAllInChildren<engine::Particles>(true))
        particles->Stop();
}

void KitchenFlight::Fly(engine::Node& figure, engine::vec3 target, bool pulse, std::function<void()> onArrive) {
    std::vector<engine::vec3> path =
        BezierUtils::GetBeizerList(figure.Position(), engine::vec3{0, 0, 0}, target, PathPoints);
    engine::Tween& move = engine::Tw::Path(figure, std::move(path), Duration, engine::PathType::Linear);
    move.SetEase(engine::Ease::Linear);
    if (pulse) {
        struct Pulse {
            float t = 0;
            float size = 1;
        };
        // The update callback outlives this call, so it shares ownership of the pulse state.
        auto state = std::make_shared<Pulse>();
        engine::Ref<engine::Node> node(&figure);
        move.OnUpdate([state, node] {
            if (!node) return;
            state->t += engine::app().GetTime().delta;
            // The step is per update: at 60 updates a second, about 30 steps take the scale from 1
            // to roughly 1.9 before it shrinks again.
            state->size += state->t <= 0.5f ? 0.03f : -0.03f;
            node->SetLocalScale(state->size);
        });
    }
    move.OnComplete(std::move(onArrive));
}

}  // namespace ladle
