// The test driver's commands that play levels: entering one as the map would, and playing it by taps.
#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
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
#include "tests/playtest/AutoPlayer.h"
#include "tests/playtest/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace playtest {

void Driver::AutoPlay(float tapsPerSecond, float forSeconds, const std::function<bool()>& done) {
    constexpr float ReactionSeconds = 0.4f;  // from seeing what to do to the finger landing
    constexpr float LookSeconds = 0.1f;      // how often an idle player looks again
    constexpr float LimitSeconds = 600;      // no level lasts this long
    if (tapsPerSecond <= 0) Fail("autoplay wants a positive number of taps a second");
    const int reaction = static_cast<int>(ReactionSeconds / FrameSeconds + 0.5f);
    const int gap = std::max(0, static_cast<int>(1 / tapsPerSecond / FrameSeconds + 0.5f) - reaction - 2);
    float played = 0;
    while (!AutoPlayFinished(*app_) && played < forSeconds && !(done && done())) {
        if (played > LimitSeconds && std::getenv("PLAYTEST_VERBOSE")) PrintTree();
        if (played > LimitSeconds) Fail("autoplay: the level did not end in " + std::to_string(LimitSeconds) + " s");
        std::optional<AutoTap> next = NextAutoTap(*app_);
        if (!next) {
            Step(static_cast<int>(LookSeconds / FrameSeconds));
            played += LookSeconds;
            continue;
        }
        engine::Ref<engine::Node> target = next->node;
        Step(reaction);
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
