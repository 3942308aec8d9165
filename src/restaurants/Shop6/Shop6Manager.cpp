/*
 * The shared restaurant driver is extended by two machines it has no fields for, the soup stove
 * and the tempura board. InitMachineTools finds them, SetUp starts them after the driver's own,
 * and the queries and boosters below run the shared step first and then add these two. The pot
 * groups are always taken in the same order: rice, tempura, soup. Most of the work is done by the
 * shopflows helpers, which are told which station, skin or child count to use.
 */
#include "restaurants/Shop6/Shop6Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop6/Shop6Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

// Each skin is used twice, by CoverAll for the boosters and by GetSkinNameByMachineTools for a
// single pot. Sharing the constants keeps the covers of a group alike.
constexpr const char* RiceSkin = "dianpu6_Miguo";
constexpr const char* ShrimpSkin = "dianpu6_tianfuluozhaguo";
constexpr const char* SoupSkin = "dianpu6_angguo";
// Shared by PropDoubleIntegral and CatchUpBoosters, so a mark added late gets the same target as
// one added by the booster itself.
constexpr engine::vec3 MarkTarget{-32.3f, 16.5f, 0};

}  // namespace

// A node missing from the scene leaves its reference null; SetUp then skips that machine.
void Shop6Manager::InitMachineTools() {
    DressedRestaurant::InitMachineTools();
    engine::Node* content = Find("Content");
    shop6MachineController = Tools::Find<Shop6MachineController>(content, "Soup/Soup_raw");
    shop6MachineTools = Tools::Find<BaseMachineTools>(content, "Shrimp_Compose");
}

// The order matters: the base starts its machines, then the two extra ones get their levels, and
// the boosters are caught up last because they act on machines that have been started. Without a
// chapter nothing after the base call runs.
void Shop6Manager::SetUp() {
    ShopManager::SetUp();
    if (!chapter) return;
    // The soup stove and the tempura board lie outside the driver's own fields: they start here.
    int level = 0, foodLevel = 0;
    if (shop6MachineController) {
        // GetLevel returns its result through both arguments. The variables are shared with the
        // station below, which asks for its own levels before it is started.
        GetLevel(*shop6MachineController, level, foodLevel);
        shop6MachineController->Init(level, foodLevel);
    }
    if (shop6MachineTools) {
        GetLevel(*shop6MachineTools, level, foodLevel);
        shop6MachineTools->Init(level, foodLevel);
    }
    CatchUpBoosters();
}

void Shop6Manager::CatchUpBoosters() {
    // Boosters chosen before the level already went through the hooks; the machines started since get only the
    // marks and covers they lack, and no booster counts as used again.
    if (doubleIntegral)
        for (BaseMachineTools* station : {machineTools8.Get(), machineTools9.Get(), shop6MachineTools.Get()}) {
            if (!station) continue;
            for (const engine::Ref<engine::Node>& point : station->GetDoubleIntegralPoint()) {
                engine::Node* prop = point ? point->Find("Prop") : nullptr;
                // A place whose badge already holds a "PropPrefab" is passed over, so places
                // marked before the level do not get a second mark.
                if (prop && !prop->Find("PropPrefab"))
                    DoubleIntegralAnim(*prop, MarkTarget, shopflows::PlateOn(point.Get()));
            }
        }
    if (thermostat) CoverAll();
}

// --- boosters and chef skills

void Shop6Manager::PropDoubleIntegral(bool on) {
    // The base is told of both switching on and switching off, while marks are added only when
    // switching on. CatchUpBoosters places its marks without coming through here.
    ShopManager::PropDoubleIntegral(on);
    if (on)
        shopflows::MarkServingPoints(*this, {machineTools8.Get(), machineTools9.Get(), shop6MachineTools.Get()},
                                     MarkTarget, true);
}

// Reached from two sides: from PropThermostat when the booster is switched on, and from
// CatchUpBoosters when it was on before the soup stove was started.
void Shop6Manager::CoverAll() {
    shopflows::CoverPots(*this, machineController1.Get(), RiceSkin);
    shopflows::CoverPots(*this, machineController2.Get(), ShrimpSkin);
    shopflows::CoverPots(*this, shop6MachineController.Get(), SoupSkin);
}

void Shop6Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (on) CoverAll();
}

// This and the next two lists share one signature because CheckThermostat and BuffThermostat pass
// them on as member pointers.
void Shop6Manager::GetBaseMachineTools1(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController1.Get());
}

void Shop6Manager::GetBaseMachineTools2(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController2.Get());
}

void Shop6Manager::GetBaseMachineTools3(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, shop6MachineController.Get());
}

// The groups are asked in turn and the first that holds the machine among its unlocked pots gives
// the skin. A locked pot, or a station that is no pot, gets an empty name.
std::string Shop6Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine)) return RiceSkin;
    if (shopflows::HasUnlockedPot(machineController2.Get(), machine)) return ShrimpSkin;
    if (shopflows::HasUnlockedPot(shop6MachineController.Get(), machine)) return SoupSkin;
    return "";
}

void Shop6Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    // Replaces whatever the base call left in the flag with an answer that takes in the soup stove
    // as well, so the base call has to stay in front.
    isCheckThermostat = AnyOfThree<Shop6Manager>(
        &Shop6Manager::GetBaseMachineTools1, &Shop6Manager::GetBaseMachineTools2, &Shop6Manager::GetBaseMachineTools3);
}

void Shop6Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    SpreadOverThree<Shop6Manager>(&Shop6Manager::GetBaseMachineTools1, &Shop6Manager::GetBaseMachineTools2,
                                  &Shop6Manager::GetBaseMachineTools3, skillIcon, targetCount, totalTime);
}

RestaurantDriver::Finishable Shop6Manager::FinishableMachines() const {
    // Only the list of pot groups is filled; the second part stays empty for this restaurant.
    return {{machineController1.Get(), machineController2.Get(), shop6MachineController.Get()}, {}};
}

// --- food queries

void Shop6Manager::GetAllFoodDatas() {
    DressedRestaurant::GetAllFoodDatas();
    // The count is that of an occupied place: 2 children when free plus the plate makes 3.
    shopflows::CollectServable(allFoodDatas, {{shop6MachineTools.Get(), shop6::FreeBoardPoint + 1}});
}

void Shop6Manager::GetFoodMatureDatas() {
    RestaurantDriver::GetFoodMatureDatas();
    // Adds the soup pots' plates to the same list the base has just worked on.
    shopflows::CollectPotPlates(allFoodDatas, {shop6MachineController.Get()});
}

// Looks for a place for a dish by its key. A dish without a key ends the search, and so does the
// sake bar's own product, which has no row in the table below.
void Shop6Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    if (machineTools1 && machineTools1->gradeData && *key == machineTools1->gradeData->produceId) return;
    // Each row gives the item, its board and the number of children a free place there has. Soup
    // (85), for instance, skips the rice row and searches the bowls of station 9 for one with a
    // single child.
    const std::tuple<int, BaseMachineTools*, int> branches[] = {
        {shop6::Rice, machineTools8.Get(), shop6::FreeBoardPoint},
        {shop6::Soup, machineTools9.Get(), shop6::FreeBowl},
        {shop6::Shrimp, shop6MachineTools.Get(), shop6::FreeBoardPoint}};
    for (const auto& [wanted, station, freeCount] : branches) {
        if (*key != wanted) continue;
        // Stops as soon as a container is found. If the board has none, the loop runs on, but no
        // later row has the same item.
        if (shopflows::FindContainer(foodBuffContainer, station, freeCount) && foodBuffContainer) return;
    }
}

}  // namespace ladle
