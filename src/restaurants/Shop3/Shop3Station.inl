#pragma once
// Template bodies of Shop3Station.h; included by the two kitchens' sources that instantiate them.

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/KitchenLevel.h"
#include "restaurants/Shop3/Shop3Station.h"
#include "restaurants/common/KitchenFlows.h"

#include <algorithm>
#include <string>

namespace ladle {

namespace shop3 {

/// The board or tray row under the kitchen root.
inline flows::Points ComposeRow(const engine::Node& from, const char* row) {
    return flows::KitchenPoints(from, row, 3);
}

inline bool IsCrock(int group) {
    return group == Onion || group == Rosemary || group == Pepper || group == MeatPaste;
}

/// A grill or roller set up after its base: its unlocked spots take taps and start with the group's levels, the
/// others take none (and cook nothing). The roller's places show their shutters until they open; with
/// `lockedInView` a locked roller stays in view, shutters down.
inline void InitPotGroup(BaseMachineController& group, int level, int foodLevel, bool lockedInView) {
    group.preName = PotPlate;
    engine::Node* parent = group.GetNode().Parent();
    const bool roller = parent && parent->Name() == "Sausage";
    // The grill's rim and the roller's band take their level's steel, copper or gold, as the spots do.
    if (parent) flows::ShowLevelBody(parent, roller ? "shop3kit/Roller" : "shop3kit/Grill", group.Level);
    if (roller && lockedInView) {
        parent->SetActive(true);
        group.GetNode().SetActive(foodLevel != 0);
    }
    const ShopUpgradeData* row = group.Level > 0 ? group.GetMachineTools(group.groupId, group.Level) : nullptr;
    const int unlocked = row ? row->number : 0;
    for (size_t i = 0; i < group.MachineToolses.size(); ++i) {
        BaseMachineTools* pot = group.MachineToolses[i].Get();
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
    group.checkFreeNum = FreePot;
}

}  // namespace shop3

// --- stations

template <class Base, class Plate>
void Shop3Station<Base, Plate>::Init(int newLevel, int newFoodLevel) {
    Base::Init(newLevel, newFoodLevel);
    if (level <= 0) {
        GetNode().SetActive(false);
        return;
    }
    engine::Node* parent = GetNode().Parent();
    switch (groupId) {
        case shop3::DrinkMachine: {
            preName = shop3::DrinkPlate;
            // The glass places open from the middle one outwards.
            points.clear();
            const engine::Node* tray = parent ? parent->Find("EventClick") : nullptr;
            if (level <= 3) points = flows::NamedPoints(tray, level);
            flows::ShowIdleLook(this->template Get<engine::Image>(), gradeData);
            this->StartFirstDrinks();
            break;
        }
        case shop3::Skewer:
        case shop3::Sausage:
            // A station of the item itself: the spots numbered below its level take no taps.
            points = flows::NamedPoints(parent, 3);
            for (size_t i = 0; i < points.size(); ++i)
                if (auto* button = points[i] ? points[i]->template Get<engine::Button>() : nullptr)
                    button->SetInteractable(static_cast<int>(i) + 1 >= level);
            break;
        case shop3::GrillSpot:
        case shop3::RollerPlace:
            flows::ShowIdleLook(this->template Get<engine::Image>(), gradeData);
            break;
        case shop3::SkewerBoard:
        case shop3::SausageTray: {
            points = flows::NamedPoints(&GetNode(), 3);
            const int usable = gradeData ? gradeData->number : 0;
            for (size_t i = 0; i < points.size(); ++i) {
                if (!points[i]) continue;
                points[i]->SetActive(static_cast<int>(i) < usable);
                flows::ShowIdleLook(Tools::Find<engine::Image>(points[i].Get(), "img"), gradeData);
            }
            break;
        }
        case shop3::Onion:
        case shop3::Rosemary:
            points = parent ? shop3::ComposeRow(*parent, "BarbecueCompose") : flows::Points{};
            flows::ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
            break;
        case shop3::Pepper:
        case shop3::MeatPaste:
            points = parent ? shop3::ComposeRow(*parent, "SausageCompose") : flows::Points{};
            flows::ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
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
            // The machines' own row time: production-time buffs of their group do not change them.
            if (gradeData) makeTimeMax = static_cast<float>(gradeData->seconds);
            if (groupId == shop3::Oven && imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            break;
        }
        default:
            break;
    }
    this->FollowPause();
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::CreateFood() {
    flows::StartPot<Plate>(*this, shop3::PotPlate);
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::CreateFoodPlate() {
    if (groupId == shop3::DrinkMachine) flows::FillWithProduction<Plate>(*this);
    if (groupId == shop3::Fryer || groupId == shop3::Oven) flows::FillWithItem<Plate>(*this);
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::CloseTimer() {
    if (!imgTimeBack) return;
    engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
    timerBackTween = &AnimTween::TimerBackDisappear(*back).OnComplete([back] {
        if (back) back->SetActive(false);
    });
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::StopReminder() {
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnUpRemind = false;
    if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::DropBatch() {
    this->StationDropLitter(BatchLitterCost(), true);
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::TapFryer() {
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
            if (!kitchen || !kitchen->QuickCooker()) this->PlayEffectSound("Shop3-FrenchFries");
            const ShopUpgradeData* item =
                kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
            burnUpSeconds = item && (item->burning == 1 || item->burning == 2) ? BatchBurnTime(item) : 0;
            makeTime = BatchTime();
            timer = 0;
            if (imgTimeBack) {
                imgTimeBack->GetNode().SetActive(true);
                if (imgTime) imgTime->SetFillAmount(0);
            }
            flows::PlayLoop(currentSkeleton, "youzha1");
            this->StationTimerSetState(1);
            if (timerBackTween) timerBackTween->Kill();
            if (imgTimeBack) timerBackTween = &AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
            matureType = MatureType::Production;
            break;
        }
        case MatureType::Pasty:
            if (flows::IsDoubleTap(*this)) {
                DropBatch();
                flows::PlayLoop(currentSkeleton, "idle");
                matureType = MatureType::None;
            }
            break;
        default:
            break;
    }
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::TapOven() {
    if (matureType != MatureType::None && matureType != MatureType::Mature) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !kitchen->QuickCooker()) SoundManager::Instance().PlayInterfaceSound("Shop3-OysterOven");
    matureType = MatureType::Production;
    makeTime = BatchTime();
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

template <class Base, class Plate>
void Shop3Station<Base, Plate>::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    if (groupId == shop3::Oven) TapOven();
    if (groupId == shop3::Fryer) TapFryer();
    if (shop3::IsCrock(groupId)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(points, shop3::FreeComposePoint + 1, groupId, level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop3::PotPlate);
    const int item = plate && plate->upgradeData ? plate->upgradeData->group_id : -1;
    if (plate && plate->matureType == MatureType::Mature && (item == shop3::Skewer || item == shop3::Sausage)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // The item goes onto a new board or tray; with every place taken it stays on the spot and can burn.
        flows::MoveToNewPlate<Plate>(*plate, shop3::FreeComposePoint, shop3::ComposePlate,
                                     gradeData ? gradeData->produceId : item, foodLevel);
    } else if (!plate && (groupId == shop3::GrillSpot || groupId == shop3::RollerPlace)) {
        // The spots cover most of the grill and the roller: a tap on an empty one is a tap on its machine.
        if (auto* group = GetNode().Parent() ? GetNode().Parent()->template Get<BaseMachineController>() : nullptr)
            group->OnClick();
    } else {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::StepFryer() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    const float dt = this->stepTime;
    if (matureType == MatureType::Production) {
        if (kitchen->QuickCooker()) makeTime = 0;
        if (makeTime < 0) return;
        timer += dt;
        if (imgTime) imgTime->SetFillAmount(makeTime > 0 ? std::min(1.0f, timer / makeTime) : 1.0f);
        if (timer < makeTime) return;
        matureType = MatureType::Mature;
        timer = 0;
        flows::PlayLoop(currentSkeleton, "youzha2");
        if (burnUpSeconds > 0)
            this->StationTimerSetState(2);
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
    timer += dt;
    const float fill = timer / burnUpSeconds;
    if (imgTime) imgTime->SetFillAmount(std::min(1.0f, fill));
    if (fill > 0.7f && !burnUpRemind) this->StationVigorousReminder();
    if (timer < burnUpSeconds) return;
    timer = 0;
    StopReminder();
    CloseTimer();
    matureType = MatureType::Pasty;
    flows::PlayLoop(currentSkeleton, "youzha3");
    kitchen->FoodBurnt(GetNode());
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::StepOven() {
    if (matureType != MatureType::Production) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (kitchen->QuickCooker()) makeTime = 0;
    makeTime -= this->stepTime;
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

template <class Base, class Plate>
void Shop3Station<Base, Plate>::FixedStep() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused()) return;
    if (groupId == shop3::Fryer) StepFryer();
    if (groupId == shop3::Oven) StepOven();
}

template <class Base, class Plate>
void Shop3Station<Base, Plate>::ResetFoodPlate() {
    Base::ResetFoodPlate();
    flows::PlayLoop(currentSkeleton, "idle");
    matureType = MatureType::None;
}

// --- plates

template <class Base>
void Shop3Plate<Base>::Production(BaseMachineTools* maker, int produceId, int level) {
    Base::Production(maker, produceId, level);
    if (produceId == shop3::Sausage) points = shop3::ComposeRow(GetNode(), "SausageCompose");
    if (produceId == shop3::Skewer) points = shop3::ComposeRow(GetNode(), "BarbecueCompose");
}

template <class Base>
void Shop3Plate<Base>::SetFoodPlateState(MatureType state) {
    Base::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    const bool grilled = item == shop3::Skewer || item == shop3::Sausage;
    KitchenLevel* kitchen = KitchenLevel::Current();
    switch (state) {
        case MatureType::Production:
            this->SetEffects(true, false);
            if (imgFood && BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_raw)) imgFood->SetNativeSize();
            if (item == shop3::Drink) SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            if (grilled) SoundManager::Instance().PlayEffectSound("Shop3-Barbecuesausage");
            break;
        case MatureType::Mature:
            this->SetEffects(false, false);
            if (imgFood && BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_cooked)) imgFood->SetNativeSize();
            if (grilled && kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood && BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_burned)) imgFood->SetNativeSize();
            this->SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
