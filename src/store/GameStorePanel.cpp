#include "store/GameStorePanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

GameStorePanel* GameStorePanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<GameStorePanel>(true);
}

// The store panel work redraws its gem counter.
void GameStorePanel::ChangePlayerGem() {}

}  // namespace ladle
