#include "restaurants/Shop3/Shop3Kitchen.h"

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

#include <algorithm>

namespace ladle {

namespace {

using flows::ShowIdleLook;

/// The board or tray row under the kitchen root.
flows::Points ComposeRow(const engine::Node& from, const char* row) {
    return flows::KitchenPoints(from, row, 3);
}

bool IsCrock(int group) {
    return group == shop3::Onion || group == shop3::Rosemary || group == shop3::Pepper || group == shop3::MeatPaste;
}

}  // namespace

// --- stations

void Shop3MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    if (level <= 0) {
        GetNode().SetActive(false);
        return;
    }
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node* parent = GetNode().Parent();
    switch (groupId) {
        case shop3::DrinkMachine: {
            preName = shop3::DrinkPlate;
            // The glass places open from the middle one outwards.
            points.clear();
            const engine::Node* tray = parent ? parent->Find("EventClick") : nullptr;
            if (level <= 3) points = flows::NamedPoints(tray, level);
            ShowIdleLook(Get<engine::Image>(), gradeData);
            if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
            if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
            break;
        }
        case shop3::Skewer:
        case shop3::Sausage:
            // A station of the item itself: the spots numbered below its level take no taps.
            points = flows::NamedPoints(parent, 3);
            for (size_t i = 0; i < points.size(); ++i)
                if (auto* button = points[i] ? points[i]->Get<engine::Button>() : nullptr)
                    button->SetInteractable(static_cast<int>(i) + 1 >= level);
            break;
        case shop3::GrillSpot:
        case shop3::RollerPlace:
            ShowIdleLook(Get<engine::Image>(), gradeData);
            break;
        case shop3::SkewerBoard:
        case shop3::SausageTray: {
            points = flows::NamedPoints(&GetNode(), 3);
            const int usable = gradeData ? gradeData->number : 0;
            for (size_t i = 0; i < points.size(); ++i) {
                if (!points[i]) continue;
                points[i]->SetActive(static_cast<int>(i) < usable);
                ShowIdleLook(Tools::Find<engine::Image>(points[i].Get(), "img"), gradeData);
            }
            break;
        }
        case shop3::Onion:
        case shop3::Rosemary:
            points = parent ? ComposeRow(*parent, "BarbecueCompose") : flows::Points{};
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
            break;
        case shop3::Pepper:
        case shop3::MeatPaste:
            points = parent ? ComposeRow(*parent, "SausageCompose") : flows::Points{};
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
            break;
        case shop3::Fryer:
        case shop3::Oven: {
            preName = shop3::MachinePlate;
            points = flows::NamedPoints(parent, 3);
            imgTimeBack = Tools::Find<engine::Image>(&GetNode(), "TimerBack");
            imgTime = Tools::Find<engine::Image>(&GetNode(), "TimerBack/Timer");
            const char* rigName = groupId == shop3::Fryer ? "FrenchFriesAnim" : "OystersAnim";
            if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), rigName)) {
                currentSkeleton = rig;
                rig->SetSkin("lv" + std::to_string(level));
                rig->Initialize(true);
                flows::PlayLoop(currentSkeleton, animIdle);
            }
            if (gradeData) makeTimeMax = static_cast<float>(gradeData->seconds);
            if (groupId == shop3::Oven && imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            break;
        }
        default:
            break;
    }
    FollowPause();
}

void Shop3MachineTools::CreateFood() {
    flows::StartPot<Shop3FoodPlate>(*this, shop3::PotPlate);
}

void Shop3MachineTools::CreateFoodPlate() {
    if (groupId == shop3::DrinkMachine) flows::FillWithProduction<Shop3FoodPlate>(*this);
    if (groupId == shop3::Fryer || groupId == shop3::Oven) flows::FillWithItem<Shop3FoodPlate>(*this);
}

void Shop3MachineTools::CloseTimer() {
    if (!imgTimeBack) return;
    engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
    timerBackTween = &AnimTween::TimerBackDisappear(*back).OnComplete([back] {
        if (back) back->SetActive(false);
    });
}

void Shop3MachineTools::StopReminder() {
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnUpRemind = false;
    if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
}

void Shop3MachineTools::TapFryer() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    switch (matureType) {
        case MatureType::Mature:
            CreateFoodPlate();
            matureType = MatureType::None;
            StopReminder();
            flows::PlayLoop(currentSkeleton, "idle");
            if (imgTimeBack) timerBackTween = &AnimTween::TimerBackDisappear(imgTimeBack->GetNode());
            break;
        case MatureType::None: {
            SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
            if (!kitchen || !kitchen->QuickCooker()) PlayEffectSound("Shop3-FrenchFries");
            const ShopUpgradeData* item =
                kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
            burnUpSeconds = item && (item->burning == 1 || item->burning == 2) && !kitchen->Thermostat() &&
                                    !kitchen->TutorialRunning()
                                ? kitchen->BurnTime(*item, nullptr)
                                : 0;
            makeTime = kitchen && gradeData ? kitchen->CookingTime(*gradeData) : makeTimeMax;
            timer = 0;
            if (imgTimeBack) {
                imgTimeBack->GetNode().SetActive(true);
                if (imgTime) imgTime->SetFillAmount(0);
            }
            flows::PlayLoop(currentSkeleton, "youzha1");
            StationTimerSetState(1);
            if (timerBackTween) timerBackTween->Kill();
            if (imgTimeBack) timerBackTween = &AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
            matureType = MatureType::Production;
            break;
        }
        case MatureType::Pasty:
            if (flows::IsDoubleTap(*this)) {
                const ShopUpgradeData* item =
                    kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, foodLevel) : nullptr;
                StationDropLitter(item ? item->price / 2 : 0, true);
                flows::PlayLoop(currentSkeleton, "idle");
                matureType = MatureType::None;
            }
            break;
        default:
            break;
    }
}

void Shop3MachineTools::TapOven() {
    if (matureType != MatureType::None && matureType != MatureType::Mature) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !kitchen->QuickCooker()) SoundManager::Instance().PlayInterfaceSound("Shop3-OysterOven");
    matureType = MatureType::Production;
    makeTime = kitchen && gradeData ? kitchen->CookingTime(*gradeData) : makeTimeMax;
    if (imgTimeBack) {
        imgTimeBack->GetNode().SetActive(true);
        if (imgTime) imgTime->SetFillAmount(0);
    }
    flows::PlayLoop(currentSkeleton, "open");
    if (imgTimeBack) timerBackTween = &AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
    // The tray going in shows through the oven's mouth while it bakes.
    if (oystersObj) oystersObj->Destroy();
    engine::Node& tray = GetNode().AddChild("oystersObj");
    auto& image = tray.Add<engine::Image>();
    image.SetRaycastTarget(false);
    if (gradeData && BaseFoodPlate::ShowSprite(image, gradeData->img_cooked)) image.SetNativeSize();
    oystersObj = &tray;
}

void Shop3MachineTools::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    if (groupId == shop3::Oven) TapOven();
    if (groupId == shop3::Fryer) TapFryer();
    if (IsCrock(groupId)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(points, shop3::FreeComposePoint + 1, groupId, level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop3::PotPlate);
    const int item = plate && plate->upgradeData ? plate->upgradeData->group_id : -1;
    if (plate && plate->matureType == MatureType::Mature && (item == shop3::Skewer || item == shop3::Sausage)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // The item goes onto a new board or tray; with every place taken it stays on the spot and can burn.
        flows::MoveToNewPlate<Shop3FoodPlate>(*plate, shop3::FreeComposePoint, shop3::ComposePlate,
                                              gradeData ? gradeData->produceId : item, foodLevel);
    } else if (!plate && (groupId == shop3::GrillSpot || groupId == shop3::RollerPlace)) {
        // The spots cover most of the grill and the roller: a tap on an empty one is a tap on its machine.
        if (auto* group = GetNode().Parent() ? GetNode().Parent()->Get<BaseMachineController>() : nullptr)
            group->OnClick();
    } else {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

void Shop3MachineTools::StepFryer() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (matureType == MatureType::Production) {
        if (kitchen->QuickCooker()) makeTime = 0;
        if (makeTime < 0) return;
        timer += stepTime;
        if (imgTime) imgTime->SetFillAmount(makeTime > 0 ? std::min(1.0f, timer / makeTime) : 1.0f);
        if (timer < makeTime) return;
        matureType = MatureType::Mature;
        timer = 0;
        flows::PlayLoop(currentSkeleton, "youzha2");
        if (burnUpSeconds > 0)
            StationTimerSetState(2);
        else
            CloseTimer();
        return;
    }
    if (matureType != MatureType::Mature || burnUpSeconds <= 0) return;
    if (kitchen->Thermostat() || isBuffThermostat) {
        burnUpSeconds = 0;
        StopReminder();
        CloseTimer();
        return;
    }
    timer += stepTime;
    const float fill = timer / burnUpSeconds;
    if (imgTime) imgTime->SetFillAmount(std::min(1.0f, fill));
    if (fill > 0.7f && !burnUpRemind) StationVigorousReminder();
    if (timer < burnUpSeconds) return;
    timer = 0;
    StopReminder();
    CloseTimer();
    matureType = MatureType::Pasty;
    flows::PlayLoop(currentSkeleton, "youzha3");
    kitchen->FoodBurnt(GetNode());
}

void Shop3MachineTools::StepOven() {
    if (matureType != MatureType::Production) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (kitchen->QuickCooker()) makeTime = 0;
    makeTime -= stepTime;
    if (imgTime && makeTimeMax > 0) imgTime->SetFillAmount(std::clamp(1 - makeTime / makeTimeMax, 0.0f, 1.0f));
    if (makeTime > 0) {
        if (imgTimeBack && !imgTimeBack->GetNode().ActiveSelf()) imgTimeBack->GetNode().SetActive(true);
        return;
    }
    matureType = MatureType::Mature;
    SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
    CloseTimer();
    if (currentSkeleton && currentSkeleton->HasClip(animIdle)) currentSkeleton->SetAnimation(0, animIdle, false);
    makeTime = makeTimeMax;
    if (oystersObj) oystersObj->Destroy();
    oystersObj = nullptr;
    CreateFoodPlate();
}

void Shop3MachineTools::FixedStep() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused()) return;
    if (groupId == shop3::Fryer) StepFryer();
    if (groupId == shop3::Oven) StepOven();
}

void Shop3MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    flows::PlayLoop(currentSkeleton, "idle");
    matureType = MatureType::None;
}

// --- the grill and the sausage roller

void Shop3MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop3::PotPlate;
    engine::Node* parent = GetNode().Parent();
    const bool roller = parent && parent->Name() == "Sausage";
    if (roller) {
        // The roller stays in view with its shutters down while it is locked.
        parent->SetActive(true);
        GetNode().SetActive(foodLevel != 0);
    }
    const ShopUpgradeData* row = Level > 0 ? GetMachineTools(groupId, Level) : nullptr;
    const int unlocked = row ? row->number : 0;
    for (size_t i = 0; i < MachineToolses.size(); ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (!pot) continue;
        auto* image = pot->Get<engine::Image>();
        const bool open = foodLevel != 0 && static_cast<int>(i) < unlocked;
        if (roller && image) image->SetColor({1, 1, 1, open ? 0.0f : 1.0f});
        if (auto* button = pot->Get<engine::Button>()) button->SetInteractable(open);
        // A locked place lets a tap through to its grill or roller, which starts the first open place.
        if (image) image->SetRaycastTarget(open);
        if (open) {
            pot->SetEnabled(true);
            pot->Init(level, foodLevel);
        } else if (foodLevel != 0) {
            pot->SetEnabled(false);
        }
    }
    checkFreeNum = shop3::FreePot;
}

// --- plates

void Shop3FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    if (produceId == shop3::Sausage) points = ComposeRow(GetNode(), "SausageCompose");
    if (produceId == shop3::Skewer) points = ComposeRow(GetNode(), "BarbecueCompose");
}

void Shop3FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    const bool grilled = item == shop3::Skewer || item == shop3::Sausage;
    KitchenLevel* kitchen = KitchenLevel::Current();
    switch (state) {
        case MatureType::Production:
            SetEffects(true, false);
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_raw)) imgFood->SetNativeSize();
            if (item == shop3::Drink) SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            if (grilled) SoundManager::Instance().PlayEffectSound("Shop3-Barbecuesausage");
            break;
        case MatureType::Mature:
            SetEffects(false, false);
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_cooked)) imgFood->SetNativeSize();
            if (grilled && kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood && ShowSprite(*imgFood, upgradeData->img_burned)) imgFood->SetNativeSize();
            SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
