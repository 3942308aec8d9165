#pragma once
// The UI manager of a restaurant level, its HUD. Only what the services call is here so far.

#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

class GameUIManager final : public UIManagerBase {
public:
    /// The level's UI manager, or null outside a level.
    static GameUIManager* Instance();

    /// Empties the energy bar after the chef's skill fired.
    void RefreshEnergyState();
    /// A panel of the level is open.
    bool HadPanelShow() const;
};

}  // namespace ladle
