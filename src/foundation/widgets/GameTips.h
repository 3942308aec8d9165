#pragma once
// A toast: it grows, stays a moment, then rises and fades, and destroys itself (2.7 s in all).

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ladle {

class GameTips final : public engine::Component {
public:
    /// The width of a toast at the line size most callers pass; others scale from it.
    static constexpr float StandardLineSize = 4.3f;
    /// Room on each side of the message.
    static constexpr float Padding = 36;

    void ShowMessage(const std::string& message, float linesize);

    float timer = 1.8f;
    float delayTimer = 0.7f;
    float target_Y = 100;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> txt_Message;
    engine::Ref<engine::Image> img_Slef;
    engine::Ref<engine::Node> rect_Self;
};

}  // namespace ladle
