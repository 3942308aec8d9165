#include "menu/Map.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

Map* Map::Instance() {
    return engine::app().Scenes().Current().FindOfType<Map>(true);
}

// The menu work draws the restaurants on the map.
void Map::InitMapShop() {}

}  // namespace ladle
