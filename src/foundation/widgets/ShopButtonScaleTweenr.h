#pragma once
// The press feedback of kitchen objects: they swell instead of shrinking.

#include "foundation/widgets/ButtonScaleTweener.h"

namespace ladle {

class ShopButtonScaleTweenr final : public ButtonScaleTweener {
public:
    ShopButtonScaleTweenr() : ButtonScaleTweener({1.1f, 1.1f, 1.1f}, 0.15f) {}
};

}  // namespace ladle
