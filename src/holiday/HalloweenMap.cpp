#include "holiday/HalloweenMap.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

HalloweenMap* HalloweenMap::Instance() {
    return engine::app().Scenes().Current().FindOfType<HalloweenMap>(true);
}

// The holiday work scrolls the map and draws its checkpoints.
void HalloweenMap::SetMapShowByProgess(int) {}

}  // namespace ladle
