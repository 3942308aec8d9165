#pragma once
// The debounce of the back key, on the persistent root: the first caller after a press gets it, and presses
// within 0.3 s of an accepted one are dropped.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class BackKeyGate final : public engine::Component {
public:
    static BackKeyGate& Instance();

    /// True once for a press of the back key that comes `debounce` seconds or more after the last accepted one.
    bool Take(float debounce);

private:
    double lastAccepted_ = -1e9;

    static inline engine::Ref<BackKeyGate> instance_;
};

}  // namespace ladle
