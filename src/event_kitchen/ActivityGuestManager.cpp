/*
 * Feeds the shared customer manager with the event level's missions, buffs and patience. The hooks
 * take the chapter and the buffs from the scene's ActivityManager, so these must be set before the
 * customers are initialised. Once the level is settling and the last customer has left, control
 * passes to the driver's CheckGameWin. That check can come back through IncreaseCustomer, which
 * replaces the mission list and lets the level run again.
 */
#include "event_kitchen/ActivityGuestManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "event_kitchen/ActivityGuestCtrl.h"
#include "event_kitchen/ActivityManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"

namespace ladle {

namespace {

constexpr int LongerPatience = 101;
constexpr int MoreCustomers = 102;
constexpr int LongerIntervals = 110;
/// Seconds counted as passed when a new wave starts, so its first customer comes at once.
constexpr float WaveHeadStart = 100;

}  // namespace

// Searches the scene only while the cached reference is empty. A failed search is logged and gives
// null, so callers test the result.
ActivityGuestManager* ActivityGuestManager::Instance() {
    static engine::Ref<ActivityGuestManager> cached;
    if (!cached) cached = engine::app().Scenes().Current().FindOfType<ActivityGuestManager>(true);
    if (!cached) engine::Log::Error("Get Activity Guest Manager Is Null");
    return cached.Get();
}

void ActivityGuestManager::ReadLevel() {
    chapter = PlayerInfo::Instance().ActivityShop;
    ActivityManager* driver = ActivityManager::Instance();
    const Chapter* row = driver ? driver->chapter : nullptr;
    level = row ? row->Level : 0;
    order = row ? row->Orde : 0;
}

void ActivityGuestManager::AdjustMissions() {
    ActivityManager* driver = ActivityManager::Instance();
    if (!driver) return;
    // Longer intervals apply to count levels only; on other levels the buff changes nothing and
    // shows no tip.
    if (IsCountLevel())
        if (const BuffData* buff = driver->GetActivityBuff(LongerIntervals)) {
            extraInterval = static_cast<float>(ParseNumber(buff->buffAbility).value_or(0));
            driver->ShowSkillTip(LongerIntervals);
        }
    if (const BuffData* buff = driver->GetActivityBuff(MoreCustomers)) {
        // Each extra customer repeats a mission drawn from the list as it grows.
        const int extra = ParseInt(buff->buffAbility).value_or(0);
        engine::Random& rand = engine::app().Rand();
        // The size is read again on each pass and the upper bound is not drawn. With 10 missions
        // and an ability of "2" the list ends at 12, and the second draw may pick the mission the
        // first one added. The empty test keeps the draw from an empty range.
        for (int i = 0; i < extra && !curMission.empty(); ++i)
            curMission.push_back(curMission[rand.Range(0, static_cast<int>(curMission.size()))]);
        driver->ShowSkillTip(MoreCustomers);
    }
}

// This value does not reach an event customer: InitGuest ignores its last parameter, and
// ActivityGuestCtrl::Init passes its own -1 to the base.
int ActivityGuestManager::InitialWait(const Mission&) const {
    return -1;
}

void ActivityGuestManager::InitGuest(GuestCtrl& guest, engine::Node* seat, engine::Node* exit, const std::string& look,
                                     int seatIdx, std::array<int, 3> foods, int) {
    ActivityManager* driver = ActivityManager::Instance();
    // Without a chapter the patience is 15 seconds. A WaitTime of 20 and a buff of "5" give 25
    // seconds and the tall bar.
    int patience = driver && driver->chapter ? driver->chapter->WaitTime : 15;
    bool tall = false;
    if (const BuffData* buff = driver ? driver->GetActivityBuff(LongerPatience) : nullptr) {
        patience += ParseInt(buff->buffAbility).value_or(0);
        tall = true;
        driver->ShowSkillTip(LongerPatience);
    }
    // An object of another type is only logged and stays without its Init for this visit.
    if (auto* customer = dynamic_cast<ActivityGuestCtrl*>(&guest))
        customer->Init(needContent.Get(), seat, exit, look, seatIdx, foods, patience, tall);
    else
        engine::Log::Error("ActivityGuestManager: the customer object has no ActivityGuestCtrl");
}

void ActivityGuestManager::GuestCheckWin(const std::string& guestId) {
    GuestManager::GuestCheckWin(guestId);
    ActivityManager* driver = ActivityManager::Instance();
    // The pause test keeps the end check from running twice: CheckGameWin pauses the game first,
    // and WaitTimeCheckWin tests the same two flags before it calls it.
    if (leaveIndex <= 0 && driver && driver->ActivityGameSettlement && !driver->ActivityGamePause) {
        engine::Log::Debug("GuestCheckWin:{}", leaveIndex);
        driver->CheckGameWin();
    }
}

int ActivityGuestManager::WaveStartFor(int rows, int count) {
    // Keeps start + count inside the list. With 10 rows and a count of 2 the start is 0 to 7; with
    // 2 rows it is 0.
    if (rows <= count) return 0;
    return engine::app().Rand().Range(0, rows - count);
}

void ActivityGuestManager::IncreaseCustomer(int count) {
    // A list too short for the wave is replaced by the level's full missions. If those are fewer
    // than `count` as well, the wave is simply shorter.
    if (static_cast<int>(curMission.size()) < count) curMission = LevelMissions();
    const int rows = static_cast<int>(curMission.size());
    const int start = WaveStartFor(rows, count);
    std::vector<const Mission*> wave;
    for (int i = start; i < rows && static_cast<int>(wave.size()) < count; ++i)
        wave.push_back(curMission[i]);
    // The new list is put in place before the target display is refreshed, and the index goes back
    // to 0 because it counts within this list.
    curMission = std::move(wave);
    InitTargetUi();
    spanTimeLine = WaveHeadStart;
    mMissionIdx = 0;
    if (ActivityManager* driver = ActivityManager::Instance()) {
        driver->ChangeGameStatus(false);
        driver->GamePauseRestart(false);
    }
}

}  // namespace ladle
