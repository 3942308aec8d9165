#pragma once
// The tooltip over a sprint gift: up to three of its rewards, with an arrow at the gift.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Node;
class Tween;
}  // namespace engine

namespace ladle {

struct PropData;

class SprinAwardTips final : public engine::Component {
public:
    /// Width of one reward entry.
    static constexpr float EntryWidth = 130;

    /// Shows the rewards of `award` pointing at `target`.
    void Show(const std::string& award, engine::Node* target);
    void Close();

    engine::Ref<engine::Node> rect_Full;
    std::array<engine::Ref<engine::Image>, 3> AwardItem;
    engine::Ref<engine::Node> trans_JianTou;
    engine::vec3 initPos_1{};
    engine::vec3 initPos_2{};
    const PropData* propData = nullptr;
    engine::Ref<engine::Tween> currentTween;
    engine::Ref<engine::Node> cur_Btn;
    engine::vec2 initSize{};

private:
    void OnCreate() override;
    void OnFixedStep(float dt) override;
    void Bind();
    bool bound_ = false;
};

}  // namespace ladle
