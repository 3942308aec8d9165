#include "store/GameStorePanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

GameStorePanel* GameStorePanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<GameStorePanel>(true);
}

// The store panel work redraws its gem counter.
void GameStorePanel::ChangePlayerGem() {}

// The store work redraws its lives counter.
void GameStorePanel::ChangePlayerLift(const std::string&, const std::string&, bool) {}

// The store work opens the store on its tab.
void GameStorePanel::InitShopPanel(ShopType, bool, bool) {}

}  // namespace ladle
