#pragma once
// The level's layer for what customers give: the coin burst at a paying customer's seat, the dish icon that flies
// to the counter on dish levels and the thumb that flies there on thumbs-up levels. Children "Point1".. (one per
// seat) hold the bursts; "End" is where every flight ends.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace ladle {

class SatiateCtrl : public engine::Component {
public:
    /// The layer of the current scene, or null (logged).
    static SatiateCtrl* Instance();

    /// Where the flights end; null (logged) without an "End" child.
    engine::Node* AnimTarget();
    /// The coin burst of a customer paying `earn` at seat `mInPointIdx` (from 1).
    void ShowEarn(int mInPointIdx, int earn, engine::Node* uiPoint);
    /// A served dish flying from `point` (world) to the counter.
    void ShowEarn(engine::vec3 point, engine::Node* platParent);
    /// A customer's thumb flying to the counter.
    void ShowEarn(engine::Node& zanObj, engine::Node* zanParent);
    /// The burst's clip for a payment against the running average (this payment included).
    static std::string BurstClip(int earn, int average);

    int earnMax = 0;
    int count = 0;

private:
    engine::Routine WaitMovingDestroy(engine::Ref<engine::Node> target, engine::Ref<engine::Node> uiPoint);
    engine::Ref<engine::Node> _animTarget;
};

}  // namespace ladle
