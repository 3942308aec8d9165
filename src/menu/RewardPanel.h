#pragma once
// The menu's reward pop-up "RewardPanel". A feature that hands out a reward text (a treasure box, the daily task,
// the sign-in, free gems or coins for a video, a restaurant's gift box, ...) opens it; it shows up to three
// entries, lets the player claim them (free gems may first be doubled by a video) and then hands the reward to
// the grant animation, which saves it and flies the icons to the menu bar. After the flight the bar's counters
// are refreshed and the caller's follow-up runs.
//
// `index`: 2 offers the doubling video; -1 opens over a panel that keeps its own mask and leaves the menu bar
// alone; anything else is a plain pop-up over the menu.

#include "engine/core/Ref.h"
#include "foundation/widgets/RewardPopup.h"

#include <functional>
#include <string>

namespace ladle {

class RewardPanel final : public RewardPopup {
public:
    /// The caller types that change what the pop-up does.
    static constexpr int TypeSignIn = 2;
    static constexpr int TypeFreeGems = 3;
    static constexpr int TypeEventProgress = 6;
    static constexpr int TypeSprintGift = 7;
    static constexpr int TypeGiftBox = 15;

    /// The pop-up of the menu scene, or null (with an error).
    static RewardPanel* Instance();

    /// Opens with a reward text. An empty reward shows and grants nothing.
    void OnShowPanel(int index, int type, const std::string& reward, std::function<void()> finishAction,
                     bool isShowFlay);
    /// Shows the pop-up again with what it held; onComplete runs when it has grown to its size.
    void OnShowPanel(std::function<void()> onComplete);

    bool IsShowFlay = true;

private:
    void DimForOpening(int index, int type) override;
    void UndimForClosing(bool isHoldPanel) override;

    static inline engine::Ref<RewardPanel> _instance;
};

}  // namespace ladle
