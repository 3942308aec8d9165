#include "engine/render/SpriteCache.h"

#include "engine/render/Sprite.h"

namespace engine {

Ref<Sprite> Assets::GetSprite(std::string_view) {
    return nullptr;
}

float Sprite::AlphaAt(vec2) const {
    return 1;
}

}  // namespace engine
