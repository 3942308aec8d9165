// The test driver's commands that play levels: entering one as the map would, and playing it by taps.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRaster.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "kitchen/KitchenLevel.h"
#include "tests/playtest/AutoPlayer.h"
#include "tests/playtest/Driver.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace playtest {

namespace {

/// The memory the process holds now (resident set), in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What a run of levels may leak, as counted now.
std::map<std::string, double> Holdings(engine::App& app) {
    int nodes = 0;
    for (engine::Scene* scene : app.Scenes().LiveScenes())
        nodes += scene->NodeCount();
    return {{"nodes", nodes},
            {"tweens", app.Tweens().Count()},
            {"routines", app.Routines().Count()},
            {"rigs", app.Animation().RigCount()},
            {"particles", app.Animation().ParticlesCount()},
            {"text rasters", app.Texts().RasterCount()},
            {"memory MB", ResidentMegabytes()}};
}

}  // namespace

void Driver::LevelRun(int count, float margin) {
    constexpr int Baseline = 20;         // the figures after this many levels are the ones to stay level with
    constexpr float LoadSeconds = 30;    // the loading scene hands over within this
    constexpr float ResultSeconds = 20;  // the result's panels come and take their taps within this
    constexpr float SettleSeconds = 5;   // the menu's arrival (fades, pop-ups) is over by then
    constexpr double MemorySlackMb = 8;  // allocator slack on top of the margin
    std::vector<std::tuple<int, int, int>> plan;
    const int shops = ladle::GameManager::Instance().DevelopedShops();
    for (int shop = 1; shop <= shops; ++shop)
        for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(shop))
            // The game's opening order (1 1 1) is its first tutorial, which leads on into the next order.
            if (row && row->Level <= 3 && !(shop == 1 && row->Level == 1 && row->Orde == 1))
                plan.emplace_back(shop, row->Level, row->Orde);
    if (plan.empty()) Fail("level-run: no levels to play");
    std::map<std::string, double> first, last;
    int won = 0;
    for (int i = 0; i < count; ++i) {
        const auto [shop, level, order] = plan[static_cast<std::size_t>(i) % plan.size()];
        EnterLevel(shop, level, order, {});
        const std::string kitchen = ladle::SceneName::GameShop(shop);
        if (!RunUntil([&] { return app_->Scenes().Current().Name() == kitchen; }, LoadSeconds))
            Fail(fmt::format("level-run: level {} {} {} never loaded", shop, level, order));
        Step(static_cast<int>(1 / FrameSeconds));  // the level's opening
        AutoPlay({}, std::numeric_limits<float>::infinity());
        // The result: a won level's continue, or a lost one's second chance declined and its close, each tapped
        // once it has come to rest (shown and still for a second), as a player taps it.
        constexpr int Settle = static_cast<int>(1 / FrameSeconds);
        const char* const buttons[] = {"GameWinPanel/btnContinue", "BuyPropPanel/btnClose", "GameLosePanel/btnClose"};
        bool left = false;
        for (int answers = 0; !left && answers < 3; ++answers) {
            std::map<std::string, int> steady;
            std::map<std::string, engine::Rect> seen;
            const char* chosen = nullptr;
            const bool ready = RunUntil(
                [&] {
                    for (const char* button : buttons) {
                        engine::Node* node = Tappable(button);
                        const engine::Rect rect = node ? node->WorldRect() : engine::Rect{};
                        const bool still = node && rect.w > 0 && seen.contains(button) && seen[button].x == rect.x &&
                                           seen[button].w == rect.w;
                        seen[button] = rect;
                        steady[button] = still ? steady[button] + 1 : 0;
                        if (steady[button] > Settle) {
                            chosen = button;
                            return true;
                        }
                    }
                    return false;
                },
                ResultSeconds);
            if (!ready)
                Fail(fmt::format("level-run: level {} {} {} ended with no way back to the menu", shop, level, order));
            Tap(chosen);
            left = std::string(chosen) != "BuyPropPanel/btnClose";
            won += std::string(chosen) == "GameWinPanel/btnContinue";
        }
        if (!RunUntil([&] { return app_->Scenes().Current().Name() == ladle::SceneName::GameMenu; }, LoadSeconds))
            Fail(fmt::format("level-run: the menu did not come back after level {} {} {}; the scene is {}", shop, level,
                             order, app_->Scenes().Current().Name()));
        Step(static_cast<int>(SettleSeconds / FrameSeconds));
        if (i + 1 == std::min(Baseline, count)) first = Holdings(*app_);
    }
    last = Holdings(*app_);
    std::printf("level-run: %d levels played, %d won\n", count, won);
    for (const auto& [what, value] : last)
        std::printf("level-run: %s after %d levels %.1f, after %d %.1f\n", what.c_str(), std::min(Baseline, count),
                    first[what], count, value);
    for (const auto& [what, value] : last) {
        const double allowed = first[what] * (1 + margin) + (what == "memory MB" ? MemorySlackMb : 1);
        if (value > allowed)
            Fail(fmt::format("level-run: {} grew from {:.1f} after {} levels to {:.1f} after {}", what, first[what],
                             std::min(Baseline, count), value, count));
    }
}

void Driver::AutoPlay(const Pace& pace, float forSeconds, const std::function<bool()>& done) {
    constexpr float LookSeconds = 0.1f;  // how often an idle player looks again
    constexpr float LimitSeconds = 600;  // no level lasts this long
    if (pace.taps <= 0) Fail("autoplay wants a positive number of taps a second");
    const int reaction = static_cast<int>(pace.reaction / FrameSeconds + 0.5f);
    const int gap = std::max(0, static_cast<int>(1 / pace.taps / FrameSeconds + 0.5f) - reaction - 2);
    std::mt19937_64 random(options_.app.seed * 7919 + wrongTaps_++);
    std::bernoulli_distribution wrong(std::clamp(pace.wrong, 0.f, 1.f));
    float played = 0;
    while (!AutoPlayFinished(*app_) && played < forSeconds && !(done && done())) {
        if (played > LimitSeconds && std::getenv("PLAYTEST_VERBOSE")) PrintTree();
        if (played > LimitSeconds) Fail("autoplay: the level did not end in " + std::to_string(LimitSeconds) + " s");
        std::optional<AutoTap> next = NextAutoTap(*app_, pace.wrong > 0);
        if (!next) {
            Step(static_cast<int>(LookSeconds / FrameSeconds));
            played += LookSeconds;
            continue;
        }
        engine::Ref<engine::Node> target = next->node;
        Step(reaction);
        // The kitchen may have moved on while the finger travelled; a wrong tap lands where the kitchen is now.
        if (wrong(random))
            if (std::optional<AutoTap> stray = StrayTap(*app_, target.Get(), random())) {
                next = stray;
                target = next->node;
            }
        for (int i = 0; i < next->taps && target; ++i) {
            engine::vec2 p;
            if (const std::string obstacle = TapObstacle(*target, p); !obstacle.empty()) {
                if (std::getenv("PLAYTEST_VERBOSE"))
                    std::printf("autoplay: can not %s: %s\n", next->why.c_str(), obstacle.c_str());
                break;
            }
            if (std::getenv("PLAYTEST_VERBOSE"))
                std::printf("autoplay: %s (%s)\n", next->why.c_str(), target->Path().c_str());
            TapAt(p);
        }
        Step(gap);
        played += (reaction + gap + 2 * next->taps) * FrameSeconds;
    }
}

void Driver::EnterLevel(int restaurant, int level, int order, const std::vector<int>& boosters) {
    ladle::GameManager& game = ladle::GameManager::Instance();
    int checkpoint = -1;
    for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(restaurant))
        if (row && row->Level == level && row->Orde == order) checkpoint = row->ID;
    if (checkpoint < 0) Fail(fmt::format("level: restaurant {} has no level {} order {}", restaurant, level, order));
    game.GameType = ladle::GameType::NormalGame;
    game.SetShopLevel(restaurant);
    game.Checkpoint = checkpoint;
    game.SelectPropIds = boosters;
    // The map offers only opened levels: a level entered here counts as opened.
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    if (player.GetOpenedLv(restaurant) < level) player.SetOpenedLv(restaurant, level);
    ladle::SceneName::LoadGame(ladle::SceneName::GameShop(restaurant));
    Step();
}

void Driver::EnterEventLevel(int restaurant, int level, const std::vector<int>& skills) {
    ladle::GameData& data = ladle::GameData::Instance();
    if (!data.GetChapter(restaurant, level))
        Fail(fmt::format("event-level: event restaurant {} has no level {}", restaurant, level));
    const std::string scene = ladle::Tools::GetActivitySceneName(restaurant);
    if (scene.empty()) Fail(fmt::format("event-level: {} is not an event restaurant", restaurant));
    // The run as the event panel leaves it: this restaurant chosen, this level reached with these skills.
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    player.ActivityShop = restaurant;
    player.SetActivityShopProgess(restaurant, level);
    player.SetActivityShopSkill(restaurant, skills);
    player.SetActivityShop_IsResurrection(restaurant, false);
    player.ActivityChallenge = true;
    ladle::GameManager::Instance().GameType = ladle::GameType::ActivityGame;
    ladle::SceneName::LoadGame(scene);
    Step();
}

void Driver::EnterHolidayLevel(int checkpoint, const std::vector<int>& boosters) {
    constexpr int HouseChef = 100;     // the chef the level info starts with, who costs nothing
    constexpr float ClockSeconds = 3;  // the web clock's first answer, which picks the holiday, comes this soon
    ladle::HolidayManager& holiday = ladle::HolidayManager::Instance();
    if (!RunUntil([&] { return holiday.CurrentHolidayData != nullptr; }, ClockSeconds))
        Fail("holiday-level: no holiday runs (the clock is outside it, or the player does not meet its condition)");
    ladle::GameData& data = ladle::GameData::Instance();
    const ladle::Holiday_CheckpointData* row =
        data.GetHoliday_CheckpointDatasByGroupId(holiday.CurrentHolidayData->id, checkpoint);
    if (!row) Fail(fmt::format("holiday-level: the running holiday has no checkpoint {}", checkpoint));
    // As the level info leaves things when its start button's pop-down ends.
    holiday.CurHoliday_CheckpointData = row;
    holiday.Cur_ChefData = data.GetChefData(HouseChef);
    ladle::GameManager& game = ladle::GameManager::Instance();
    game.SelectPropIds = boosters;
    ladle::HalloweenLevelInfoPanel::EnterCheckpointLevel();
    Step();
}

void Driver::EventExperience(int exp) {
    ladle::ActivityUIManager* hud = ladle::ActivityUIManager::Instance();
    if (!hud || !ladle::ActivityManager::Instance()) Fail("event-exp needs an event level");
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    player.CurActivityExp = player.CurActivityExp + exp;
    hud->ChangeExp();
    Step();
}

void Driver::WinEventLevel() {
    ladle::ActivityManager* driver = ladle::ActivityManager::Instance();
    if (!driver || !driver->chapter) Fail("event-win needs an event level");
    driver->targetNum = driver->chapter->Target_1_Num;
    driver->ChangeGameStatus(true);
    driver->CheckGameWin();
    Step();
}

}  // namespace playtest
