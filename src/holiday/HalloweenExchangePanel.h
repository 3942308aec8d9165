#pragma once
// The holiday exchange, where tickets buy rewards.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenExchangePanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenExchangePanel* Instance();

    void Show();

private:
    static inline engine::Ref<HalloweenExchangePanel> instance_;
};

}  // namespace ladle
