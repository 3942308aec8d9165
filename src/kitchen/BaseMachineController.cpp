/*
 * Keeps a station's pots in step with its level and hands taps and instant-finish requests on to
 * them. Init must run first: it stores the level and row and wires the button that leads to
 * OnClick. The number of unlocked pots is worked out afresh from the kitchen's rows on each call,
 * so the tap, the fullness check and the cooking queries agree on the same leading part of the pot
 * list. With no current kitchen, no pot counts as unlocked.
 */
#include "kitchen/BaseMachineController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/KitchenLevel.h"

namespace ladle {

void BaseMachineController::Init(int level, int foodLevel) {
    Level = level;
    // A locked station hides its parent node, and with it whatever else sits under that parent.
    // The return leaves the button and picture untouched.
    if (level <= 0) {
        if (engine::Node* parent = GetNode().Parent())
            parent->SetActive(false);
        else
            SetActive(false);
        return;
    }
    KitchenLevel* kitchen = KitchenLevel::Current();
    Upgrade = kitchen ? kitchen->UpgradeRow(groupId, foodLevel) : nullptr;
    if (auto* button = Get<engine::Button>()) {
        // Clearing first keeps a repeated Init from stacking handlers, which would start several
        // pots on one tap.
        button->onClick.Clear();
        button->onClick.Add(*this, [this] { OnClick(); });
    }
    // An img_idle of "-1" means the row brings no picture, so the image keeps its own.
    if (auto* image = Get<engine::Image>(); image && Upgrade && Upgrade->img_idle != "-1")
        BaseFoodPlate::ShowSprite(*image, Upgrade->img_idle);
    if (IsActive()) CheckNewGoods();
}

void BaseMachineController::CheckNewGoods() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !Upgrade || !kitchen->IsNewGoods(groupId)) return;
    engine::Node* sparkle = ResourcesManager::Instance().GetObject("effect_xinwupin");
    if (!sparkle) return;
    // The sparkle hangs beside the station, under the same parent, and removes itself after one
    // second.
    sparkle->SetParent(GetNode().Parent());
    sparkle->SetPosition(GetNode().Position());
    sparkle->SetLocalRotation(0);
    sparkle->SetLocalScale(1);
    sparkle->Destroy(1.0f);
}

void BaseMachineController::OnClick() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsSettled()) return;
    if (BaseMachineTools* pot = GetUseMachineTools(checkFreeNum)) pot->CreateFood();
}

void BaseMachineController::ClickWithSound(bool soundFirst) {
    if (soundFirst) SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    // The qualified call skips virtual dispatch, so an override of OnClick can call this method
    // without recursing into itself.
    BaseMachineController::OnClick();
    if (!soundFirst) SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
}

const ShopUpgradeData* BaseMachineController::GetMachineTools(int produced, int level) const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return nullptr;
    // Matches on produceId, not on the row's own group_id.
    for (const ShopUpgradeData* row : kitchen->UpgradeRows())
        if (row && row->produceId == produced && row->level == level) return row;
    return nullptr;
}

int BaseMachineController::UnlockedCount() const {
    if (Level <= 0) return 0;
    const ShopUpgradeData* row = GetMachineTools(groupId, Level);
    // The pot list caps the row's number: a row saying 3 with 2 pots in the list gives 2, so
    // callers can index up to the count.
    return row ? std::min<int>(row->number, static_cast<int>(MachineToolses.size())) : 0;
}

BaseMachineTools* BaseMachineController::GetUseMachineTools(int num) const {
    const int count = UnlockedCount();
    for (int i = 0; i < count; ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (pot && Tools::GetTargetPoint(&pot->GetNode(), num)) return pot;
    }
    return nullptr;
}

std::vector<engine::Ref<BaseMachineTools>> BaseMachineController::GetUnlockingPot() const {
    const int count = UnlockedCount();
    return {MachineToolses.begin(), MachineToolses.begin() + count};
}

bool BaseMachineController::GetMachineToolsPointIsFull() const {
    // A plate in any state fills its pot, finished ones included. With no unlocked pot the answer
    // is true.
    for (const engine::Ref<BaseMachineTools>& pot : GetUnlockingPot()) {
        if (!pot) continue;
        if (!pot->GetNode().GetInChildren<BaseFoodPlate>()) return false;
    }
    return true;
}

std::vector<BaseFoodPlate*> BaseMachineController::CookingPlates() const {
    std::vector<BaseFoodPlate*> plates;
    for (const engine::Ref<BaseMachineTools>& pot : GetUnlockingPot()) {
        // A free pot has checkFreeNum children, so one holding a plate has one more: with the
        // default 1, exactly 2.
        if (!pot || !Tools::GetTargetPoint(&pot->GetNode(), checkFreeNum + 1)) continue;
        engine::Node* child = pot->GetNode().Find(preName);
        auto* plate = child ? child->Get<BaseFoodPlate>() : nullptr;
        if (plate && plate->matureType == MatureType::Production) plates.push_back(plate);
    }
    return plates;
}

bool BaseMachineController::JudgeFoodProduction() const {
    return Level > 0 && !CookingPlates().empty();
}

int BaseMachineController::ImmediateCompletion(const std::string& skillIcon, int targetCount) {
    if (targetCount <= 0) return targetCount;
    std::vector<BaseFoodPlate*> plates = CookingPlates();
    // Counted before the list is moved away. With targetCount 3 and two plates cooking, sent is 2
    // and 1 is returned for the caller to spend elsewhere.
    const int sent = std::min<int>(targetCount, static_cast<int>(plates.size()));
    // On a pot the figure stays where it arrived rather than on the plate.
    BaseMachineTools::CompletePlates(std::move(plates), skillIcon, targetCount, false);
    return targetCount - sent;
}

void BaseMachineController::Fields(engine::FieldVisitor& v) {
    v("groupId", groupId);
}

}  // namespace ladle
