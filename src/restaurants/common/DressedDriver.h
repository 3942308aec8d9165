#pragma once
// A level driver over the dressing of the kitchen it plays (its machine paths, trash lid, music, automatic-service
// points and servable plates; see restaurants/Shop1Kitchen.h). The restaurants' drivers (DressedRestaurant) and the
// event restaurants' (EventRestaurantDriver) are this template on their own driver, and each puts the trash lid
// and the music on where its level starts: a restaurant when its driver is created, an event restaurant after
// its start-up.

#include "engine/scene/Node.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

template <class Driver, class Dressing>
class DressedDriver : public Driver {
public:
    /// Binds the machine groups and stations under "Content" by the dressing's paths.
    void InitMachineTools() override {
        Driver::InitMachineTools();
        shopflows::BindMachines(*this, this->Find("Content"), Dressing::MachinePaths());
    }
    void GetAutomaticPoints() override {
        Driver::GetAutomaticPoints();
        this->automaticPoints = shopflows::NodesAt(this->GetNode(), Dressing::AutomaticPoints);
    }
    /// The plates the stations hold that a customer may be served.
    void GetAllFoodDatas() override {
        Driver::GetAllFoodDatas();
        Dressing::ListServable(*this);
    }

protected:
    /// The kitchen's trash lid sprites, and its music.
    void Dress() { shopflows::SetTrashAndMusic(*this, Dressing::TrashOpen, Dressing::TrashClosed, Dressing::Music); }
};

}  // namespace ladle
