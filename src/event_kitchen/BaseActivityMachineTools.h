#pragma once
// A machine or ingredient station of an event restaurant. It is the ordinary station: the event rules (upgrade
// rows of the event restaurant, production times with the run's production-time skills, pause and settlement)
// are the event driver's answers to what the station asks its level. What the event station does of its own:
// its first drinks come 1.8 s after the level starts, not at once (the café's only when no tutorial step shows).

#include "kitchen/BaseMachineTools.h"

namespace ladle {

class BaseActivityMachineTools : public BaseMachineTools {
public:
    /// A drink machine's first cups: 1.8 s after set-up, when the machine is still shown.
    void StartFirstDrinks() override;

    /// Seconds from set-up to a drink machine's first cups.
    static constexpr float FirstDrinksDelay = 1.8f;

protected:
    /// A machine that pours no first cups while a tutorial step is showing at its set-up (the café's).
    bool firstDrinksAfterTutorial = false;
};

}  // namespace ladle
