#pragma once
// The holiday's reward grant: adds every entry of a reward to the player's stock at once (a gem pack's first
// purchase pays its gems twice, once), lingers a moment and then reports completion. Grants may overlap: the
// panel stays up until the last one has ended, and each one's completion runs.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

class HalloweenRewardAnimPanel final : public engine::Component {
public:
    /// How long a grant lingers once nothing of it is left in flight, and how often it looks.

    /// The grant panel of the holiday scene, or null (with an error) outside it.
    static HalloweenRewardAnimPanel* Instance();

    /// Adds every entry of `rewardStr` to the stock; empty or unreadable entries are skipped. With `IapId` not 0
    /// a gem entry of a product whose first-purchase bonus is still open counts twice, and the bonus is used up.
    static void Grant(const std::string& rewardStr, int IapId);

    /// Grants `rewardStr` now and runs `animComplete` once the grant has ended, 0.3 s after the last of its
    /// effects. With `isShowFlay` each entry bursts in glitter at the point of its index among `points` (the last
    /// one when there are fewer), from the prop's own effect or the common one; without it nothing shows.
    void ChangePropAnim(const std::vector<engine::Ref<engine::Node>>& points, const std::string& rewardStr,
                        std::function<void()> animComplete, int IapId, bool isShowFlay);

    /// How long an entry's burst of glitter lasts.
    static constexpr float BurstSeconds = 0.8f;
    static constexpr const char* DefaultEffect = "Effect/effect_suipian_fei";

    /// Grants under way.
    int RunningRuns() const { return runs_; }

private:
    struct Run {
        std::vector<engine::Ref<engine::Node>> flyObjects;
        std::function<void()> animComplete;
    };

    engine::Routine RewardFlyAnim(std::shared_ptr<Run> run);
    void OnDisable() override;

    int runs_ = 0;
    static inline engine::Ref<HalloweenRewardAnimPanel> instance_;
};

}  // namespace ladle
