#pragma once
// The base of every panel. Opening activates it, cancels a close still under way, lays the scene's dimming
// mask right below it and pops it up; closing pops it down and deactivates it once that is done. From the
// moment it starts closing a panel ignores taps and the back key, so a second tap never pays or starts twice.
// An open panel closes on the back key (OnBack), which is debounced across all panels.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/UIManagerBase.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Tween;
}  // namespace engine

namespace ladle {

class Popup : public engine::Component {
public:
    /// Presses of the back key closer than this count once.
    static constexpr float BackKeyDebounce = 0.3f;

    /// The panel `name` under the current scene's UI manager, cached in `slot` while it lives.
    template <class T>
    static T* GetPanelInstance(engine::Ref<T>& slot, std::string_view name) {
        if (T* cached = slot.Get()) return cached;
        UIManagerBase* ui = UIManagerBase::Current();
        if (!ui) {
            UIManagerBase::LogMissingPanel(name);
            return nullptr;
        }
        T* found = ui->GetPanelInstance<T>(name);
        slot = found;
        return found;
    }

    /// A press of the back key, at most once in 0.3 s over all callers.
    static bool CheckBackKey();

    void Open();
    /// Closes; `then` runs once the panel is deactivated. A panel already closing ignores the call.
    void Close(std::function<void()> then = {});
    /// Active and not closing.
    bool IsOpen() const { return IsActive() && !closing_; }
    bool IsClosing() const { return closing_; }
    /// Whether opening lays the mask under the panel.
    bool Dims() const { return UsesMask(); }

    /// Polls the back key; a panel that overrides this calls it first.
    void OnFrame(float dt) override;

protected:
    /// What pops up and down: the panel's own node unless a panel names a box inside it.
    virtual engine::Node& PopTarget() { return GetNode(); }
    /// The back key's action: closing, unless a panel says otherwise.
    virtual void OnBack() { Close(); }
    /// Whether the back key reaches this panel at all (a panel that must be answered says no).
    virtual bool TakesBackKey() const { return true; }
    /// Whether opening lays the mask under the panel.
    virtual bool UsesMask() const { return true; }
    /// The pop-up has finished growing to its full size.
    virtual void OnPoppedUp() {}
    /// The leaving animation of Close, which calls `done` when it ends: the pop-down unless a panel fades out
    /// in its own way.
    virtual engine::Tween& CloseAnimation(std::function<void()> done);
    /// Wires a button to a handler that a closing or hidden panel ignores.
    void Bind(engine::Button* button, std::function<void()> handler);

private:
    UIManagerBase* Host() const;
    void FinishClose(std::function<void()> then);

    engine::Ref<engine::Tween> popUp_;
    engine::Ref<engine::Tween> popDown_;
    bool closing_ = false;
};

}  // namespace ladle
