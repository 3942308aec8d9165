#pragma once
// The holiday's seven-day sign-in.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenSignPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenSignPanel* Instance();

    void Show();

private:
    static inline engine::Ref<HalloweenSignPanel> instance_;
};

}  // namespace ladle
