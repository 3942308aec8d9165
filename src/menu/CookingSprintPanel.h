#pragma once
// The cooking-sprint panel of the menu. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class CookingSprintPanel final : public engine::Component {
public:
    /// The panel under the menu's UI manager, or null.
    static CookingSprintPanel* Instance();
    void ChangeSprintBackTime(int hour, int min, int seconds);
};

}  // namespace ladle
