/*
 * Draws one upgrade group's row: lock, icon, stars, recommendation mark and a one-time unlock
 * animation. FoodPanelControl takes the copy from a pool and calls Init, which must clear what the
 * previous use left before it reads the new group's data. A tap on an open row goes back to the
 * host's ChangePanelUI, while a locked row shows the unlock notice instead. After a purchase the
 * host calls UpgradePropAnim and then Init again, so the row follows the saved level.
 */
#include "restaurant_info/FoodPanelItemControl.h"
#include "foundation/widgets/Shown.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/UpgradeIcon.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace ladle {

namespace {
constexpr engine::vec2 RowIconSize{124, 96};
constexpr const char* UnlockEffect = "effect_jiesuodaoju";
constexpr int AchievementShopsAtMax = 15;
/// The star slots a row has; groups have at most three levels.
constexpr int StarSlots = 3;

}  // namespace

void FoodPanelItemControl::OnCreate() {
    engine::Node& root = GetNode();
    mItemImg = Tools::Find<engine::Image>(&root, "ItemImg");
    mSelected = root.Find("Selected");
    SetShown(mSelected, false);
    foodUnlock = Tools::Find<engine::Rig>(&root, "FoodUnlock");
    mUpgradeLabel = root.Find("ItemLvPanel/Upgrade");
    mCommend = root.Find("ItemLvPanel/Commend");
    mLock = root.Find("ItemLvPanel/Lock");
    mButton = root.Get<engine::Button>();
    // Bound once for the life of the copy: the pool hands the same copy out again and Init never binds.
    if (engine::Button* b = mButton.Get()) b->onClick.Add(*this, [this] { OnClick(); });
}

// Reads the look that is currently switched on in the scene instead of a flag of its own; a
// missing node counts as not selected.
bool FoodPanelItemControl::IsSelect() const {
    const engine::Node* select = GetNode().Find("ItemLvPanel/Upgrade/Select");
    return select && select->ActiveSelf();
}

// Runs on fresh copies, on pooled ones and again on all rows after an upgrade, so it must give the
// right look from any earlier state.
void FoodPanelItemControl::Init(int groupId_, int level_, FoodPanelControl* foodPanelControl) {
    level = level_;
    groupId = groupId_;
    mFoodPanelControl = foodPanelControl;
    // An unlock still waiting from the last use would otherwise show its icon on a row that now
    // stands for something else.
    StopRoutine(unlock_);
    if (engine::Tween* wobble = seq_commendTips.Get()) wobble->Kill();
    if (engine::Node* commend = mCommend.Get()) {
        // A wobble cut off midway leaves the mark tilted.
        commend->SetLocalRotation(0);
        commend->SetActive(false);
    }
    engine::Image* icon = mItemImg.Get();
    if (icon) icon->GetNode().SetActive(true);
    // Starting at the limit makes a recommended row wobble on its first frame instead of after a
    // full interval.
    commendsTimer = commendsLimitTimer;

    const int shop = GameManager::Instance().ShopLevel();
    PlayerInfo& player = PlayerInfo::Instance();
    upgradeData = GameData::Instance().GetShopUpgradeData(shop, groupId, level);
    if (!upgradeData) return;
    mIsLock = player.GetOpenedLv(shop) < upgradeData->unlock_conditions;

    if (ShopInfoPanel* info = ShopInfoPanel::Instance())
        for (const std::string* text : {&info->targetUtensilsCommend, &info->targetIngredientsCommend}) {
            int g = 0;
            int l = 0;
            // With the text "4,3" the row of group 4 is marked at level 1 or 2 and no longer at 3.
            // Either side's text is enough.
            if (ParseIntPair(*text, g, l) && g == groupId && level < l) SetShown(mCommend, true);
        }

    engine::Rig* rig = foodUnlock.Get();
    if (mIsLock) {
        SetShown(mLock, true);
        SetShown(mUpgradeLabel, false);
        if (rig) {
            rig->GetNode().SetActive(true);
            rig->SetAnimation(0, "idle", true);
        }
        if (icon) icon->GetNode().SetActive(false);
        // Stars and unlock state are left alone: the label holding the stars is hidden, and a
        // later Init of the open group sets them.
        return;
    }
    SetShown(mLock, false);
    mStarLength = upgradeData->level_max;
    mStar.clear();
    for (int i = 1; i <= StarSlots; ++i) {
        engine::Node* slot = GetNode().Find("ItemLvPanel/Upgrade/Panel/Upgrade" + std::to_string(i));
        if (!slot) continue;
        slot->SetActive(i <= mStarLength);
        // Slots beyond the group's maximum are hidden and kept out of the list, so DrawStars deals
        // with the usable ones alone.
        if (i <= mStarLength) mStar.emplace_back(slot);
    }

    const std::vector<int>& played = player.GetOpenFoodAnim();
    // Groups with a condition below 2 skip the unlock animation, as do those already recorded as
    // played. A group with condition 5 plays it the first time its row is drawn at opened level 5
    // or later.
    if (upgradeData->unlock_conditions < 2 || std::find(played.begin(), played.end(), groupId) != played.end()) {
        if (rig) rig->GetNode().SetActive(false);
        if (icon) UpgradeIcon::Set(*icon, upgradeData->img_upgrade, RowIconSize);
    } else {
        if (rig) {
            rig->GetNode().SetActive(true);
            rig->SetAnimation(0, "open", false);
        }
        // Recorded at the start, not the end, so an Init that interrupts the animation goes
        // straight to the plain icon.
        player.AddOpenFoodAnim(groupId);
        if (icon) icon->GetNode().SetActive(false);
        unlock_ = StartRoutine(FoodUnlockComplete());
    }
    SetShown(mUpgradeLabel, true);
    DrawStars();
}

// Slot index 0 stands for level 1: at level 2 of 3 the first two images are on and the third is
// off.
void FoodPanelItemControl::DrawStars() {
    // Both looks follow the level, so the row is right whichever look the info panel shows next.
    for (size_t i = 0; i < mStar.size(); ++i)
        if (engine::Node* slot = mStar[i].Get())
            for (const char* look : {"Select/img", "NotSelect/img"})
                if (engine::Node* img = slot->Find(look)) img->SetActive(level >= static_cast<int>(i) + 1);
}

// Swaps the rig for the icon after half a second, lets the icon grow from nothing slightly past
// full size and back, then adds a short burst.
engine::Routine FoodPanelItemControl::FoodUnlockComplete() {
    co_await engine::Seconds{0.5f};
    if (engine::Rig* rig = foodUnlock.Get()) rig->GetNode().SetActive(false);
    engine::Image* icon = mItemImg.Get();
    if (!icon || !upgradeData) co_return;
    engine::Node& node = icon->GetNode();
    node.SetActive(true);
    UpgradeIcon::Set(*icon, upgradeData->img_upgrade, RowIconSize);
    node.SetLocalScale(0);
    // The tween can outlast the row, so its callback holds a reference it can check.
    engine::Ref<FoodPanelItemControl> self = *this;
    engine::Tw::Scale(node, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        FoodPanelItemControl* row = self.Get();
        if (!row) return;
        engine::Node* effect = ResourcesManager::Instance().GetObject(UnlockEffect);
        if (!effect) return;
        // On the row itself: the list's column lays out its children, and the burst is no row.
        effect->SetParent(&row->GetNode());
        effect->SetPosition(row->GetNode().Position());
        effect->SetLocalRotation(0);
        effect->SetLocalScale(1);
        effect->Destroy(1.0f);
    });
}

// A locked row leaves the host's recorded group and level as they were, and hides the upgrade
// button so that the earlier selection cannot be bought from this view.
void FoodPanelItemControl::OnClick() {
    SoundManager::Instance().Click();
    FoodPanelControl* host = mFoodPanelControl.Get();
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    if (!host) return;
    if (mIsLock) {
        SetShown(host->upgradeInfo, false);
        if (info) {
            SetShown(info->unlockObj, true);
            info->ChangeSelectTarget(&GetNode());
            if (upgradeData) info->UnlockPanel(true, *upgradeData);
        }
        if (engine::Button* b = host->mUpgrade.Get()) b->GetNode().SetActive(false);
        return;
    }
    SetShown(host->upgradeInfo, true);
    if (info) SetShown(info->unlockObj, false);
    if (engine::Button* b = host->mUpgrade.Get()) b->GetNode().SetActive(true);
    // Comes last because ChangePanelUI has the final word on the button and hides it again for a
    // group at its maximum.
    host->ChangePanelUI(&GetNode(), groupId, level);
}

void FoodPanelItemControl::UpgradePropAnim(engine::Button* upgrade, const std::string& normalUpgrade,
                                           const std::string& disableUpgrade) {
    SoundManager::Instance().PlayEffectSound("PropUpgrade");
    engine::Ref<engine::Button> button = upgrade;
    const auto look = [](engine::Button* b, const std::string& sprite) {
        if (auto* image = b ? b->GetNode().Get<engine::Image>() : nullptr) image->SetSprite(sprite);
    };
    if (upgrade) {
        // The button stays off while the icon pulses, which keeps a second tap from buying another
        // level before the first has been shown.
        upgrade->SetInteractable(false);
        look(upgrade, disableUpgrade);
    }
    if (engine::Image* icon = mItemImg.Get()) {
        engine::Tw::Scale(icon->GetNode(), 1.2f, 0.4f)
            .SetEase(engine::Ease::Flash)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([button, normalUpgrade, look] {
                // The callback runs later, so it uses a checked reference to the button and its
                // own copy of the sprite name.
                if (engine::Button* b = button.Get()) {
                    b->SetInteractable(true);
                    look(b, normalUpgrade);
                }
            });
    } else if (upgrade) {
        // Without an icon there is no tween to complete, so the button is given back at once.
        upgrade->SetInteractable(true);
        look(upgrade, normalUpgrade);
    }
    CheckShopAllMaxLevel();
}

// Judges the whole restaurant from the full table, not just the rows of the host's tab.
bool FoodPanelItemControl::CheckCurrentShop() const {
    return FoodPanelControl::AllAtMax(GameData::Instance().GetShopUpgradeDatas(GameManager::Instance().ShopLevel()),
                                      [](int group) { return PlayerInfo::Instance().GetMateriaLv(group); });
}

void FoodPanelItemControl::CheckShopAllMaxLevel() {
    if (!CheckCurrentShop()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // The count goes up at the upgrade that brings the restaurant's last group to its maximum, and
    // the achievement receives the new total.
    player.ShopMaxLevel = player.ShopMaxLevel + 1;
    TaskManager::Instance().CheckAchievement(AchievementShopsAtMax, -1, player.ShopMaxLevel);
}

void FoodPanelItemControl::OnFrame(float dt) {
    engine::Node* commend = mCommend.Get();
    // Time is counted while the mark is showing, so rows without a recommendation do no further
    // work.
    if (!commend || !commend->ActiveSelf()) return;
    commendsTimer += dt;
    if (commendsTimer < commendsLimitTimer) return;
    commendsTimer = 0;
    Wobble();
}

void FoodPanelItemControl::Wobble() {
    engine::Node* commend = mCommend.Get();
    if (!commend) return;
    // Two sequences turning the same node would fight over its angle.
    if (engine::Tween* running = seq_commendTips.Get()) running->Kill();
    engine::Sequence& seq = engine::Tw::NewSequence(*this);
    seq.Append(engine::Tw::Rotate(*commend, 10, stiptimer));
    const float angles[] = {-10, 10, -10, 10, -10, 0};
    // The turns start 0.1 seconds apart: -10 degrees at 0.1, 10 at 0.2, and back to 0 at 0.6, so
    // the mark ends the pass upright.
    for (int i = 0; i < 6; ++i)
        seq.Insert(0.1f * static_cast<float>(i + 1), engine::Tw::Rotate(*commend, angles[i], stiptimer));
    seq.SetLoops(2, engine::LoopType::Yoyo);
    // Kept so that Init can stop the wobble when the copy is filled again.
    seq_commendTips = seq;
}

}  // namespace ladle
