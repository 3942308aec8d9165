#pragma once
// The effect object of a chef buff: it flies from the skill icon to its target and plays its clips there.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class BuffAnim : public engine::Component {
public:
    /// Plays one of the effect's clips ("touch2" flying, "touch3" arriving, ...).
    void PlayAnim(const std::string& name, bool loop);
    /// The flight particles on or off.
    void ManagerEffectState(bool on);
    /// The end animation of a buff that ran out; the effect goes afterwards.
    void OnCompleteAnim();
};

}  // namespace ladle
