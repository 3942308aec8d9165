#include "event_screens/ActivityGameHintPanel.h"

namespace ladle {

void ActivityGameHintPanel::OnCreate() {}

}  // namespace ladle
