#include "foundation/startup/GameManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/Persistent.h"

namespace ladle {

namespace {
constexpr const char* MenuScene = "002-GameMenu";
}

GameManager& GameManager::Instance() {
    return PersistentInstance(instance_);
}

engine::Node& GameManager::GetObject() {
    return PersistentRoot();
}

bool GameManager::CheckMainScene() const {
    return engine::app().Scenes().Current().Name() == MenuScene;
}

}  // namespace ladle
