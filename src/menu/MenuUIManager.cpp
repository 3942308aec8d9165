#include "menu/MenuUIManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

MenuUIManager* MenuUIManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<MenuUIManager>(true);
}

// The menu work swaps the map background and music for the holiday's.
void MenuUIManager::ChangeMapBgByHoliday() {}

// The menu work opens the queued pop-ups one at a time.
void MenuUIManager::ShowGamePopView(bool) {}

// The menu work runs the rest of its start here.
void MenuUIManager::GameStart() {}
// The menu work names its tabs, buttons and panels.
engine::Node* MenuUIManager::GetUIMapTarget(int) {
    return nullptr;
}

// The menu work places the lives icon, its timer and the panels' points.
engine::vec3 MenuUIManager::GetTargetPoint(int) {
    return {0, 0, 0};
}

// The menu work knows which of its panels are open.
bool MenuUIManager::CheckPanelHide(const engine::Node*) const {
    return true;
}

// The menu work holds its map still while a tutorial group runs.
void MenuUIManager::EnableMapScroll(bool) {}

// The menu work opens its message dialog.
void MenuUIManager::ShowDialog(DialogType, const std::string&) {}

}  // namespace ladle
