#pragma once
// The pause panel of a restaurant level. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class PauseGamePanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null.
    static PauseGamePanel* Instance();
    /// Opens the panel; `fromBackground` when the app was sent away.
    void InitGamePause(bool fromBackground);
};

}  // namespace ladle
