/*
 * Switches a holiday panel on and off around the tweens of its window, and has the hub check its
 * panels after each switch. closing_ stays set from the start of a close until the pop-down ends
 * or Open clears it.
 */
#include "holiday/HolidayPanelWindow.h"

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/PopWindow.h"
#include "holiday/HalloweenMenuUIPanel.h"

#include <utility>

namespace ladle {

namespace {
void HubFollows() {
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
}
}  // namespace

void HolidayPanelWindow::Open(engine::Node& panel, engine::Node* window) {
    closing_ = false;
    panel.SetActive(true);
    if (window) {
        // Stops a pop-down still under way, whose end would otherwise hide the panel just opened.
        engine::Tw::Kill(*window);
        window->SetActive(true);
        AnimTween::WindowPopUp(*window);
    }
    HubFollows();
}

void HolidayPanelWindow::Bind(engine::Button* button, engine::Component& owner, std::function<void()> handler) {
    BindUnlessClosing(button, owner, closing_, std::move(handler));
}

void HolidayPanelWindow::Close(engine::Node& panel, engine::Node* window, std::function<void()> then) {
    if (closing_) return;
    closing_ = true;
    // The pop-down dies with the window, a child of the panel that holds this state: while it runs, this is here.
    engine::Ref<engine::Node> self = panel;
    auto done = [this, self, then = std::move(then)] {
        engine::Node* node = self.Get();
        if (!node) return;
        closing_ = false;
        // Hidden before the hub looks, so it no longer finds this panel active. `then` comes last
        // and may open the panel again without being undone.
        node->SetActive(false);
        HubFollows();
        if (then) then();
    };
    if (window) {
        engine::Tw::Kill(*window);
        AnimTween::WindowPopDown(*window, std::move(done));
    } else {
        done();
    }
}

}  // namespace ladle
