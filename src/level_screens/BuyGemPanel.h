#pragma once
// The gem pack offered inside a level.

#include "engine/scene/Component.h"

namespace ladle {

class BuyGemPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static BuyGemPanel* Instance();
    /// Which panel opened the gem purchase, so that its closing returns there.
    enum class Opener { BuyProp, Physical };
    /// Opens the two gem packs for the given opener.
    void InitBuyGem(Opener opener);

private:
    static inline engine::Ref<BuyGemPanel> instance_;
};

}  // namespace ladle
