#pragma once
// The level driver of a restaurant. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class ShopManager final : public engine::Component {
public:
    /// The driver of the restaurant level being played, or null.
    static ShopManager* Instance();
    /// Pauses (true) or resumes the level: customers, plates and machines hold still.
    void GamePauseRestart(bool pause);
};

}  // namespace ladle
