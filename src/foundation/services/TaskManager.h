#pragma once
// Counts what play and menu code report (a booster used, a combo, a customer served, coins earned, a level
// won...) towards the player's achievements and the current daily task. Claiming and listing belong to the
// menu's panels; this only counts. A component of the persistent root.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tables/AchievementData.h"

#include <optional>
#include <vector>

namespace ladle {

struct Achievement;

class TaskManager final : public engine::Component {
public:
    static TaskManager& Instance();

    /// The plain preference with the time the app was last paused or quit, in the invariant form.
    static constexpr const char* OutLineTimeKey = "OUTLINETIME";

    /// Achievement types that replace the progress with the reported value; all others add to it.
    static bool IsSetType(int type) { return type >= 0 && type < 16 && ((0x8fc0 >> type) & 1); }
    /// The login streak after a start at `now`, the last exit having been at `lastExit`; nothing when the
    /// streak stands (a second start on the same day). One more only on the very next calendar date.
    static std::optional<int> NextLoginStreak(engine::CivilTime now, engine::CivilTime lastExit, int streak);

    /// Loads the lists, resets the wins of the day on a new day and updates the login streak.
    void Init();
    void CheckAchievement(int type, int targetArg1, int targetArg2);
    void CheckDailyTask(int type, int targetArg1, int targetArg2);
    /// The wins of one day start again on any other date.
    void ClearAchievementsData();
    /// Shows the hint of a reached achievement in the menu; false when there is none to show.
    bool HintFinishAchievement();
    /// Some reached achievement is still unclaimed.
    bool CheckAchievementHint() const;

    engine::CivilTime outLineTime() const { return outLineTime_; }
    /// The rows counted; the table's by Init (a test may set its own).
    std::vector<const Achievement*> achievements;

private:
    std::vector<AchievementData>& Datas();

    std::vector<AchievementData>* achievementDatas = nullptr;
    bool isAdd = false;
    engine::CivilTime outLineTime_{};

    static inline engine::Ref<TaskManager> instance_;
};

}  // namespace ladle
