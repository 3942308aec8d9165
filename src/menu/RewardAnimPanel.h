#pragma once
// The one place where a menu feature turns a reward text into saved goods and shows it ("RewardAnimPanel"):
// every entry is granted at once, then one icon per entry flies from where the reward was shown to the counter
// or button that holds it (gems to the gem counter, coins to the coin counter, boosters and chef fragments to
// the chef button, unlimited lives to the heart), with a hit effect and a sound where it lands, and finally the
// caller's completion runs.
//
// Each call is a run of its own. Runs may overlap: the panel stays up until the last of them has ended, and
// every run's completion is called. An entry whose icon has nowhere to go, or whose icon template is missing,
// is granted all the same and simply shows no icon.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace ladle {

class RewardAnimPanel final : public engine::Component {
public:
    /// The icon of a reward type without a fly template of its own.
    static constexpr const char* DefaultFlyIcon = "Effect/effect_suipian_fei";
    /// How long the panel lingers after the last icon has landed, and how often a run looks.
    static constexpr float FlyDelay = 0.1f;

    /// Where an entry's icon goes.
    enum class Target { None, Gems, Coins, Chef, Lives };

    /// The panel of the level's HUD while a level runs, else the menu's; null (with an error) when missing.
    static RewardAnimPanel* Instance();

    /// Grants every entry of `rewardStr` now (doubling the first gem entry of a store product still on its
    /// first-purchase bonus, `IapId` not 0), then flies the icons from `points` (entry i from point i, or from
    /// the last point) unless `isShowFlay` is false; `animComplete` runs once it is all over.
    void ChangePropAnim(const std::vector<engine::Ref<engine::Node>>& points, const std::string& rewardStr,
                        std::function<void()> animComplete, int IapId, bool isShowFlay);

    /// Where an icon of this reward type goes: the kind of target, by the type alone.
    static Target TargetOf(int type);
    /// Runs under way.
    int RunningRuns() const { return runs_; }

private:
    void OnDisable() override;

    struct Run {
        std::vector<engine::Ref<engine::Node>> flyObjects;
        std::function<void()> animComplete;
    };

    engine::Routine RewardFlyAnim(std::shared_ptr<Run> run);
    /// The object an icon of this type lands on, or null when it has none now.
    engine::Node* FindTarget(int type) const;
    void Launch(Run& run, int type, engine::Node* point, engine::Node* target);
    void OnLanded(int type, engine::Node& target) const;
    void EndRun(const std::shared_ptr<Run>& run);

    int runs_ = 0;
    static inline engine::Ref<RewardAnimPanel> _instance;
};

}  // namespace ladle
