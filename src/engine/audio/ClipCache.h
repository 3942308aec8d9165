#pragma once
// The sound clips that have been loaded.

#include "engine/io/Assets.h"

namespace engine {

struct Assets::ClipCache {
    void Release() {}
};

}  // namespace engine
