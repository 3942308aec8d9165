/*
 * Remembers the last failure id and its two points in plain fields, then passes the same values to
 * ShowFor along with the shop, UI manager and offer types used by a normal kitchen level.
 */
#include "level_screens/GameHintPanel.h"

#include "engine/scene/Node.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyPropPanel.h"

namespace ladle {

GameHintPanel* GameHintPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "GameHintPanel", "Get GameHint Panel Is Null");
}

void GameHintPanel::OnCreate() {
    Bind(GetNode());
}

void GameHintPanel::ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    lastFailureId = failurePercessId;
    lastPoint1 = point1;
    lastPoint2 = point2;
    ShowFor<ShopManager, GameUIManager, BuyPropPanel>(*this, failurePercessId, point1, point2);
}

}  // namespace ladle
