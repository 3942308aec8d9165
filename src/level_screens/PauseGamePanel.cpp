#include "level_screens/PauseGamePanel.h"

#include "engine/core/Log.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

PauseGamePanel* PauseGamePanel::Instance() {
    if (PauseGamePanel* cached = instance_.Get()) return cached;
    // Outside a level there is no HUD and no panel to ask for.
    GameUIManager* ui = GameUIManager::Instance();
    if (!ui) return nullptr;
    PauseGamePanel* found = ui->GetPanelInstance<PauseGamePanel>("PauseGamePanel");
    if (!found) engine::Log::Error("Get PauseGame Panel Is Null");
    instance_ = found;
    return found;
}

void PauseGamePanel::InitGamePause(bool) {}  // Opened by the level screens work.

}  // namespace ladle
