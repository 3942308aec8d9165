#pragma once
// The UI manager of a restaurant level. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class GameUIManager final : public engine::Component {
public:
    /// The manager of the level scene, or null.
    static GameUIManager* Instance();
    /// A panel of the level is open.
    bool HadPanelShow() const;
};

}  // namespace ladle
