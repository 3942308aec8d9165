#pragma once
// An idle pulse: from 0.8 to 1.1 and back, for ever.

#include "engine/scene/Component.h"

namespace ladle {

class ScaleTweener final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace ladle
