#include "event_screens/ActivityGameQuitPanel.h"

namespace ladle {

void ActivityGameQuitPanel::OnCreate() {}

void ActivityGameQuitPanel::OnFrame(float) {}

}  // namespace ladle
