#pragma once
// The picture of an upgrade group at a level, at its native size unless that exceeds the box it sits in, in
// which case it shrinks to fit with its shape kept (machine pictures are drawn at kitchen scale).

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
    if (longest > box) node.SetSize(size * (box / longest));
}

}  // namespace ladle::UpgradeIcon
