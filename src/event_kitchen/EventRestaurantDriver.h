#pragma once
// What the level drivers of the event restaurants do alike, over the dressing of the restaurant whose kitchen
// they play: bind the machines, dress the level after the start-up, and list the plates the automatic service
// and the burn reset see (the stations' servable plates, then those in the pots of both groups). The drinks are
// refilled by the base driver.

#include "event_kitchen/ActivityManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/DressedDriver.h"

namespace ladle {

template <class Dressing>
class EventRestaurantDriver : public DressedDriver<ActivityManager, Dressing> {
public:
    void SetUp() override {
        ActivityManager::SetUp();
        this->Dress();
    }
    void GetAllFoodDatas() override {
        DressedDriver<ActivityManager, Dressing>::GetAllFoodDatas();
        shopflows::CollectPotPlates(this->allFoodDatas,
                                    {this->machineController1.Get(), this->machineController2.Get()});
    }
};

}  // namespace ladle
