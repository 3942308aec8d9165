#pragma once
// Template bodies of KitchenFlows.h.

#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseMachineTools.h"

#include <algorithm>

namespace ladle::flows {

template <class Plate>
Plate* StartPot(BaseMachineTools& pot, const std::string& key) {
    if (!pot.gradeData) return nullptr;
    Plate* plate = NewPooledPlate<Plate>(key, pot.GetNode());
    if (plate) plate->Production(&pot, pot.gradeData->produceId, pot.foodLevel);
    return plate;
}

template <class Plate>
bool MoveToNewPlate(BaseFoodPlate& potPlate, int freeCount, const std::string& key, int produceId, int foodLevel) {
    for (const engine::Ref<engine::Node>& point : potPlate.points) {
        engine::Node* free = Tools::GetTargetPoint(point.Get(), freeCount);
        if (!free) continue;
        Plate* plate = NewPooledPlate<Plate>(key, *free);
        if (!plate) return false;
        plate->AddingAccessories(produceId, foodLevel, false);
        ReleasePotPlate(potPlate);
        return true;
    }
    return false;
}

template <class Plate, class Each>
bool PlaceBasePlate(BaseMachineTools& station, int freeCount, const std::string& name, Each each) {
    if (!station.gradeData) return false;
    const int count = std::min<int>(station.gradeData->number, static_cast<int>(station.points.size()));
    for (int i = 0; i < count; ++i) {
        each();
        engine::Node* free = Tools::GetTargetPoint(station.points[i].Get(), freeCount);
        if (!free) continue;
        Plate* plate = NewResourcePlate<Plate>(name, *free);
        if (!plate) return false;
        if (plate->AddingAccessories(station.gradeData->produceId, station.foodLevel, false)) return true;
        RetirePlate(*plate);
    }
    return false;
}

template <class Plate>
void FillWithProduction(BaseMachineTools& machine) {
    if (!machine.gradeData) return;
    const int count = std::min<int>(machine.gradeData->number, static_cast<int>(machine.points.size()));
    for (int i = 0; i < count; ++i) {
        engine::Node* point = Tools::GetTargetPoint(machine.points[i].Get(), 0);
        if (!point) continue;
        if (Plate* plate = NewPooledPlate<Plate>(machine.preName, *point))
            plate->Production(&machine, machine.gradeData->produceId, machine.foodLevel);
    }
}

template <class Plate>
void FillWithItem(BaseMachineTools& machine) {
    if (!machine.gradeData) return;
    const int count = std::min<int>(machine.gradeData->number, static_cast<int>(machine.points.size()));
    for (int i = 0; i < count; ++i) {
        engine::Node* point = Tools::GetTargetPoint(machine.points[i].Get(), 0);
        if (!point) continue;
        if (Plate* plate = NewPooledPlate<Plate>(machine.preName, *point))
            plate->AddingAccessories(machine.gradeData->produceId, machine.foodLevel, false);
    }
}

}  // namespace ladle::flows
