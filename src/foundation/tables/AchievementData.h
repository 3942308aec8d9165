#pragma once

namespace ladle {

/// The saved progress of one achievement (kept as a JSON list with the saved progress).
struct AchievementData {
    int Id = 0;        ///< Achievement::num
    int Progress = 0;  ///< the current count
    int Status = 0;    ///< 0 running, 1 reached and claimable, 2 claimed

    friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

}  // namespace ladle
