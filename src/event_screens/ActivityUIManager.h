#pragma once
// The UI manager of an event level. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class ActivityUIManager final : public engine::Component {
public:
    /// The manager of the event level scene, or null.
    static ActivityUIManager* Instance();
    /// A panel of the event level is open.
    bool HadPanelShow() const;
    /// Experience the event player needs for the next level.
    int GetNextLevelCondition();
};

}  // namespace ladle
