#pragma once
// The pause panel of a restaurant level. Only what the foundation calls is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class PauseGamePanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged when the level's HUD lacks it).
    static PauseGamePanel* Instance();
    /// Opens the panel; `fromBackground` when the app was sent away.
    void InitGamePause(bool fromBackground);

private:
    static inline engine::Ref<PauseGamePanel> instance_;
};

}  // namespace ladle
