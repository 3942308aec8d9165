#pragma once
// The UI manager of the holiday scene. Only what the tutorial asks is here so far.

#include "foundation/widgets/UIManagerBase.h"

namespace engine {
class Node;
}

namespace ladle {

class HalloweenUIManager final : public UIManagerBase {
public:
    /// The holiday scene's UI manager, or null elsewhere.
    static HalloweenUIManager* Instance();

    /// The element a tutorial step points at (ids from 700), or null.
    engine::Node* GetUIMapTarget(int guideId);
};

}  // namespace ladle
