#pragma once
// The menu bar panel "MainMenuPanel". Only what the saved progress calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class MainMenuPanel final : public engine::Component {
public:
    /// The menu bar of the menu scene, or null outside it.
    static MainMenuPanel* Instance();

    /// Shows the chef button's hint when a chef can be acquired or advanced.
    void ChangeChefHint();
    /// The coin and gem counters roll to the balances.
    void ChangePlayerCoin();
    void ChangePlayerGem();
};

}  // namespace ladle
