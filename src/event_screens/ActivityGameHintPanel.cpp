/*
 * Finds the hint panel under the event HUD and starts the hint on it. The shared TargetHint base
 * does the work; this class supplies the event level's driver, HUD and continue offer as template
 * arguments to ShowFor.
 */
#include "event_screens/ActivityGameHintPanel.h"

#include "engine/scene/Node.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

ActivityGameHintPanel* ActivityGameHintPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityGameHintPanel", "Get GameHint Panel Is Null");
}

void ActivityGameHintPanel::OnCreate() {
    Bind(GetNode());
}

void ActivityGameHintPanel::ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    ShowFor<ActivityManager, ActivityUIManager, ActivityBuyPropPanel>(*this, failurePercessId, point1, point2);
}

}  // namespace ladle
