/*
 * Sizes a toast to its message and runs its whole life as chained tweens. ShowMessage starts the
 * growth, whose completion starts the rise and the fades, and the end of those destroys the node,
 * so one call is enough.
 */
#include "foundation/widgets/GameTips.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Tools.h"

namespace ladle {

namespace {
constexpr float GrowFrom = 0.6f;
constexpr float GrowSeconds = 0.2f;
}  // namespace

void GameTips::OnCreate() {
    txt_Message = Tools::Find<engine::Text>(&GetNode(), "Massage");
    img_Slef = Get<engine::Image>();
    rect_Self = GetNode();
}

void GameTips::ShowMessage(const std::string& message, float linesize) {
    engine::Text* text = txt_Message.Get();
    if (!text) return;
    text->SetText(message);
    // Measured in canvas pixels, so the callers' line size counts relative to the usual one.
    const float measured = static_cast<float>(Tools::CalculateLengthOfText(message, *text));
    // The padding is added after scaling: a measured 200 at line size 4.3 gives 200 + 72 = 272, at
    // 8.6 it gives 400 + 72 = 472. A message that measures nothing gets width 0, without padding.
    const float width = measured > 0 ? measured * linesize / StandardLineSize + 2 * Padding : 0;
    rect_Self->SetWidth(width);

    engine::Node& self = GetNode();
    self.SetLocalScale(GrowFrom);
    engine::Tw::Scale(self, 1, GrowSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
        engine::Node& node = GetNode();
        // target_Y is the local height to reach, not a distance to add.
        engine::Tw::LocalMoveY(node, target_Y, timer).SetDelay(delayTimer);
        if (engine::Text* t = txt_Message.Get()) engine::Tw::Fade(*t, 0, timer).SetDelay(delayTimer);
        engine::Ref<engine::Node> ref = node;
        // The background's fade ends the toast; without an image, a delayed destroy takes the same
        // delayTimer + timer.
        if (engine::Image* image = img_Slef.Get())
            engine::Tw::Fade(*image, 0, timer).SetDelay(delayTimer).OnComplete([ref] {
                if (engine::Node* n = ref.Get()) n->Destroy();
            });
        else
            node.Destroy(delayTimer + timer);
    });
}

void GameTips::Fields(engine::FieldVisitor& f) {
    f("timer", timer);
    f("delayTimer", delayTimer);
    f("target_Y", target_Y);
}

}  // namespace ladle
