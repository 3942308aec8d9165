#pragma once
// The menu's restaurant map. Only what other screens call is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class Map final : public engine::Component {
public:
    /// The map of the menu scene, or null outside it.
    static Map* Instance();
    /// Redraws the restaurants from the opened one: locked, current with its keys, open.
    void InitMapShop();
};

}  // namespace ladle
