#pragma once
// The badge of a run skill in one of the HUD's tip slots: the skill's icon and blinking name, gone after two
// seconds of play (the automatic-service skill stays until the driver removes it).

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct SkillData;

class ActivitySkillTip final : public engine::Component {
public:
    static constexpr const char* BlinkColor = "#8C7F0D";

    /// Shows the tip of `row` in `slot`; without a slot only the id is kept.
    void SetData(engine::Node* slot, const SkillData& row);
    /// Pauses (true) or resumes the blink where it was.
    void ChangeAnamtionState(bool isPause);

    engine::Ref<engine::Image> img_SkillIcon;
    engine::Ref<engine::Text> txt_SkillName;
    engine::Color color_target;
    engine::Ref<engine::Tween> tween_Tips;
    int BuffId = 0;
    bool isAutoDestory = false;
    float Timer = 0;
    float timerLimit = 2;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
};

}  // namespace ladle
