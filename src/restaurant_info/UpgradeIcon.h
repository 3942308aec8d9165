#pragma once
// The picture of an upgrade group at a level, in the shape of its sprite, sized to fill the box it sits in: the
// pictures come from the kitchens, where a machine is large and a topping small, and the lists show them alike.
// The box may be wider than tall, so that a long machine (a stove of three pots) is not squeezed into a strip.

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string_view>

namespace ladle::UpgradeIcon {

inline void Set(engine::Image& image, std::string_view sprite, engine::vec2 box) {
    image.SetSprite(sprite);
    image.SetNativeSize();
    engine::Node& node = image.GetNode();
    const engine::vec2 size = node.Size();
    if (size.x > 0 && size.y > 0) node.SetSize(size * std::min(box.x / size.x, box.y / size.y));
}

}  // namespace ladle::UpgradeIcon
