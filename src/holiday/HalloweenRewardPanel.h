#pragma once
// The holiday's reward pop-up: shows up to three entries of what a sprint gift or a sign-in day gives, and its
// claim hands the whole reward to the grant panel. It has no close button: it goes only by its claim. Those
// callers save their gift or day as claimed before it opens, so the reward on show is kept as pending and paid,
// once, should the game quit or the scene end while it is still open.

#include "engine/core/Ref.h"
#include "foundation/widgets/RewardPopup.h"

#include <functional>
#include <string>

namespace engine {
class Tween;
}

namespace ladle {

class HalloweenRewardPanel final : public RewardPopup {
public:
    static constexpr const char* TitleSprite = "GameMenu/RewardPanel/RewardPanelTitle";
    static constexpr float RaysTurnSeconds = 12;

    /// The pop-up of the holiday scene, or null (with an error) outside it.
    static HalloweenRewardPanel* Instance();

    /// Opens the pop-up for `reward`: kind 1 has one claim button, kind 2 a claim beside the doubling video
    /// while one is ready. `finishAction` runs once the grant is over.
    void OnShowPanel(int index, const std::string& reward, std::function<void()> finishAction, bool isShowFlay);

    /// The fly-out flag handed on to the grant.
    bool IsShowFlay = false;
    /// "Background", the window that pops up and down.
    engine::Ref<engine::Node> trans_Background;

private:
    void OnCreate() override;
    void OnQuit() override;
    void OnDestroy() override;

    void DimForOpening(int, int) override {}
    void UndimForClosing(bool) override {}
    bool ShowsVideoButton() const override;
    void GameRewardAnim(const std::string& reward) override;
    void OnClosed() override;
    std::string_view TitlePath() const override { return TitleSprite; }
    engine::Node& PopNode() override;

    /// Pays a reward still on show at once, without the grant's linger or the caller's action.
    void PayOnLeaving();

    /// The claim handed the reward to the grant, which runs the caller's action.
    bool granted_ = false;
    bool leaving_ = false;
    engine::Ref<engine::Tween> raysTurn_;
    static inline engine::Ref<HalloweenRewardPanel> instance_;
};

}  // namespace ladle
