#pragma once
// The picture of an upgrade group at a level, in the shape of its sprite, sized to fill the box it sits in: the
// pictures come from the kitchens, where a machine is large and a topping small, and the lists show them alike.

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string_view>

namespace ladle::UpgradeIcon {

inline void Set(engine::Image& image, std::string_view sprite, float box) {
    image.SetSprite(sprite);
    image.SetNativeSize();
    engine::Node& node = image.GetNode();
    const engine::vec2 size = node.Size();
    const float longest = std::max(size.x, size.y);
    if (longest > 0) node.SetSize(size * (box / longest));
}

}  // namespace ladle::UpgradeIcon
