#pragma once
// The cleared panel after the holiday's last checkpoint: two salutes fire over the candy mansion with fireworks
// and a short piece of music, and once the continue button has grown, that button or a tap anywhere closes it
// and hands back to the caller, which starts the lane again.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/Salutes.h"

#include <functional>

namespace engine {
class Button;
class Node;
class Particles;
class Rig;
class Tween;
}  // namespace engine

namespace ladle {

class HalloweenThroughPanel final : public engine::Component {
public:
    static constexpr const char* CannonSkin = "ws";
    static constexpr float ButtonGrow = 0.3f;

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenThroughPanel* Instance();

    /// Opens the panel; `closed` runs once, after it has closed (none: it just closes).
    void Show(std::function<void()> closed);
    /// Closes it, but only once the continue button has fully grown and while no close runs.
    void CloseView();
    /// Whether a close has been accepted and is still running.
    bool IsClosing() const;

    void OnFrame(float dt) override;

    engine::Ref<engine::Node> trans_Background;
    engine::Ref<engine::Rig> ske_SaluteSpineLeft;
    engine::Ref<engine::Rig> ske_SaluteSpineRight;
    engine::Ref<engine::Particles> part_Left;
    engine::Ref<engine::Particles> part_Right;
    engine::Ref<engine::Button> btn_Challenge;
    engine::Ref<engine::Tween> tween_Close;
    std::function<void()> callback;

private:
    void OnCreate() override;
    void Bind();
    void OnPoppedUp();

    bool bound_ = false;
    Salutes salutes_;
    static inline engine::Ref<HalloweenThroughPanel> instance_;
};

}  // namespace ladle
