// A customer being served: the slot marked, the price, the combo, the patience gained, the tip and the pay.
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/SatiateCtrl.h"

#include <charconv>

namespace ladle {

namespace {

// Takes a customer's order from the plate's flight to the pay. EatingFood marks the slot when a
// plate sets off, and EatedFood settles it on landing: it closes the slot, starts SatisfyAnim,
// adds the price to `earn` and counts the combo. When the last slot closes, the tip and any level
// doubling are added and the total is reported. The slot marks in mFoodDoubleList, shared with the
// double-price buff, decide both the price and whether the order is complete.
constexpr int CoinTarget = 1;
constexpr int ZanTarget = 3;

// Text that does not start with a number gives 0, and trailing characters are ignored: "12x" gives
// 12.
int ToInt(const std::string& text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

engine::Node* HudNode() {
    KitchenLevel* level = CachedLevel();
    return level ? level->HudNode() : nullptr;
}

}  // namespace

// Both separators simply add up: "3,5|7" is the sum of the prices of groups 3, 5 and 7. Entries of
// "-1", empty entries and groups without an upgrade row add nothing.
int GuestCtrl::DishPrice(const std::string& material) {
    KitchenLevel* level = CachedLevel();
    if (!level) return 0;
    int price = 0;
    for (const std::string& part : Tools::StringSplit(material, "|"))
        for (const std::string& entry : Tools::StringSplit(part, ",")) {
            if (entry.empty() || entry == "-1") continue;
            const int group = ToInt(entry);
            if (const ShopUpgradeData* row = level->UpgradeRow(group, level->GroupLevel(group))) price += row->price;
        }
    return price;
}

// For a tip of 9 and the default marks, r = 0.5 pays 9, 0.4 pays 4 (whole coins) or 9 with stay
// green, and 0.2 pays 0 even with stay green.
int GuestCtrl::TipFor(int tip, float r, bool stayGreen, float impatient, float anger) {
    if (r >= impatient) return tip;
    if (r >= anger) return stayGreen ? tip : tip / 2;
    return 0;
}

namespace {

bool CountsTasks() {
    KitchenLevel* level = CachedLevel();
    // With no level at hand, tasks are counted.
    return !level || level->CountsTasks();
}

int LevelTarget() {
    KitchenLevel* level = CachedLevel();
    const Chapter* row = level ? level->LevelChapter() : nullptr;
    return row ? row->Target_1 : 0;
}

}  // namespace

void GuestCtrl::EatingFood(int listIdx) {
    SoundManager::Instance().PlayEffectSound("Shop2_Givefood");
    if (CountsTasks()) {
        TaskManager::Instance().CheckDailyTask(16, mFoodList[listIdx], 1);
        TaskManager::Instance().CheckDailyTask(18, -1, 1);
    }
    if (GameUIManager* hud = GameUIManager::Instance(); hud && mFoodPoints[listIdx])
        hud->ChangeCookingSprintNum(18, mFoodPoints[listIdx]->Position(), true);
    // Cleared last, because the daily task above still needs the dish id.
    mFoodList[listIdx] = -1;
}

bool GuestCtrl::EatedFood(const std::string& material, int listIdx) {
    if (listIdx < 0 || listIdx > 2 || !mFoodPoints[listIdx]) return isEated;
    // Read before the slot is overwritten with -1, which would lose the double price.
    const bool doubled = mFoodDoubleList[listIdx] == 1;
    mFoodDoubleList[listIdx] = -1;

    bool completedNow = false;
    if (!isEated && mFoodDoubleList[0] == -1 && mFoodDoubleList[1] == -1 && mFoodDoubleList[2] == -1) {
        if (mWaitTime / mWaitMaxTime > IMPATIENT) {
            SoundManager::Instance().PlayEffectSound(mGuestGender == 2 ? "Shop2_SatisfiedWoman" : "Shop2_SatisfiedMan");
            if (CountsTasks()) TaskManager::Instance().CheckAchievement(3, -1, 1);
        }
        if (GameUIManager* hud = GameUIManager::Instance(); hud && mFoodPanel)
            hud->ChangeCookingSprintNum(3, mFoodPanel->Position(), true);
        // Must be set before SatisfyAnim, which reads it to choose between giving patience back
        // and sending the customer off. It also keeps the completion from running twice.
        isEated = true;
        completedNow = true;
    }
    SatisfyAnim(listIdx);

    earn += DishPrice(material) * (doubled ? 2 : 1);

    GameUIManager* hud = GameUIManager::Instance();
    KitchenLevel* level = CachedLevel();
    // Asked for on each landed dish, not just on those that finish an order; only 3 to 5 show an
    // effect.
    const int combo = level ? level->ComboTo() : 0;
    if (combo >= 3 && combo <= 5) {
        if (engine::Node* effect = ResourcesManager::Instance().GetObject("Combo")) {
            GameManager::Instance().GameShock();
            if (auto* driver = dynamic_cast<engine::Component*>(level)) effect->SetParent(&driver->GetNode(), false);
            // SatisfyAnim has already run, but an icon is still shrinking and can be used; a slot
            // without one falls back to its point.
            const engine::Node* icon = mFoodItem[listIdx] ? mFoodItem[listIdx].Get() : mFoodPoints[listIdx].Get();
            effect->SetPosition(icon->Position());
            effect->SetLocalRotation(0);
            effect->SetLocalScale(1.0f);
            if (auto* rig = effect->GetInChildren<engine::Rig>(true)) {
                const bool english = GameManager::Instance().languageType() != LanguageType::Chinese;
                rig->Initialize(true);
                // Gives names such as "3cn" or "4en"; every language but Chinese uses the "en"
                // skins.
                const std::string skin = std::to_string(combo) + (english ? "en" : "cn");
                if (rig->Data()) rig->SetSkin(skin);
                rig->SetAnimation(0, "animation", false);
                engine::Ref<engine::Node> keep = effect;
                rig->Complete.Add(*rig, [keep](const std::string&) {
                    if (keep) keep->Destroy();
                });
            } else {
                effect->Destroy(1.0f);
            }
            if (pos_FoodPanelTop && hud) hud->ChangeCookingSprintNum(2, pos_FoodPanelTop->Position(), true);
        }
    }

    if (completedNow) {
        const int tip =
            TipFor(chapter ? chapter->Tip : 0, mWaitTime / mWaitMaxTime, isStayGreenPatience, IMPATIENT, ANGER);
        // The order matters: dishes worth 50 and a tip of 9 make 59, and a double-score level pays
        // 118, while the achievement counts the undoubled 9. OnOrderComplete and the report see
        // the final sum.
        earn += tip;
        if (CountsTasks()) TaskManager::Instance().CheckAchievement(12, -1, tip);
        if (level && level->DoubleScore()) earn *= 2;
        OnOrderComplete();
        if (LevelTarget() == CoinTarget)
            if (SatiateCtrl* layer = SatiateCtrl::Instance()) layer->ShowEarn(mInPointIdx + 1, earn, HudNode());
        if (level) level->ReportProgress(1, earn);
    }
    return isEated;
}

// Runs in stages: the icon shrinks, its "Finish" mark pops, then `marked` closes the slot. A
// missing icon or mark skips its stage at once. Each stage checks the visit, since the pooled
// customer may be serving a new one by then.
void GuestCtrl::SatisfyAnim(int targetIndex) {
    const int visit = visit_;
    engine::Ref<engine::Node> point = mFoodPoints[targetIndex];
    auto marked = [this, visit, point] {
        if (visit != visit_) return;
        if (point) point->SetActive(false);
        if (isEated) {
            mEmotion = Emotion::Kaixin;
            DropBubble();
            LeaveOut(true);
            eartContentComplete = true;
        }
        // The first dish plays the satisfied clip; MoveOut is set here only if isSatisfy was
        // already up when the finished order gets here.
        if (!isSatisfy) {
            isSatisfy = true;
            PlayGuestAnim(WALK_SATISFY_ALL, false);
        } else if (isEated) {
            SetState(GuestState::MoveOut);
            IsShowNeed = false;
        }
    };
    auto shrunk = [this, visit, point, targetIndex, marked] {
        if (visit != visit_) return;
        if (engine::Node* icon = mFoodItem[targetIndex].Get()) {
            // A double-price badge goes with its dish.
            for (BuffAnim* badge : icon->GetAllInChildren<BuffAnim>(true))
                badge->GetNode().Destroy();
            if (!PoolManager::Instance().PoolObject(*icon)) icon->Destroy();
        }
        // From here ContentPoint rejects the old icon, so a double-price effect still in flight
        // removes itself on landing.
        mFoodItem[targetIndex] = nullptr;
        engine::Node* finish = point ? point->Find("Finish") : nullptr;
        if (!finish) {
            marked();
            return;
        }
        finish->SetActive(true);
        engine::Sequence& pop = AnimTween::PopWindow(*finish);
        pop.AppendInterval(0.1f).SetOwner(*this).OnComplete(marked);
    };
    if (engine::Node* icon = mFoodItem[targetIndex].Get())
        engine::Tw::Scale(*icon, 0.0f, 0.2f).SetOwner(*this).OnComplete(shrunk);
    else
        shrunk();

    if (!isEated) {
        // A dish that leaves the order open gives back 30% of the maximum, 4.5 of 15.
        ResetWaitTime(mWaitMaxTime * 0.3f);
        return;
    }
    const bool zanLevel = chapter && chapter->Target_1 == ZanTarget && LevelTarget() == ZanTarget;
    if (zanLevel && mZan && mZan->GetNode().ActiveInHierarchy())
        if (SatiateCtrl* layer = SatiateCtrl::Instance()) layer->ShowEarn(mZan->GetNode(), HudNode());
}

int GuestCtrl::GetThumb() {
    if (isStayGreenPatience) return 1;
    // The comparison is strict: a fill of exactly 0.5 gives 0 by default. Where ThumbUntilAngry
    // holds, 0.4 still gives 1. Without a bar the result is 0, unless stay green has already
    // answered 1.
    return mPatience && mPatience->FillAmount() > (ThumbUntilAngry() ? ANGER : IMPATIENT) ? 1 : 0;
}

}  // namespace ladle
