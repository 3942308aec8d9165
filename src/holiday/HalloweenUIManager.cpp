#include "holiday/HalloweenUIManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

HalloweenUIManager* HalloweenUIManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<HalloweenUIManager>(true);
}

// The holiday work names its chef image, chef carousel and trophy button.
engine::Node* HalloweenUIManager::GetUIMapTarget(int) {
    return nullptr;
}

}  // namespace ladle
