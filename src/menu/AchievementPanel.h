#pragma once
// The achievements list of the menu: one row per achievement, the claimable ones first, then those running,
// then those fully claimed, built one row a frame. A claim pays the row's reward through the one grant and
// rebuilds the list in its new order once the reward has flown.

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/tables/AchievementData.h"
#include "foundation/widgets/Popup.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct Achievement;

class AchievementPanel final : public Popup {
public:
    /// The list's top and bottom margins, and the nudge of every row.
    static constexpr float ListMargin = 30;
    static constexpr float RowNudge = 5;
    static constexpr int ClaimedCountText = 10121;
    /// The analytics of a claim's reward having flown.
    static constexpr const char* ClaimedEvent = "New_41_Finish";

    /// The menu's achievements panel, or null (with an error).
    static AchievementPanel* Instance();

    /// Opens the list and starts building it.
    void InitPanel();
    /// Builds the list, one row a frame; closing waits until it is done.
    engine::Routine Init();
    /// The record that stands for a group: its lowest tier running or claimable, else its highest claimed one;
    /// none when no tier of the group was ever counted.
    static std::optional<AchievementData> GetTargetAchievement(int group);
    /// The rows of the list in the order shown: one row per group, claimable, running, then claimed.
    static std::vector<const Achievement*> ListedRows();
    /// A claim's reward has flown: the list is built again in its new order.
    void ChangeAchProgress();
    /// The close button and the back key; nothing while the list is being built.
    void OnCloseClick();

    bool CanClose() const { return canClose; }

    engine::Ref<engine::Node> content;
    engine::Ref<engine::Text> achiebementProgress;
    /// The pool the rows come from.
    std::string rowPool = "AchievementItem";

protected:
    void OnBack() override { OnCloseClick(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    /// Starts a build, stopping one still under way so that two never add rows side by side.
    void StartBuild();
    void ClearRows();

    bool canClose = true;
    engine::RoutineHandle build_;
    static inline engine::Ref<AchievementPanel> _instance;
};

}  // namespace ladle
