#pragma once
// One row of the achievements list: the tier's medal and stars, the achievement's name and goal, the reward,
// and either the progress bar or the claim mark. The row itself is the claim button.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct Achievement;
struct AchievementData;

class AchievementItem final : public engine::Component {
public:
    /// How a row looks: by its record's state, or as never counted.
    enum class Look { Running, Claimable, Claimed, Uncounted, Other };
    static Look LookOf(const AchievementData* record);

    /// Dresses the row for the tier `row`, in the look of its record.
    void InitAchievementItem(const Achievement& row);
    /// The medal "AchievementIcon{type}" and the three stars: type of them filled, the others blue or cream.
    void SetMedalType(int type, bool isBlue);
    /// The reward's picture (gems) and count from a reward text of one entry.
    void SetReward(const std::string& rewardStr, engine::Text* count);
    /// The claim: marks the tier claimed, grants its reward with a flight and shows the next tier at once.
    void OnAchievementItemClick();

    const Achievement* achievement = nullptr;
    engine::Ref<engine::Button> btnReceive;
    engine::Ref<engine::Image> rewardType;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Text> describe;
    engine::Ref<engine::Image> reward;
    engine::Ref<engine::Text> rewardCount;

private:
    void OnCreate() override;
    void Bind();
    void SetStateLook(Look look, const AchievementData* record);

    bool bound_ = false;
};

}  // namespace ladle
