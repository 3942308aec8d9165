#pragma once
// The running holiday for the whole run: which holiday, the checkpoint to play, the chef chosen for a holiday
// level, the seconds left, the current two-day sprint window and its countdown, and values handed between the
// holiday scene, its levels and the purchase code. A holiday is chosen once a run, from the first web-time
// answer inside one whose condition the player meets, and stays until the app ends. A component of the
// persistent root; its two one-second countdowns run in fixed steps.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ladle {

struct ChefData;
struct HolidayData;
struct Holiday_CheckpointData;
struct Sprint;
struct TrophyData;

class HolidayManager final : public engine::Component {
public:
    static HolidayManager& Instance();

    /// Prop ids of the holiday tickets and points.
    static constexpr int Halloween_Ticket = 41;
    static constexpr int Halloween_Integral = 42;
    /// Checkpoints of a holiday map.
    static constexpr int CheckpointCount = 25;

    /// Groups the holiday sprint tiers by window.
    void Init();
    /// The holiday running at the web time of an answer, or null. Only the first one is taken.
    void ChangeHolidayDatas(const HolidayData* holidayData);
    /// Works out the sprint window of today: its tiers, the tier played for, its end and countdown.
    void GetCurrentHolidaySprintDatas();
    /// Shows the sprint countdown in the holiday scene.
    void FreshHolidaySprintTimeBack(int hour, int min, int second);
    /// Blocks taps on the holiday map for a while.
    void SetCanClickOtherTimer(float seconds);
    engine::Routine _setCanClickOtherTimer(float seconds);

    void OnFixedStep(float dt) override;

    // --- what the holiday scene, its levels and the purchase code read
    int CurrentProgess() const;
    /// The checkpoint to play: one past the last cleared, back to 1 after the last.
    int HolidayPlayProgess();
    int HolidayShopLevel() const;
    int HolidayShopOrder() const;
    /// Never assigned: the earliest date, 0001-01-01 00:00:00.
    engine::CivilTime HolidayStartDateTime() const { return holidaStartDateTime; }

    const HolidayData* CurrentHolidayData = nullptr;
    const Holiday_CheckpointData* CurHoliday_CheckpointData = nullptr;
    const ChefData* Cur_ChefData = nullptr;
    /// Prop id -> count: the rewards of the holiday level just won.
    std::map<int, int> CurRewardDic;
    engine::CivilTime holidayEndTime{};
    /// The end of the sprint window, as saved; kept for readers.
    engine::CivilTime holidaySprintEndTime{};
    bool startDownTime = false;
    const Sprint* CurSprint = nullptr;
    std::vector<const Sprint*> CurSprintList;
    int SprintBackTime = 0;
    bool IsFreshedSprint = false;
    std::int64_t HolidayResidueTimer = 0;
    bool CanClickOther = true;
    std::vector<const TrophyData*> CurHolidayTrophyDatas;
    int MissOrderPackageId = 0;

    int hour_Timer = 0, min_Timer = 0, second_Timer = 0;
    /// Window key (0, 1, 2) -> its tiers.
    const std::map<int, std::vector<const Sprint*>>& holodaySprintDatas() const { return holodaySprintDatas_; }
    /// A window ended but the web clock has not passed its end yet: the next one starts once it has.
    bool WaitingForNextWindow() const { return waitingForWindow_; }

private:
    void OnCreate() override;
    void TickSprint(float dt);
    void TickHoliday(float dt);
    /// Sprint points and claims of the running holiday back to 0.
    void ResetSprint() const;
    /// The sprint panel, when open, draws the window's points and gifts again.
    static void RedrawOpenSprintPanel();
    engine::CivilTime WebNow() const;
    engine::CivilTime HolidayStart() const;

    engine::CivilTime holidaStartDateTime{};
    std::map<int, std::vector<const Sprint*>> holodaySprintDatas_;
    int playProgess = 0;
    float sprintDownTimer = 0;
    float backTimer = 0;
    bool waitingForWindow_ = false;
    engine::RoutineHandle clickTimer_;

    static inline engine::Ref<HolidayManager> instance_;
};

}  // namespace ladle
