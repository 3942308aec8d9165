#pragma once
// The holiday's help pages.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenHelpPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenHelpPanel* Instance();

    void Show();

private:
    static inline engine::Ref<HalloweenHelpPanel> instance_;
};

}  // namespace ladle
