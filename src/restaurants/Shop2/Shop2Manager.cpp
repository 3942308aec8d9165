/*
 * Applies the burger diner's boosters, anti-burn skill and food lookup to its two pan rows, the
 * grill (machineController1) and the stove (machineController2), and to its serving stations.
 * Apart from FinishableMachines, the overrides run the ShopManager version first and then add the
 * diner's part through shopflows. CheckThermostat and BuffThermostat gather candidates with the
 * same two helpers, so a pan counted by one is on offer to the other.
 */
#include "restaurants/Shop2/Shop2Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop2/Shop2Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* GrillSkin = "dianpu2_peigen";
constexpr engine::vec3 MarkTarget{-38.6f, -14, 0};

}  // namespace

// --- boosters and chef skills

void Shop2Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    if (on) shopflows::MarkServingPoints(*this, {machineTools2.Get(), machineTools3.Get()}, MarkTarget, true);
}

// Depends on the stove's level when called: level 2 gives "dianpu2_jirou1", level 3 and above
// "dianpu2_jirou2_3". A missing stove falls back to the first.
std::string Shop2Manager::StoveSkin() const {
    return machineController2 && machineController2->Level >= 3 ? "dianpu2_jirou2_3" : "dianpu2_jirou1";
}

void Shop2Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    // Switching off is left wholly to the base call; only switching on covers pans.
    if (!on) return;
    shopflows::CoverPots(*this, machineController1.Get(), GrillSkin);
    shopflows::CoverPots(*this, machineController2.Get(), StoveSkin());
}

// Appends without clearing, as does its stove twin, so callers can gather both rows in one list
// and set the order by the order of their calls.
void Shop2Manager::GetBaseMachineTools1(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController1.Get());
}

void Shop2Manager::GetBaseMachineTools2(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController2.Get());
}

// Finds a pan's row by searching both groups, grill first. BuffThermostat needs this because its
// mixed list no longer tells which row a pan came from.
std::string Shop2Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine)) return GrillSkin;
    if (shopflows::HasUnlockedPot(machineController2.Get(), machine)) return StoveSkin();
    return "";
}

void Shop2Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    std::vector<BaseMachineTools*> candidates;
    GetBaseMachineTools1(candidates);
    GetBaseMachineTools2(candidates);
    isCheckThermostat = !candidates.empty();
}

void Shop2Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    std::vector<BaseMachineTools*> candidates;
    // A coin toss decides which row leads the list. With grill pans a, b and stove pans c, d, a 0
    // gives c, d, a, b and a 1 gives a, b, c, d.
    if (shopflows::RandomBelow(2) == 0) {
        GetBaseMachineTools2(candidates);
        GetBaseMachineTools1(candidates);
    } else {
        GetBaseMachineTools1(candidates);
        GetBaseMachineTools2(candidates);
    }
    shopflows::SpreadThermostat(
        candidates, targetCount, [this](BaseMachineTools* pot) { return GetSkinNameByMachineTools(pot); }, skillIcon,
        totalTime);
}

RestaurantDriver::Finishable Shop2Manager::FinishableMachines() const {
    return {{machineController1.Get(), machineController2.Get()}, {machineTools7.Get()}};
}

// --- food queries

void Shop2Manager::GetMachineToolsPointIsFull() {
    ShopManager::GetMachineToolsPointIsFull();
    // The stove's answer replaces the one from the base call; without a stove the base's answer
    // stands.
    if (machineController2) MachineToolsPointIsFull = machineController2->GetMachineToolsPointIsFull();
}

void Shop2Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // The soda fountain's product is not looked for on the plate stations; the base result is all
    // it gets.
    if (machineTools1 && machineTools1->gradeData && *key == machineTools1->gradeData->produceId) return;
    // The number is the child count of a free point: 1 on the burger and combination rows, where
    // the point's "Prop" is always there, and 0 on the popcorn cart.
    const std::pair<BaseMachineTools*, int> branches[] = {{machineTools2.Get(), shop2::FreeComposePoint},
                                                          {machineTools3.Get(), shop2::FreeComposePoint},
                                                          {machineTools7.Get(), 0}};
    for (const auto& [station, freeCount] : branches) {
        if (!station || !station->gradeData || station->gradeData->produceId != *key) continue;
        // Ends the search only if a container was really set; otherwise the loop goes on to the
        // next station that makes this dish.
        if (shopflows::FindContainer(foodBuffContainer, station, freeCount) && foodBuffContainer) return;
    }
}

}  // namespace ladle
