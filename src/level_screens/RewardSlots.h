#pragma once
// The reward slots of a result panel: laid out by how many are shown, dropped in one after another, and the
// chef who cheers over them and sets their sparkles off.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {
class Node;
class Rig;
}  // namespace engine

namespace ladle {

/// Where a shown slot stands and how its reward leans.
struct SlotPlace {
    engine::vec2 at;
    float rotation = 0;
};

/// Puts each of `shown` at its place (the first place for the first shown slot), turning the children named in
/// `leaning` by the place's rotation.
void PlaceRewardSlots(const std::vector<engine::Node*>& shown, std::span<const SlotPlace> places,
                      std::initializer_list<const char*> leaning);

/// Slots 1 to `count` (null or inactive ones skipped) fly out from the middle to their places in 0.5 s and are
/// revealed one after another, starting after `delay`; returns the delay of the last reveal.
float RevealRewardSlots(const std::function<engine::Node*(int)>& slot, int count, float delay);

/// The chef plays its cheer once; then it sinks to anchored y `goneY` and every particle system under `slots`
/// plays.
void CheerOverSlots(engine::Rig& chef, float goneY, std::vector<engine::Ref<engine::Node>> slots);

}  // namespace ladle
