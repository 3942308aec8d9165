#include "foundation/tutorial/GuideManager.h"

#include "foundation/startup/Persistent.h"

namespace ladle {

GuideManager& GuideManager::Instance() {
    return PersistentInstance(instance_);
}

// The tutorial work loads the groups and runs them; until then no tutorial is ever running.
void GuideManager::Init() {}

// The tutorial work answers from its running group.
bool GuideManager::CheckGuideNode() const {
    return false;
}

// The tutorial work starts the first group that the event opens.
bool GuideManager::CheckGuideData(GuideEventType, int, int, int, int, int) {
    return false;
}

}  // namespace ladle
