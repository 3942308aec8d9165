#pragma once
// Keeps at most one of its toggles on.

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    /// When off, tapping the toggle that is on leaves it on.
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

    void Fields(FieldVisitor& f) override { f("allowSwitchOff", allowSwitchOff_); }

    // --- called by Toggle
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle of the group off.
    void TurnedOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
