#include "level_screens/GameExitPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

GameExitPanel* GameExitPanel::Instance() {
    if (GameExitPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    GameExitPanel* found = ui ? ui->GetPanelInstance<GameExitPanel>("GameExitPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: GameExitPanel");
    instance_ = found;
    return found;
}

}  // namespace ladle
