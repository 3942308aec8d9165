#pragma once
// Template bodies of Shop5Flows.h.

#include "engine/core/Log.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"

namespace ladle::shop5 {

namespace detail {

bool IsTopping(int group);
/// The machine that slices the duck: "RoastduckFinish" of the kitchen.
BaseMachineTools* SlicingMachine(const engine::Node& from);

/// The done pot item goes on: a duck to the bench, noodles to the board, hawthorn to the stand.
template <class Plate>
void MoveCooked(BaseMachineTools& station, BaseFoodPlate& plate) {
    const int item = plate.upgradeData ? plate.upgradeData->group_id : -1;
    const flows::Points where = plate.points;
    if (item == Duck) {
        // One duck goes to the first free place of the bench, to be sliced for the duck board.
        BaseMachineTools* board = SlicingMachine(station.GetNode());
        for (const engine::Ref<engine::Node>& point : where) {
            engine::Node* free = Tools::GetTargetPoint(point.Get(), 0);
            if (!free) continue;
            engine::Node* object = PlaceFromPool(PotPlate, *free);
            if (!object) continue;
            ShowCookingParts(*object);
            auto& sliced = object->Add<Plate>();
            sliced.Init();
            sliced.Production(board, plate.upgradeData->produceId, station.foodLevel);
            plate.matureType = MatureType::None;
            flows::ReleasePotPlate(plate);
            return;
        }
        return;
    }
    if (item == Noodles || item == Hawthorn) {
        // Every free place gets a portion (noodles) or a dish (hawthorn). When places are free but the pool gives
        // nothing for any of them, the cooked item stays in its pot; with no free place it goes all the same.
        bool anyFree = false, placed = false;
        for (const engine::Ref<engine::Node>& point : where) {
            engine::Node* free = Tools::GetTargetPoint(point.Get(), 0);
            if (!free) continue;
            anyFree = true;
            if (item == Noodles) {
                if (engine::Node* object = PlaceFromPool(PotPlate, *free)) {
                    ShowAsPiece(object->Add<Plate>(), *plate.upgradeData);
                    placed = true;
                }
            } else if (auto* dish = flows::NewPooledPlate<Plate>(DishPlate, *free)) {
                if (station.gradeData) dish->AddingAccessories(station.gradeData->produceId, station.foodLevel, false);
                if (engine::Node* prop = dish->GetNode().Find("Prop")) prop->SetActive(false);
                placed = true;
            }
        }
        if (anyFree && !placed) return;
        if (placed) plate.matureType = MatureType::None;
    }
    if (item == Hawthorn || item == SlicedDuck || item == Noodles) flows::ReleasePotPlate(plate);
}

/// A tap on a board's place carries its piece to the first free plate or bowl.
template <class Plate>
void CarryPiece(BaseMachineTools& station, BaseFoodPlate& piece) {
    SoundManager& sound = SoundManager::Instance();
    for (const engine::Ref<engine::Node>& point : station.points) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        engine::Node* free = Tools::GetTargetPoint(point.Get(), FreeCompose);
        if (!free) {
            engine::Log::Debug("parent is null");
            continue;
        }
        // Without a dish from the pool the piece stays on its board for the next tap.
        auto* dish = flows::NewPooledPlate<Plate>(DishPlate, *free);
        if (!dish) return;
        if (station.gradeData) dish->AddingAccessories(station.gradeData->produceId, station.foodLevel, false);
        flows::RetirePlate(piece);
        return;
    }
}

}  // namespace detail

template <class Plate>
void CreatePotFood(BaseMachineTools& pot) {
    if (Plate* plate = flows::NewPooledPlate<Plate>(PotPlate, pot.GetNode())) {
        ShowCookingParts(plate->GetNode());
        if (pot.gradeData) plate->Production(&pot, pot.gradeData->produceId, pot.foodLevel);
    }
}

template <class Plate>
void StationClick(BaseMachineTools& station, StandDishes& stand) {
    SoundManager& sound = SoundManager::Instance();
    const int group = StationGroup(station);
    const std::vector<engine::Ref<BaseFoodPlate>> forward =
        group == Hawthorn ? stand.Take(station) : std::vector<engine::Ref<BaseFoodPlate>>{};
    BaseFoodPlate* plate = flows::ChildPlate(station, PotPlate);
    bool closingSound = true;
    if (plate && flows::IsDoubleTap(station) && plate->matureType == MatureType::Pasty) {
        plate->DropLitter();
        plate = nullptr;
    }
    if (plate && plate->matureType == MatureType::Mature) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        detail::MoveCooked<Plate>(station, *plate);
        closingSound = false;
    } else if (plate && plate->matureType == MatureType::None && (group == Duck || group == Noodles)) {
        detail::CarryPiece<Plate>(station, *plate);
    }
    const bool topping = detail::IsTopping(group);
    if (closingSound && !topping) sound.PlayInterfaceSound("Shop1_ClickIngredients");
    if (topping) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        flows::OfferTopping(station.points, HoldingDish, station.groupId, station.level);
    }
    for (const engine::Ref<BaseFoodPlate>& dish : forward)
        if (dish && dish->IsActive()) dish->OnClick();
}

template <class Plate>
void CreateFinish(BaseMachineTools& maker, BaseFoodPlate* sliced, const flows::Points& where) {
    if (!sliced) return;
    for (const engine::Ref<engine::Node>& point : where) {
        engine::Node* free = Tools::GetTargetPoint(point.Get(), FreeDuckBoard);
        if (!free || !sliced->upgradeData) continue;
        if (engine::Node* object = PlaceFromPool(PotPlate, *free))
            ShowAsPiece(object->Add<Plate>(), *sliced->upgradeData);
        maker.matureType = MatureType::None;
    }
    flows::ReleasePotPlate(*sliced);
}

template <class Station, class Plate>
void SliceDone(Plate& sliced) {
    // The duck leaves with its slicing, so its state is set first.
    if (auto* board = dynamic_cast<Station*>(sliced.machineTools.Get())) {
        sliced.matureType = MatureType::None;
        board->CreateFinish(&sliced, nullptr, sliced.points);
    }
}

}  // namespace ladle::shop5
