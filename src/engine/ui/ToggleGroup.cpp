/*
 * Holds references to the registered toggles and, when one turns on, switches the others off
 * through their own SetIsOn, so that each one switched off raises its event.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // Registering twice keeps one entry, so a toggle may register again freely. Entries stay in
    // order of registration, which is the order ActiveToggle searches.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    const std::vector<Ref<Toggle>> toggles = toggles_;  // listeners may change the group
    for (const Ref<Toggle>& t : toggles)
        if (t && t.Get() != &toggle && t->IsOn()) t->SetIsOn(false);
}

}  // namespace engine
