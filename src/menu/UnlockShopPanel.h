#pragma once
// The pop-up of a locked restaurant on the map. Only what the map calls is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class UnlockShopPanel final : public engine::Component {
public:
    /// The pop-up of the menu scene, or null (with an error).
    static UnlockShopPanel* Instance();
    /// Opens the pop-up for locked restaurant `level`: its pictures and the keys of the restaurant before it.
    void InitUnlockPanel(int level);

private:
    static inline engine::Ref<UnlockShopPanel> _instance;
};

}  // namespace ladle
