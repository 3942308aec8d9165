#pragma once
// How a holiday panel comes and goes. The panel's root only switches on and off; its window child pops up and
// down. Opening and the end of a close both let the hub slide its side groups to match whether a panel is open.
// While a close is under way the panel ignores its buttons.

#include <functional>

namespace engine {
class Button;
class Component;
class Node;
}  // namespace engine

namespace ladle {

class HolidayPanelWindow {
public:
    /// Activates `panel` and pops `window` up from nothing (only activates it when there is none), ending a close
    /// under way.
    void Open(engine::Node& panel, engine::Node* window);
    /// Pops `window` down; once it has, `panel` is hidden, the hub's groups follow and `then` runs. A close under
    /// way ignores the call. The caller plays its own sound.
    void Close(engine::Node& panel, engine::Node* window, std::function<void()> then = {});
    bool Closing() const { return closing_; }
    /// Wires `button` to `handler`, ignored while a close is under way or `owner` (whose member this is) is hidden.
    void Bind(engine::Button* button, engine::Component& owner, std::function<void()> handler);

private:
    bool closing_ = false;
};

}  // namespace ladle
