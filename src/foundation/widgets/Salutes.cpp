/*
 * Bind collects the two cannons and their particle emitters, and the other calls work on what it
 * stored, so it has to come first. Fire and Burst are separate, which leaves the caller to time
 * the bang against the cannons' clip. Each stored Ref is checked before use, so a missing cannon
 * or emitter is passed over.
 */
#include "foundation/widgets/Salutes.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "foundation/services/SoundManager.h"

namespace ladle {

void Salutes::Bind(engine::Rig* leftCannon, engine::Rig* rightCannon) {
    left = leftCannon;
    right = rightCannon;
    // Binding again replaces the old list, so Burst does not play emitters from an earlier pair.
    effects.clear();
    for (engine::Rig* cannon : {leftCannon, rightCannon})
        if (cannon)
            for (engine::Particles* system : cannon->GetNode().GetAllInChildren<engine::Particles>(true)) {
                // An emitter under another one plays with it.
                const engine::Node* above = system->GetNode().Parent();
                if (!above || !above->Get<engine::Particles>()) effects.emplace_back(*system);
            }
}

void Salutes::Reset(const std::string& skin) {
    for (engine::Rig* cannon : {left.Get(), right.Get()}) {
        if (!cannon) continue;
        if (!skin.empty()) cannon->SetSkin(skin);
        cannon->Initialize(true);
    }
}

void Salutes::Fire() {
    for (engine::Rig* cannon : {left.Get(), right.Get()})
        if (cannon) cannon->SetAnimation(0, FireClip, false);
}

// The bang sounds even when no emitter is bound.
void Salutes::Burst() {
    SoundManager::Instance().PlayEffectSound(Bang);
    for (engine::Ref<engine::Particles>& system : effects)
        if (engine::Particles* p = system.Get()) p->Play();
}

void Salutes::PlayMusic() {
    SoundManager::Instance().PlayUnlockShop(Music);
}

}  // namespace ladle
