#pragma once
// The sprite sheets that have been loaded, and their textures.

#include "engine/io/Assets.h"

namespace engine {

struct Assets::SpriteCache {
    void Release() {}
};

}  // namespace engine
