#pragma once
// Plays one rig clip looped from the first frame.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class GraphicLoopAnim final : public engine::Component {
public:
    std::string anim = "animation";

    void Fields(engine::FieldVisitor& f) override { f("anim", anim); }

private:
    void OnStart() override;
};

}  // namespace ladle
