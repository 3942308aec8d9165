/*
 * Drives the tea house level by adding its duck oven and nine own stations to what the shared
 * driver already handles. SetUp binds them, runs the base set-up, starts them and then catches up
 * on boosters that are already on. Most overrides call the base first and then extend or replace
 * its result. The thermostat code treats the sugar stove, the noodle stove and the duck oven as
 * three parallel sources of pots, while serving marks and food queries work on the stand, the
 * bowls and the duck plates.
 */
#include "restaurants/Shop5/Shop5Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop5/Shop5Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* SugarSkin = "dianpu5_tangguo";
constexpr const char* DuckSkin = "dianpu5_kaoya";
constexpr engine::vec3 MarkTarget{-32.3f, 16.5f, 0};

}  // namespace

// The order must match Dressing::OwnStations, because BindOwnMachines pairs the two arrays by
// index: index 3 is "SugarhawthornCompose", so shop5MachineTools4 becomes the hawthorn stand. The
// first three are the duck board's slice places.
std::array<engine::Ref<Shop5MachineTools>*, 9> Shop5Manager::OwnStations() {
    return {&shop5MachineTools1, &shop5MachineTools2, &shop5MachineTools3, &shop5MachineTools4, &shop5MachineTools5,
            &shop5MachineTools6, &shop5MachineTools7, &shop5MachineTools8, &shop5MachineTools9};
}

void Shop5Manager::InitShop5MachineTools() {
    // InitMachineTools searches under this node too, so it has to be set before that runs.
    content = Find("Content");
    shop5::BindOwnMachines(content.Get(), machineControllerDuck, OwnStations());
}

void Shop5Manager::InitMachineTools() {
    shopflows::BindMachines(*this, content.Get(), shop5::Dressing::MachinePaths());
}

void Shop5Manager::SetUp() {
    // Binding comes before the base set-up, so overrides here that read the duck oven, the own
    // stations or content find them bound. Starting those machines waits until the base is done;
    // one that was not found is skipped.
    InitShop5MachineTools();
    ShopManager::SetUp();
    shopflows::SetTrashAndMusic(*this, shop5::Dressing::TrashOpen, shop5::Dressing::TrashClosed, nullptr);
    shop5::SetUpOwnMachines(*this, machineControllerDuck, OwnStations());
    // Boosters applied before these machines started: only the marks and covers they still lack, with no
    // second "booster used" report.
    if (doubleIntegral) MarkServing(true);
    if (thermostat) CoverAllPots();
    SoundManager::Instance().PlayBackSound(shop5::Dressing::Music);
}

// --- boosters and chef skills

void Shop5Manager::MarkServing(bool missingOnly) {
    // Gathers the stand's own node first, then the points of the noodle bowls and the duck plates;
    // a missing station adds nothing.
    std::vector<engine::Ref<engine::Node>> places;
    if (shop5MachineTools4) places = shop5MachineTools4->GetDoubleIntegralPoint();
    for (BaseMachineTools* station : {machineTools6.Get(), machineTools7.Get()})
        if (station)
            for (const engine::Ref<engine::Node>& point : station->GetDoubleIntegralPoint())
                places.push_back(point);
    for (const engine::Ref<engine::Node>& point : places) {
        engine::Node* prop = point ? point->Find("Prop") : nullptr;
        // A child "PropPrefab" under "Prop" tells that the place already has its mark. With
        // missingOnly false such a place is animated again; a place without a "Prop" is passed
        // over either way.
        if (!prop || (missingOnly && prop->Find("PropPrefab"))) continue;
        DoubleIntegralAnim(*prop, MarkTarget, shopflows::PlateOn(point.Get()));
    }
}

void Shop5Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    // Switching the booster off is left wholly to the base.
    if (on) MarkServing(false);
}

std::string Shop5Manager::NoodleSkin() const {
    return machineController2 && machineController2->Level >= 2 ? "dianpu5_mianguo1" : "dianpu5_mianguo2_3";
}

void Shop5Manager::CoverAllPots() {
    shopflows::CoverPots(*this, machineController1.Get(), SugarSkin);
    shopflows::CoverPots(*this, machineController2.Get(), NoodleSkin());
    shopflows::CoverPots(*this, machineControllerDuck.Get(), DuckSkin);
}

void Shop5Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (on) CoverAllPots();
}

// This getter and the next two are passed as member pointers to AnyOfThree and SpreadOverThree, so
// their signatures must stay alike.
void Shop5Manager::GetBaseMachineTools1(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController1.Get());
}

void Shop5Manager::GetBaseMachineTools2(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineController2.Get());
}

void Shop5Manager::GetShop5MachineDuck(std::vector<BaseMachineTools*>& out) const {
    shopflows::AppendFreePots(out, machineControllerDuck.Get());
}

// Matches unlocked pots, not just free ones, so a pot that is cooking still gets its cover name. A
// station in none of the three stoves gives an empty string.
std::string Shop5Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine)) return SugarSkin;
    if (shopflows::HasUnlockedPot(machineController2.Get(), machine)) return NoodleSkin();
    if (shopflows::HasUnlockedPot(machineControllerDuck.Get(), machine)) return DuckSkin;
    return "";
}

void Shop5Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    // Assigned after the base call, so the answer drawn from these three stoves is the one that
    // stays.
    isCheckThermostat = AnyOfThree<Shop5Manager>(
        &Shop5Manager::GetBaseMachineTools1, &Shop5Manager::GetBaseMachineTools2, &Shop5Manager::GetShop5MachineDuck);
}

void Shop5Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    // The duck oven first; or last, after the sugar and the noodle stoves in either order.
    static constexpr DrawnOrders DuckFirstOrLast{{{2, 0, 1}, {0, 1, 2}, {1, 0, 2}}};
    // The numbers in DuckFirstOrLast are positions in the getter order used here: 0 sugar, 1
    // noodle, 2 duck. So {1, 0, 2} serves noodle, sugar, duck, and reordering the getters would
    // change what each row means.
    SpreadOverThree<Shop5Manager>(&Shop5Manager::GetBaseMachineTools1, &Shop5Manager::GetBaseMachineTools2,
                                  &Shop5Manager::GetShop5MachineDuck, skillIcon, targetCount, totalTime,
                                  DuckFirstOrLast);
}

RestaurantDriver::Finishable Shop5Manager::FinishableMachines() const {
    return {{machineController1.Get(), machineController2.Get(), machineControllerDuck.Get()}, {}};
}

// --- food queries

void Shop5Manager::GetAutomaticPoints() {
    ShopManager::GetAutomaticPoints();
    automaticPoints = shopflows::NodesAt(GetNode(), {"Automatic/point1", "Automatic/point2"});
}

void Shop5Manager::GetAllFoodDatas() {
    ShopManager::GetAllFoodDatas();
    shop5::Dressing::ListServable(*this, shop5MachineTools4.Get());
}

void Shop5Manager::GetMachineToolsPointIsFull() {
    ShopManager::GetMachineToolsPointIsFull();
    // The duck oven's answer replaces the base's; without a duck oven the base's value stands.
    if (machineControllerDuck) MachineToolsPointIsFull = machineControllerDuck->GetMachineToolsPointIsFull();
}

void Shop5Manager::GetHasTimeBackShow() {
    ShowTimeBackOf({shop5MachineTools1.Get(), shop5MachineTools2.Get(), shop5MachineTools3.Get(),
                    shop5MachineTools4.Get(), shop5MachineTools5.Get(), shop5MachineTools6.Get(),
                    shop5MachineTools7.Get(), shop5MachineTools8.Get(), shop5MachineTools9.Get()});
}

void Shop5Manager::GetFoodMatureDatas() {
    RestaurantDriver::GetFoodMatureDatas();
    // The duck oven's pots count too: a burnt duck goes and the others stop their burn clocks.
    shopflows::CollectPotPlates(allFoodDatas, {machineControllerDuck.Get()});
}

void Shop5Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    // A dish without a key keeps whatever container the base call left.
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // Gives -1 for a missing station or one without a row, so that it does not match a real group.
    const auto rowGroup = [](BaseMachineTools* station) {
        return station && station->gradeData ? station->gradeData->group_id : -1;
    };
    // Each branch holds a station only if the dish's key fits, else null. Key 65 (SlicedDuck)
    // picks machineTools7, where a place with 1 child counts as free; the stand is searched with 0
    // instead.
    const std::pair<BaseMachineTools*, int> branches[] = {
        {*key == rowGroup(machineTools2.Get()) ? machineTools6.Get() : nullptr, shop5::FreeCompose},
        {*key == rowGroup(shop5MachineTools4.Get()) ? shop5MachineTools4.Get() : nullptr, 0},
        {*key == shop5::SlicedDuck ? machineTools7.Get() : nullptr, shop5::FreeCompose}};
    for (const auto& [station, freeCount] : branches) {
        if (!station) continue;
        // The search ends only when a container is really set; otherwise the next fitting branch
        // gets its turn.
        if (shopflows::FindContainer(foodBuffContainer, station, freeCount) && foodBuffContainer) return;
    }
}

}  // namespace ladle
