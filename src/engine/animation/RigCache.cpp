#include "engine/animation/RigCache.h"

namespace engine {

Ref<RigData> Assets::GetRig(std::string_view) {
    return nullptr;
}

}  // namespace engine
