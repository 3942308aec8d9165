#include "restaurants/Shop4/Shop4Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

using flows::ShowIdleLook;

/// The places of a board ("IceCreamCompose" or "PancakeCompose") under the kitchen holding `from`.
flows::Points BoardPoints(const engine::Node& from, const char* board) {
    return flows::KitchenPoints(from, board, 3);
}

bool IsTopping(int group) {
    return group == shop4::Cream || group == shop4::Chocolate || group == shop4::Wafer || group == shop4::Strawberry ||
           group == shop4::Blueberry;
}

}  // namespace

// --- stations

void Shop4MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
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
            ShowIdleLook(Get<engine::Image>(), gradeData);
            points = flows::NamedPoints(parent, 3);
            LockPoints();
            break;
        case shop4::Cream:
        case shop4::Chocolate:
        case shop4::Wafer:
            points = parent ? BoardPoints(*parent, "IceCreamCompose") : flows::Points{};
            ShowIdleLook(Get<engine::Image>(), gradeData);
            break;
        case shop4::Strawberry:
        case shop4::Blueberry:
            points = parent ? BoardPoints(*parent, "PancakeCompose") : flows::Points{};
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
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
                if (shown) ShowIdleLook(Tools::Find<engine::Image>(points[i].Get(), "img"), gradeData);
            }
            break;
        default:
            break;
    }
    FollowPause();
}

void Shop4MachineTools::InitDrinks() {
    preName = shop4::DrinkPlate;
    points.clear();
    engine::Node* parent = GetNode().Parent();
    if (!parent) return;
    auto* image = Get<engine::Image>();
    ShowIdleLook(image, gradeData);
    auto* second = Tools::Find<engine::Image>(parent, "DrinksObj2");
    auto* third = Tools::Find<engine::Image>(parent, "DrinksObj3");
    auto copyLook = [this](engine::Image* extra, bool shown) {
        if (!extra) return;
        if (shown) ShowIdleLook(extra, gradeData);
        extra->GetNode().SetActive(shown);
    };
    if (level >= 1 && level <= 3) {
        static const char* paths[] = {"EventClick/Point1", "EventClick/Point2", "EventClick/Point3"};
        for (int i = 0; i < level; ++i)
            points.emplace_back(parent->Find(paths[i]));
        copyLook(second, level >= 2);
        copyLook(third, level >= 3);
    }
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
    if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
}

void Shop4MachineTools::LockPoints() {
    // Bowls stay in sight when locked; pans above the level are put away.
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i] || static_cast<int>(i) + 1 <= level) continue;
        if (auto* button = points[i]->Get<engine::Button>()) button->SetInteractable(false);
        if (groupId != shop4::IceBowl) points[i]->SetActive(false);
    }
}

void Shop4MachineTools::CreateFood() {
    flows::StartPot<Shop4FoodPlate>(*this, shop4::PotPlate);
}

void Shop4MachineTools::CreateFoodPlate() {
    if (groupId == shop4::DrinkMachine) {
        flows::FillWithProduction<Shop4FoodPlate>(*this);
        return;
    }
    if (groupId != shop4::Oven || !gradeData) return;
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        engine::Node* point = Tools::GetTargetPoint(points[i].Get(), 0);
        if (!point) continue;
        if (Shop4FoodPlate* plate = flows::NewPooledPlate<Shop4FoodPlate>(shop4::OvenPlate, *point)) {
            plate->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
            plate->GetNode().SetLocalScale(1);
            plate->AddingAccessories(gradeData->produceId, foodLevel, false);
        }
    }
}

void Shop4MachineTools::HideTimer() {
    if (!imgTimeBack) return;
    engine::Ref<engine::Node> back(&imgTimeBack->GetNode());
    AnimTween::TimerBackDisappear(*back).OnComplete([back] {
        if (back) back->SetActive(false);
    });
}

void Shop4MachineTools::TapOven() {
    KitchenLevel* kitchen = KitchenLevel::Current();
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
            const ShopUpgradeData* item = kitchen ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
            const bool tutorial = kitchen && kitchen->TutorialRunning();
            const bool burns = item && (item->burning == 1 || item->burning == 2);
            burnUpSeconds =
                burns && !tutorial && kitchen && !kitchen->Thermostat() ? GameManager::Instance().gameBurnUpDur : 0;
            // A tutorial step may bake in a time of its own.
            makeTime = kitchen ? kitchen->CookingTime(*gradeData) : static_cast<float>(gradeData->seconds);
            timer = 0;
            if (imgTimeBack) {
                imgTimeBack->GetNode().SetActive(true);
                imgTimeBack->GetNode().SetLocalScale(1);
                StationTimerSetState(1);
                AnimTween::TimerBackDisplay(imgTimeBack->GetNode());
            }
            if (imgTime) imgTime->SetFillAmount(0);
            flows::PlayLoop(currentSkeleton, "kao");
            matureType = MatureType::Production;
            break;
        }
        case MatureType::Pasty:
            if (flows::IsDoubleTap(*this)) {
                const ShopUpgradeData* item = kitchen ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
                StationDropLitter(item ? item->price / 2 : 0, true);
                flows::PlayLoop(currentSkeleton, animIdle);
                if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
                matureType = MatureType::None;
            }
            break;
        default:
            break;
    }
}

void Shop4MachineTools::FixedStep() {
    if (groupId != shop4::Oven || level <= 0) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsPaused()) return;
    if (matureType == MatureType::Production) {
        if (kitchen->QuickCooker()) makeTime = 0;
        if (makeTime < 0) return;
        timer += stepTime;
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
    timer += stepTime;
    const float fill = timer / burnUpSeconds;
    if (imgTime) imgTime->SetFillAmount(fill);
    if (fill > 0.7f) StationVigorousReminder();
    if (timer >= burnUpSeconds) Burn();
}

void Shop4MachineTools::FinishBaking() {
    matureType = MatureType::Mature;
    timer = 0;
    flows::PlayLoop(currentSkeleton, "kaoshu");
    KitchenLevel* kitchen = KitchenLevel::Current();
    // A baked batch burns on the oven whatever its row says, unless the thermostat holds it; a batch started
    // during a tutorial step gets its burn time here too, so it can burn while the step waits.
    burnUpSeconds = kitchen && kitchen->Thermostat() ? 0 : GameManager::Instance().gameBurnUpDur;
    if (burnUpSeconds > 0)
        StationTimerSetState(2);
    else
        HideTimer();
}

void Shop4MachineTools::Burn() {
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

void Shop4MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    matureType = MatureType::None;
    timer = 0;
    flows::PlayLoop(currentSkeleton, animIdle);
    if (imgTimeBack) imgTimeBack->GetNode().SetActive(false);
}

void Shop4MachineTools::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    if (groupId == shop4::Oven) TapOven();
    if (IsTopping(groupId)) {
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
                auto* made = flows::AttachPlate<Shop4FoodPlate>(*object, *free);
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
        if (auto* group = parent ? parent->Get<BaseMachineController>() : nullptr)
            group->OnClick();
        else
            sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    if (plate && flows::IsDoubleTap(*this) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

// --- the ice-cream counter and the pancake griddle

void Shop4MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop4::PotPlate;
    const ShopUpgradeData* row = Level > 0 ? GetMachineTools(groupId, Level) : nullptr;
    const int unlocked = row ? row->number : 0;
    for (size_t i = 0; i < MachineToolses.size(); ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (!pot) continue;
        auto* button = pot->Get<engine::Button>();
        const bool open = foodLevel > 0 && static_cast<int>(i) < unlocked;
        if (button) button->SetInteractable(open);
        // A locked bowl or pan lets a tap through to its machine, which starts the first open one.
        if (auto* image = pot->Get<engine::Image>()) image->SetRaycastTarget(open);
        if (open)
            pot->Init(level, foodLevel);
        else if (foodLevel > 0)
            pot->SetEnabled(false);
    }
    checkFreeNum = shop4::FreePot;
}

// --- plates

void Shop4FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    if (produceId == shop4::Pancake) points = BoardPoints(GetNode(), "PancakeCompose");
    if (produceId == shop4::IceCream) {
        points = BoardPoints(GetNode(), "IceCreamCompose");
        GetNode().SetLocalPosition(shop4::IceCreamOffset);
    }
}

void Shop4FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    const bool potItem = item == shop4::IceCream || item == shop4::Pancake;
    KitchenLevel* kitchen = KitchenLevel::Current();
    // Ice cream breathes cold and frosts over where a pancake steams and smokes.
    if (item == shop4::IceCream) {
        if (auto* chill = Find<engine::Particles>("chillEffect")) cookingEffect = chill;
        if (auto* frost = Find<engine::Particles>("frostEffect")) pastyEffect = frost;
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
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_raw);
            if (item == shop4::Drink) SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            if (potItem) SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
            break;
        case MatureType::Mature:
            SetEffects(false, false);
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_cooked);
            if (potItem && kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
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
