#pragma once
// The restaurant level driver. Only what the services and the tutorial ask is here so far.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace ladle {

class ShopManager : public engine::Component {
public:
    /// The level driver of the current scene, or null outside a level.
    static ShopManager* Instance();

    /// The level is settled (won or lost).
    bool GameSettlement = false;
    /// The level stands still.
    bool GamePause = false;
    /// Pauses (true) or resumes the level: customers, plates and machines hold still.
    void GamePauseRestart(bool pause);

    /// The scene object a tutorial step points at, for target ids below 501; null when there is none.
    engine::Node* GetUIMapTarget(int mapID);
    /// The restaurant's refill after a serving and at the end of a level tutorial (its drink machine).
    virtual void CreateFood() {}
    /// Places the ready-made drinks and breads a tutorial step asks for, one entry a frame.
    engine::Routine CreateGuideFood(std::string initDishes);
};

}  // namespace ladle
