#pragma once
// The holiday's reward grant: adds a reward to the player's stock, then reports completion.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

class HalloweenRewardAnimPanel final : public engine::Component {
public:
    /// The grant panel of the holiday scene, or null (with an error) outside it.
    static HalloweenRewardAnimPanel* Instance();

    void ChangePropAnim(const std::vector<engine::Ref<engine::Node>>& points, const std::string& rewardStr,
                        std::function<void()> animComplete, int IapId, bool isShowFlay);

private:
    static inline engine::Ref<HalloweenRewardAnimPanel> instance_;
};

}  // namespace ladle
