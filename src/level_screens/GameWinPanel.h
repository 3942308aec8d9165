#pragma once
// The win settlement of a level: rewards, the saved result and the way back to the map.

#include "engine/scene/Component.h"

namespace ladle {

class GameWinPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameWinPanel* Instance();
    void InitGameWin(bool isCompulsoryAd);

private:
    static inline engine::Ref<GameWinPanel> instance_;
};

}  // namespace ladle
