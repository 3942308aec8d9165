#pragma once
// What the level drivers of the event restaurants do alike, over the dressing of the restaurant whose kitchen
// they play (its machine paths, trash lid, music, automatic-service points and servable plates; see
// restaurants/Shop1Kitchen.h): bind the machines, dress the level after the start-up, and list the plates the
// automatic service and the burn reset see. The drinks are refilled by the base driver.

#include "engine/scene/Node.h"
#include "event_kitchen/ActivityManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

template <class Dressing>
class EventRestaurantDriver : public ActivityManager {
public:
    void SetUp() override {
        ActivityManager::SetUp();
        shopflows::SetTrashAndMusic(*this, Dressing::TrashOpen, Dressing::TrashClosed, Dressing::Music);
    }
    void InitMachineTools() override {
        ActivityManager::InitMachineTools();
        shopflows::BindMachines(*this, this->Find("Content"), Dressing::MachinePaths());
    }
    void GetAutomaticPoints() override { automaticPoints = shopflows::NodesAt(GetNode(), Dressing::AutomaticPoints); }
    /// The servable plates of the stations, then those in the pots of both groups.
    void GetAllFoodDatas() override {
        ActivityManager::GetAllFoodDatas();
        Dressing::ListServable(*this);
        shopflows::CollectPotPlates(allFoodDatas, {machineController1.Get(), machineController2.Get()});
    }
};

}  // namespace ladle
