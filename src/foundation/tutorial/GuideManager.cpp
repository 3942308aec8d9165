#include "foundation/tutorial/GuideManager.h"

#include "foundation/startup/Persistent.h"

namespace ladle {

GuideManager& GuideManager::Instance() {
    return PersistentInstance(instance_);
}

// The tutorial work loads the groups and runs them; until then no tutorial is ever running.
void GuideManager::Init() {}
bool GuideManager::CheckGuideNode() const {
    return false;
}

}  // namespace ladle
