/*
 * Rotate hides the item by zeroing the alpha of every image and text in its subtree, then
 * schedules the reveal. When the delay ends, the graphics fade in while the node shrinks to its
 * normal scale, and a rig on the same node plays its clip once.
 */
#include "foundation/widgets/RotateSelf.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ladle {

namespace {
constexpr float RevealSeconds = 0.5f;
constexpr float StartScale = 5;
constexpr const char* RotateClip = "IsRotate";
}  // namespace

void RotateSelf::Rotate(float delaySeconds) {
    delay = delaySeconds;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    for (engine::Image* image : GetNode().GetAllInChildren<engine::Image>(true))
        graphics.emplace_back(image);
    for (engine::Text* text : GetNode().GetAllInChildren<engine::Text>(true))
        graphics.emplace_back(text);
    for (engine::Ref<engine::Graphic>& g : graphics)
        g->SetAlpha(0);
    // The graphics are held as Refs and looked up again when the delay ends, so one destroyed in
    // the meantime is skipped.
    Invoke(
        [this, graphics] {
            for (const engine::Ref<engine::Graphic>& g : graphics)
                if (engine::Graphic* graphic = g.Get())
                    engine::Tw::Fade(*graphic, 1, RevealSeconds).SetEase(engine::Ease::Flash);
            // The jump to scale 5 waits until here, so during the delay the node keeps its old
            // scale.
            GetNode().SetLocalScale(StartScale);
            engine::Tw::Scale(GetNode(), 1, RevealSeconds);
            // An item that carries its own animation plays its turn.
            if (engine::Rig* rig = Get<engine::Rig>(); rig && rig->HasClip(RotateClip))
                rig->SetAnimation(0, RotateClip, false);
        },
        delay);
}

}  // namespace ladle
