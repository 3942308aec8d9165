#pragma once
// The lives panel: refill the lives for gems or win one by a video. One copy in the menu, one in a level's HUD.

#include "engine/scene/Component.h"

namespace ladle {

class PhysicalPanel final : public engine::Component {
public:
    /// Opens and fills the panel.
    void InitPhysicalPanel();
};

}  // namespace ladle
