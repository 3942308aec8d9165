#include "event_screens/ActivitySkillItem.h"

namespace ladle {

// Finds the nodes and wires the buttons.
void ActivitySkillItem::OnCreate() {}

}  // namespace ladle
