#pragma once
// The holiday's trophies, won with the holiday points.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenTrophyPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenTrophyPanel* Instance();

    void Show();

private:
    static inline engine::Ref<HalloweenTrophyPanel> instance_;
};

}  // namespace ladle
