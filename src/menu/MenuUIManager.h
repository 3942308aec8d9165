#pragma once
// The menu scene's UI manager. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class MenuUIManager final : public engine::Component {
public:
    /// The manager of the menu scene, or null outside it.
    static MenuUIManager* Instance();
    /// Opens the next queued pop-up.
    void ShowGamePopView(bool first);
};

}  // namespace ladle
