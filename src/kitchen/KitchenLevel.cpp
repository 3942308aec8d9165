#include "kitchen/KitchenLevel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "kitchen/ShopManager.h"

namespace ladle {

// The event restaurants' driver joins here when it exists.
KitchenLevel* KitchenLevel::Current() {
    return engine::app().Scenes().Current().FindOfType<ShopManager>(true);
}

}  // namespace ladle
