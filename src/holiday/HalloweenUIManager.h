#pragma once
// The root of the holiday scene: every holiday panel is its child, found by object name. When the scene starts
// it either shows the map and the hub as the menu left them, or, back from a holiday level, runs the reward
// routine: after a win the map moves on, rewards fly from the won checkpoint to the hub, the sprint points grow
// and the next checkpoint's level info (or, after the last, the cleared panel) opens; after a loss or a quit the
// holiday packs may pop up. It also names the holiday tutorial's targets.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/widgets/UIManagerBase.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

class HalloweenUIManager final : public UIManagerBase {
public:
    /// The panels whose being open holds the hub's side groups away.
    static constexpr std::array<const char*, 10> panelActiveNames{
        "HalloweenLevelInfoPanel", "HalloweenBuyPropPanel", "HalloweenBuyGemPanel",  "HalloweenExchangePanel",
        "HalloweenTrophyPanel",    "HalloweenSprintPanel",  "HalloweenPackagePanel", "HalloweenSignPanel",
        "HalloweenThroughPanel",   "HalloweenHelpPanel"};

    /// Tutorial targets of the holiday scene.
    static constexpr int GuideSelectChef = 700;
    static constexpr int GuideChefChoose = 701;
    static constexpr int GuideTrophy = 702;

    /// The reward routine's taps lock, and its flights.
    static constexpr float ClickLockSeconds = 2.8f;
    static constexpr float RiseBy = 15;
    static constexpr float RiseSeconds = 1;
    static constexpr float GemSecondsPerUnit = 0.08f;
    static constexpr float SideSecondsPerUnit = 0.007f;

    /// The holiday scene's UI root, or null elsewhere.
    static HalloweenUIManager* Instance();

    /// A child panel is open.
    bool CheckAnimPanel() const;
    /// The element a tutorial step points at (ids from 700), or null.
    engine::Node* GetUIMapTarget(int guideId);
    /// The timed routine after a holiday level; `finishAction` runs at its end.
    void Reward(std::function<void()> finishAction);
    /// After a holiday level: the next checkpoint's level info after a win, maybe the packs after a loss.
    void HolidayShopFinshPopView(bool isWin);
    /// The last step of every scene start: the sprint and trophy glows.
    void GameMenuStart();

    /// Reward effects still in flight.
    std::vector<engine::Ref<engine::Node>> rewardEffects;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine RewardRoutine(std::function<void()> finishAction);
    /// Starts one reward effect from `from`: it rises, then flies to `target` + `offset` and `land` runs there.
    void LaunchEffect(std::string_view templateName, engine::vec3 from, const engine::Node* target, engine::vec3 offset,
                      float secondsPerUnit, std::function<void()> land);
    bool EffectsInFlight();

    static inline engine::Ref<HalloweenUIManager> instance_;
};

}  // namespace ladle
