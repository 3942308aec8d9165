#pragma once
// Figures of the menu whose rig may lack a named clip: they fall back on their idle, so they still move.

#include "engine/animation/Rig.h"

#include <string>

namespace ladle {

/// Plays `clip` on track 0 when the rig has it, else its "idle"; nothing without rig data.
inline void PlayClipOrIdle(engine::Rig* rig, const std::string& clip, bool loop) {
    if (!rig || !rig->Data()) return;
    if (rig->HasClip(clip))
        rig->SetAnimation(0, clip, loop);
    else if (rig->HasClip("idle"))
        rig->SetAnimation(0, "idle", loop);
}

}  // namespace ladle
