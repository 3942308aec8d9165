#pragma once
// The holiday packs: the rotating first pack and the two fixed ones.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenPackagePanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenPackagePanel* Instance();

    void Show();

private:
    static inline engine::Ref<HalloweenPackagePanel> instance_;
};

}  // namespace ladle
