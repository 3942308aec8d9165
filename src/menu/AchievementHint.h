#pragma once
// The menu's hint that an achievement was reached. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class AchievementHint final : public engine::Component {
public:
    /// Names the reached achievement and slides the hint in.
    void InitAchienementHint(int achievementId, bool isShow);
};

}  // namespace ladle
