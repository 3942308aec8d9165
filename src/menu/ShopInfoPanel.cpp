#include "menu/ShopInfoPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ladle {

ShopInfoPanel* ShopInfoPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<ShopInfoPanel>(true);
}

bool ShopInfoPanel::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

// The restaurant work opens the panel on its tab.
void ShopInfoPanel::InitInfoPanel(int, bool, bool, GameType, bool) {}

}  // namespace ladle
