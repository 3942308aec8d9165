/*
 * Lays out reward slots, reveals them in turn and plays the chef's cheer over them. Callers place
 * the slots first, because the reveal takes each slot's current position as its goal.
 */
#include "level_screens/RewardSlots.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/widgets/RotateSelf.h"

#include <string>
#include <utility>

namespace ladle {

void PlaceRewardSlots(const std::vector<engine::Node*>& shown, std::span<const SlotPlace> places,
                      std::initializer_list<const char*> leaning) {
    for (size_t i = 0; i < shown.size() && i < places.size(); ++i) {
        shown[i]->SetAnchoredPosition(places[i].at);
        for (const char* name : leaning)
            if (engine::Node* reward = shown[i]->Find(name)) reward->SetLocalRotation(places[i].rotation);
    }
}

float RevealRewardSlots(const std::function<engine::Node*(int)>& slot, int count, float delay) {
    for (int i = 1; i <= count; ++i) {
        engine::Node* node = slot(i);
        if (!node || !node->ActiveSelf()) continue;
        // The gaps grow, as each step adds to the running delay: from 0, slots 1 to 4 turn at 0,
        // 0.2, 0.6 and 1.2 seconds. A hidden slot adds nothing. The last delay is returned so that
        // a caller can time what follows.
        delay += static_cast<float>(i - 1) * 0.2f;
        const engine::vec2 home = node->AnchoredPosition();
        node->SetAnchoredPosition({0, 0});
        engine::Tw::AnchorPos(*node, home, 0.5f);
        if (auto* reveal = node->Get<RotateSelf>()) reveal->Rotate(delay);
    }
    return delay;
}

void CheerOverSlots(engine::Rig& chef, float goneY, std::vector<engine::Ref<engine::Node>> slots) {
    engine::Ref<engine::Rig> self = chef;
    // Drops earlier handlers, so a repeated cheer does not play the particles twice. The new one
    // is added before the clip starts.
    chef.Complete.Clear();
    chef.Complete.Add(chef, [self, goneY, slots = std::move(slots)](const std::string& clip) {
        engine::Rig* c = self.Get();
        if (!c || clip != "shengli") return;
        engine::Tw::AnchorPosY(c->GetNode(), goneY, 0.3f).SetEase(engine::Ease::Flash);
        for (const engine::Ref<engine::Node>& slot : slots)
            if (engine::Node* s = slot.Get())
                for (engine::Particles* p : s->GetAllInChildren<engine::Particles>())
                    p->Play();
    });
    chef.SetAnimation(0, "shengli", false);
}

}  // namespace ladle
