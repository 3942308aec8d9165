/*
 * Puts the boosters and the anti-burn buff on the grill's spots, the roller's places and the
 * fryer, and finds where a dish of a given kind can go. The overrides run the shared driver's step
 * first, where it has one, and then add what is particular to this restaurant. The candidate list,
 * the fryer test and the cover lookup are shared by the check that offers the buff and by the code
 * that spreads it, so a change to one of them reaches both.
 */
#include "restaurants/Shop3/Shop3Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop3/Shop3Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* GrillSkin = "dianpu3_kaorouchang";
constexpr engine::vec3 MarkTarget{-39.73f, 10.13001f, 0};

}  // namespace

// --- boosters and chef skills

void Shop3Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    if (on) shopflows::MarkServingPoints(*this, {machineTools8.Get(), machineTools9.Get()}, MarkTarget, true);
}

std::string Shop3Manager::FryerSkin() const {
    // A missing fryer counts as level 0 and gets no cover name; level 2 gives
    // dianpu3_zhashutiao_lv2.
    const int fryerLevel = machineTools7 ? machineTools7->level : 0;
    return fryerLevel >= 1 && fryerLevel <= 3 ? "dianpu3_zhashutiao_lv" + std::to_string(fryerLevel) : "";
}

bool Shop3Manager::FryerFree() const {
    return machineTools7 && machineTools7->level >= 1 && !machineTools7->isBuffThermostat;
}

void Shop3Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    // Switching the booster off is left to the base call; the covers below belong to switching it
    // on.
    if (!on) return;
    shopflows::CoverPots(*this, machineController1.Get(), GrillSkin);
    shopflows::CoverPots(*this, machineController2.Get(), GrillSkin);
    if (machineTools7 && machineTools7->level >= 1)
        if (engine::Node* prop = machineTools7->Find("Prop")) ThermostatAnim(*prop, FryerSkin());
}

void Shop3Manager::GetBaseMachineTools1(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController1.Get());
    shopflows::AppendFreePots(out, machineController2.Get());
}

std::string Shop3Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    // The null test on the machine further down matters: without it a null argument would match an
    // unbound fryer.
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine) ||
        shopflows::HasUnlockedPot(machineController2.Get(), machine))
        return GrillSkin;
    if (machine && machine == machineTools7.Get()) return FryerSkin();
    return "";
}

void Shop3Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    std::vector<BaseMachineTools*> candidates;
    GetBaseMachineTools1(candidates);
    // Assigned after the base call so that this restaurant's answer stands. The fryer is asked
    // separately because the list holds pots alone.
    isCheckThermostat = !candidates.empty() || FryerFree();
}

void Shop3Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    std::vector<BaseMachineTools*> candidates;
    GetBaseMachineTools1(candidates);
    // The fryer joins behind the free spots and places, under the same test CheckThermostat uses.
    if (FryerFree()) candidates.push_back(machineTools7.Get());
    shopflows::SpreadThermostat(
        candidates, targetCount, [this](BaseMachineTools* pot) { return GetSkinNameByMachineTools(pot); }, skillIcon,
        totalTime);
}

RestaurantDriver::Finishable Shop3Manager::FinishableMachines() const {
    return {{machineController1.Get(), machineController2.Get()}, {machineTools7.Get(), machineTools6.Get()}};
}

// --- food queries

void Shop3Manager::GetFoodMatureDatas() {
    RestaurantDriver::GetFoodMatureDatas();
    if (machineTools7) allMachineTools.emplace_back(machineTools7.Get());
}

void Shop3Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // A drink ends the search here, leaving whatever the base call found.
    if (machineTools1 && machineTools1->gradeData && *key == machineTools1->gradeData->produceId) return;
    auto makes = [&](const engine::Ref<BaseMachineTools>& station) {
        return station && station->gradeData && station->gradeData->produceId == *key;
    };
    // A station that does not match the dish becomes null and is skipped by the loop. The number
    // is the child count of a free place: 0 on the fryer and the oven, 2 on a board or tray, which
    // keeps its img and Prop when empty. For the sausage key 37, the board entry is null and the
    // trays are searched for a point with 2 children.
    const std::pair<BaseMachineTools*, int> branches[] = {
        {makes(machineTools6) ? machineTools6.Get() : nullptr, 0},
        {makes(machineTools7) ? machineTools7.Get() : nullptr, 0},
        {*key == shop3::Skewer ? machineTools8.Get() : nullptr, shop3::FreeComposePoint},
        {*key == shop3::Sausage ? machineTools9.Get() : nullptr, shop3::FreeComposePoint}};
    for (const auto& [station, freeCount] : branches) {
        if (!station) continue;
        // A search that leaves no container lets the next matching station have its turn.
        if (shopflows::FindContainer(foodBuffContainer, station, freeCount) && foodBuffContainer) return;
    }
}

}  // namespace ladle
