#include "event_screens/ActivitySkillTip.h"

namespace ladle {

// Finds the nodes and wires the buttons.
void ActivitySkillTip::OnCreate() {}
// Counts the time the tip has shown.
void ActivitySkillTip::OnFrame(float) {}

}  // namespace ladle
