#pragma once
// The pause panel of an event level. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class AvtivityPausePanel final : public engine::Component {
public:
    /// The panel under the event level's UI manager, or null.
    static AvtivityPausePanel* Instance();
    void InitAvtivityPause();
};

}  // namespace ladle
