/*
 * Looks the root object up by name in the persistent scene and creates it only when the search
 * fails, so later calls reuse one node.
 */
#include "foundation/startup/Persistent.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

namespace {
constexpr const char* RootName = "GameManager";
}

engine::Node& PersistentRoot() {
    engine::SceneManager& scenes = engine::app().Scenes();
    if (engine::Node* root = scenes.Persistent().Find(RootName)) return *root;
    engine::Node& root = scenes.Persistent().CreateRoot(RootName);
    return root;
}

}  // namespace ladle
