#pragma once
// The holiday scene's checkpoint map. Only what other screens call is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class HalloweenMap final : public engine::Component {
public:
    /// The map of the holiday scene, or null outside it.
    static HalloweenMap* Instance();
    /// Redraws the checkpoints as done, current or locked for this progress.
    void SetMapShowByProgess(int shopLevel);
};

}  // namespace ladle
