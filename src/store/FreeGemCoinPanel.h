#pragma once
// The menu's free coins and free gems panel. Only what other screens call is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class FreeGemCoinPanel final : public engine::Component {
public:
    /// The panel of the menu scene, or null outside it.
    static FreeGemCoinPanel* Instance();
    /// Opens it for free coins (2) or free gems (3).
    void OnShowPanel(int type);
};

}  // namespace ladle
