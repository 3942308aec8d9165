/*
 * Pays a reward into the player's stock and then plays its effects, reporting completion when they
 * are over. Grant does the paying and needs no panel, so it can also be called alone.
 * ChangePropAnim calls it first and then starts one RewardFlyAnim routine per call, each with its
 * own Run, while runs_ counts the routines so that the last to end hides the shared panel.
 */
#include "holiday/HalloweenRewardAnimPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/FlyIcon.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/RewardPopup.h"
#include "holiday/HalloweenUIManager.h"

#include <algorithm>
#include <utility>

namespace ladle {

namespace {
constexpr const char* GrantSound = "Common_All_ClickReward";
constexpr int GemsId = 2;
}  // namespace

HalloweenRewardAnimPanel* HalloweenRewardAnimPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenRewardAnimPanel", [] {});
}

void HalloweenRewardAnimPanel::Grant(const std::string& rewardStr, int IapId) {
    GameData& data = GameData::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    for (const RewardPopup::Entry& entry : RewardPopup::ParseReward(rewardStr)) {
        int count = entry.count;
        // A gem pack's first purchase pays double, once.
        if (IapId != 0 && entry.id == GemsId && data.IsFirstPurchased(IapId)) {
            data.FirstPurchasedId(IapId);
            count *= 2;
        }
        player.ChangePropCount(entry.id, count);
    }
}

void HalloweenRewardAnimPanel::ChangePropAnim(const std::vector<engine::Ref<engine::Node>>& points,
                                              const std::string& rewardStr, std::function<void()> animComplete,
                                              int IapId, bool isShowFlay) {
    engine::Node& root = GetNode();
    root.SetActive(true);
    Layers::Raise(root);
    SoundManager::Instance().PlayEffectSound(GrantSound);
    // Paid before anything is shown: if the panel is disabled midway, the effects and the callback
    // are lost but not the reward.
    Grant(rewardStr, IapId);

    auto run = std::make_shared<Run>();
    run->animComplete = std::move(animComplete);
    if (isShowFlay) {
        const std::vector<RewardPopup::Entry> entries = RewardPopup::ParseReward(rewardStr);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const PropData* prop = GameData::Instance().GetProp(entries[i].id);
            const std::string effect = prop && !prop->ResUrl.empty() ? prop->ResUrl : std::string(DefaultEffect);
            // Entries beyond the last point share it: with two points, four entries use points 0,
            // 1, 1, 1. With no points, or one whose node is gone, the burst appears at the panel's
            // own position.
            engine::Node* point = points.empty() ? nullptr : points[std::min(i, points.size() - 1)].Get();
            const engine::vec3 at = point ? point->Position() : root.Position();
            engine::Node* burst = FlyIcon::Spawn(effect, root, at, engine::vec3{1, 1, 1});
            if (!burst) {
                engine::Log::Warning("No reward effect {} for reward type {}", effect, entries[i].id);
                continue;
            }
            FlyIcon::SetTrailing(*burst, false);
            burst->Destroy(BurstSeconds);
            run->flyObjects.emplace_back(*burst);
        }
    }
    ++runs_;
    StartRoutine(RewardFlyAnim(run));
}

engine::Routine HalloweenRewardAnimPanel::RewardFlyAnim(std::shared_ptr<Run> run) {
    // Even a grant without effects waits for the end of the frame here, so its callback doesn't
    // run inside the ChangePropAnim call.
    co_await engine::EndOfFrame{};
    co_await FlyIcon::AllLanded(run->flyObjects);
    const std::function<void()> done = std::move(run->animComplete);
    // The panel goes with the last grant under way.
    if (--runs_ <= 0) {
        runs_ = 0;
        GetNode().SetActive(false);
    }
    // Runs last, when the count and the panel are settled. Were the panel hidden after it, a grant
    // started by the callback would be hidden too.
    if (done) done();
}

// A count left over from routines cut off here would never fall to zero again, and later grants
// would leave the panel standing.
void HalloweenRewardAnimPanel::OnDisable() {
    // Routines end with the panel's object: no grant is under way any more.
    runs_ = 0;
}

}  // namespace ladle
