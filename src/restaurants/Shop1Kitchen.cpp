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

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the bread box.
const engine::Node* KitchenRoot(const engine::Node& from) {
    for (const engine::Node* n = &from; n; n = n->Parent())
        if (n->Find("BreadBox")) return n;
    return nullptr;
}

void PlayLoop(const engine::Ref<engine::Rig>& rig, const std::string& clip) {
    if (rig && rig->HasClip(clip)) rig->SetAnimation(0, clip, true);
}

/// The rig `rigName` on `rig`, started afresh.
void UseRig(engine::Rig& rig, const std::string& rigName) {
    if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(rigName)) {
        rig.SetData(data);
        rig.Initialize(true);
    }
}

/// Takes a plate object from its pool onto `point` and gives it a fresh plate component.
Shop1FoodPlate* NewPlate(const char* key, engine::Node& point) {
    engine::Node* object = PoolManager::Instance().GetObject(key);
    if (!object) return nullptr;
    object->SetParent(&point);
    object->SetActive(true);
    auto& plate = object->Add<Shop1FoodPlate>();
    plate.Init();
    return &plate;
}

/// Returns a plate's object to its pool (destroyed when the pool refuses it) and drops the plate component.
void RetirePlate(BaseFoodPlate& plate) {
    engine::Node& node = plate.GetNode();
    plate.Destroy();
    if (!PoolManager::Instance().PoolObject(node)) node.Destroy();
}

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
        points.clear();
        static const std::vector<std::vector<const char*>> byLevel = {
            {"EventClick/Point2"},
            {"EventClick/Point1", "EventClick/Point2"},
            {"EventClick/Point1", "EventClick/Point2", "EventClick/Point3"}};
        if (engine::Node* parent = GetNode().Parent(); parent && level >= 1 && level <= 3)
            for (const char* path : byLevel[level - 1])
                points.emplace_back(parent->Find(path));
        if (auto* rig = Get<engine::Rig>()) {
            currentSkeleton = rig;
            UseRig(*rig, "BubbleMachine" + std::to_string(level));
        }
        KitchenLevel* kitchen = KitchenLevel::Current();
        if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
        if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
    } else if (group == shop1::RoasterPot) {
        if (auto* rig = Tools::Find<engine::Rig>(&GetNode(), "RoasterAnim")) {
            currentSkeleton = rig;
            UseRig(*rig, "RoasterAnim" + std::to_string(level));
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
    if (!gradeData) return;
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) {
        engine::Node* point = Tools::GetTargetPoint(points[i].Get(), 0);
        if (!point) continue;
        if (Shop1FoodPlate* plate = NewPlate(shop1::DrinkPlate, *point))
            plate->Production(this, gradeData->produceId, foodLevel);
    }
}

void Shop1MachineTools::CreateFood() {
    if (!gradeData) return;
    if (Shop1FoodPlate* plate = NewPlate(shop1::RoasterPlate, GetNode()))
        plate->Production(this, gradeData->produceId, foodLevel);
}

void Shop1MachineTools::TapTopping() {
    SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
    for (const engine::Ref<engine::Node>& point : points) {
        engine::Node* holding = Tools::GetTargetPoint(point.Get(), shop1::FreeBoxPoint + 1);
        BaseFoodPlate* bread = holding ? holding->GetInChildren<BaseFoodPlate>() : nullptr;
        if (bread && bread->AddingAccessories(groupId, level, false)) return;
    }
}

bool Shop1MachineTools::MoveBread(BaseFoodPlate& roasterPlate) {
    for (const engine::Ref<engine::Node>& point : roasterPlate.points) {
        engine::Node* free = Tools::GetTargetPoint(point.Get(), shop1::FreeBoxPoint);
        if (!free) continue;
        Shop1FoodPlate* bread = NewPlate(shop1::BoxPlate, *free);
        if (!bread) return false;
        bread->AddingAccessories(gradeData ? gradeData->produceId : shop1::Bread, foodLevel, false);
        PlayLoop(currentSkeleton, "idle");
        if (roasterPlate.burnReminderAnim) roasterPlate.burnReminderAnim->Kill();
        if (roasterPlate.imgTimeBack) roasterPlate.imgTimeBack->GetNode().SetLocalScale(1);
        RetirePlate(roasterPlate);
        return true;
    }
    return false;
}

void Shop1MachineTools::OnClick() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen || kitchen->IsSettled()) return;
    const int group = gradeData ? gradeData->group_id : groupId;
    if (group >= shop1::FirstTopping && group <= shop1::LastTopping) TapTopping();
    engine::Node* child = Find(shop1::RoasterPlate);
    BaseFoodPlate* plate = child ? child->Get<BaseFoodPlate>() : nullptr;
    if (!plate) {
        SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
        return;
    }
    const bool bread = plate->upgradeData && plate->upgradeData->group_id == shop1::Bread;
    if (bread) SoundManager::Instance().PlayInterfaceSound("Shop1_ClickCooker");
    if (bread && plate->matureType == MatureType::Mature) MoveBread(*plate);
    // Every tap on a pot holding a plate counts towards a double tap, a moved bread's too.
    if (engine::app().Events().Selected() != &GetNode() || !GameManager::Instance().DoubleTouchClick(&GetNode()))
        return;
    if (plate->matureType == MatureType::Pasty) {
        PlayLoop(currentSkeleton, "idle");
        plate->DropLitter();
    }
}

// --- the roaster

void Shop1MachineController::OnCreate() {
    if (!MachineToolses.empty()) return;
    for (const auto& child : GetNode().Children())
        if (auto* pot = child->Get<BaseMachineTools>()) MachineToolses.emplace_back(pot);
}

void Shop1MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    preName = shop1::RoasterPlate;
    const ShopUpgradeData* pots = Level > 0 ? GetMachineTools(groupId, Level) : nullptr;
    const int unlocked = pots ? pots->number : 0;
    for (size_t i = 0; i < MachineToolses.size(); ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (!pot) continue;
        pot->SetActive(static_cast<int>(i) < unlocked);
        pot->Init(level, foodLevel);
    }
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
