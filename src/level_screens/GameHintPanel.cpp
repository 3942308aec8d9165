#include "level_screens/GameHintPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyPropPanel.h"

namespace ladle {

GameHintPanel* GameHintPanel::Instance() {
    if (GameHintPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    GameHintPanel* found = ui ? ui->GetPanelInstance<GameHintPanel>("GameHintPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: GameHintPanel");
    instance_ = found;
    return found;
}

// Drawn by the level screens work; until then it keeps what it was asked, pauses the level and opens the
// second-chance offer at once.
void GameHintPanel::ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    lastFailureId = failurePercessId;
    lastPoint1 = point1;
    lastPoint2 = point2;
    if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(true);
    if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(failurePercessId, ReferenceType::GameLose);
}

}  // namespace ladle
