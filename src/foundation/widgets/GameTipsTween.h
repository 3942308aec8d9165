#pragma once
// The attention wobble of hint icons: after a pause, four quick swings, back and forth for ever.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Tween;
}

namespace ladle {

class GameTipsTween final : public engine::Component {
public:
    float delay = 3;
    float speed = 0.1f;
    float offect = 8;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Tween> tips_Tween;
};

}  // namespace ladle
