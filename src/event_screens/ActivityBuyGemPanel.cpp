#include "event_screens/ActivityBuyGemPanel.h"

namespace ladle {

void ActivityBuyGemPanel::OnCreate() {}

void ActivityBuyGemPanel::OnFrame(float) {}

}  // namespace ladle
