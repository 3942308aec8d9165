/*
 * Drives a level of the bistro on top of the shared restaurant code. It finds the oven and the
 * lemon slicer by path, since the shared numbered fields do not hold them, and then adds them by
 * hand wherever the kitchen is started, listed or finished. InitMachineTools has to bind both
 * before the loop in SetUp runs, or neither is started there. The thermostat and the anti-burn
 * buff reach the grill through machineController1, the range through machineController2 and the
 * oven through OvenOpen.
 */
#include "restaurants/Shop7/Shop7Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop7/Shop7Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* GrillSkin = "dianpu7_kaolu";
constexpr const char* RangeSkin = "dianpu7_lengdong";
constexpr const char* OvenSkin = "dianpu7_kaoxiang";
// A double-score mark sits at the left of its plate place, within the counter's height rather than standing
// over its back edge.
constexpr engine::vec3 MarkTarget{-32.3f, -8, 0};

}  // namespace

// The base call binds the numbered groups and stations from the dressing's paths; only the two
// machines outside those paths are looked up here.
void Shop7Manager::InitMachineTools() {
    DressedRestaurant::InitMachineTools();
    engine::Node* content = Find("Content");
    OvenMachineTools = Tools::Find<BaseMachineTools>(content, "Oven/OvenMachine");
    LemonMachineTools = Tools::Find<BaseMachineTools>(content, "Lemon/LemonMachine");
}

void Shop7Manager::SetUp() {
    ShopManager::SetUp();
    // The oven and the slicer lie outside the kitchen's own machine fields: they start after the rest.
    int level = 0, foodLevel = 0;
    for (BaseMachineTools* machine : {OvenMachineTools.Get(), LemonMachineTools.Get()}) {
        // A machine that was not found is skipped, so the other one still starts.
        if (!machine) continue;
        GetLevel(*machine, level, foodLevel);
        machine->Init(level, foodLevel);
    }
    // A thermostat chosen before the level has covered what had started; the oven gets its cover now. The
    // booster was applied (and reported) once already.
    if (thermostat) CoverMachines();
}

// --- boosters and chef skills

bool Shop7Manager::OvenOpen() const {
    // The order of the tests matters: the pointer is checked before its fields are read. An oven
    // at level 0 counts as closed, so it gets neither a cover nor a buff.
    return OvenMachineTools && OvenMachineTools->gradeData && OvenMachineTools->level >= 1;
}

void Shop7Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    // Marks go only on the snail, steak and toast counters, and only when switching on; switching
    // off is left to the base call.
    if (on)
        shopflows::MarkServingPoints(*this, {machineTools5.Get(), machineTools6.Get(), machineTools7.Get()}, MarkTarget,
                                     true);
}

void Shop7Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (on) CoverMachines();
}

// Can run twice for one booster, from PropThermostat and again at the end of SetUp, because
// OvenOpen depends on the oven having been started.
void Shop7Manager::CoverMachines() {
    shopflows::CoverPots(*this, machineController1.Get(), GrillSkin);
    shopflows::CoverPots(*this, machineController2.Get(), RangeSkin);
    if (OvenOpen())
        if (engine::Node* prop = OvenMachineTools->Find("Prop")) ThermostatAnim(*prop, OvenSkin);
}

void Shop7Manager::GetBaseMachineTools1(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController1.Get());
}

void Shop7Manager::GetBaseMachineTools2(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController2.Get());
}

void Shop7Manager::GetBaseMachineTools3(std::vector<BaseMachineTools*>& out) const {
    // An oven that already carries the buff is left out, so it is not picked a second time.
    if (OvenOpen() && !OvenMachineTools->isBuffThermostat) out.push_back(OvenMachineTools.Get());
}

// A locked pan matches neither group and gets an empty name, while the oven is matched by identity
// alone, whatever its level.
std::string Shop7Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine)) return GrillSkin;
    if (shopflows::HasUnlockedPot(machineController2.Get(), machine)) return RangeSkin;
    if (machine && machine == OvenMachineTools.Get()) return OvenSkin;
    return "";
}

void Shop7Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    // Assigned after the base call, so the answer from the three candidate lists replaces whatever
    // the base left in the flag.
    isCheckThermostat = AnyOfThree<Shop7Manager>(
        &Shop7Manager::GetBaseMachineTools1, &Shop7Manager::GetBaseMachineTools2, &Shop7Manager::GetBaseMachineTools3);
}

void Shop7Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    SpreadOverThree<Shop7Manager>(&Shop7Manager::GetBaseMachineTools1, &Shop7Manager::GetBaseMachineTools2,
                                  &Shop7Manager::GetBaseMachineTools3, skillIcon, targetCount, totalTime);
}

RestaurantDriver::Finishable Shop7Manager::FinishableMachines() const {
    return {{machineController1.Get(), machineController2.Get()}, {OvenMachineTools.Get(), LemonMachineTools.Get()}};
}

// --- food queries

void Shop7Manager::GetHasTimeBackShow() {
    ShowTimeBackOf({OvenMachineTools.Get(), LemonMachineTools.Get()});
}

void Shop7Manager::GetFoodMatureDatas() {
    RestaurantDriver::GetFoodMatureDatas();
    for (BaseMachineTools* machine : {OvenMachineTools.Get(), LemonMachineTools.Get()})
        if (machine) allMachineTools.emplace_back(machine);
}

void Shop7Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // The fountain's own product stops here, leaving the base call's result as it stands.
    if (machineTools1 && machineTools1->gradeData && *key == machineTools1->gradeData->produceId) return;
    // A lemon slice is laid on the slicer's table, never made as a dish of its own: it gets no container.
    const std::pair<int, BaseMachineTools*> branches[] = {
        {shop7::Snail, machineTools5.Get()}, {shop7::Beef, machineTools6.Get()}, {shop7::Toast, machineTools7.Get()}};
    // Key 99, toast, passes over 95 and 103 and searches machineTools7. FreePlace is 2 because an
    // empty place has two children; a plate makes it three.
    for (const auto& [item, station] : branches) {
        if (*key != item) continue;
        if (shopflows::FindContainer(foodBuffContainer, station, shop7::FreePlace) && foodBuffContainer) return;
    }
}

}  // namespace ladle
