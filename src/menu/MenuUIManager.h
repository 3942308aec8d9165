#pragma once
// The UI manager of the menu scene. Only what the foundation calls is here so far.

#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

class MenuUIManager final : public UIManagerBase {
public:
    /// The menu's UI manager, or null outside the menu.
    static MenuUIManager* Instance();

    /// The holiday's map background and music.
    void ChangeMapBgByHoliday();
    /// Opens the next queued pop-up.
    void ShowGamePopView(bool first);
    /// The menu start after the privacy gate: music, map, the first pop-ups.
    void GameStart();
};

}  // namespace ladle
