#pragma once
// The menu's dimming mask under its pop-ups. Only what the lives panel calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class GameMaskPanel final : public engine::Component {
public:
    /// The mask of the menu scene, or null outside it.
    static GameMaskPanel* Instance();
    /// Puts the mask at that sibling index of the menu's UI root.
    void SetSiblingIndex(int index);
    /// Fades the mask in to alpha/255.
    void ShowMask(int alpha);
    void HideMask();
};

}  // namespace ladle
