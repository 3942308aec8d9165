#pragma once
// The cleared panel after the holiday's last checkpoint: its fireworks and its way back to the map.

#include <functional>
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenThroughPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenThroughPanel* Instance();

    /// Opens the panel; `closed` runs once it has closed.
    void Show(std::function<void()> closed);

private:
    static inline engine::Ref<HalloweenThroughPanel> instance_;
};

}  // namespace ladle
