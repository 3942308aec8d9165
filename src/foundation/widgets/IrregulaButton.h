#pragma once
// Lets taps on the clear parts of an odd-shaped image pass through.

#include "engine/scene/Component.h"

namespace ladle {

class IrregulaButton final : public engine::Component {
public:
    float alpahThreshold = 0.5f;

    void Fields(engine::FieldVisitor& f) override { f("alpahThreshold", alpahThreshold); }

private:
    void OnCreate() override;
};

}  // namespace ladle
