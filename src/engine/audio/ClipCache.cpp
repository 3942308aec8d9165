#include "engine/audio/ClipCache.h"

namespace engine {

Ref<Clip> Assets::GetClip(std::string_view) {
    return nullptr;
}

}  // namespace engine
