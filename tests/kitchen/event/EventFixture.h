/*
 * Writes a small set of tables for one event restaurant, loads them through the real services and
 * builds a scene in code for a chosen level. The constructor prepares tables, player and
 * singletons once for each test; StartLevel then stores the level and skills, enters the scene and
 * adds the driver, and the other helpers rely on that having been done. Time moves only when a
 * helper runs frames, so tests decide exactly how long a level has played. The driver keeps a list
 * of progress reports beside the real counting, which lets a test check both what was reported and
 * what the level made of it.
 */
#pragma once
// Event restaurant 101 on small tables: four levels (1 a customer-count coins level, 2 a 10 s dishes level,
// 3 a count level with the three constraints, 4 a 30 s level), revive points at levels 1 and 3, two dishes
// (drink 21 at 8 coins, bread 22 at 5) and three customers a level. The scene holds the level root with its
// driver, the shipped seats with the event customer manager, and the trash lid.

#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "event_kitchen/ActivityGuestCtrl.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableRows.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace eventtest {

using foundationtest::Json;
using foundationtest::Row;
using foundationtest::Rows;

// The tables written below carry the same number in their names, "Chapter_101" and "Mission_101",
// so a change here has to be made there too.
constexpr int Shop = 101;

/// A driver that keeps the progress it is told of, then counts it as the event level does.
class RecordingDriver : public ladle::ActivityManager {
public:
    // Answers from a plain flag, so a test can switch the tutorial state without running one.
    bool TutorialRunning() const override { return tutorial; }
    bool tutorial = false;  // a tutorial step is showing
    // Stores the report first and then passes it on; without the base call targetNum and the
    // level's goal would not move.
    void ReportProgress(int type, int num) override {
        reports.emplace_back(type, num);
        ActivityManager::ReportProgress(type, num);
    }
    // Adds up the amounts of one type, while Reports counts the calls: a single payment of 18
    // coins gives Reported(1) == 18 and Reports(1) == 1. Comparing the two shows whether a total
    // came in one piece.
    int Reported(int type) const {
        int sum = 0;
        for (auto [t, v] : reports)
            sum += t == type ? v : 0;
        return sum;
    }
    int Reports(int type) const {
        int n = 0;
        for (auto [t, v] : reports)
            n += t == type ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, int>> reports;
};

class EventTest : public servicetest::ServiceTest {
protected:
    // The order matters: the rows are written before Tables() loads them, and the player and the
    // services are initialised after that.
    EventTest() {
        // One chapter row; the id doubles as the level number. A target2 or coldDown of -1 means
        // no second goal or no clock. Each level shares a tip of 5 and a patience of 20 s, which
        // the expected sums in the tests build on.
        auto chapter = [](int id, int target, int num, int target2, int coldDown, const char* levels) {
            return Row<ladle::Chapter>({{"ID", id},
                                        {"Level", id},
                                        {"Orde", 1},
                                        {"Group", 1},
                                        {"Award", "-1"},
                                        {"Tip", 5},
                                        {"Target_1", target},
                                        {"Target_1_Num", num},
                                        {"Target_2", target2},
                                        {"ColdDown", coldDown},
                                        {"WaitTime", 20},
                                        {"ShopUpgrade_level", levels},
                                        {"EnergyInitial", "0"},
                                        {"time_energy", "0"}});
        };
        // Level 1 asks for 30 coins, level 2 for 3 dishes in 10 s, level 3 for 2 thumbs, and level
        // 4 for 500 coins in 30 s. Level 3's second target, 5, is the id of the Chapter_target row
        // that lists its constraints.
        Write("Chapter_101", Rows({chapter(1, 1, 30, -1, -1, "21,1;22,1"), chapter(2, 2, 3, -1, 10, "22,2"),
                                   chapter(3, 3, 2, 5, -1, "-1"), chapter(4, 1, 500, -1, 30, "21,2")}));
        Write("Chapter_target", Rows({Row<ladle::Chapter_target>({{"id", 5}, {"type", "101,102,103"}})}));
        std::vector<Json> missions;
        // Gives each level the same three missions, 12 rows in all: drink and bread at once, then
        // a bread and a drink at an interval of 1. Tests count on the two-dish order coming first.
        for (int level = 1; level <= 4; ++level)
            for (auto [interval, food1, food2] : {std::tuple{"0", 21, 22}, {"1", 22, -1}, {"1", 21, -1}})
                missions.push_back(Row<ladle::Mission>({{"id", level},
                                                        {"orde", 1},
                                                        {"interval", interval},
                                                        {"food1", food1},
                                                        {"food2", food2},
                                                        {"food3", -1},
                                                        {"WaitTime_initial", 3}}));
        Write("Mission_101", Rows(missions));
        std::vector<Json> choose;
        // level % 2 sets the revive flag to 1 for levels 1 and 3 and to 0 for levels 2 and 4.
        for (int level = 1; level <= 4; ++level)
            choose.push_back(Row<ladle::SkillChooseData>({{"id", level},
                                                          {"activityShopId", Shop},
                                                          {"Level", level},
                                                          {"is_resurrection", level % 2},
                                                          {"is_reward", -1},
                                                          {"skillchoose_list", "101,102"}}));
        Write("SkillChooseData", Rows(choose));
        // One upgrade row out of two levels for its group; the second unlocks at event level 4,
        // the first at level 1. The cooking time goes into both seconds columns, so the event
        // column holds the same value as the ordinary one.
        auto upgrade = [](int id, int group, int level, int price, int produce, int seconds) {
            return Row<ladle::ShopUpgradeData>({{"id", id},
                                                {"chapter_id", 1},
                                                {"chapter_activity_id", Shop},
                                                {"group_id", group},
                                                {"level", level},
                                                {"level_max", 2},
                                                {"price", price},
                                                {"produceId", produce},
                                                {"number", 1},
                                                {"seconds", seconds},
                                                {"seconds_activity", seconds},
                                                {"burning", 1},
                                                {"unlock_activity_conditions", level == 2 ? 4 : 1}});
        };
        // Group 21 sells at 8 then 9, group 22 at 5 then 6. Group 28 is a machine with no price
        // that produces 22 in 7 s, or 6 s at level 2.
        Write("ShopUpgradeData",
              Rows({upgrade(1, 21, 1, 8, -1, -1), upgrade(2, 21, 2, 9, -1, -1), upgrade(3, 22, 1, 5, -1, -1),
                    upgrade(4, 22, 2, 6, -1, -1), upgrade(5, 28, 1, 0, 22, 7), upgrade(6, 28, 2, 0, 22, 6)}));
        auto food = [](int id, const char* group) {
            return Row<ladle::FoodData>({{"id", id},
                                         {"chapter", 1},
                                         {"chapter_activity", Shop},
                                         {"ingredients_group1", group},
                                         {"ingredients_group2", "-1"},
                                         {"group_container", "-1"},
                                         {"img_container", "-1"},
                                         {"img_hierarchy", "-1"},
                                         {"needfoodImg", "shop1/Order_Drink"},
                                         {"size", "1"}});
        };
        // Each dish has the id of its only ingredient group, so a plate of group 21 is exactly
        // what an order for 21 wants.
        Write("FoodData", Rows({food(21, "21"), food(22, "22")}));
        // With a single look in the table, the customer's figure does not vary between runs.
        Write("CustomerData",
              Rows({Row<ladle::CustomerData>(
                  {{"id", 1}, {"CustomerPrefab", "Guest1"}, {"gender", 1}, {"scale", "1"}, {"postY", "0"}})}));
        Write("CustomerShopData", Rows({Row<ladle::CustomerShopData>({{"id", Shop}, {"random", "1"}})}));
        ladle::RegisterGameComponents(app_.Components());
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager::Instance().Init(true);
        // The base burn wait of 5 s that the burn tests add to. GameManager is a singleton, so
        // this and the next flag are set again for each test instead of keeping what the last one
        // left.
        ladle::GameManager::Instance().activityBurnUpDur = 5;
        ladle::GameManager::Instance().isFirstEnterautomaticSkill = true;
        player().ActivityShop = Shop;
    }

    static ladle::PlayerInfo& player() { return ladle::PlayerInfo::Instance(); }

    /// Loads the event scene at `level` of the run with these skills and runs its start-up; `withHud` adds the
    /// event HUD with its panels.
    RecordingDriver& StartLevel(int level, std::vector<int> skills = {}, bool withHud = false) {
        // Level and skills are stored before the scene is entered, because the driver picks them
        // up when its start-up runs.
        player().SetActivityShopProgess(Shop, level);
        player().SetActivityShopSkill(Shop, skills);
        // withHud is captured by value, since the factory stays with the scene manager after this
        // call returns.
        app_.Scenes().SetFactory([this, withHud](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            // Has to be the first root in the list: Root() takes the front one, and the driver is
            // added to it.
            auto root = std::make_unique<engine::Node>("ActivityShop1");
            root->Add<engine::Canvas>();
            auto guests = app_.Builder().Instantiate("Shop1Guests");
            guests->SetName("Guests");
            // The shipped seats get the event customer manager here, at the latest before the
            // driver is added, so Guests() has an instance to return.
            guests->Find("Seats")->Add<ladle::ActivityGuestManager>();
            root->Adopt(std::move(guests));
            root->AddChild("Content").AddChild("Trash").AddChild("Cover").Add<engine::Image>();
            roots.push_back(std::move(root));
            if (withHud) {
                auto hud = app_.Builder().Instantiate("EventHud");
                hud->SetName("ActivityUI");
                roots.push_back(std::move(hud));
            }
            return roots;
        });
        EnterScene("005-ActivityShop1");
        // The driver belongs to the scene's root node. The returned reference is good only until
        // the next StartLevel replaces the scene, so a test that starts a second level must take
        // the new one.
        RecordingDriver& driver = Root().Add<RecordingDriver>();
        app_.Frame(0);  // the start-up runs before the first frame
        return driver;
    }

    engine::Node& Root() { return *app_.Scenes().Current().Roots().front(); }
    ladle::ActivityGuestManager& Guests() { return *ladle::ActivityGuestManager::Instance(); }
    /// Fixed steps are run by the frames; a frame of 1/50 s is one step.
    void Steps(float seconds) {
        // The small tolerance absorbs float rounding: 0.1 s is five frames, and a sum that lands
        // just under 0.1 would otherwise run a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    /// Runs until `n` customers wait with their orders shown (at most `limit` seconds).
    void SeatCustomers(std::size_t n, float limit = 8) {
        // Checks before it runs a frame, so no time passes if enough customers already sit. The
        // default limit is about 400 frames.
        for (float t = 0; t < limit; t += 0.02f) {
            std::size_t seated = 0;
            for (auto& g : Guests().mOnlineGuest)
                seated += g && g->IsShowNeed ? 1 : 0;
            if (seated >= n) return;
            app_.Frame(0.02f);
        }
        // Records a failure but does not end the test; a later Customer(i) past the end of the
        // list then throws from at().
        ADD_FAILURE() << "fewer than " << n << " customers sat down";
    }
    // The index follows the order of mOnlineGuest, and the cast is unchecked: it relies on the
    // event manager creating only event customers.
    ladle::ActivityGuestCtrl& Customer(std::size_t i) {
        return *static_cast<ladle::ActivityGuestCtrl*>(Guests().mOnlineGuest.at(i).Get());
    }
    /// The upgrade rows of a plate holding group `group` at the event level.
    std::vector<const ladle::ShopUpgradeData*> PlateOf(int group) {
        // Uses the level the player has now, so a plate made after an upgrade carries the better
        // row; the pointer refers to a row owned by GameData.
        return {ladle::GameData::Instance().GetActivityUpgradeData(Shop, group, player().GetActivityMateriaLv(group))};
    }
};

}  // namespace eventtest
