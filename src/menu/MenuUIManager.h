#pragma once
// The UI manager of the menu scene. Only what the foundation calls is here so far.

#include "engine/core/Math.h"
#include "foundation/widgets/UIManagerBase.h"
#include "menu/DialogType.h"

#include <string>

namespace engine {
class Node;
}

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

    /// The menu element a tutorial rectangle highlights (ids 501 to 699), or null.
    engine::Node* GetUIMapTarget(int id);
    /// Where a tutorial circle goes in the menu.
    engine::vec3 GetTargetPoint(int id);
    /// No panel is open but the dimming mask and `except`.
    bool CheckPanelHide(const engine::Node* except) const;
    /// Lets the map scroll (true) or holds it still.
    void EnableMapScroll(bool on);
    /// The menu's message dialog with this text and button layout.
    void ShowDialog(DialogType type, const std::string& message);
};

}  // namespace ladle
