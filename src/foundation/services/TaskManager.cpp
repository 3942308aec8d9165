/*
 * Matches reported events against the achievement rows and the current daily task, and keeps the
 * counts in PlayerInfo. Init has to run first: it fills the rows that CheckAchievement walks, then
 * reports the daily wins and the login streak through that same method. Datas hands out the
 * player's own list, so progress is edited in place and then saved. Ids of reached achievements go
 * to PlayerInfo, where HintFinishAchievement picks up the first one.
 */
#include "foundation/services/TaskManager.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/AchievementHint.h"
#include "menu/MenuUIManager.h"

namespace ladle {

namespace {

// In a row's target_Arg1 this matches whatever argument is reported.
constexpr int AnyArg = -1;
// Types 6 and 11 both have their bit set in IsSetType's mask 0x8fc0, so a report replaces the
// progress. A streak that falls back to 1, or a win count back to 0, depends on that.
constexpr int LoginDaysType = 6;
constexpr int DayWinsType = 11;
constexpr int PropUsedType = 1;
constexpr int MaxStars = 3;
constexpr const char* AchievementHintName = "AchievementHint";

/// A saved date, in the invariant form or the ISO one.
std::optional<engine::CivilTime> ParseSavedTime(const std::string& text) {
    if (auto t = engine::CivilTime::ParseUs(text)) return t;
    return engine::CivilTime::ParseIso(text);
}

}  // namespace

TaskManager& TaskManager::Instance() {
    return PersistentInstance(instance_);
}

// With a streak of 3 and the last exit on day 100, day 101 gives 4, while day 103, or day 99 after
// the clock went back, gives 1.
std::optional<int> TaskManager::NextLoginStreak(engine::CivilTime now, engine::CivilTime lastExit, int streak) {
    if (Tools::IsSameDayByDataTime(now, lastExit)) {
        // A streak of 0 on the same day is a first start, which still has to count as day one.
        if (streak != 0) return std::nullopt;
        return 1;
    }
    return now.DayNumber() == lastExit.DayNumber() + 1 ? streak + 1 : 1;
}

// Fetches the list on first use, so a report made before Init still finds it.
std::vector<AchievementData>& TaskManager::Datas() {
    if (!achievementDatas) achievementDatas = &PlayerInfo::Instance().GetAchievementData();
    return *achievementDatas;
}

void TaskManager::Init() {
    achievements = GameData::Instance().GetAchievements();
    achievementDatas = &PlayerInfo::Instance().GetAchievementData();
    // Must follow the two loads above, because it may call CheckAchievement.
    ClearAchievementsData();

    engine::App& app = engine::app();
    const engine::CivilTime now = app.DeviceNow();
    // With no readable saved time the last exit counts as today: a streak of 0 becomes 1 and any
    // other stands.
    outLineTime_ = now;
    if (engine::PrefStore* prefs = app.Prefs(); prefs && prefs->HasKey(OutLineTimeKey)) {
        if (auto saved = ParseSavedTime(prefs->GetString(OutLineTimeKey))) outLineTime_ = *saved;
    }

    PlayerInfo& player = PlayerInfo::Instance();
    const std::optional<int> streak = NextLoginStreak(now, outLineTime_, player.LoginDay_Achievement);
    if (!streak) return;
    player.LoginDay_Achievement = *streak;
    CheckAchievement(LoginDaysType, AnyArg, *streak);
}

void TaskManager::ClearAchievementsData() {
    PlayerInfo& player = PlayerInfo::Instance();
    const std::string saved = player.DayWinDateTime;
    // Without a readable date of the last wins, the count is left as it is.
    if (saved.empty()) return;
    const std::optional<engine::CivilTime> day = ParseSavedTime(saved);
    if (!day || Tools::IsSameDayByDataTime(*day, engine::app().DeviceNow())) return;
    player.DayContinuousWin = 0;
    CheckAchievement(DayWinsType, AnyArg, 0);
}

void TaskManager::CheckAchievement(int type, int targetArg1, int targetArg2) {
    // Holiday levels run in the restaurant scenes and count; the holiday scene itself counts only props.
    if (type != PropUsedType && GameManager::Instance().CheckHolidayHalloween()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    std::vector<AchievementData>& datas = Datas();
    const bool setType = IsSetType(type);
    for (const Achievement* row : achievements) {
        if (!row || row->type != type) continue;
        // Types that replace their progress skip the argument test, so all their rows take the
        // value.
        if (!setType && row->target_Arg1 != AnyArg && row->target_Arg1 != targetArg1) continue;
        // True here means the player already has a record for this row, finished or not.
        isAdd = false;
        for (AchievementData& data : datas) {
            if (data.Id != row->num) continue;
            isAdd = true;
            // A record past status 0 is frozen, so later reports neither change its progress nor
            // save its id again.
            if (data.Status != 0) continue;
            // From progress 8, a report of 3 gives 11 for an adding type but 3 for a replacing
            // one.
            data.Progress = setType ? targetArg2 : data.Progress + targetArg2;
            if (data.Progress >= row->target_Arg2) {
                data.Status = 1;
                player.SaveAchFinishId(row->num);
            }
        }
        if (isAdd) continue;
        const bool reached = targetArg2 >= row->target_Arg2;
        // The first report creates the record and may finish it at once. Appending waits until the
        // loop over datas has ended, as growth would invalidate its iterators.
        datas.push_back({row->num, targetArg2, reached ? 1 : 0});
        if (reached) player.SaveAchFinishId(row->num);
    }
    player.SaveAchievementData(datas);
}

void TaskManager::CheckDailyTask(int type, int targetArg1, int targetArg2) {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    if (!player.CheckDailyStarting) return;
    if (game.CheckHolidayHalloween() || game.GameType == GameType::Holiday) return;
    const Daytask* task = GameData::Instance().GetDailyTaskBy(player.DailyTaskId);
    if (!task || task->type != type) return;
    if (task->target_Arg1 == AnyArg || task->target_Arg1 == targetArg1) {
        // With 4 counted, 3 reported and a target of 5, the total of 7 earns a star and the count
        // restarts at 0; the surplus 2 is not carried over. At three stars the star count stays
        // put.
        const int total = player.DialyTaskNum + targetArg2;
        const int stars = player.DailyTaskStar;
        // An earned star that is not claimed yet holds the count.
        const bool blocked = stars > 0 && player.GetFinishStar(stars - 1) != 1;
        if (!blocked) {
            const bool reached = total >= task->target_Arg2;
            player.DailyTaskStar = reached ? std::min(stars + 1, MaxStars) : stars;
            player.DialyTaskNum = reached ? 0 : total;
        }
    }
    // Set for any report of the task's type, even if the argument did not match or the count was
    // held.
    game.DaliyHadChanged = true;
}

bool TaskManager::HintFinishAchievement() {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    const std::vector<int>& ids = player.GetAchFinishId();
    if (ids.empty() || !game.CheckMainScene() || !player.ShowAchievement) return false;
    MenuUIManager* menu = MenuUIManager::Instance();
    // Leaves both flags untouched, so the hint can still be shown by a later call.
    if (!menu) return false;
    // Lowered as the hint is raised, so further calls answer false until it is set again.
    player.ShowAchievement = false;
    game.IsAchievementPanel = true;
    engine::Node* hint = ResourcesManager::Instance().GetObject(AchievementHintName);
    if (!hint) return true;
    hint->SetParent(&menu->GetNode());
    hint->SetLocalPosition(engine::vec3(0, 0, 0));
    hint->SetLocalRotation(0);
    if (AchievementHint* shown = hint->Get<AchievementHint>()) shown->InitAchienementHint(ids[0], true);
    return true;
}

bool TaskManager::CheckAchievementHint() const {
    return !PlayerInfo::Instance().GetAchFinishId().empty();
}

}  // namespace ladle
