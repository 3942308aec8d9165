#pragma once
// The quit confirmation of a level.

#include "engine/scene/Component.h"

namespace ladle {

class GameExitPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameExitPanel* Instance();

private:
    static inline engine::Ref<GameExitPanel> instance_;
};

}  // namespace ladle
