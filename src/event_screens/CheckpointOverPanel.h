#pragma once
// The skill choice at an event checkpoint. Only what the loss screens call is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class CheckpointOverPanel : public engine::Component {
public:
    /// The panel under the event HUD, or null.
    static CheckpointOverPanel* Instance() { return nullptr; }
    /// The gem counter shows the saved balance.
    void ChangeGemNum() {}
};

}  // namespace ladle
