#pragma once
// The defeat panel of an event level. Only what other screens call is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class ActivityShopLose final : public engine::Component {
public:
    /// The panel of the event level scene, or null.
    static ActivityShopLose* Instance();
    /// Opens the panel: lost (false) or quit (true).
    void InitGameLose(bool isGameQuite);
};

}  // namespace ladle
