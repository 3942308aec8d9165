#include "level_screens/BuyGemPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

BuyGemPanel* BuyGemPanel::Instance() {
    if (BuyGemPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    BuyGemPanel* found = ui ? ui->GetPanelInstance<BuyGemPanel>("BuyGemPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: BuyGemPanel");
    instance_ = found;
    return found;
}

void BuyGemPanel::InitBuyGem(Opener) {}  // Built with the continue offer.

}  // namespace ladle
