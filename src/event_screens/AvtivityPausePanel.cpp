#include "event_screens/AvtivityPausePanel.h"

namespace ladle {

// Finds the panel under the event HUD.
AvtivityPausePanel* AvtivityPausePanel::Instance() {
    return nullptr;
}
// Opens the panel with the run's skills.
void AvtivityPausePanel::InitAvtivityPause() {}
// Finds the nodes and wires the buttons.
void AvtivityPausePanel::OnCreate() {}

}  // namespace ladle
