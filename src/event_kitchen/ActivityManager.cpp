// The event level's start-up, clock, settlement, constraints and continues.
#include "event_kitchen/ActivityManager.h"

#include "engine/core/App.h"
#include "engine/core/CivilTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityGameHintPanel.h"
#include "event_screens/ActivityLevelPanel.h"
#include "event_screens/ActivityShopWin.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/LevelRoutines.h"

#include <algorithm>

namespace ladle {

namespace {

// Buff types, looked up with GetActivityBuff among the run's buffs.
constexpr int MoreTime = 103;
constexpr int LongerWait = 106;
constexpr int FreeDiscard = 116;
constexpr int SecondChance = 118;
// Constraint ids, compared with the chapter's target list. They are numbered apart from the buff
// types: 103 here is a constraint, while MoreTime is buff 103.
constexpr int NoBurntFood = 101;
constexpr int NoDiscard = 102;
constexpr int NoCustomerLost = 103;
/// Seconds between the settling of a level and its end check; with the longer-wait skill.
constexpr float EndWait = 5;
constexpr float LongEndWait = 7.5f;
/// What the second chance gives: two more customers, or twenty more seconds.
constexpr int SecondChanceCustomers = 2;
constexpr float SecondChanceSeconds = 20;

int Shop() {
    return PlayerInfo::Instance().ActivityShop;
}

}  // namespace

ActivityManager* ActivityManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    // The cached manager counts only if it belongs to the current scene; after a scene change the
    // search runs again and replaces it.
    if (ActivityManager* cached = _instance.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    ActivityManager* found = scene.FindOfType<ActivityManager>(true);
    _instance = found;
    if (!found) engine::Log::Error("Get Activity Manager Is Null");
    return found;
}

void ActivityManager::OnCreate() {
    // The lambda captures nothing and looks the manager up each time it runs, so it keeps no
    // pointer to this object. With no manager in the scene it gives an empty list.
    Live().kitchen.ActivityFoodDatas.Set([] {
        ActivityManager* driver = engine::app().Scenes().Current().FindOfType<ActivityManager>(true);
        return driver ? driver->FoodDatas : GameData::List<FoodData>{};
    });
}

// The scene's roots are adopted one by one, the HUD after the level root: the start-up waits for all of them.
void ActivityManager::OnStart() {
    if (setUp_) return;
    setUp_ = true;
    SetUp();
}

// --- the run between levels

ActivityRunStart ActivityManager::RestoreRun(int shop) {
    // Picks where the run goes on: from the saved revive point or from the normal entry values.
    // The revive flag is cleared as it is used, so one revival leads to one start from that point.
    PlayerInfo& player = PlayerInfo::Instance();
    ActivityRunStart run;
    if (player.GetActivityShop_IsResurrection(shop)) {
        player.SetActivityShop_IsResurrection(shop, false);
        run.exp = player.GetActivityShop_Resurrection_Exp(shop);
        run.level = player.GetActivityShop_Resurrection_Level(shop);
        run.playerLevel = player.GetActivityShopResurrectionPlayerLevel(shop);
        run.skills = player.GetActivityShop_Resurrection_Skill(shop);
        // The revived run goes on with the skills it had at the revive point, also after the next win.
        player.SetActivityShopSkill(shop, run.skills);
    } else {
        run.exp = player.GetActivityPlayerEnterExp(shop);
        run.level = player.GetActivityShopProgess(shop);
        run.playerLevel = player.GetActivityPlayerEnterPlayerLevel(shop);
        run.skills = player.GetActivityShopSkill(shop);
    }
    // A run that starts over at its first level has its second chance again.
    if (run.level <= 1) player.HadUsedSkill_118 = false;
    // The values are also published in PlayerInfo, where SetUp reads the level and the player
    // level for its table lookups.
    player.CurActivityExp = run.exp;
    player.ActivityLevel = run.level;
    player.ActivityPlayerCurrentLevel = run.playerLevel;
    return run;
}

// Stores the state the level was entered with, not what play makes of it, so that a revival starts
// the level on the same terms. Level 1 stores a fresh run: no skills, player level 1 and no
// experience. Levels that are not revive levels leave the earlier point as it is.
void ActivityManager::SaveRevivePoint(int shop, int level, const ActivityRunStart& entry) {
    if (!Tools::IsResurrectionLevel(shop, level)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const bool first = level == 1;
    player.SetActivityShop_Resurrection_Level(shop, first ? 1 : level);
    player.SetActivityShop_Resurrection_Skill(shop, first ? std::vector<int>{} : entry.skills);
    player.SetActivityShopResurrectionPlayerLevel(shop, first ? 1 : entry.playerLevel);
    player.SetActivityShop_Resurrection_Exp(shop, first ? 0 : entry.exp);
}

// `days` counts from the first day of the streak, not from the last day played. With a streak of
// 3, day 2 is the same day again and keeps 3, day 3 is the next day and gives 4, and day 5 starts
// over at 1. A negative count, from a clock set back, starts over too.
int ActivityManager::NextStreak(int streak, int days, bool& restart) {
    restart = false;
    if (days == streak - 1) return streak;
    if (days == streak) return streak + 1;
    restart = true;
    return 1;
}

void ActivityManager::CheckContinuouslyPlay() {
    PlayerInfo& player = PlayerInfo::Instance();
    const engine::CivilTime now = engine::app().DeviceNow();
    const std::string stored = player.HistoryDateTime;
    // Dates are written with FormatUs; the ISO form is accepted as a second way to read a stored
    // one.
    std::optional<engine::CivilTime> then = engine::CivilTime::ParseUs(stored);
    if (!then) then = engine::CivilTime::ParseIso(stored);
    if (!then) {
        // The first day of a streak (or a date that cannot be read): the streak starts here.
        player.ContinuouslyPlay = 1;
        player.HistoryDateTime = now.FormatUs();
        return;
    }
    // Whole calendar days are compared, so ten minutes across midnight count as one day.
    const int days = static_cast<int>(now.DayNumber() - then->DayNumber());
    bool restart = false;
    player.ContinuouslyPlay = NextStreak(player.ContinuouslyPlay, days, restart);
    // The stored date moves only on a restart. It must stay at the streak's first day otherwise,
    // because NextStreak measures from there.
    if (restart) player.HistoryDateTime = now.FormatUs();
}

// --- start-up

void ActivityManager::SetUp() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    GameData& data = GameData::Instance();
    const int s = Shop();

    // Comes first because the derived kitchen binds its nodes here, and SetUpMachines later passes
    // those stations on.
    InitMachineTools();
    game.GameType = GameType::ActivityGame;
    player.CurrentPlayActivityShopId = s;

    ActivityUIManager* hud = ActivityUIManager::Instance();
    level_routines::FitScreen(*this, hud);
    rawimg_Bg = Find<engine::Image>("BackGround");
    rawimg_Desk = Find<engine::Image>("Desktop");
    SetShopBg();

    // Has to come before the lookups below: it writes the experience, level and player level that
    // they read from PlayerInfo.
    const ActivityRunStart run = RestoreRun(s);
    CurSelectSkillIds = run.skills;
    ShopEnterExp = player.CurActivityExp;
    ShopEnterPlayerLevel = player.ActivityPlayerCurrentLevel;
    LevelActivity = data.GetActivityData(s, player.ActivityPlayerCurrentLevel);
    // The buffs must be ready before the clock is set and the customers are initialised, since
    // both ask GetActivityBuff.
    CurSelectBuffs = BuffsOf(CurSelectSkillIds);
    CheckContinuouslyPlay();

    chapter = data.GetChapter(s, player.ActivityLevel);
    // Without a chapter the start-up ends here, before the HUD, customers and stations are
    // initialised. `chapter` stays null, which AchievingSchedule and CheckGameWin allow for.
    if (!chapter) {
        engine::Log::Error("Can not Chapter Data: event restaurant {} level {}", s,
                           static_cast<int>(player.ActivityLevel));
        return;
    }
    Chapter_Target = level_routines::ReadConstraints(*chapter, Chapter_TargetIdList);
    ApplyIngredientLevels(s);
    FoodDatas = data.GetActivityFoodDatas(s);
    shopUpgradeDatas = data.GetActivityUpgradeDatas(s);

    gameRestTime = static_cast<float>(chapter->ColdDown);
    // A ColdDown of -1 marks a level without a clock. gameRestTime then stays at -1 and OnFrame
    // never counts it down; adding a bonus of 20 would make it 19 and start a clock.
    if (chapter->ColdDown != -1)
        if (const BuffData* buff = GetActivityBuff(MoreTime)) {
            gameRestTime += static_cast<float>(ParseNumber(buff->buffAbility).value_or(0));
            ShowSkillTip(MoreTime);
        }

    if (hud) hud->Init();
    // Searched directly and not through Instance(), which would log an error in a scene that has
    // no customer manager.
    if (ActivityGuestManager* guests = engine::app().Scenes().Current().FindOfType<ActivityGuestManager>(true))
        guests->Init();
    if (hud) hud->GameProgress(2, static_cast<int>(gameRestTime), false);
    level_routines::WarmEffects({"Combo", "Automatic", "TrashText"});

    trash = Find<engine::Image>("Content/Trash/Cover");
    SaveRevivePoint(s, player.ActivityLevel, run);
    CurHolidaData = HolidayManager::Instance().CurrentHolidayData;
    SetUpMachines();

    // Play waits behind the level's banner, which lets it go when it has slid away.
    ActivityGamePause = true;
    // The pause has to be set before this call: with no banner to show, ShowBanner lifts it at
    // once.
    ShowBanner();
    SetUpAutomatic();
}

void ActivityManager::ShowBanner() {
    if (ActivityLevelPanel* banner = ActivityUIManager::Instance() ? ActivityLevelPanel::Instance() : nullptr)
        banner->Init();
    else
        ActivityGamePause = false;
}

void ActivityManager::ApplyIngredientLevels(int shop) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Cleared first, so that an ingredient the current chapter does not set keeps no level from
    // earlier play. `chapter` must not be null here; SetUp calls this after its check.
    player.ClearActivityMateriaLv(shop);
    level_routines::ApplyIngredientLevels(
        GameData::Instance().GetLastChapter(shop, chapter->Level),
        [&player](int group, int level) { player.SetActivityMateriaLv(group, level); });
}

void ActivityManager::SetUpMachines() {
    InitStations(
        {machineController1.Get(), machineController2.Get()},
        {machineTools1.Get(), machineTools2.Get(), machineTools3.Get(), machineTools4.Get(), machineTools5.Get(),
         machineTools6.Get(), machineTools7.Get(), machineTools8.Get(), machineTools9.Get()});
}

void ActivityManager::SetShopBg() {
    shopBgData_ = GameData::Instance().GetShopBgDataById(Shop());
    level_routines::LoadPictures(shopBgData_, HolidayManager::Instance().CurrentHolidayData != nullptr, rawimg_Bg.Get(),
                                 rawimg_Desk.Get());
}

engine::Node* ActivityManager::GetHandTagretPoint() {
    // Shops 101 to 105 become 1 to 5, so shop 105 reads the key "AcitivtyShop5". The spelling is
    // part of the key and must match the table. Other shops, and an empty path, give null.
    const int n = Shop() - 100;
    if (n < 1 || n > 5) return nullptr;
    const std::string path = GameData::Instance().GetGlableDateValue("AcitivtyShop" + std::to_string(n));
    return path.empty() ? nullptr : Find(path);
}

// --- each frame

void ActivityManager::OnFrame(float dt) {
    // A pause or an open guide stops everything below: the level clock, the trash lid and the
    // automatic service.
    if (ActivityGamePause || GuideManager::Instance().CheckGuideNode()) return;
    if (gameRestTime > 0) {
        gameRestTime -= dt;
        if (ActivityUIManager* hud = ActivityUIManager::Instance())
            hud->GameProgress(2, static_cast<int>(gameRestTime), false);
        // The clock passes zero in a single frame, and the outer test then fails, so this runs
        // once per countdown. Adding time later lifts the clock above zero and arms it again.
        if (gameRestTime <= 0) {
            ChangeGameStatus(true);
            if (ActivityGuestManager* guests = ActivityGuestManager::Instance()) guests->AllLeaveWin();
            StartRoutine(WaitTimeCheckWin(EndWait));
        }
    }
    CloseTrashWhenDue(dt);
    AutomaticStep(dt);
}

void ActivityManager::GamePauseRestart(bool isGamePaused) {
    // The flag changes before the HUD and the listeners are told, so whoever reads it in response
    // sees the new state.
    ActivityGamePause = isGamePaused;
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->ChangeActivitySkillTipsState(isGamePaused);
    ActivityGamePauseEvent.Invoke(isGamePaused);
}

// --- goal, constraints and the end of the level

void ActivityManager::AchievingSchedule(int type, int num) {
    const int target = chapter ? chapter->Target_1 : 0;
    // Progress counts only when it is of the kind the chapter asks for; other kinds leave
    // targetNum alone but still refresh the display.
    if ((type == 1 || type == 2 || type == 3) && target == type) targetNum += num;
    // Deductions cannot push the progress below zero: 3 with a deduction of 5 becomes 0, not -2.
    targetNum = std::max(0, targetNum);
    if (ActivityUIManager* hud = ActivityUIManager::Instance())
        hud->ScheduleUi(targetNum, chapter ? chapter->Target_1_Num : 0);
}

// True means that the chapter lists the constraint and no skill waives it. If 101 is listed and
// the run has buff 112, the answer is false and the tip appears; if 101 is not listed, it is false
// without a tip.
bool ActivityManager::CheckChapter_Target(int type) {
    const bool listed =
        std::find(Chapter_TargetIdList.begin(), Chapter_TargetIdList.end(), type) != Chapter_TargetIdList.end();
    // A run skill waives one constraint each: no burnt food, no customer lost, nothing thrown away.
    const int waiver = type == NoBurntFood ? 112 : type == NoCustomerLost ? 113 : type == NoDiscard ? 114 : 0;
    if (waiver && GetActivityBuff(waiver)) {
        if (listed) ShowSkillTip(waiver);
        return false;
    }
    return listed;
}

void ActivityManager::ChapterTargetHint(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    StartRoutine(ChapterTarget(failurePercessId, point1, point2));
}

// Waits frame by frame until no guide is open, and only then pauses and shows the hint. The points
// are taken by value, so they outlive the caller while the routine waits.
engine::Routine ActivityManager::ChapterTarget(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    while (GuideManager::Instance().CheckGuideNode())
        co_await engine::EndOfFrame{};
    GamePauseRestart(true);
    ShowConstraintHint(failurePercessId, point1, point2);
}

void ActivityManager::ShowConstraintHint(int failurePercessId, engine::vec3 point1, engine::vec3 point2) {
    // A level without its HUD (a kitchen on its own) has no screens to show.
    if (!ActivityUIManager::Instance()) return;
    if (ActivityGameHintPanel* hint = ActivityGameHintPanel::Instance())
        hint->ShowGameHintPanel(failurePercessId, point1, point2);
}

void ActivityManager::ReduceGold(int value) {
    if (GetActivityBuff(FreeDiscard)) {
        ShowSkillTip(FreeDiscard);
        value = 0;
    }
    // Counts as negative progress of type 1, so it matters only on levels with that goal. With the
    // free-discard buff the value is 0: nothing is lost, but the discard is still shown.
    AchievingSchedule(1, -value);
    level_routines::ShowDiscard(trash.Get(), trashSprites[0], Timer, value);
}

engine::Routine ActivityManager::WaitTimeCheckWin(float timer) {
    if (GetActivityBuff(LongerWait)) {
        // Replaces the wait that was passed in and does not add to it: 5 seconds become 7.5, not
        // 12.5.
        timer = LongEndWait;
        ShowSkillTip(LongerWait);
    }
    if (isAutomatic) {
        // Stops AutomaticStep from starting or timing any further service while the level settles.
        StartAutomatic = false;
        if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->DestroyActivitySkill(AutomaticSkill);
    }
    co_await engine::Seconds{timer};
    // The flags are tested after the wait because things may have changed meanwhile: the last
    // customer's exit can already have run the end check, which leaves the game paused.
    if (ActivityGameSettlement && !ActivityGamePause) CheckGameWin();
}

void ActivityManager::CheckGameWin() {
    // Pausing first closes the way for a second end check, since both callers require an unpaused
    // game.
    GamePauseRestart(true);
    if (!chapter) return;
    PlayerInfo& player = PlayerInfo::Instance();
    if (targetNum < chapter->Target_1_Num) {
        // The used flag sits in PlayerInfo and not in this level, so the chance comes once per
        // run; RestoreRun clears it when a run starts at its first level.
        if (GetActivityBuff(SecondChance) && !player.HadUsedSkill_118) {
            player.HadUsedSkill_118 = true;
            ShowSkillTip(SecondChance);
            // A level without a clock gets more customers, because added seconds would mean
            // nothing there. On a timed level a clock at -0.02 goes to 19.98 and counts down
            // again.
            if (chapter->ColdDown == -1) {
                if (ActivityGuestManager* guests = ActivityGuestManager::Instance())
                    guests->IncreaseCustomer(SecondChanceCustomers);
            } else {
                gameRestTime += SecondChanceSeconds;
            }
            // IncreaseCustomer has already made these two calls on its own path; the timed path
            // needs them here.
            ChangeGameStatus(false);
            GamePauseRestart(false);
            return;
        }
        if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->ShowMaskClick();
        OfferContinue(chapter->ColdDown == -1 ? 12 : 11);
        return;
    }
    // The win screen appears only while the level number is within the shop's last chapter.
    if (GameData::Instance().GetMaxChapterId(Shop()) >= player.ActivityLevel) ShowWin();
}

void ActivityManager::OfferContinue(int failurePercessId) {
    if (!ActivityUIManager::Instance()) return;
    if (ActivityBuyPropPanel* offer = ActivityBuyPropPanel::Instance())
        offer->InitBuyProp(failurePercessId, ReferenceType::GameLose);
}

void ActivityManager::ShowWin() {
    if (!ActivityUIManager::Instance()) return;
    if (ActivityShopWin* win = ActivityShopWin::Instance()) win->InitGameWin();
}

void ActivityManager::AddGameRestTime(float timer) {
    // Added before the pause is lifted, so the next frame already finds time on the clock. It adds
    // to what is left: -0.02 and 30 make 29.98.
    gameRestTime += timer;
    ChangeGameStatus(false);
    GamePauseRestart(false);
}

void ActivityManager::RetryBurnUp() {
    // A virtual call, so the derived kitchen's plates are listed as well. The base version alone
    // leaves both lists empty.
    GetAllFoodDatas();
    level_routines::ResetBurnt(allFoodDatas, allMachineTools);
}

void ActivityManager::GetAllFoodDatas() {
    // An override calls this first and then adds its own entries, so nothing from an earlier
    // listing stays behind.
    allFoodDatas.clear();
    allMachineTools.clear();
}

// --- machines

bool ActivityManager::IsUnLock(int group, int level) const {
    // A group with no event row at that level is locked: there is nothing to play with.
    const ShopUpgradeData* row = GameData::Instance().GetActivityUpgradeData(Shop(), group, level);
    // The condition is the first level at which the row is open: with a condition of 5, level 4 is
    // locked and level 5 is not.
    return row && row->unlock_activity_conditions <= PlayerInfo::Instance().ActivityLevel;
}

}  // namespace ladle
