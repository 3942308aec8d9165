#pragma once
// The level driver of event restaurant 105, the lantern tea house: binds its tea table, noodle and sugar stoves,
// boards, work bench, plate and bowl rows, and then its third pot group (the duck oven) and nine stations of its
// own; refills the tea after a serving and answers the event kitchen's food queries.

#include "event_kitchen/ActivityManager.h"

#include <array>

namespace ladle {

class Activity5MachineController;
class Activity5MachineTools;

class Activity5Manager : public ActivityManager {
public:
    void InitMachineTools() override;
    void SetUp() override;
    void GetAutomaticPoints() override;
    void GetAllFoodDatas() override;
    /// The burn reset of the second chance clears the burnt food in the three stoves' pots too.
    void RetryBurnUp() override;

    /// Binds the duck oven and the tea house's nine stations of its own.
    void InitActivity5MachineTools();

    engine::Ref<Activity5MachineController> machineControllerDuck;
    engine::Ref<Activity5MachineTools> activity5MachineTools1, activity5MachineTools2, activity5MachineTools3,
        activity5MachineTools4, activity5MachineTools5, activity5MachineTools6, activity5MachineTools7,
        activity5MachineTools8, activity5MachineTools9;
    engine::Ref<engine::Node> content;

private:
    /// The fields of the tea house's own nine stations.
    std::array<engine::Ref<Activity5MachineTools>*, 9> OwnStations();
};

}  // namespace ladle
