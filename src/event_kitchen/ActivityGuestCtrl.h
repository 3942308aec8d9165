#pragma once
// One customer of an event level: the kitchen's customer (GuestCtrl) with the run's rules. It walks in, shows its
// order and patience, eats and pays as a restaurant customer does; what differs is set here: the longer-patience
// buff's tall bar, the no-moods buff, the thumb kept until the cross mood, the bonus coins and the experience
// point it gives when its whole order is served. A pooled object ("ActivityGuest").

#include "kitchen/GuestCtrl.h"

#include <array>
#include <string>

namespace engine {
class Node;
}

namespace ladle {

class ActivityGuestCtrl : public GuestCtrl {
public:
    /// Sets the customer up for one visit; `addWaitTime` draws the patience bar tall (longer-patience buff).
    void Init(engine::Node* needContent, engine::Node* mInTransform, engine::Node* mOutTransform,
              const std::string& mGuestID, int mInPointIdx, std::array<int, 3> mFoodList, int mWaitMaxTime,
              bool addWaitTime);

    /// The tall patience bar of the longer-patience buff.
    bool isAddWaitTime = false;

protected:
    float BarHeight() const override { return isAddWaitTime ? 1.2f : 1.0f; }
    bool ThumbUntilAngry() const override;
    void ThumbCameBack() override;
    void OnOrderComplete() override;
    bool BubbleInset(float& left) const override;
};

}  // namespace ladle
