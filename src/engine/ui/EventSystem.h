#pragma once
// Pointer and key input: hit testing, the selected object, and the events of a tap.

namespace engine {

class App;

class EventSystem {
public:
    explicit EventSystem(App& app) : app_(app) {}
    /// Dispatches the input gathered since the last frame.
    void Process() {}
    /// Presses are latched until exactly one fixed step has seen them.
    void EndFixedStep() {}
    /// Rebuilds the layouts that changed.
    void UpdateLayouts() {}

private:
    [[maybe_unused]] App& app_;
};

}  // namespace engine
