/*
 * Opens a pop-up window, then places the mask and has the menu bar check itself, skipping either
 * one that isn't found.
 */
#include "menu/MenuPopUp.h"

#include "engine/scene/Node.h"
#include "foundation/widgets/PopWindow.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"

#include <utility>

namespace ladle {

engine::Sequence& OpenOverMask(PopWindow& window, engine::Node& root, int alpha, std::function<void()> grown) {
    engine::Sequence& popUp = window.Open(root, std::move(grown));
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(root);
        mask->ShowMask(alpha);
    }
    // Asked last, once the window has been opened.
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    return popUp;
}

}  // namespace ladle
