#pragma once
// The restaurant level driver. Only what the services read is here so far.

#include "engine/scene/Component.h"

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
    /// Starts play: the level's tutorial, the clock, the machines and the boosters chosen before the level.
    void ShopStart();
};

}  // namespace ladle
