#include "kitchen/KitchenLevel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

KitchenLevel* KitchenLevel::Current() {
    return engine::app().Scenes().Current().FindOfType<KitchenLevel>(true);
}

}  // namespace ladle
