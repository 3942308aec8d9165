#include "level_screens/PauseGamePanel.h"

namespace ladle {

// The level screens work finds and opens the panel.
PauseGamePanel* PauseGamePanel::Instance() {
    return nullptr;
}
void PauseGamePanel::InitGamePause(bool) {}

}  // namespace ladle
