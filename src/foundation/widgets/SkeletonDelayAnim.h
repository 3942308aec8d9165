#pragma once
// Plays one rig clip once after a delay and again at a steady rate (an idle flourish).

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class SkeletonDelayAnim final : public engine::Component {
public:
    void PlayAnim();

    std::string anim = "animation";
    float delayTime = 1;
    float repeatRate = 7;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnStart() override;
};

}  // namespace ladle
