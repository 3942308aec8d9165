#include "restaurants/Shop1Kitchen.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the bread box.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "BreadBox");
}

using flows::PlayLoop;

}  // namespace

std::vector<engine::Ref<engine::Node>> Shop1BreadBoxPoints(const engine::Node& from) {
    std::vector<engine::Ref<engine::Node>> out;
    const engine::Node* root = KitchenRoot(from);
    if (!root) return out;
    for (int i = 1; i <= 4; ++i)
        if (engine::Node* point = root->Find("BreadBox/Point" + std::to_string(i))) out.emplace_back(point);
    return out;
}

// --- stations

void Shop1MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    if (level <= 0) return;
    const int group = gradeData ? gradeData->group_id : groupId;
    if (group == shop1::DrinkMachine) {
        preName = shop1::DrinkPlate;
        points = flows::DrinkPoints(GetNode().Parent(), level);
        if (auto* rig = Get<engine::Rig>()) {
            currentSkeleton = rig;
            flows::UseRig(*rig, "BubbleMachine" + std::to_string(level));
        }
        StartFirstDrinks();
    } else if (group == shop1::RoasterPot) {
        if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), "RoasterAnim")) {
            currentSkeleton = rig;
            flows::UseRig(*rig, "RoasterAnim" + std::to_string(level));
            PlayLoop(currentSkeleton, "idle");
        }
    } else if (group == shop1::BreadBox) {
        points.clear();
        const int shown = gradeData ? gradeData->number : 0;
        for (int i = 1; i <= 4; ++i) {
            engine::Node* point = Find("Point" + std::to_string(i));
            points.emplace_back(point);
            if (!point) continue;
            point->SetActive(i <= shown);
            if (auto* image = point->Get<engine::Image>(); image && gradeData && gradeData->img_idle != "-1") {
                BaseFoodPlate::ShowSprite(*image, gradeData->img_idle);
                image->SetNativeSize();
            }
        }
    } else if (group >= shop1::FirstTopping && group <= shop1::LastTopping) {
        points = Shop1BreadBoxPoints(GetNode());
        if (auto* image = Tools::Find<engine::Image>(&GetNode(), "Image");
            image && gradeData && gradeData->img_idle != "-1") {
            BaseFoodPlate::ShowSprite(*image, gradeData->img_idle);
            image->SetNativeSize();
        }
    }
    FollowPause();
}

void Shop1MachineTools::CreateFoodPlate() {
    flows::FillWithProduction<Shop1FoodPlate>(*this);
}

void Shop1MachineTools::CreateFood() {
    flows::StartPot<Shop1FoodPlate>(*this, shop1::RoasterPlate);
}

void Shop1MachineTools::TapTopping() {
    SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
    flows::OfferTopping(points, shop1::FreeBoxPoint + 1, groupId, level);
}

bool Shop1MachineTools::MoveBread(BaseFoodPlate& roasterPlate) {
    const int bread = gradeData ? gradeData->produceId : shop1::Bread;
    if (!flows::MoveToNewPlate<Shop1FoodPlate>(roasterPlate, shop1::FreeBoxPoint, shop1::BoxPlate, bread, foodLevel))
        return false;
    PlayLoop(currentSkeleton, "idle");
    return true;
}

void Shop1MachineTools::OnClick() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsSettled()) return;
    const int group = gradeData ? gradeData->group_id : groupId;
    if (group >= shop1::FirstTopping && group <= shop1::LastTopping) TapTopping();
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop1::RoasterPlate);
    if (!plate) {
        SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
        return;
    }
    const bool bread = plate->upgradeData && plate->upgradeData->group_id == shop1::Bread;
    if (bread) SoundManager::Instance().PlayInterfaceSound("Shop1_ClickCooker");
    if (bread && plate->matureType == MatureType::Mature) MoveBread(*plate);
    // Every tap on a pot holding a plate counts towards a double tap, a moved bread's too.
    if (!flows::IsDoubleTap(*this)) return;
    if (plate->matureType == MatureType::Pasty) {
        PlayLoop(currentSkeleton, "idle");
        plate->DropLitter();
    }
}

// --- the roaster

void Shop1MachineController::OnCreate() {
    flows::CollectPots(*this);
}

void Shop1MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop1::RoasterPlate;
    flows::InitPotRow(*this, level, foodLevel);
    checkFreeNum = shop1::FreePot;
}

void Shop1MachineController::OnClick() {
    ClickWithSound(true);
}

// --- plates

void Shop1FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    if (produceId == shop1::Bread) points = Shop1BreadBoxPoints(GetNode());
}

void Shop1FoodPlate::SetFoodPlateState(MatureType state) {
    if (!upgradeData) return;
    const int group = upgradeData->group_id;
    if (group != shop1::Drink && group != shop1::Bread) return;
    const engine::Ref<engine::Rig> rig = machineTools ? machineTools->currentSkeleton : nullptr;
    KitchenLevel* kitchen = KitchenLevel::Current();
    auto* image = Find<engine::Image>("imgFood");
    switch (state) {
        case MatureType::Production:
            if (group == shop1::Drink) {
                if (image) ShowSprite(*image, upgradeData->img_raw);
                PlayLoop(rig, "idle2");
                SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            } else {
                if (image) ShowSprite(*image, upgradeData->img_raw);
                SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
                PlayLoop(rig, "kao1");
            }
            break;
        case MatureType::Mature:
            if (group == shop1::Drink) {
                if (image) ShowSprite(*image, upgradeData->img_cooked);
                PlayLoop(rig, "idle");
            } else {
                if (image) ShowSprite(*image, upgradeData->img_cooked);
                for (int i = 1; i < GetNode().ChildCount(); ++i)
                    GetNode().Child(i).SetActive(false);
                PlayLoop(rig, "kao2");
            }
            if (kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (group == shop1::Bread) {
                if (image) ShowSprite(*image, upgradeData->img_burned);
                PlayLoop(rig, "kao3");
            }
            break;
        default:
            break;
    }
}

void Shop1FoodPlate::ResetFoodPlate() {
    if (machineTools) PlayLoop(machineTools->currentSkeleton, "idle");
    RemoveBurnt();
}

}  // namespace ladle
