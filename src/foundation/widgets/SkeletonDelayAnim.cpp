/*
 * Resets the rig on start, then lets a repeating timer call PlayAnim: with the defaults at 1, 8,
 * 15 seconds and so on.
 */
#include "foundation/widgets/SkeletonDelayAnim.h"

#include "engine/animation/Rig.h"

namespace ladle {

void SkeletonDelayAnim::OnStart() {
    if (engine::Rig* rig = Get<engine::Rig>()) rig->Initialize(true);
    InvokeRepeating([this] { PlayAnim(); }, delayTime, repeatRate);
}

// The rig is looked up on each call, and without one the timer's call does nothing.
void SkeletonDelayAnim::PlayAnim() {
    if (engine::Rig* rig = Get<engine::Rig>()) rig->SetAnimation(0, anim, false);
}

void SkeletonDelayAnim::Fields(engine::FieldVisitor& f) {
    f("anim", anim);
    f("delayTime", delayTime);
    f("repeatRate", repeatRate);
}

}  // namespace ladle
