#include "level_screens/BuyPropPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

BuyPropPanel* BuyPropPanel::Instance() {
    if (BuyPropPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    BuyPropPanel* found = ui ? ui->GetPanelInstance<BuyPropPanel>("BuyPropPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: BuyPropPanel");
    instance_ = found;
    return found;
}

void BuyPropPanel::InitBuyProp(int, ReferenceType) {}  // Opened by the level screens work.

}  // namespace ladle
