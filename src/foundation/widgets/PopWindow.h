#pragma once
// The pop-up and pop-down of a panel that opens and closes itself rather than through the Popup base. It keeps
// the one fact such a panel needs while it goes: whether a close is under way, during which the panel ignores
// its buttons and the back key. Each call first cancels a pop of the same node still running, so a close that
// comes while the panel is still growing shrinks it from where it is.

#include <functional>
#include <utility>

namespace engine {
class Button;
class Component;
class Node;
class Sequence;
}  // namespace engine

namespace ladle {

/// Wires `button` to `handler`, which is ignored while `closing` is set (a panel's close is under way) or while
/// `owner` is hidden. The listener belongs to `owner`, which holds `closing`.
void BindUnlessClosing(engine::Button* button, engine::Component& owner, const bool& closing,
                       std::function<void()> handler);

class PopWindow {
public:
    /// Activates `root` and pops it up, ending a close under way; `grown` runs once it has its full size.
    engine::Sequence& Open(engine::Node& root, std::function<void()> grown = {});
    /// Pops `root` down; then the close is over, `root` is deactivated and `then` runs (not when `root` is gone).
    engine::Sequence& Close(engine::Node& root, std::function<void()> then = {});
    /// Pops `root` down and leaves it active at scale 0, for a panel that comes back at once; `then` runs once
    /// the close is over.
    engine::Sequence& Shrink(engine::Node& root, std::function<void()> then = {});
    bool Closing() const { return closing_; }
    /// Wires `button` to `handler`, ignored while a close is under way or `owner` (whose member this is) is hidden.
    void Bind(engine::Button* button, engine::Component& owner, std::function<void()> handler) {
        BindUnlessClosing(button, owner, closing_, std::move(handler));
    }

private:
    engine::Sequence& PopDown(engine::Node& root, bool deactivate, std::function<void()> then);

    bool closing_ = false;
};

}  // namespace ladle
