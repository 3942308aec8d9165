#pragma once
// The reveal of a result-screen item: hidden, then after a delay it fades in while dropping from scale 5.

#include "engine/scene/Component.h"

namespace ladle {

class RotateSelf final : public engine::Component {
public:
    void Rotate(float delaySeconds);

    float delay = 0;

    void Fields(engine::FieldVisitor& f) override { f("delay", delay); }
};

}  // namespace ladle
