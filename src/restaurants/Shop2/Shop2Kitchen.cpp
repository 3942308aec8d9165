#include "restaurants/Shop2/Shop2Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the burger row.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "Hamburger");
}

using flows::ShowIdleLook;

}  // namespace

std::vector<engine::Ref<engine::Node>> Shop2RowPoints(const engine::Node& from, const char* row) {
    const engine::Node* root = KitchenRoot(from);
    return root ? flows::NamedPoints(root->Find(row), 3) : std::vector<engine::Ref<engine::Node>>{};
}

// --- stations

int Shop2MachineTools::Group() const {
    return gradeData ? gradeData->group_id : groupId;
}

void Shop2MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node* parent = GetNode().Parent();
    switch (groupId) {
        case shop2::Salad:
            points = parent ? Shop2RowPoints(*parent, "Hamburger") : flows::Points{};
            break;
        case shop2::Tomato:
        case shop2::Broccoli:
            points = parent ? Shop2RowPoints(*parent, "Combination") : flows::Points{};
            break;
        case shop2::DrinkMachine:
            if (level <= 0) break;
            preName = shop2::DrinkPlate;
            points = flows::DrinkPoints(parent, level);
            StartFirstDrinks();
            break;
        case shop2::PopcornMachine:
            preName = shop2::PopcornPlate;
            points = flows::NamedPoints(parent, 3);
            if (level <= 0) return;
            imgTimeBack = Tools::Find<engine::Image>(&GetNode(), "TimerBack");
            imgTime = Tools::Find<engine::Image>(&GetNode(), "TimerBack/Timer");
            if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), "PopcornAnim")) {
                currentSkeleton = rig;
                flows::UseRig(*rig, "PopcornAnim" + std::to_string(level));
                flows::PlayLoop(currentSkeleton, animIdle);
                if (!animBound_) {
                    animBound_ = true;
                    rig->Complete.Add(*this, [this](const std::string& clip) {
                        if (clip == animOk && currentSkeleton) currentSkeleton->SetAnimation(0, animIdle, false);
                    });
                }
            }
            if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            break;
        case shop2::BunBox:
        case shop2::PlateRack: {
            points = flows::NamedPoints(parent, 3);
            const int shown = level > 0 ? GetMachineToolsNumber() : 0;
            for (size_t i = 0; i < points.size(); ++i)
                if (points[i]) points[i]->SetActive(static_cast<int>(i) < shown);
            ForwardEmptyPointTaps();
            break;
        }
        default:
            break;
    }
    if (level <= 0) return;
    if (groupId == shop2::BunBox || groupId == shop2::PlateRack) {
        // The station shows the look of its item's level.
        const ShopUpgradeData* row =
            kitchen && gradeData ? kitchen->UpgradeRow(groupId, kitchen->GroupLevel(gradeData->produceId)) : nullptr;
        ShowIdleLook(Get<engine::Image>(), row);
    } else {
        ShowIdleLook(Get<engine::Image>(), gradeData);
    }
    FollowPause();
}

void Shop2MachineTools::ForwardEmptyPointTaps() {
    if (pointsBound_) return;
    pointsBound_ = true;
    for (const engine::Ref<engine::Node>& point : points) {
        auto* button = point ? point->Get<engine::Button>() : nullptr;
        if (!button) continue;
        engine::Ref<engine::Node> where = point;
        button->onClick.Add(*this, [this, where] {
            if (where && !where->GetInChildren<BaseFoodPlate>()) OnClick();
        });
    }
}

void Shop2MachineTools::CreateFood() {
    flows::StartPot<Shop2FoodPlate>(*this, shop2::PotPlate);
}

void Shop2MachineTools::CreateFoodPlate() {
    const int group = Group();
    if (group == shop2::PopcornMachine) {
        PauseEffectSound();
        flows::FillWithItem<Shop2FoodPlate>(*this);
    } else if (group == shop2::DrinkMachine) {
        flows::FillWithProduction<Shop2FoodPlate>(*this);
    }
}

void Shop2MachineTools::FixedStep() {
    if (Group() != shop2::PopcornMachine) return;
    if (flows::StepTimedMachine(*this, stepTime)) FinishPopcorn();
}

void Shop2MachineTools::FinishPopcorn() {
    matureType = MatureType::Mature;
    SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
    if (imgTimeBack) {
        engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
        timeBackCloseTween = &AnimTween::TimerBackDisappear(*back).OnComplete([back] {
            if (back) back->SetActive(false);
        });
    }
    if (currentSkeleton && currentSkeleton->HasClip(animOk)) currentSkeleton->SetAnimation(0, animOk, false);
    CreateFoodPlate();
    makeTime = makeTimeMax;
}

void Shop2MachineTools::TapPopcorn() {
    if (matureType != MatureType::None && matureType != MatureType::Mature) return;
    if (mBtn) mBtn->SetInteractable(false);
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !kitchen->QuickCooker()) PlayEffectSound("Shop2-Popcorn");
    flows::StartTimedMachine(*this);
    flows::PlayLoop(currentSkeleton, animOperation);
    if (timeBackCloseTween) timeBackCloseTween->Kill();
    if (!imgTimeBack) {
        if (mBtn) mBtn->SetInteractable(true);
        return;
    }
    engine::Ref<engine::Button> button = mBtn;
    AnimTween::TimerBackDisplay(imgTimeBack->GetNode()).OnComplete([button] {
        if (button) button->SetInteractable(true);
    });
}

void Shop2MachineTools::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    const int group = Group();
    if (group == shop2::PopcornMachine) {
        TapPopcorn();
    } else if (group == shop2::BunBox || group == shop2::PlateRack) {
        flows::PlaceBasePlate<Shop2FoodPlate>(*this, shop2::FreeComposePoint, shop2::BasePlate,
                                              [&sound] { sound.PlayInterfaceSound("Shop2_BoxAppear"); });
    } else if (group == shop2::Salad || group == shop2::Tomato || group == shop2::Broccoli) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(points, shop2::FreeComposePoint + 1, groupId, level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop2::PotPlate);
    const int item = gradeData ? gradeData->produceId : -1;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (plate && plate->matureType == MatureType::Mature && (item == shop2::Chop || item == shop2::Bacon)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // One item moves a tap; with no plate taking it, it stays in the pan and can still burn.
        flows::MoveToPlate(*plate, shop2::FreeComposePoint + 1, item, foodLevel);
    } else if (!plate && (group == shop2::Griddle || group == shop2::Skillet) && kitchen &&
               kitchen->TutorialRunning()) {
        // The tutorial points at the grill or the stove, and a tap on its empty pan ends that step too: the pan
        // passes the tap on, so that the food the next step waits for is cooking.
        if (auto* stove = GetNode().Parent() ? GetNode().Parent()->Get<BaseMachineController>() : nullptr)
            stove->OnClick();
    } else {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

void Shop2MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    flows::PlayLoop(currentSkeleton, animIdle);
    matureType = MatureType::None;
}

// --- the grill and the stove

void Shop2MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop2::PotPlate;
    checkFreeNum = shop2::FreePot;
    flows::InitPotRow(*this, level, foodLevel);
}

// --- plates

void Shop2FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    if (produceId == shop2::Bacon) points = Shop2RowPoints(GetNode(), "Hamburger");
    if (produceId == shop2::Chop) points = Shop2RowPoints(GetNode(), "Combination");
}

void Shop2FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    switch (state) {
        case MatureType::Production:
            SetEffects(true, false);
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_raw);
            if (item == shop2::Chop || item == shop2::Bacon)
                SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
            if (item == shop2::Drink) SoundManager::Instance().PlayEffectSound("Shop2-DrinksMake");
            break;
        case MatureType::Mature:
            SetEffects(false, false);
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_cooked);
            if ((item == shop2::Chop || item == shop2::Bacon) && kitchen && kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_burned);
            SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
