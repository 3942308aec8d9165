#pragma once
// The saved progress of one achievement.

namespace ladle {

struct AchievementData {
    int Id = 0;        ///< the achievement's `num`
    int Progress = 0;  ///< the count reached
    int Status = 0;    ///< 0 running, 1 reached and claimable, 2 claimed

    friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

}  // namespace ladle
