#include "level_screens/QuickStartPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

QuickStartPanel* QuickStartPanel::Instance() {
    if (QuickStartPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    QuickStartPanel* found = ui ? ui->GetPanelInstance<QuickStartPanel>("QuickStartPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: QuickStartPanel");
    instance_ = found;
    return found;
}

void QuickStartPanel::InitQuickStart() {}  // Drawn by the lose flow work.

}  // namespace ladle
