#include "level_screens/GameWinPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

GameWinPanel* GameWinPanel::Instance() {
    if (GameWinPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    GameWinPanel* found = ui ? ui->GetPanelInstance<GameWinPanel>("GameWinPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: GameWinPanel");
    instance_ = found;
    return found;
}

void GameWinPanel::InitGameWin(bool) {}  // Settled by the level screens work.

}  // namespace ladle
