#include "restaurants/Shop1Manager.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "restaurants/Shop1Kitchen.h"

#include <random>

namespace ladle {

namespace {

constexpr const char* CoverSkin = "dianpu1";
constexpr engine::vec3 MarkTarget{-66, -18, 0};
/// The anti-burn cover grows on its pot after the figure's hit.
constexpr float CoverDelay = 0.5f;
constexpr float CoverGrowTime = 0.3f;

/// The first plate on a point or below it.
BaseFoodPlate* PlateOn(engine::Node* point) {
    return point ? point->GetInChildren<BaseFoodPlate>() : nullptr;
}

}  // namespace

void Shop1Manager::InitMachineTools() {
    engine::Node* content = Find("Content");
    machineController1 = Tools::Find<BaseMachineController>(content, "Roaster/BigEggBread");
    machineTools1 = Tools::Find<BaseMachineTools>(content, "BubbleMachine/DrinksObj");
    machineTools2 = Tools::Find<BaseMachineTools>(content, "Strawberry");
    machineTools3 = Tools::Find<BaseMachineTools>(content, "StrawberryJam");
    machineTools4 = Tools::Find<BaseMachineTools>(content, "Cream");
    machineTools5 = Tools::Find<BaseMachineTools>(content, "Chocolates");
    machineTools6 = Tools::Find<BaseMachineTools>(content, "BreadBox");
}

void Shop1Manager::OnCreate() {
    ShopManager::OnCreate();
    ResourcesManager& resources = ResourcesManager::Instance();
    trashSprites[0] = resources.GetSprite("lajitonggaikai1");
    trashSprites[1] = resources.GetSprite("lajitonggaiguan1");
    SoundManager::Instance().PlayBackSound("Shop1_Bg");
}

void Shop1Manager::CreateFood() {
    if (machineTools1) machineTools1->CreateFoodPlate();
}

// --- boosters and chef skills

void Shop1Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    if (!on || !machineTools6) return;
    for (const engine::Ref<engine::Node>& point : machineTools6->GetDoubleIntegralPoint())
        if (engine::Node* prop = point ? point->Find("Prop") : nullptr) DoubleIntegralAnim(*prop, MarkTarget, nullptr);
}

void Shop1Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (!on || !machineController1) return;
    for (const engine::Ref<BaseMachineTools>& pot : machineController1->GetUnlockingPot())
        if (engine::Node* prop = pot ? pot->Find("Prop") : nullptr) ThermostatAnim(*prop, CoverSkin);
}

std::vector<BaseMachineTools*> Shop1Manager::FreeThermostatPots() const {
    std::vector<BaseMachineTools*> pots;
    if (!machineController1) return pots;
    for (const engine::Ref<BaseMachineTools>& pot : machineController1->GetUnlockingPot())
        if (pot && !pot->isBuffThermostat) pots.push_back(pot.Get());
    return pots;
}

void Shop1Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    isCheckThermostat = !FreeThermostatPots().empty();
}

void Shop1Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    const std::vector<BaseMachineTools*> pots = FreeThermostatPots();
    if (pots.empty()) return;
    if (targetCount == 1) {
        static std::mt19937 random{std::random_device{}()};
        ThermostatSingle(pots[std::uniform_int_distribution<size_t>(0, pots.size() - 1)(random)], skillIcon, totalTime);
        return;
    }
    for (int i = 0; i < targetCount && i < static_cast<int>(pots.size()); ++i)
        ThermostatSingle(pots[i], skillIcon, totalTime);
}

void Shop1Manager::ThermostatSingle(BaseMachineTools* pot, const std::string& skillIcon, float totalTime) {
    engine::Node* propPoint = pot ? pot->Find("Prop") : nullptr;
    BuffAnim* figure = propPoint ? NewBuffFigure(skillIcon) : nullptr;
    if (!figure) return;
    engine::Ref<BaseMachineTools> potRef(pot);
    engine::Ref<engine::Node> prop(propPoint);
    engine::Ref<BuffAnim> flyer(figure);
    figure->FlyTo(propPoint->Position(), [potRef, prop, flyer, totalTime] {
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        BuffAnim* anim = flyer.Get();
        if (!anim || !prop || !potRef) return;
        anim->PlayAnim("touch3", false);
        anim->ManagerEffectState(false);
        engine::Node& node = anim->GetNode();
        node.SetParent(prop.Get());
        node.SetLocalPosition(engine::vec3{0, 0, 0});
        node.SetLocalRotation(0);
        if (engine::Node* cover = ResourcesManager::Instance().GetObject("PropPrefab")) {
            cover->SetParent(&node);
            cover->SetLocalPosition(engine::vec3{0, 0, 0});
            cover->SetLocalRotation(0);
            cover->SetLocalScale(0);
            engine::Tw::Scale(*cover, 1.0f, CoverGrowTime).SetDelay(CoverDelay);
            if (auto* rig = cover->Get<engine::Rig>()) {
                rig->SetSkin(CoverSkin);
                rig->Initialize(true);
                rig->SetAnimation(0, "idle", false);
            }
        }
        engine::Tw::Scale(node, 1.0f, CoverGrowTime).SetDelay(CoverDelay);
        potRef->isBuffThermostat = true;
        // The figure holds the pot for totalTime of unpaused play, then plays its end and goes with the cover.
        anim->TimerTwinkleComplete(totalTime, [potRef] {
            if (potRef) potRef->isBuffThermostat = false;
        });
    });
}

void Shop1Manager::CheckImmediateCompletion() {
    ShopManager::CheckImmediateCompletion();
    isCheckImmediateCompletion = (machineController1 && machineController1->JudgeFoodProduction()) ||
                                 (machineTools1 && machineTools1->JudgeFoodProduction());
}

void Shop1Manager::BuffImmediateCompletion(const std::string& skillIcon, int targetCount) {
    ShopManager::BuffImmediateCompletion(skillIcon, targetCount);
    int left = targetCount;
    if (machineController1) left = machineController1->ImmediateCompletion(skillIcon, left);
    if (left > 0 && machineTools1) machineTools1->ImmediateCompletion(skillIcon, left);
}

// --- food queries

void Shop1Manager::GetAutomaticPoints() {
    ShopManager::GetAutomaticPoints();
    automaticPoints.clear();
    for (const char* path : {"Automatic/point1", "Automatic/point2"})
        automaticPoints.emplace_back(Find(path));
}

void Shop1Manager::GetAllFoodDatas() {
    ShopManager::GetAllFoodDatas();
    const std::pair<BaseMachineTools*, int> stations[] = {{machineTools1.Get(), 1}, {machineTools6.Get(), 2}};
    for (const auto& [station, occupied] : stations) {
        if (!station) continue;
        for (const engine::Ref<engine::Node>& point : station->points)
            if (BaseFoodPlate* plate = PlateOn(Tools::GetTargetPoint(point.Get(), occupied)))
                allFoodDatas.emplace_back(plate);
    }
}

void Shop1Manager::GetMachineToolsPointIsFull() {
    ShopManager::GetMachineToolsPointIsFull();
    if (machineController1) MachineToolsPointIsFull = machineController1->GetMachineToolsPointIsFull();
}

void Shop1Manager::GetHasTimeBackShow() {
    bool shown = false;
    for (BaseMachineTools* station :
         {machineTools2.Get(), machineTools3.Get(), machineTools4.Get(), machineTools5.Get(), machineTools6.Get(),
          machineTools7.Get(), machineTools8.Get(), machineTools9.Get()})
        if (station && station->HasTimeBackShow()) {
            shown = true;
            break;
        }
    SetTimeBackIsShow(shown);
}

void Shop1Manager::GetFoodMatureDatas() {
    ShopManager::GetFoodMatureDatas();
    for (BaseMachineController* group : {machineController1.Get(), machineController2.Get()}) {
        if (!group) continue;
        for (const engine::Ref<BaseMachineTools>& pot : group->MachineToolses)
            if (BaseFoodPlate* plate = pot ? pot->GetNode().GetInChildren<BaseFoodPlate>() : nullptr)
                allFoodDatas.emplace_back(plate);
    }
}

void Shop1Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    if (!dish) return;
    const std::vector<std::string> entries = Tools::StringSplit(dish->ingredients_group1, ",");
    char* end = nullptr;
    const long key = entries.empty() ? 0 : std::strtol(entries.front().c_str(), &end, 10);
    if (entries.empty() || end == entries.front().c_str() || *end != '\0') return;
    if (!machineTools1 || !machineTools1->gradeData || key == machineTools1->gradeData->produceId) return;
    if (!machineTools6 || !machineTools6->gradeData) return;
    for (const engine::Ref<engine::Node>& point : machineTools6->points) {
        foodBuffContainer = Tools::GetTargetPoint(point.Get(), shop1::FreeBoxPoint);
        if (foodBuffContainer) return;
    }
}

}  // namespace ladle
