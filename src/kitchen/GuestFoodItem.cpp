/*
 * Fills one dish picture of an order bubble: the slot is centred and scaled, then the layers up to
 * the wanted one are shown and the last gets its sprite.
 */
#include "kitchen/GuestFoodItem.h"

#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"

namespace ladle {

void GuestFoodItem::InitSize(float size) {
    GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
    GetNode().SetLocalScale(engine::vec3{size, size, 0});
}

void GuestFoodItem::Init(int foodIndex, const engine::Ref<engine::Sprite>& sprite) {
    engine::Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i)
        node.Child(i).SetActive(i <= foodIndex);
    // Index -1 hides every layer and ends here; an index past the last layer shows them all and
    // sets no sprite.
    if (foodIndex < 0 || foodIndex >= node.ChildCount()) return;
    if (auto* image = node.Child(foodIndex).Get<engine::Image>()) {
        image->SetSprite(sprite);
        if (sprite) image->SetNativeSize();
    }
}

void GuestFoodItem::Destroy() {
    if (!PoolManager::Instance().PoolObject(GetNode())) GetNode().Destroy();
}

}  // namespace ladle
