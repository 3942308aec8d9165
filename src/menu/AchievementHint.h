#pragma once
// The pop-up that announces a reached achievement in the menu: a tap on it opens the achievements list, a tap on
// the dimmed background puts it away. It is made for one announcement and destroyed when it closes.

#include "engine/scene/Component.h"

namespace ladle {

class AchievementHint final : public engine::Component {
public:
    static constexpr int ReachedText = 10110;
    static constexpr const char* PopSound = "PopUpAchievement";
    /// The analytics of the hint closed either way.
    static constexpr const char* ClosedEvent = "New_40_Finish";

    /// Names the reached achievement (the tier `num` = hintId) and pops the hint up; isCheckMain is not read.
    void InitAchienementHint(int hintId, bool isCheckMain);

private:
    void OnCreate() override;
    /// The background was tapped: the hint goes and the menu carries on.
    void CloseByMask();
    /// The hint was tapped: it goes and the list opens.
    void OpenList();

    bool closing_ = false;
};

}  // namespace ladle
