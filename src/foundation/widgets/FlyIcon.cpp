/*
 * Spawns reward icons, switches their particles, flies them and waits for them to land. Spawn
 * gives the icon its place, SetTrailing switches its particles between waiting and flying, and
 * FlyTo starts a move whose length comes from FlightSeconds. AllLanded then watches the list of
 * flyers the caller keeps. Nodes that must be reached later are held through engine::Ref and
 * looked up again, since a scene can destroy them first.
 */
#include "foundation/widgets/FlyIcon.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <utility>

namespace ladle::FlyIcon {

namespace {

void SetPlaying(engine::Node& icon, const char* child, bool on) {
    engine::Node* node = icon.Find(child);
    engine::Particles* particles = node ? node->Get<engine::Particles>() : nullptr;
    if (!particles) return;
    if (on)
        particles->Play();
    else
        particles->Stop();
}

}  // namespace

engine::Node* Spawn(std::string_view templateName, engine::Node& parent, engine::vec3 at, engine::vec3 scale) {
    std::unique_ptr<engine::Node> copy = ResourcesManager::InstantiatePath(templateName);
    if (!copy) return nullptr;
    // Taken before the move below, which leaves `copy` empty.
    engine::Node* icon = copy.get();
    const size_t slash = templateName.rfind('/');
    // The node is named after the last part of the template path, so "a/b/Icon" gives "Icon"; a
    // path without a slash is used whole.
    icon->SetName(std::string(slash == std::string_view::npos ? templateName : templateName.substr(slash + 1)));
    parent.Adopt(std::move(copy));
    icon->SetLocalRotation(0);
    icon->SetLocalScale(scale);
    icon->SetPosition(at);
    return icon;
}

void SetTrailing(engine::Node& icon, bool flying) {
    SetPlaying(icon, "TrailingSystem1", flying);
    SetPlaying(icon, "TrailingSystem2", flying);
    SetPlaying(icon, "DivergenceSystem", !flying);
}

float FlightSeconds(engine::vec3 from, engine::vec3 to) {
    return glm::length(to - from) * SecondsPerUnit;
}

engine::Tween& FlyTo(engine::Node& icon, engine::vec3 to, engine::Ease ease, float delay,
                     std::function<void()> onArrive) {
    // The duration is fixed here from where the icon stands at the call, not where it stands once
    // the delay is over: 5 units give 0.4 s.
    engine::Tween& move = engine::Tw::Move(icon, to, FlightSeconds(icon.Position(), to));
    move.SetEase(ease).SetDelay(delay);
    if (onArrive) move.OnComplete(std::move(onArrive));
    return move;
}

bool PlayOnce(engine::Node* node, const char* clip) {
    engine::Rig* rig = node ? node->GetInChildren<engine::Rig>(false) : nullptr;
    if (!rig || !rig->HasClip(clip)) return false;
    rig->SetAnimation(0, clip, false);
    return true;
}

void FloatAway(engine::Node& line) {
    constexpr float FadeDelay = 1.2f, FadeSeconds = 0.3f, Rise = 150, RiseSeconds = 1.5f;
    if (auto* label = line.Get<engine::Text>()) engine::Tw::Fade(*label, 0, FadeSeconds).SetDelay(FadeDelay);
    // The rise and the fade end together (1.2 + 0.3 = 1.5 s), so the line is destroyed just as its
    // text is gone.
    engine::Ref<engine::Node> ref = line;
    engine::Tw::LocalMoveY(line, line.LocalPosition().y + Rise, RiseSeconds)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([ref] {
            if (engine::Node* l = ref.Get()) l->Destroy();
        });
}

// Works on the caller's vector by reference and removes landed flyers from it, so the vector must
// outlive the routine. An empty list skips the polling and only waits the closing 0.3 s.
engine::Routine AllLanded(std::vector<engine::Ref<engine::Node>>& flyers) {
    constexpr float PollSeconds = 0.1f, LingerSeconds = 0.3f;
    auto inFlight = [&flyers] {
        std::erase_if(flyers, [](const engine::Ref<engine::Node>& flyer) {
            const engine::Node* node = flyer.Get();
            return !node || node->IsDestroying();
        });
        return !flyers.empty();
    };
    while (inFlight())
        co_await engine::Seconds{PollSeconds};
    co_await engine::Seconds{LingerSeconds};
}

}  // namespace ladle::FlyIcon
