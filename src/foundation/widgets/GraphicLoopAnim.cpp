/*
 * Starts the looping clip on track 0 once the rig on its node is initialised; without a rig it
 * does nothing.
 */
#include "foundation/widgets/GraphicLoopAnim.h"

#include "engine/animation/Rig.h"

namespace ladle {

void GraphicLoopAnim::OnStart() {
    engine::Rig* rig = Get<engine::Rig>();
    if (!rig) return;
    rig->Initialize(false);
    rig->SetAnimation(0, anim, true);
}

}  // namespace ladle
