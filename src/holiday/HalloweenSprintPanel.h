#pragma once
// The holiday sprint panel: the window's three steps, their gifts and the countdown.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenSprintPanel final : public engine::Component {
public:
    /// The sprint panel of the holiday scene, or null (with an error) outside it.
    static HalloweenSprintPanel* Instance();

    void InitPanel();
    void ChangeSprintBackTime(int hour, int min, int second);

private:
    static inline engine::Ref<HalloweenSprintPanel> instance_;
};

}  // namespace ladle
