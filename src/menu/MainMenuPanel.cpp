#include "menu/MainMenuPanel.h"

namespace ladle {

// The menu bar work finds the panel under the menu's UI manager.
MainMenuPanel* MainMenuPanel::Instance() {
    return nullptr;
}

// The menu bar work shows the hint mark.
void MainMenuPanel::ChangeChefHint() {}

}  // namespace ladle
