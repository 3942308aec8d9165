#include "event_screens/ActivityShopPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

ActivityShopPanel* ActivityShopPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<ActivityShopPanel>(true);
}

// The event selection work redraws its gem counter.
void ActivityShopPanel::ChangePlayerGem() {}

// The event screens' work opens the selection.
void ActivityShopPanel::InitActivityShop(bool, bool) {}

// The start-skill page records the chosen skill.
void ActivityShopPanel::OnSkillCallback(const SkillData*) {}

}  // namespace ladle
