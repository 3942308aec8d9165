// The chef buffs of the kitchen (types 3 to 9; the customers' own 1 and 2 are the buff manager's): whether
// each can act now, and their release.
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/SoundManager.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"

#include <algorithm>

namespace ladle {

// Not a pure question: types 3, 4 and 7 run the restaurant's own search, which rewrites shared
// fields such as foodBuffContainer.
bool ShopManager::CheckBuff(int buffType) {
    GuestManager* guests = GuestManager::InScene();
    switch (buffType) {
        case 3:
            return CheckThermostatBuff();
        case 4:
            return CheckImmediateCompletionBuff();
        case 5: {
            GameUIManager* hud = GameUIManager::Instance();
            // A combo freeze that is still running is not started over.
            return hud && !hud->comoboFreezing;
        }
        case 6:
            return !automaticService;
        case 7:
            return CheckSpawnFood();
        case 8: {
            if (!guests || guests->isAllPatienceBuff) return false;
            std::vector<GuestCtrl*> present = guests->PresentGuests();
            // One present customer who shows an order is enough, since the buff goes to all of
            // them.
            return !present.empty() &&
                   std::any_of(present.begin(), present.end(), [](GuestCtrl* g) { return g->IsShowNeed; });
        }
        case 9: {
            if (!guests) return false;
            // Customers already held green do not count, so the buff waits for somebody it can
            // still help.
            for (GuestCtrl* g : guests->PresentGuests())
                if (!g->isStayGreenPatience && g->IsShowNeed) return true;
            return false;
        }
        default:
            return false;
    }
}

// Does not repeat CheckBuff's tests, so the caller asks first; only a missing manager or HUD is
// caught here.
void ShopManager::ReleaseBuff(int buffType, const std::string& skillIcon, int targetCount, float totalTime) {
    GuestManager* guests = GuestManager::InScene();
    BuffManager* buffs = BuffManager::Instance();
    switch (buffType) {
        case 3:
            BuffThermostat(skillIcon, targetCount, totalTime);
            return;
        case 4:
            BuffImmediateCompletion(skillIcon, targetCount);
            return;
        case 5: {
            GameUIManager* hud = GameUIManager::Instance();
            if (hud && buffs) hud->ComoboFreezing(buffs->CreateBuffObj(skillIcon), totalTime);
            return;
        }
        case 6:
            AutomaticServingBuff(skillIcon, totalTime);
            return;
        case 7:
            GenerateCorrespondingFoods(skillIcon, targetCount);
            return;
        case 8:
            // Fractions of a second are dropped: 7.5 is passed as 7.
            if (guests) guests->PatienceBuff(skillIcon, static_cast<int>(totalTime));
            return;
        case 9:
            // Acts only for a row without a duration, which arrives as exactly -1; 999 is passed
            // in its place.
            if (guests && totalTime == -1) guests->StayGreenPatience(skillIcon, 999, targetCount);
            return;
        default:
            return;
    }
}

// Refreshes the serving points, then sends one waiter to each point that exists. Each waiter
// carries its own timer, so with three points the end of the buff is reported three times.
void ShopManager::AutomaticServingBuff(const std::string& skillIcon, float totalTime) {
    GetAutomaticPoints();
    BuffManager* buffs = BuffManager::Instance();
    if (!buffs) return;
    // Walks a copy, so a change to automaticPoints during the loop cannot invalidate the
    // iteration.
    for (const engine::Ref<engine::Node>& ref : std::vector(automaticPoints)) {
        engine::Node* point = ref.Get();
        BuffAnim* anim = point ? buffs->CreateBuffObj(skillIcon) : nullptr;
        if (!anim) continue;
        // The waiter may be gone by the time it would land, so the callback holds a reference and
        // checks it again; the sound plays either way.
        engine::Ref<BuffAnim> animRef = *anim;
        anim->FlyTo(point->Position(), [this, animRef, totalTime] {
            SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
            BuffAnim* a = animRef.Get();
            if (!a) return;
            a->ManagerEffectState(false);
            a->PlayAnim("touch3", false);
            // Booster 14 taken meanwhile keeps automatic service on after the buff.
            a->TimerTwinkleComplete(totalTime, [this] {
                // The flag is read when the timer ends, not when the buff starts, so a booster
                // applied in between still counts.
                if (!automaticServiceProp) PropAutomaticService(false, false);
            });
        });
    }
}

}  // namespace ladle
