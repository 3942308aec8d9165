#pragma once
// The store panel of the menu. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class GameStorePanel final : public engine::Component {
public:
    /// The panel in the menu scene, or null outside it.
    static GameStorePanel* Instance();

    /// The gem counter shows the saved balance.
    void ChangePlayerGem();
    /// The lives counter shows the lives, the countdown and whether they are unlimited.
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
};

}  // namespace ladle
