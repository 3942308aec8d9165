#pragma once
// The lose panel of a level: a life lost, replay or return.

#include "engine/scene/Component.h"

namespace ladle {

class GameLosePanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameLosePanel* Instance();
    void InitGameLose();
    /// Shows the panel again without settling anything (after the lives panel or the gem purchase).
    void ActiveGameLose();

private:
    static inline engine::Ref<GameLosePanel> instance_;
};

}  // namespace ladle
