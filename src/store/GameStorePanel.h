#pragma once
// The store panel. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class GameStorePanel final : public engine::Component {
public:
    /// The store panel of the menu, or null.
    static GameStorePanel* Instance();
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
};

}  // namespace ladle
