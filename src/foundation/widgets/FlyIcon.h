#pragma once
// Icons that fly a reward from where it was won to the counter that holds it: the menu's celebration after a
// level and the grant of a reward both use them. An icon is a template instance with up to three particle
// children: "DivergenceSystem" glitters while it waits, "TrailingSystem1" and "TrailingSystem2" trail it in
// flight; the "+N" lines of a celebration float away. Every flight takes the same time per world unit, so a target
// twice as far takes twice as long.

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Tween;
}  // namespace engine

namespace ladle {

namespace FlyIcon {

/// Seconds of flight per world unit of distance.
inline constexpr float SecondsPerUnit = 0.08f;

/// A new instance of the template under `parent`, at the world position `at`, unrotated, with `scale`; null
/// when the template is missing (the caller goes on without it).
engine::Node* Spawn(std::string_view templateName, engine::Node& parent, engine::vec3 at, engine::vec3 scale);
/// Waiting (glitter on, trails off) or flying (trails on, glitter off); absent children are skipped.
void SetTrailing(engine::Node& icon, bool flying);
/// The flight time from one world position to another.
float FlightSeconds(engine::vec3 from, engine::vec3 to);
/// Flies the icon to the world position `to` after `delay`; `onArrive` runs when it gets there.
engine::Tween& FlyTo(engine::Node& icon, engine::vec3 to, engine::Ease ease, float delay,
                     std::function<void()> onArrive);
/// Plays `clip` once on the rig of the node, or of the first node below it with one; false when there is none.
bool PlayOnce(engine::Node* node, const char* clip);
/// A celebration's "+N" line goes: its text fades out after 1.2 s in 0.3 s while the line rises 150 local units in
/// 1.5 s (ease InCirc), and it is destroyed when the rise ends.
void FloatAway(engine::Node& line);
/// The end of a reward flight: waits, looking every 0.1 s, until each flyer is gone or going (one destroyed with
/// its scene counts as landed), then 0.3 s more.
engine::Routine AllLanded(std::vector<engine::Ref<engine::Node>>& flyers);

}  // namespace FlyIcon

}  // namespace ladle
