#include "event_screens/AvtivityPausePanel.h"

namespace ladle {

// The event screens work finds and opens the panel.
AvtivityPausePanel* AvtivityPausePanel::Instance() {
    return nullptr;
}
void AvtivityPausePanel::InitAvtivityPause() {}

}  // namespace ladle
