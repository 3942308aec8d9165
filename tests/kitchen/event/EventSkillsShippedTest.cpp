// The run skills as the player gets them: the shipped skill and buff rows on the café's shipped event scene
// (kitchen, customers, HUD and levels), each level played with and without one skill, and what the skill
// changed read off the running level.
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "event_kitchen/ActivityGuestCtrl.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Shop = 101;

class EventSkillsShippedTest : public servicetest::ServiceTest {
protected:
    EventSkillsShippedTest() {
        ladle::RegisterGameComponents(app_.Components());
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager::Instance().Init(true);
        // The event kitchen's burn wait, the second number of the shipped setting.
        const std::string burn = ladle::GameData::Instance().GetGlableDateValue(ladle::GlableKey::BurnUpDur);
        ladle::GameManager::Instance().activityBurnUpDur = std::stof(burn.substr(burn.find(',') + 1));
    }

    /// The café's event level `level` with the run skills `skills`, past its banner and until a customer waits.
    ladle::ActivityManager& Play(int level, std::vector<int> skills) {
        ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
        player.ActivityShop = Shop;
        player.SetActivityShopProgess(Shop, level);
        player.SetActivityShopSkill(Shop, skills);
        ladle::GameManager::Instance().isFirstEnterautomaticSkill = true;
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("005-ActivityShop1");
        ladle::ActivityManager* driver = ladle::ActivityManager::Instance();
        EXPECT_NE(driver, nullptr);
        app_.Frame(0);  // the start-up runs before the first frame
        startClock = driver ? driver->gameRestTime : 0;
        for (float t = 0; t < 15 && !Waiting(); t += 0.02f)
            app_.Frame(0.02f);
        EXPECT_TRUE(Waiting()) << "no customer waits at level " << level;
        return *driver;
    }
    /// The level's clock as its start-up set it (the clock runs down while the customers come in).
    static inline float startClock = 0;
    static ladle::ActivityGuestManager& Guests() { return *ladle::ActivityGuestManager::Instance(); }
    static bool Waiting() {
        ladle::ActivityGuestManager* guests = ladle::ActivityGuestManager::Instance();
        if (!guests) return false;
        for (auto& g : guests->mOnlineGuest)
            if (g && g->IsShowNeed) return true;
        return false;
    }
    static ladle::GuestCtrl& FirstWaiting() {
        for (auto& g : Guests().mOnlineGuest)
            if (g && g->IsShowNeed) return *g;
        throw std::runtime_error("nobody waits");
    }
};

/// The café's first upgrade row of `group`.
const ladle::ShopUpgradeData& Row(int group) {
    const ladle::ShopUpgradeData* row = ladle::GameData::Instance().GetActivityUpgradeData(Shop, group, 1);
    if (!row) throw std::runtime_error("no row");
    return *row;
}

/// What a skill changes, measured on a level without it and on the same level with it.
struct Measure {
    const char* what;
    int skill;
    int level;
    std::function<double(ladle::ActivityManager&)> read;
    double without, with;
};

TEST_F(EventSkillsShippedTest, EachShippedSkillChangesWhatItSaysInAShippedLevel) {
    const std::vector<Measure> cases = {
        {"patience maximum (s)", 101, 1, [](auto&) { return FirstWaiting().mWaitMaxTime; }, 55, 60},
        {"customers of a count level", 102, 1, [](auto&) { return double(Guests().curMission.size()); }, 6, 8},
        {"clock of a timed level (s)", 103, 2, [](auto&) { return double(startClock); }, 70, 85},
        {"clock of a count level", 103, 1, [](auto&) { return double(startClock); }, -1, -1},
        {"experience needed", 104, 1,
         [](auto&) { return double(ladle::ActivityUIManager::Instance()->GetNextLevelCondition()); }, 4, 3},
        {"combo hold (s)", 106, 1,
         [](auto&) { return double(ladle::ActivityUIManager::Instance()->comboHoldMaxTimer); }, 3, 5},
        {"cards of a level-up's choice", 115, 1,
         [](auto& d) {
             d.IsNextLevel = 1;
             ladle::CheckpointOverPanel& choice = *ladle::CheckpointOverPanel::Instance();
             choice.InitCheckpointOver();
             return double(choice.skillContainer->ChildCount());
         },
         3, 4},
        {"count level's extra interval (s)", 110, 1, [](auto&) { return double(Guests().extraInterval); }, 0, 2},
        {"timed level's extra interval (s)", 110, 2, [](auto&) { return double(Guests().extraInterval); }, 0, 0},
        {"impatient mark", 111, 1, [](auto&) { return double(FirstWaiting().IMPATIENT); }, 0.5, 0},
        {"angry mark", 111, 1, [](auto&) { return double(FirstWaiting().ANGER); }, 0.25, 0},
        {"automatic service cadence (s)", 117, 1, [](auto& d) { return double(d.delayTime); }, 0, 30},
        {"automatic service duration (s)", 117, 1, [](auto& d) { return double(d.automaticTime); }, 0, 8},
        {"finished bread's wait before it burns (s)", 105, 1,
         [](auto& d) { return double(d.BurnTime(Row(28), nullptr)); }, 6, 9},
        {"bread pot's cooking time (s)", 211, 1, [](auto& d) { return double(d.CookingTime(Row(28))); }, 7, 5},
        {"tea machine's time with the bread skill (s)", 211, 1, [](auto& d) { return double(d.CookingTime(Row(27))); },
         4, 4},
    };
    for (const Measure& m : cases) {
        SCOPED_TRACE(m.what);
        EXPECT_DOUBLE_EQ(m.read(Play(m.level, {})), m.without);
        EXPECT_DOUBLE_EQ(m.read(Play(m.level, {m.skill})), m.with);
    }
}

}  // namespace
