#pragma once
// The menu's gem quick purchase. Only what the lives panel calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class UIBuyGemPanel final : public engine::Component {
public:
    /// Which menu panel opened the purchase, so that its closing returns there.
    enum class Caller { Physical, FoodPanelControl, DailyTaskRefresh };
    /// The panel of the menu scene, or null outside it.
    static UIBuyGemPanel* Instance();
    /// Opens the two gem offers for that caller.
    void InitBuyGem(Caller caller);
};

}  // namespace ladle
