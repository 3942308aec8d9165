#pragma once
// The holiday's quick purchase of one booster pack for gems.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenBuyPropPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenBuyPropPanel* Instance();

    /// Opens the offer of booster `propId`.
    void InitBuyProp(int propId);

private:
    static inline engine::Ref<HalloweenBuyPropPanel> instance_;
};

}  // namespace ladle
