/*
 * Applies the run's buffs to a single customer by overriding the hooks of the base customer. Buffs
 * are looked up through the scene's ActivityManager when a hook runs, and the tip is shown once a
 * buff takes effect. With no manager in the scene, HasBuff answers false and no tip appears.
 */
#include "event_kitchen/ActivityGuestCtrl.h"

#include "engine/core/App.h"
#include "engine/ui/Image.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"

namespace ladle {

namespace {

constexpr int BonusCoins = 108;
constexpr int ThumbKept = 109;
constexpr int NoMoods = 111;
constexpr int CafeEvent = 101;

bool HasBuff(int type) {
    ActivityManager* driver = ActivityManager::Instance();
    return driver && driver->GetActivityBuff(type);
}

void Tip(int type) {
    if (ActivityManager* driver = ActivityManager::Instance()) driver->ShowSkillTip(type);
}

}  // namespace

void ActivityGuestCtrl::Init(engine::Node* needContent_, engine::Node* inTransform, engine::Node* outTransform,
                             const std::string& guestID, int inPointIdx, std::array<int, 3> foodList, int waitMaxTime,
                             bool addWaitTime) {
    // Set before the base Init, so that BarHeight already answers for this visit; a pooled
    // customer may still carry the flag of its last one.
    isAddWaitTime = addWaitTime;
    // An event customer starts with full patience: missions give it no head start.
    GuestCtrl::Init(needContent_, inTransform, outTransform, guestID, inPointIdx, foodList, waitMaxTime, -1);
    if (HasBuff(NoMoods)) {
        // Done after the base Init, so that nothing set there can overwrite the zeros.
        IMPATIENT = 0;
        ANGER = 0;
        Tip(NoMoods);
    }
}

bool ActivityGuestCtrl::ThumbUntilAngry() const {
    return HasBuff(ThumbKept);
}

void ActivityGuestCtrl::ThumbCameBack() {
    Tip(ThumbKept);
}

void ActivityGuestCtrl::OnOrderComplete() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.CurActivityExp = player.CurActivityExp + 1;
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) {
        // The experience point appears at the patience bar's x and the order bubble's y; if either
        // is missing, the customer's own position stands in for it.
        const engine::vec3 bar = mPatience ? mPatience->GetNode().Position() : GetNode().Position();
        const engine::vec3 bubble = mFoodPanel ? mFoodPanel->Position() : GetNode().Position();
        hud->ChangeActivityExp(engine::vec3{bar.x, bubble.y, 0});
    }
    if (HasBuff(BonusCoins)) {
        // The upper bound is not drawn, so the bonus is 1, 2 or 3.
        earn += engine::app().Rand().Range(1, 4);
        Tip(BonusCoins);
    }
}

bool ActivityGuestCtrl::BubbleInset(float& left) const {
    left = PlayerInfo::Instance().ActivityShop == CafeEvent ? -30.0f : -20.0f;
    return true;
}

}  // namespace ladle
