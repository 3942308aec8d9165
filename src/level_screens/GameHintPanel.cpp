#include "level_screens/GameHintPanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

GameHintPanel* GameHintPanel::Instance() {
    if (GameHintPanel* cached = instance_.Get()) return cached;
    GameUIManager* ui = GameUIManager::Instance();
    GameHintPanel* found = ui ? ui->GetPanelInstance<GameHintPanel>("GameHintPanel") : nullptr;
    if (!found) engine::Log::Error("Get Panel Instance Is Null: GameHintPanel");
    instance_ = found;
    return found;
}

void GameHintPanel::ShowGameHintPanel(int, engine::vec3, engine::vec3) {}  // Shown by the level screens work.

}  // namespace ladle
