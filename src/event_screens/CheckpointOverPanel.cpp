#include "event_screens/CheckpointOverPanel.h"

namespace ladle {

// Finds the nodes and wires the buttons.
void CheckpointOverPanel::OnCreate() {}

}  // namespace ladle
