/*
 * Puts the boosters and the anti-burn buff on the parlour's bowls, pans and oven, and finds where
 * a dish of a given kind can go. One candidate list serves both the check that offers the buff and
 * the code that spreads it, so the two agree on what can take it. The cover lookup then names the
 * skin for whichever candidate is chosen. The oven is bound as a single station, not a pot group,
 * and is therefore handled apart from the two controllers throughout.
 */
#include "restaurants/Shop4/Shop4Manager.h"

#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop4/Shop4Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* BowlSkin = "dianpu4_bingguo";
constexpr const char* OvenSkin = "dianpu4_kaoxiang";
constexpr engine::vec3 MarkTarget{-32.3f, 16.5f, 0};

}  // namespace

// --- boosters and chef skills

void Shop4Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    if (on) shopflows::MarkServingPoints(*this, {machineTools9.Get(), machineTools2.Get()}, MarkTarget, true);
}

std::string Shop4Manager::PanSkin() const {
    return machineController2 && machineController2->Level >= 3 ? "dianpu4_jianbingguo1_2" : "dianpu4_jianbingguo3";
}

bool Shop4Manager::OvenTakesBuff() const {
    // The oven qualifies when it is bound, at level 1 or above, and not already held by the buff.
    return machineTools5 && machineTools5->level >= 1 && !machineTools5->isBuffThermostat;
}

void Shop4Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (!on) return;
    shopflows::CoverPots(*this, machineController1.Get(), BowlSkin);
    shopflows::CoverPots(*this, machineController2.Get(), PanSkin());
    // The cover hangs on the oven's Prop child; without that child the oven is passed over.
    if (machineTools5 && machineTools5->level >= 1)
        if (engine::Node* prop = machineTools5->GetNode().Find("Prop")) ThermostatAnim(*prop, OvenSkin);
}

// With pansFirst the order is pans, bowls, oven; otherwise bowls, pans, oven. The oven comes last
// either way.
std::vector<BaseMachineTools*> Shop4Manager::ThermostatCandidates(bool pansFirst) const {
    std::vector<BaseMachineTools*> out;
    shopflows::AppendFreePots(out, (pansFirst ? machineController2 : machineController1).Get());
    shopflows::AppendFreePots(out, (pansFirst ? machineController1 : machineController2).Get());
    if (OvenTakesBuff()) out.push_back(machineTools5.Get());
    return out;
}

std::string Shop4Manager::GetSkinNameByMachineTools(BaseMachineTools* machine) const {
    if (shopflows::HasUnlockedPot(machineController1.Get(), machine)) return BowlSkin;
    if (shopflows::HasUnlockedPot(machineController2.Get(), machine)) return PanSkin();
    // An oven that already holds the buff gets the empty name, so this answer changes once the
    // buff is on it.
    if (machine && machine == machineTools5.Get() && OvenTakesBuff()) return OvenSkin;
    return "";
}

void Shop4Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    // The order of the list is irrelevant here, since the test is whether it has an entry. It is
    // set after the base call so that this result stands.
    isCheckThermostat = !ThermostatCandidates(false).empty();
}

void Shop4Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    // A draw of 0 puts the pans ahead of the bowls and a draw of 1 the bowls ahead of the pans, so
    // neither group is favoured by its position every time.
    const std::vector<BaseMachineTools*> candidates = ThermostatCandidates(shopflows::RandomBelow(2) == 0);
    shopflows::SpreadThermostat(
        candidates, targetCount, [this](BaseMachineTools* pot) { return GetSkinNameByMachineTools(pot); }, skillIcon,
        totalTime);
}

RestaurantDriver::Finishable Shop4Manager::FinishableMachines() const {
    return {{machineController1.Get(), machineController2.Get()}, {machineTools5.Get()}};
}

// --- food queries

void Shop4Manager::GetFoodMatureDatas() {
    RestaurantDriver::GetFoodMatureDatas();
    if (machineTools5) allMachineTools.emplace_back(machineTools5.Get());
}

void Shop4Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // A milkshake stops here with the base call's result; the branches below deal with the ice
    // cream, the oven's product and the pancake.
    if (machineTools1 && machineTools1->gradeData && *key == machineTools1->gradeData->produceId) return;
    const bool oven = machineTools5 && machineTools5->gradeData && *key == machineTools5->gradeData->produceId;
    // Each entry pairs a test with a station and the child count of a free place there. Ice cream,
    // key 48, looks on the sundae board for a place with 2 children, its img and Prop; a rack
    // place in the oven is free at 0.
    const std::pair<bool, std::pair<BaseMachineTools*, int>> branches[] = {
        {*key == shop4::IceCream, {machineTools2.Get(), shop4::FreeComposePoint}},
        {oven, {machineTools5.Get(), 0}},
        {*key == shop4::Pancake, {machineTools9.Get(), shop4::FreeComposePoint}}};
    for (const auto& [applies, branch] : branches) {
        if (!applies) continue;
        // The loop stops once a container is really set; otherwise it goes on to a later branch
        // that applies.
        if (shopflows::FindContainer(foodBuffContainer, branch.first, branch.second) && foodBuffContainer) return;
    }
}

}  // namespace ladle
