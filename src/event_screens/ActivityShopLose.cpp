#include "event_screens/ActivityShopLose.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

ActivityShopLose* ActivityShopLose::Instance() {
    return engine::app().Scenes().Current().FindOfType<ActivityShopLose>(true);
}

void ActivityShopLose::OnCreate() {}

void ActivityShopLose::InitGameLose(bool) {}

}  // namespace ladle
