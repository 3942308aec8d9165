#include "menu/MainMenuPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

MainMenuPanel* MainMenuPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<MainMenuPanel>(true);
}

// The menu bar work shows the hint mark.
void MainMenuPanel::ChangeChefHint() {}

// The menu bar work rolls its counters to the saved balances.
void MainMenuPanel::ChangePlayerCoin() {}
void MainMenuPanel::ChangePlayerGem() {}

}  // namespace ladle
