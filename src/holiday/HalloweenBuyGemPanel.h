#pragma once
// The holiday's gem packs, sold for money when gems run short.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenBuyGemPanel final : public engine::Component {
public:
    /// The panel that opened the gem packs, which gets the player back when they close.
    enum class CallClass { HalloweenBuyPropPanel, HalloweenLevelInfoPanel };

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenBuyGemPanel* Instance();

    /// Opens the gem packs for `caller`.
    void InitBuyGem(CallClass caller);

private:
    static inline engine::Ref<HalloweenBuyGemPanel> instance_;
};

}  // namespace ladle
