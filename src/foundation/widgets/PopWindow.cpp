#include "foundation/widgets/PopWindow.h"

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Layers.h"

#include <utility>

namespace ladle {

engine::Sequence& PopWindow::Open(engine::Node& root, std::function<void()> grown) {
    engine::Tw::Kill(root);
    closing_ = false;
    Layers::SetLeaving(root, false);
    root.SetActive(true);
    return AnimTween::WindowPopUp(root, std::move(grown));
}

void BindUnlessClosing(engine::Button* button, engine::Component& owner, const bool& closing,
                       std::function<void()> handler) {
    if (!button) return;
    button->onClick.Add(owner, [&owner, &closing, handler = std::move(handler)] {
        if (!closing && owner.IsActive()) handler();
    });
}

engine::Sequence& PopWindow::Close(engine::Node& root, std::function<void()> then) {
    return PopDown(root, true, std::move(then));
}

engine::Sequence& PopWindow::Shrink(engine::Node& root, std::function<void()> then) {
    return PopDown(root, false, std::move(then));
}

engine::Sequence& PopWindow::PopDown(engine::Node& root, bool deactivate, std::function<void()> then) {
    engine::Tw::Kill(root);
    closing_ = true;
    Layers::SetLeaving(root, true);
    // The sequence dies with the node, and this state lives in a component of it: while the node is there, so
    // is this.
    engine::Ref<engine::Node> self = root;
    return AnimTween::WindowPopDown(root, [this, self, deactivate, then = std::move(then)] {
        engine::Node* node = self.Get();
        if (!node) return;
        closing_ = false;
        // A panel shrunk away stays out of the layers' count until it opens again.
        if (deactivate) {
            Layers::SetLeaving(*node, false);
            node->SetActive(false);
        }
        if (then) then();
    });
}

}  // namespace ladle
