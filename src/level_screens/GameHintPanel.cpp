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
    // The panel may be shown before it was ever active.
    if (!txtHint) Bind(GetNode());
    if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(true);
    engine::Node& self = GetNode();
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->ShowMask();
        ui->SetSiblingIndex(self.SiblingIndex() - 1);
    }
    self.SetActive(true);
    Play(*this, failurePercessId, point1, point2, [this, failurePercessId] {
        GetNode().SetActive(false);
        if (BuyPropPanel* offer = BuyPropPanel::Instance())
            offer->InitBuyProp(failurePercessId, ReferenceType::GameLose);
    });
}

}  // namespace ladle
