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

}  // namespace ladle
