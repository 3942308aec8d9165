#pragma once
// The rig files that have been loaded.

#include "engine/io/Assets.h"

namespace engine {

struct Assets::RigCache {
    void Release() {}
};

}  // namespace engine
