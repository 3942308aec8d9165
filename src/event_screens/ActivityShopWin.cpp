#include "event_screens/ActivityShopWin.h"

namespace ladle {

// Finds the nodes and wires the buttons.
void ActivityShopWin::OnCreate() {}

}  // namespace ladle
