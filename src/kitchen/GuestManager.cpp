#include "kitchen/GuestManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

GuestManager* GuestManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<GuestManager>(true);
}

// The customer work answers from its seats.
engine::vec3 GuestManager::GetTargetPoint(int) {
    return {0, 0, 0};
}

// The customer work seats the tutorial's customers.
engine::Routine GuestManager::SpawnGuideCustomer(std::string) {
    co_return;
}

}  // namespace ladle
