#pragma once
// Template bodies of Shop4Station.h; included by the two kitchens' sources that instantiate them.

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/KitchenLevel.h"
#include "restaurants/Shop4/Shop4Station.h"
#include "restaurants/common/KitchenFlows.h"

#include <algorithm>
#include <string>

namespace ladle {

namespace shop4 {

/// The places of a board ("IceCreamCompose" or "PancakeCompose") under the kitchen holding `from`.
inline flows::Points BoardPoints(const engine::Node& from, const char* board) {
    return flows::KitchenPoints(from, board, 3);
}

inline bool IsTopping(int group) {
    return group == Cream || group == Chocolate || group == Wafer || group == Strawberry || group == Blueberry;
}

/// A counter or griddle set up after its base: its unlocked bowls or pans take taps and start with the group's
/// levels, the others take none. With `hideLocked` the bowls and pans of a counter whose item is locked are put
/// away.
inline void InitPotGroup(BaseMachineController& group, int level, int foodLevel, bool hideLocked) {
    group.preName = PotPlate;
    const ShopUpgradeData* row = group.Level > 0 ? group.GetMachineTools(group.groupId, group.Level) : nullptr;
    const int unlocked = row ? row->number : 0;
    for (size_t i = 0; i < group.MachineToolses.size(); ++i) {
        BaseMachineTools* pot = group.MachineToolses[i].Get();
        if (!pot) continue;
        auto* button = pot->Get<engine::Button>();
        const bool open = foodLevel > 0 && static_cast<int>(i) < unlocked;
        if (button) button->SetInteractable(open);
        if (hideLocked && foodLevel <= 0) pot->GetNode().SetActive(false);
        // A locked bowl or pan lets a tap through to its machine, which starts the first open one.
        if (auto* image = pot->Get<engine::Image>()) image->SetRaycastTarget(open);
        if (open)
            pot->Init(level, foodLevel);
        else if (foodLevel > 0)
            pot->SetEnabled(false);
    }
    group.checkFreeNum = FreePot;
}

}  // namespace shop4

// --- stations

template <class Base, class Plate>
void Shop4Station<Base, Plate>::Init(int newLevel, int newFoodLevel) {
    Base::Init(newLevel, newFoodLevel);
    if (level <= 0) {
        GetNode().SetActive(false);
        return;
    }
    engine::Node* parent = GetNode().Parent();
    switch (groupId) {
        case shop4::DrinkMachine:
            InitDrinks();
            break;
        case shop4::IceBowl:
        case shop4::PancakePan:
            flows::ShowIdleLook(this->template Get<engine::Image>(), gradeData);
            points = flows::NamedPoints(parent, 3);
            LockPoints();
            break;
        case shop4::Cream:
        case shop4::Chocolate:
        case shop4::Wafer:
            points = parent ? shop4::BoardPoints(*parent, "IceCreamCompose") : flows::Points{};
            flows::ShowIdleLook(this->template Get<engine::Image>(), gradeData);
            break;
        case shop4::Strawberry:
        case shop4::Blueberry:
            points = parent ? shop4::BoardPoints(*parent, "PancakeCompose") : flows::Points{};
            flows::ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
            break;
        case shop4::Oven:
            points = flows::NamedPoints(parent, 3);
            imgTimeBack = Tools::Find<engine::Image>(&GetNode(), "TimerBack");
            imgTime = Tools::Find<engine::Image>(&GetNode(), "TimerBack/Timer");
            if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), "OvenAnim")) {
                currentSkeleton = rig;
                rig->SetSkin("lv" + std::to_string(level));
                rig->Initialize(true);
                flows::PlayLoop(currentSkeleton, animIdle);
            }
            if (gradeData) makeTimeMax = gradeData->seconds;
            if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
            break;
        case shop4::SundaeBoard:
        case shop4::PancakeBoard:
            points = flows::NamedPoints(&GetNode(), 3);
            for (size_t i = 0; i < points.size(); ++i) {
                if (!points[i]) continue;
                const bool shown = gradeData && static_cast<int>(i) < gradeData->number;
                points[i]->SetActive(shown);
                if (shown) flows::ShowIdleLook(Tools::Find<engine::Image>(points[i].Get(), "img"), gradeData);
            }
            break;
        default:
            break;
    }
    this->FollowPause();
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::InitDrinks() {
    preName = shop4::DrinkPlate;
    points.clear();
    engine::Node* parent = GetNode().Parent();
    if (!parent) return;
    auto* image = this->template Get<engine::Image>();
    flows::ShowIdleLook(image, gradeData);
    auto* second = Tools::Find<engine::Image>(parent, "DrinksObj2");
    auto* third = Tools::Find<engine::Image>(parent, "DrinksObj3");
    auto copyLook = [this](engine::Image* extra, bool shown) {
        if (!extra) return;
        if (shown) flows::ShowIdleLook(extra, gradeData);
        extra->GetNode().SetActive(shown);
    };
    if (level >= 1 && level <= 3) {
        static const char* paths[] = {"EventClick/Point1", "EventClick/Point2", "EventClick/Point3"};
        for (int i = 0; i < level; ++i)
            points.emplace_back(parent->Find(paths[i]));
        copyLook(second, level >= 2);
        copyLook(third, level >= 3);
    }
    this->StartFirstDrinks();
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::LockPoints() {
    // Bowls stay in sight when locked; pans above the level are put away.
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i] || static_cast<int>(i) + 1 <= level) continue;
        if (auto* button = points[i]->template Get<engine::Button>()) button->SetInteractable(false);
        if (groupId != shop4::IceBowl) points[i]->SetActive(false);
    }
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::CreateFood() {
    flows::StartPot<Plate>(*this, shop4::PotPlate);
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::CreateFoodPlate() {
    if (groupId == shop4::DrinkMachine) {
        flows::FillWithProduction<Plate>(*this);
        return;
    }
    if (groupId != shop4::Oven || !gradeData) return;
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        engine::Node* point = Tools::GetTargetPoint(points[i].Get(), 0);
        if (!point) continue;
        if (Plate* plate = flows::NewPooledPlate<Plate>(shop4::OvenPlate, *point)) {
            plate->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
            plate->GetNode().SetLocalScale(1);
            plate->AddingAccessories(gradeData->produceId, foodLevel, false);
        }
    }
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::DropBatch() {
    this->StationDropLitter(BatchLitterCost(), true);
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::HideTimer() {
    if (!imgTimeBack) return;
    engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
    AnimTween::TimerBackDisappear(*back).OnComplete([back] {
        if (back) back->SetActive(false);
    });
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::TapOven() {
    SoundManager& sound = SoundManager::Instance();
    switch (matureType) {
        case MatureType::Mature:
            matureType = MatureType::None;
            CreateFoodPlate();
            if (burnReminderAnim) burnReminderAnim->Kill();
            burnUpRemind = false;
            if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
            flows::PlayLoop(currentSkeleton, animIdle);
            HideTimer();
            sound.StopEffectSound("Shop1-2-MakeFood");
            break;
        case MatureType::None: {
            if (!gradeData) return;
            sound.PlayInterfaceSound("Shop2_ClickOtherAll");
            // The take-out stops it, so it may be cut short.
            sound.PlayEffectSound("Shop1-2-MakeFood", true);
            // Whether the batch will burn; the wait itself is read again when it is done.
            KitchenLevel* kitchen = KitchenLevel::Current();
            const ShopUpgradeData* item = kitchen ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
            const bool burns = item && (item->burning == 1 || item->burning == 2);
            burnUpSeconds = burns && !kitchen->TutorialRunning() ? BatchBurnTime() : 0;
            makeTime = BatchTime();
            timer = 0;
            if (imgTimeBack) {
                imgTimeBack->GetNode().SetActive(true);
                imgTimeBack->GetNode().SetLocalScale(1);
                this->StationTimerSetState(1);
                AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
            }
            if (imgTime) imgTime->SetFillAmount(0);
            flows::PlayLoop(currentSkeleton, "kao");
            matureType = MatureType::Production;
            break;
        }
        case MatureType::Pasty:
            if (flows::IsDoubleTap(*this)) {
                DropBatch();
                flows::PlayLoop(currentSkeleton, animIdle);
                if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
                matureType = MatureType::None;
            }
            break;
        default:
            break;
    }
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::FixedStep() {
    if (groupId != shop4::Oven || level <= 0) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused()) return;
    if (matureType == MatureType::Production) {
        if (kitchen->QuickCooker()) makeTime = 0;
        if (makeTime < 0) return;
        timer += this->stepTime;
        if (imgTime) imgTime->SetFillAmount(makeTime > 0 ? timer / makeTime : 1.0f);
        if (timer >= makeTime) {
            FinishBaking();
        } else if (imgTimeBack && !imgTimeBack->GetNode().ActiveSelf()) {
            imgTimeBack->GetNode().SetActive(true);
        }
        return;
    }
    if (matureType != MatureType::Mature || burnUpSeconds <= 0) return;
    if (kitchen->Thermostat() || isBuffThermostat) {
        timer = 0;
        return;
    }
    if (imgTimeBack && !imgTimeBack->GetNode().ActiveSelf()) imgTimeBack->GetNode().SetActive(true);
    timer += this->stepTime;
    const float fill = timer / burnUpSeconds;
    if (imgTime) imgTime->SetFillAmount(fill);
    if (fill > 0.7f) this->StationVigorousReminder();
    if (timer >= burnUpSeconds) Burn();
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::FinishBaking() {
    matureType = MatureType::Mature;
    timer = 0;
    flows::PlayLoop(currentSkeleton, "kaoshu");
    // A baked batch burns on the oven whatever its row says.
    burnUpSeconds = BatchBurnTime();
    if (burnUpSeconds > 0)
        this->StationTimerSetState(2);
    else
        HideTimer();
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::Burn() {
    matureType = MatureType::Pasty;
    timer = 0;
    if (burnReminderAnim) burnReminderAnim->Kill();
    burnUpRemind = false;
    if (imgTimeBack) {
        imgTimeBack->GetNode().SetLocalScale(1);
        imgTimeBack->GetNode().SetActive(false);
    }
    flows::PlayLoop(currentSkeleton, "kaohu");
    SoundManager::Instance().StopEffectSound("Shop1-2-MakeFood");
    if (KitchenLevel* kitchen = KitchenLevel::Current()) kitchen->FoodBurnt(GetNode());
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::ResetFoodPlate() {
    Base::ResetFoodPlate();
    matureType = MatureType::None;
    timer = 0;
    flows::PlayLoop(currentSkeleton, animIdle);
    if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
}

template <class Base, class Plate>
void Shop4Station<Base, Plate>::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    if (groupId == shop4::Oven) TapOven();
    if (shop4::IsTopping(groupId)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(points, shop4::FreeComposePoint + 1, groupId, level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(*this, shop4::PotPlate);
    if (plate) {
        const int item = plate->upgradeData ? plate->upgradeData->group_id : -1;
        if (plate->matureType == MatureType::Mature && (item == shop4::IceCream || item == shop4::Pancake)) {
            sound.PlayInterfaceSound("Shop2_ClickOtherAll");
            // With no free place, or no dish from the pool, the item stays in its bowl or pan.
            const char* dish = item == shop4::IceCream ? shop4::SundaePlate : shop4::PancakePlate;
            for (const engine::Ref<engine::Node>& point : plate->points) {
                engine::Node* free = Tools::GetTargetPoint(point.Get(), shop4::FreeComposePoint);
                if (!free) continue;
                engine::Node* object = PoolManager::Instance().GetObject(dish);
                if (!object) break;
                object->SetParent(free);
                object->SetLocalScale(1);
                object->SetLocalPosition(engine::vec3{0, 0, 0});
                object->SetLocalRotation(0);
                auto* made = flows::AttachPlate<Plate>(*object, *free);
                made->AddingAccessories(gradeData ? gradeData->produceId : item, foodLevel, false);
                flows::ReleasePotPlate(*plate);
                plate = nullptr;
                break;
            }
        } else {
            if (item == shop4::IceCream) plate->GetNode().SetLocalPosition(shop4::IceCreamOffset);
            sound.PlayInterfaceSound("Shop1_ClickIngredients");
        }
    } else if (groupId == shop4::IceBowl || groupId == shop4::PancakePan) {
        // The bowls and pans cover their counter: a tap on an empty one starts the counter's next item.
        engine::Node* parent = GetNode().Parent();
        if (auto* group = parent ? parent->template Get<BaseMachineController>() : nullptr)
            group->OnClick();
        else
            sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

// --- plates

template <class Base>
void Shop4Plate<Base>::Production(BaseMachineTools* maker, int produceId, int level) {
    Base::Production(maker, produceId, level);
    if (produceId == shop4::Pancake) points = shop4::BoardPoints(GetNode(), "PancakeCompose");
    if (produceId == shop4::IceCream) {
        points = shop4::BoardPoints(GetNode(), "IceCreamCompose");
        GetNode().SetLocalPosition(shop4::IceCreamOffset);
    }
}

template <class Base>
void Shop4Plate<Base>::SetFoodPlateState(MatureType state) {
    Base::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    const bool potItem = item == shop4::IceCream || item == shop4::Pancake;
    KitchenLevel* kitchen = KitchenLevel::Current();
    // Ice cream breathes cold and frosts over where a pancake steams and smokes.
    if (item == shop4::IceCream) {
        if (auto* chill = this->template Find<engine::Particles>("chillEffect")) cookingEffect = chill;
        if (auto* frost = this->template Find<engine::Particles>("frostEffect")) pastyEffect = frost;
    }
    switch (state) {
        case MatureType::Production:
            if (item == shop4::Drink) {
                if (cookingEffect) cookingEffect->GetNode().SetActive(false);
                if (pastyEffect) pastyEffect->GetNode().SetActive(false);
            } else {
                if (cookingEffect) {
                    cookingEffect->GetNode().SetActive(true);
                    cookingEffect->Play();
                }
                if (pastyEffect) {
                    pastyEffect->GetNode().SetActive(true);
                    pastyEffect->Stop();
                }
            }
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_raw);
            if (item == shop4::Drink) SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            if (potItem) SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
            break;
        case MatureType::Mature:
            this->SetEffects(false, false);
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_cooked);
            if (potItem && kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, upgradeData->img_burned);
            this->SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
