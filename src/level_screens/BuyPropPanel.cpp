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

// Opened by the level screens work; until then it keeps what it was asked.
void BuyPropPanel::InitBuyProp(int propId, ReferenceType referenceType) {
    lastPropId = propId;
    lastReferenceType = referenceType;
}

void BuyPropPanel::FailureUseProps(bool) {}  // Built with the panel: time, customers or a second chance.

}  // namespace ladle
