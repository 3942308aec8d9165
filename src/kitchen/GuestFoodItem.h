#pragma once
// One dish in a customer's order bubble: stacked picture layers, one child each, drawn in child order.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace ladle {

class GuestFoodItem : public engine::Component {
public:
    /// At the slot's centre, at the dish's own size.
    void InitSize(float size);
    /// Shows layers 0 to `foodIndex` and hides the later ones; layer `foodIndex` shows `sprite`.
    void Init(int foodIndex, const engine::Ref<engine::Sprite>& sprite);
    /// Back to the pool.
    void Destroy();
};

}  // namespace ladle
