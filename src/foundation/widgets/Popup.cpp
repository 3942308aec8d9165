/*
 * Runs a panel's opening and closing around two tweens, with closing_ as the gate for taps, the
 * back key and repeated closes. Close plays CloseAnimation, whose end leads to FinishClose; Open
 * can cut in before that and cancel it.
 */
#include "foundation/widgets/Popup.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/BackKeyGate.h"

namespace ladle {

bool Popup::CheckBackKey() {
    return BackKeyGate::Instance().Take(BackKeyDebounce);
}

UIManagerBase* Popup::Host() const {
    engine::Node* parent = GetNode().Parent();
    return parent ? parent->GetInParent<UIManagerBase>() : nullptr;
}

void Popup::Open() {
    // A close still under way must not deactivate the panel that has just reopened.
    if (engine::Tween* down = popDown_.Get()) down->Kill();
    if (engine::Tween* up = popUp_.Get()) up->Kill();
    // A cancelled close never reaches FinishClose, so the flag is cleared here; otherwise the
    // reopened panel would ignore its buttons.
    closing_ = false;
    SetActive(true);
    if (UsesMask())
        if (UIManagerBase* host = Host()) host->ShowMask(GetNode());
    popUp_ = AnimTween::WindowPopUp(PopTarget(), [self = engine::Ref<Popup>(*this)] {
        if (Popup* panel = self.Get()) panel->OnPoppedUp();
    });
}

void Popup::Close(std::function<void()> then) {
    if (closing_) return;
    // A hidden panel has nothing to animate, yet its mask is still released and `then` still runs.
    if (!IsActive()) return FinishClose(std::move(then));
    closing_ = true;
    if (engine::Tween* up = popUp_.Get()) up->Kill();
    popDown_ = CloseAnimation([this, then = std::move(then)]() mutable { FinishClose(std::move(then)); });
}

engine::Tween& Popup::CloseAnimation(std::function<void()> done) {
    return AnimTween::WindowPopDown(PopTarget(), std::move(done));
}

void Popup::FinishClose(std::function<void()> then) {
    closing_ = false;
    SetActive(false);
    if (UsesMask())
        if (UIManagerBase* host = Host()) host->HideMask();
    // Last, so that `then` may open this panel again without being undone by the steps above.
    if (then) then();
}

void Popup::OnFrame(float) {
    if (closing_ || !TakesBackKey()) return;
    // A panel under another open one (a message that must be answered, a reward pop-up) leaves the press be.
    if (UIManagerBase* host = Host(); host && !host->BackKeyReaches(GetNode())) return;
    // Asked last, because a press is given out once over all panels: one that cannot act must not
    // use it up.
    if (CheckBackKey()) OnBack();
}

void Popup::Bind(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    button->onClick.Add(*this, [this, handler = std::move(handler)] {
        if (closing_ || !IsActive()) return;
        handler();
    });
}

}  // namespace ladle
