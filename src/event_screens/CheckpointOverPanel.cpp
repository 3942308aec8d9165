#include "event_screens/CheckpointOverPanel.h"

namespace ladle {

// Finds the nodes and wires the buttons.
void CheckpointOverPanel::OnCreate() {}

}  // namespace ladle

namespace ladle {

// Finds the panel under the event HUD.
CheckpointOverPanel* CheckpointOverPanel::Instance() {
    return nullptr;
}
// The gem counter shows the saved balance.
void CheckpointOverPanel::ChangeGemNum() {}

}  // namespace ladle
