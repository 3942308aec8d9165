#pragma once
// The restaurant info panel of the menu. Only what the lives panel asks is here so far.

#include "engine/scene/Component.h"
#include "foundation/startup/GameType.h"

namespace ladle {

class ShopInfoPanel final : public engine::Component {
public:
    /// The panel of the menu scene, or null outside it.
    static ShopInfoPanel* Instance();
    /// The panel is open (its object is active).
    bool IsOpen() const;
    /// Opens the panel on tab `tab` for GameManager::ShopLevel, as a window when `iswindow`.
    void InitInfoPanel(int tab, bool isBack, bool iswindow, GameType gameType, bool isGuide);
};

}  // namespace ladle
