#include "level_screens/GameLosePanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

GameLosePanel* GameLosePanel::Instance() {
    if (GameLosePanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    GameLosePanel* found = ui ? ui->GetPanelInstance<GameLosePanel>("GameLosePanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: GameLosePanel");
    instance_ = found;
    return found;
}

void GameLosePanel::InitGameLose() {}  // Shown by the level screens work.

void GameLosePanel::ActiveGameLose() {}  // Shown by the level screens work.

}  // namespace ladle
