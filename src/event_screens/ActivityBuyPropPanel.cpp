#include "event_screens/ActivityBuyPropPanel.h"

namespace ladle {

void ActivityBuyPropPanel::OnCreate() {}

void ActivityBuyPropPanel::OnFrame(float) {}

}  // namespace ladle
