// The tutorial on a small kitchen of restaurant 1: groups started by reported events, their steps in order, what
// is saved as done, the level's pause, taps that pass through the dim mask to the highlighted target, double
// taps, targets that are missing, go away, have no area or move, where a seat's spotlight and a counter's frame are
// drawn, a tap that changes the scene, the bubble's height, the shipped tutorial rows, and pictures of a step in
// both languages (written to the build's tutorial-shots).
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerData.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/SavedStore.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundData.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/PauseGamePanel.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace ladle;

namespace {

/// One GuideData row: a tap-anywhere step of group `group` unless the fields say otherwise.
std::string Row(int id, int group, const std::string& fields = "") {
    // These defaults make a step with no event of its own, no target, no text and no wait. The
    // first row of a group needs a conditionEvent in `fields` to be startable; later rows can
    // leave it at 0 and join through the group number alone.
    nlohmann::json row = {{"id", id},
                          {"note1", ""},
                          {"note2", ""},
                          {"group", group},
                          {"step", 1},
                          {"Firebase", "-1"},
                          {"conditionEvent", 0},
                          {"event_arg1", "-1"},
                          {"return_UI", 0},
                          {"is_finger", -1},
                          {"finger_Type", -1},
                          {"NextProductionTime", 0},
                          {"is_NextStep", 0},
                          {"WaitTime", "0"},
                          {"guide1", -1},
                          {"coordinates1", "0,0"},
                          {"guide2", -1},
                          {"coordinates2", "0,0"},
                          {"coordinates3", "0,-150"},
                          {"spritetype", 1},
                          {"text", -1},
                          {"note3", ""},
                          {"initDishes", "-1"},
                          {"customer", "-1"}};
    // `fields` is the inside of a JSON object without its braces. Keys given there replace the
    // defaults and the rest stay, so `"text": 30001` changes the text and nothing else.
    if (!fields.empty()) row.update(nlohmann::json::parse("{" + fields + "}"));
    return row.dump();
}

// Joins the rows into one JSON array, with a comma after each but the last; no rows give a valid
// empty array.
std::string Rows(const std::vector<std::string>& rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += rows[i] + (i + 1 < rows.size() ? ",\n" : "\n");
    return out + "]";
}

/// A level driver the test sets up itself: the tutorial only pauses and resumes it and asks it for targets.
class TutorialShop final : public ShopManager {
public:
    // Left empty so that the level's own set-up does not run and the nodes are the ones
    // EnterKitchen() makes.
    void SetUp() override {}
};

// The usual path through a test is Start() with its rows, EnterKitchen(), a report through
// CheckGuideData(), then Run() and taps. Start() comes first because the kitchen and the tutorial
// both rely on the services it initialises.
class Guide : public servicetest::ServiceTest {
protected:
    Guide() { SetUpGame(app_, Options{}); }

    /// Loads the tables (with these tutorial rows) and starts what the tutorial uses.
    void Start(const std::vector<std::string>& rows) {
        // The file has to be written before Tables() reads it, otherwise the test would run on
        // other tutorial rows.
        Write("GuideData", Rows(rows));
        Tables();
        PlayerInfo::Instance().Init();
        ResourcesManager::Instance().Init();
        EXPECT_TRUE(SoundData::Init());
        SoundManager::Instance().Init();
        ChefManager::Instance().Init();
        PoolManager::Instance().Init(true);
        Manager().Init();
    }

    static GuideManager& Manager() { return GuideManager::Instance(); }

    /// Restaurant 1's kitchen as far as the tutorial sees it: the level root "Shop1" and the HUD "GameUI".
    void EnterKitchen() {
        // Node names and nesting matter here: a step names its target by number, and the number is
        // resolved through a path in the scene. In these tests 13 leads to the drink's point, 15
        // to the roaster, 16 to the pot, 24 to the strawberry tub and 28 to the bin. Renaming or
        // moving a node makes the steps that point at it lose their target.
        EnterScene("004-GameShop1");
        engine::Scene& scene = app_.Scenes().Current();
        engine::Node& shop = scene.CreateRoot("Shop1");
        shop.Add<engine::Canvas>();
        this->shop = &shop.Add<TutorialShop>();
        Picture(shop, "Street", "shop1/Street", {0, 160});
        Picture(shop, "Floor", "shop1/Floor", {0, -195});
        Picture(shop, "Counter", "shop1/Counter", {0, -20});
        auto guests = app_.Builder().Instantiate("Shop1Guests");
        guests->SetName("Guests");
        // The scene gives the seats their manager, as restaurant 1's scene does.
        guests->Find("Seats")->Add<GuestManager>();
        shop.Adopt(std::move(guests));
        engine::Node& content = shop.AddChild("Content");
        engine::Node& machine = content.AddChild("BubbleMachine");
        Picture(machine, "DrinksObj", "shop1/DrinkMachine_1", {-470, -140});
        engine::Node& point = machine.AddChild("EventClick").AddChild("Point2");
        point.SetLocalPosition(engine::vec2(-470, -190));
        // The point has an area of its own and the drink sits at its centre, so a tap on the drink
        // also lands on the target. Tests that look for the step's listener look on this parent,
        // not on the drink.
        point.SetSize({90, 120});
        drink = &Picture(point, "DrinkDone1", "shop1/Drink_1", {0, 0});
        // Counting clicks on the real button lets a test tell whether a touch got through the
        // tutorial's mask or was stopped by it.
        drink->Add<engine::Button>().onClick.Add(*this->shop, [this] { ++drinkTaps; });
        engine::Node& roaster = Picture(content.AddChild("Roaster"), "BigEggBread", "shop1/Roaster_1", {430, -170});
        roaster.Add<engine::Button>().onClick.Add(*this->shop, [this] { ++roasterTaps; });
        // A pot is a point of the roaster: no area of its own, its picture is a child.
        pot = &roaster.AddChild("Pot1");
        pot->SetLocalPosition(engine::vec2(-75, 35));
        Picture(*pot, "Pan", "shop1/Pot_1", {0, 0});
        engine::Node& box = Picture(content, "BreadBox", "shop1/BreadBox_1", {0, -170});
        // Lays the four points out in two rows: Point1 at (-90, 45), Point2 at (90, 45), Point3 at
        // (-90, -45) and Point4 at (90, -45).
        for (int i = 0; i < 4; ++i)
            box.AddChild("Point" + std::to_string(i + 1))
                .SetLocalPosition(engine::vec2(i % 2 ? 90 : -90, i < 2 ? 45 : -45));
        strawberry = &Picture(content, "Strawberry", "shop1/Tub_Strawberry_1", {-200, -300});
        Picture(content, "StrawberryJam", "shop1/Tub_Jam_1", {-70, -300});
        Picture(content, "Cream", "shop1/Tub_Cream_1", {60, -300});
        Picture(content, "Chocolates", "shop1/Tub_Chocolate_1", {190, -300});
        Picture(content.AddChild("Trash"), "Cover", "shop1/Trash", {-600, -250});
        engine::Node& hud = scene.CreateRoot("GameUI");
        hud.Add<engine::Canvas>();
        hud.Add<GameUIManager>();
        hud.AddChild("PauseGamePanel").Add<PauseGamePanel>();
        // Found by name while still active and then hidden, so the panel exists in the HUD without
        // covering the kitchen.
        hud.Find("PauseGamePanel")->SetActive(false);
        // Runs one frame so that the new nodes have been through an update before a test measures
        // or taps them.
        app_.Frame(1.0f / 60);
    }
    /// The rows' first group started by restaurant 1's first level in the kitchen, `before` done to it first.
    void StartOnTheFirstLevel(const std::vector<std::string>& rows, const std::function<void()>& before = {}) {
        // The order is fixed: tables, kitchen, the test's own changes, then the report. `before`
        // therefore sees the finished kitchen and can still change what the first step will find
        // as its target. A failed ASSERT leaves only this helper, and the calling test goes on to
        // its next line.
        Start(rows);
        EnterKitchen();
        if (before) before();
        ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    }
    static engine::Node& Picture(engine::Node& parent, const char* name, const char* sprite, engine::vec2 at) {
        engine::Node& node = parent.AddChild(name);
        node.Add<engine::Image>().SetSprite(sprite);
        // The size is taken from the sprite, so this follows SetSprite(). A caller that wants
        // another size sets it on the returned node afterwards.
        node.Get<engine::Image>()->SetNativeSize();
        node.SetLocalPosition(at);
        return node;
    }

    engine::vec2 WindowPoint(const engine::Node& node) {
        const engine::Rect r = node.WorldRect();
        // A node without width, such as the pot, has no centre of area to aim at, so its position
        // is used instead.
        const engine::vec2 world = r.w > 0 ? r.Center() : engine::vec2(node.Position());
        return app_.GetScreen().WorldToWindow(world);
    }
    // Press and release fall in separate frames, so one tap moves time on by two frames, about
    // 0.033 s. Tests that measure the gap between taps have to count that in.
    void TapAt(engine::vec2 window) {
        app_.Events().InjectPointerDown(window);
        app_.Frame(1.0f / 60);
        app_.Events().InjectPointerUp(window);
        app_.Frame(1.0f / 60);
    }
    void Tap(const engine::Node& node) { TapAt(WindowPoint(node)); }
    /// A tap in the top-left corner, where nothing of the kitchen is.
    void TapNowhere() { TapAt({20, 20}); }

    // Null while no step is shown, so a test has to be sure that a group is running before it uses
    // the result.
    GuideItem* Overlay() const {
        engine::Node* node = Manager().GuideItemObj();
        return node ? node->Get<GuideItem>() : nullptr;
    }
    // Gives 0 when no step is running, which is why the rows in these tests are numbered from 1.
    int StepId() const { return Manager().curGuide() ? Manager().curGuide()->id : 0; }
    static bool Done(int group) {
        const std::vector<int>& done = PlayerInfo::Instance().GetGuideAchievement();
        return std::find(done.begin(), done.end(), group) != done.end();
    }
    /// Taps anywhere once the step is armed, then waits out the fade.
    void DismissStep() {
        // 0.6 s is past the half second in which a new step ignores taps, and the later 0.4 s
        // covers the fade and the start of the next step. This works only for steps that a tap
        // anywhere may end; one waiting for its target would stay.
        Run(0.6f);
        TapNowhere();
        Run(0.4f);
    }

    // These nodes belong to the current scene. EnterKitchen() sets the pointers anew, and they
    // must not be used once the scene has been left or the node destroyed.
    ShopManager* shop = nullptr;
    engine::Node* drink = nullptr;
    engine::Node* pot = nullptr;
    engine::Node* strawberry = nullptr;
    // Nothing resets the counts within a test; they start at 0 because each test gets a fixture of
    // its own.
    int drinkTaps = 0, roasterTaps = 0;
};

// ------------------------------------------------------------------ engine

TEST_F(Guide, StepsShowInOrderAndTheEndOfTheGroupResumesTheLevel) {
    // The three numbers of event_arg1 are compared with the report's first three arguments:
    // "1,1,1" refuses a report of 1, 2, 1 and accepts 1, 1, 1.
    Start({Row(1, 7, R"("conditionEvent": 1, "event_arg1": "1,1,1", "text": 30001)"), Row(2, 7, R"("text": 30002)")});
    EnterKitchen();
    // Paused by hand beforehand, so that finding the level running at the end proves that the
    // tutorial resumed it.
    shop->GamePauseRestart(true);
    EXPECT_FALSE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 2, 1, 0, 0)) << "another level";
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    EXPECT_TRUE(Manager().CheckGuideNode());
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Manager().GuideItemObj()->Parent(), &GameUIManager::Instance()->GetNode());
    Run(0.2f);
    EXPECT_EQ(StepId(), 1);
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::StepAlpha, 1e-4) << "no highlight: the dim stays light";
    TapNowhere();  // within the first 0.5 s: ignored
    Run(0.5f);
    EXPECT_EQ(StepId(), 1);
    EXPECT_TRUE(Manager().CheckGuideNode());
    TapNowhere();
    // 0.1 s is inside the fade between two steps. The group has to count as running there too, or
    // other code could take the gap for its end.
    Run(0.1f);
    EXPECT_TRUE(Manager().CheckGuideNode()) << "true between steps too";
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
    DismissStep();
    EXPECT_FALSE(Manager().CheckGuideNode());
    EXPECT_FALSE(shop->GamePause) << "the end of a level's group resumes it";
    EXPECT_EQ(Manager().GuideItemObj(), nullptr);
    engine::Node* pool = PoolManager::Instance().Container();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->Find("GuideItem"), nullptr) << "the overlay went back to its pool";
    // Level-start groups are never recorded: they run on every start of their level.
    EXPECT_FALSE(Done(7));
    EXPECT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
}

TEST_F(Guide, AGroupIsDoneAndSavedWhenItStartsAndOnlyTheFirstMatchingGroupStarts) {
    // Groups 3 and 4 wait for the same event, so each report can start just one of them: the first
    // takes group 3, the second skips it as done and takes group 4, and the third finds nothing
    // left. Group 5 has another event and serves to show that a report during a running group is
    // dropped.
    Start({Row(1, 3, R"("conditionEvent": 3)"), Row(2, 4, R"("conditionEvent": 3)"),
           Row(3, 5, R"("conditionEvent": 6)")});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::FoodBurnt, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Done(3));
    EXPECT_FALSE(Done(4));
    // The step has not been tapped yet at this point, so a player who quits halfway would not see
    // the group again.
    EXPECT_EQ(LoadSavedText(PlayerData::GuideAchievements, ""), "[3]") << "saved at the start";
    // A report while a group runs is lost, not queued.
    EXPECT_FALSE(Manager().CheckGuideData(GuideEventType::TimedLevelFailed, 0, 0, 0, 0, 0));
    DismissStep();
    EXPECT_FALSE(Manager().CheckGuideNode());
    // Checked after the running group has ended: had the report been queued, group 5 would have
    // started and been recorded by now.
    EXPECT_FALSE(Done(5));
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::FoodBurnt, 0, 0, 0, 0, 0));
    EXPECT_EQ(StepId(), 0 + 2) << "the second group of the same event, on the next report";
    DismissStep();
    EXPECT_FALSE(Manager().CheckGuideData(GuideEventType::FoodBurnt, 0, 0, 0, 0, 0));
    EXPECT_EQ(LoadSavedText(PlayerData::GuideAchievements, ""), "[3,4]");
}

TEST_F(Guide, EachEventHasItsOwnRule) {
    Start({Row(1, 20, R"("conditionEvent": 2, "event_arg1": "1,3,2")"), Row(2, 21, R"("conditionEvent": 4)"),
           Row(3, 22, R"("conditionEvent": 5, "event_arg1": "1,4,1")"),
           Row(4, 23, R"("conditionEvent": 8, "event_arg1": "2")"),
           Row(5, 24, R"("conditionEvent": 10, "event_arg1": "3")"),
           Row(6, 25, R"("conditionEvent": 13, "event_arg1": "-1", "return_UI": 2)"),
           Row(7, 26, R"("conditionEvent": 12, "event_arg1": "5,x")")});
    // Caps the failure tip at one showing. The first report in the table below starts it and
    // raises the count to 1, and the second is refused.
    GameManager::Instance().Failure_Guide_number = 1;
    EnterKitchen();
    // The numbers go to CheckGuideData() in this order. returnUI tells which screen the player
    // came from, and arg carries the skill for the skill tutorial.
    struct Case {
        const char* what;
        GuideEventType type;
        int p1, p2, p3, returnUI, arg;
        bool starts;
    };
    // The cases share one run and their order matters. "list after result again" is refused only
    // because the case before it has just started group 20, and the repeated skill and failure tip
    // cases depend on their forerunners in the same way.
    const Case cases[] = {
        {"list after result from nowhere", GuideEventType::LevelListAfterResult, 1, 3, 2, 0, 0, false},
        {"list after result, wrong order", GuideEventType::LevelListAfterResult, 1, 3, 1, 1, 0, false},
        {"list after result", GuideEventType::LevelListAfterResult, 1, 3, 2, 1, 0, true},
        {"list after result again", GuideEventType::LevelListAfterResult, 1, 3, 2, 2, 0, false},
        {"first life lost in the info panel", GuideEventType::FirstLifeLost, 0, 0, 0, 2, 0, false},
        {"first life lost", GuideEventType::FirstLifeLost, 0, 0, 0, 1, 0, true},
        {"key with materials from the menu", GuideEventType::KeyRewardWithMaterials, 1, 4, 1, 1, 0, false},
        {"menu after level, first try", GuideEventType::MenuAfterLevel, 1, 0, 0, 1, 0, false},
        {"menu after level, second try", GuideEventType::MenuAfterLevel, 2, 0, 0, 1, 0, true},
        {"skill tutorial of another skill", GuideEventType::ChefSkillReady, 0, 0, 0, 0, 4, false},
        {"skill tutorial", GuideEventType::ChefSkillReady, 0, 0, 0, 0, 3, true},
        {"skill tutorial shown already", GuideEventType::ChefSkillReady, 0, 0, 0, 0, 3, false},
        {"failure tip", GuideEventType::ShopInfoFailureTip, 0, 0, 0, 0, 0, true},
        {"failure tip over its limit", GuideEventType::ShopInfoFailureTip, 0, 0, 0, 0, 0, false},
        {"checkpoint cleared", GuideEventType::HolidayCheckpointCleared, 5, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Manager().CheckGuideData(c.type, c.p1, c.p2, c.p3, c.returnUI, c.arg), c.starts) << c.what;
        // Looked at before the step is dismissed, because the end of the group lets the level go
        // on again.
        if (c.type == GuideEventType::ChefSkillReady && c.starts) {
            EXPECT_TRUE(shop->GamePause) << "the skill tutorial holds the level itself";
        }
        // A group left running would make every later report fail, whatever its own rule says.
        if (Manager().CheckGuideNode()) DismissStep();
        EXPECT_FALSE(Manager().CheckGuideNode()) << c.what;
    }
    EXPECT_FALSE(shop->GamePause);
    EXPECT_EQ(PlayerInfo::Instance().FailureGuideCount.Get(), 1);
    // Skill 3 was shown and is listed once; the refused report for skill 4 left no trace.
    EXPECT_EQ(PlayerInfo::Instance().GetGuideReleaseSkillIdList(), std::vector<int>{3});
    EXPECT_FALSE(Done(24)) << "skill groups are limited by the skill list";
    EXPECT_FALSE(Done(25)) << "failure tips by their count";
    // Group 22 is absent here because its single report was made from the wrong screen and never
    // started it.
    EXPECT_TRUE(Done(20) && Done(21) && Done(23) && Done(26));
}

TEST_F(Guide, TheUpgradeTutorialWaitsForMaterialsAtTheirStartingLevels) {
    Start({Row(1, 22, R"("conditionEvent": 5, "event_arg1": "1,4,1")")});
    EnterScene("002-GameMenu");
    // These are the levels the tutorial expects: 2 for each of the materials 22 to 29 except 27,
    // which has to be at 1.
    for (auto [group, level] : {std::pair{22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 1}, {28, 2}, {29, 2}})
        PlayerInfo::Instance().SetMateriaLv(group, level);
    // One material a single level too high is enough to refuse the group. Putting it back to 2
    // lets the same report through, so the level was the only reason.
    PlayerInfo::Instance().SetMateriaLv(25, 3);
    EXPECT_FALSE(Manager().CheckGuideData(GuideEventType::KeyRewardWithMaterials, 1, 4, 1, 2, 0));
    PlayerInfo::Instance().SetMateriaLv(25, 2);
    EXPECT_TRUE(Manager().CheckGuideData(GuideEventType::KeyRewardWithMaterials, 1, 4, 1, 2, 0));
}

// ------------------------------------------------------------------ overlay

TEST_F(Guide, ATapOnTheTargetPassesThroughTheMaskAndEndsTheStep) {
    // With is_NextStep 1 the target opens by itself once the step is armed and highlighted. A step
    // that keeps the default 0 needs EventPenetration() to be run first, as the food tests do.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 13, "coordinates1": "130,170",
                      "is_finger": 1, "finger_Type": 3, "is_NextStep": 1, "text": 30003)"),
           Row(2, 1)});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.2f);
    // About 0.2 s into the step, well before the half second that arms it.
    Tap(*drink);
    EXPECT_EQ(drinkTaps, 0) << "before the step is armed the mask takes every touch";
    Run(0.6f);
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::HighlightAlpha, 1e-4);
    EXPECT_TRUE(Overlay()->GetNode().Find("GuideHand")->ActiveSelf());
    TapNowhere();
    EXPECT_EQ(StepId(), 1) << "a tap beside the target does nothing";
    Tap(*drink);
    EXPECT_EQ(drinkTaps, 1) << "the drink's own tap";
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
    EXPECT_EQ(drink->Parent()->Get<EventTriggerListener>(), nullptr) << "the step's listener is gone";
    // Step 2 has no target, so the same spot is covered once more. A count of 2 here would mean
    // that the opening of step 1 had outlived it.
    Tap(*drink);
    EXPECT_EQ(drinkTaps, 1) << "the mask takes touches again";
}

TEST_F(Guide, ADoubleTapStepWantsTwoTapsWithinThreeTenthsOfASecond) {
    // is_finger 2 asks for a double tap. Each tap still reaches the roaster, whether or not it
    // completes a pair, which is why three clicks are counted at the end.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 15, "coordinates1": "340,230",
                      "is_finger": 2, "is_NextStep": 1)"),
           Row(2, 1)});
    EnterKitchen();
    engine::Node& roaster = *shop->GetUIMapTarget(15);
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.7f);
    Tap(roaster);
    // With the two frames of the tap itself, the presses lie about 0.38 s apart, over the limit of
    // 0.3 s. The second tap then counts as the first of a new pair.
    Run(0.35f);
    Tap(roaster);
    // Read the result with care: in this test IsDone() is true while the step still waits for its
    // taps and false once the double tap has ended it.
    EXPECT_TRUE(Overlay()->IsDone()) << "0.35 s apart: the second tap starts a new pair";
    // The presses are now about 0.23 s apart, so the third tap pairs with the second.
    Run(0.2f);
    Tap(roaster);
    EXPECT_FALSE(Overlay()->IsDone()) << "0.25 s apart: a double tap";
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
    EXPECT_EQ(roasterTaps, 3);
}

TEST_F(Guide, AStepTappedAwayDuringItsWaitShowsNothingMoreOfItself) {
    // The step can be tapped away after 0.5 s, but its frame and words are due only after its wait
    // of 2 s. Whatever was still pending for it has to be dropped when it ends, or it would show
    // up over step 2.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "WaitTime": "2", "guide1": 15,
                      "coordinates1": "340,230", "text": 30001)"),
           Row(2, 1, R"("text": 30002)")});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.6f);
    TapNowhere();  // armed, though its frame and words have not come yet
    // Carries the clock past the 2 s at which step 1 would have shown its frame and text, so a
    // leftover would be visible by now.
    Run(2.5f);
    ASSERT_EQ(StepId(), 2);
    engine::Node& overlay = Overlay()->GetNode();
    EXPECT_FALSE(overlay.Find("GuideAnim")->ActiveSelf()) << "the first step's frame never came";
    EXPECT_EQ(overlay.Find("Dialogue/DialogueBg/Text")->Get<engine::Text>()->GetText(),
              GameData::Instance().GetLanguage(30002));
}

TEST_F(Guide, AMissingTargetIsLoggedAndATapAnywhereEndsItsStep) {
    // 499 has no node in this kitchen. A step that insisted on its target would never end, so it
    // falls back to a tap anywhere, hides its hand and reports the number once.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 499, "coordinates1": "100,100",
                      "is_finger": 1, "finger_Type": 1, "is_NextStep": 1)"),
           Row(2, 1)});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.7f);
    const std::vector<std::string> errors = log_.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("499"), std::string::npos) << errors[0];
    EXPECT_FALSE(Overlay()->GetNode().Find("GuideHand")->ActiveSelf());
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::StepAlpha, 1e-4) << "nothing is lit: the dim stays light";
    TapNowhere();
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
}

TEST_F(Guide, ATargetThatGoesAwayTakesItsHighlightAndTheDeeperDimWithIt) {
    // The target is there when the step starts and is lost while it is lit. The step then has to
    // take back its highlight and behave like one whose target was missing from the start.
    StartOnTheFirstLevel({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 24,
                                     "coordinates1": "150,110", "is_finger": 1, "finger_Type": 3, "is_NextStep": 1)"),
                          Row(2, 1)});
    Run(0.8f);
    engine::Node& overlay = Overlay()->GetNode();
    ASSERT_TRUE(overlay.Find("Mask")->ActiveSelf());
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::HighlightAlpha, 1e-4);
    // From here on `strawberry` points at a node that is going away and is not used again.
    strawberry->Destroy();
    Run(0.5f);
    ASSERT_EQ(log_.Take().size(), 1u);
    EXPECT_FALSE(overlay.Find("Mask")->ActiveSelf());
    EXPECT_FALSE(overlay.Find("GuideAnim")->ActiveSelf());
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::StepAlpha, 1e-4) << "no dark screen with nothing lit";
    TapNowhere();
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
}

TEST_F(Guide, ASeatsSpotlightStandsOnItsPointAndLightsTheCustomerAndTheOrder) {
    // A low guide2 such as 2 means a seat and not a numbered target. Its place comes from the
    // GuestManager that EnterKitchen() put on the seats.
    StartOnTheFirstLevel(
        {Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide2": 2, "coordinates2": "260,260")"),
         Row(2, 1)});
    Run(0.8f);
    engine::Node& overlay = Overlay()->GetNode();
    const engine::vec3 point = GuestManager::Instance()->GetTargetPoint(2);
    const engine::vec2 seat = engine::vec2(point) - engine::vec2(-1.2f, 3);
    // Taken together the two offsets put the lit centre at the point plus (0.3, -1): 1.2 - 0.9
    // across and -3 + 2 up, in world units. The spotlight's node stands on the point itself while
    // its picture is centred there, so both are checked separately.
    const engine::vec2 lit = seat + engine::vec2(-0.9f, 2);
    for (const char* part : {"MaskCircle", "CircleGradual"}) {
        engine::Node* node = overlay.Find(part);
        ASSERT_TRUE(node && node->ActiveSelf()) << part;
        EXPECT_LT(glm::distance(engine::vec2(node->Position()), engine::vec2(point)), 0.01f) << part;
        EXPECT_LT(glm::distance(node->WorldRect().Center(), lit), 0.01f) << part << ": the picture";
    }
    EXPECT_NEAR(Overlay()->Alpha(), GuideItem::HighlightAlpha, 1e-4);
}

TEST_F(Guide, ACountersFrameSitsOnItsPillAndIconNotOnItsFiguresAlone) {
    // Filled in by the function below, which runs inside StartOnTheFirstLevel(), so it is set by
    // the time the positions are compared.
    engine::Node* pill = nullptr;
    StartOnTheFirstLevel(
        {Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 24, "coordinates1": "200,60")"), Row(2, 1)},
        [&] {
            // A counter as the HUD draws one: the figures right of the middle of a pill whose icon overhangs its
            // left end; the target's path now leads to the figures.
            strawberry->SetName("Tub");
            engine::Node& content = *strawberry->Parent();
            // The pill covers -85 to 85 across. The icon, 78 wide around -72, covers -111 to -33,
            // so the two overlap and together span -111 to 85, with the middle at -13.
            pill = &Picture(content, "Pill", "hud/HudPill", {0, 200});
            pill->SetSize({170, 56});
            Picture(content, "Icon", "hud/GameTimer", {-72, 200}).SetSize({78, 78});
            // Same sprite and height but from 315 to 485 across, so it touches neither the pill
            // nor the figures. If the frame took it in as well, its middle would move far to the
            // right.
            Picture(content, "Elsewhere", "hud/HudPill", {400, 200}).SetSize({170, 56});
            // Takes over the name that the tub has just given up, so target 24 now resolves to
            // this text. It has no picture of its own and is centred at 18, which is where the
            // frame would sit if only the figures were measured.
            engine::Node& figures = content.AddChild("Strawberry");
            figures.Add<engine::Text>().SetText("12");
            figures.SetSize({112, 52});
            figures.SetLocalPosition(engine::vec2(18, 200));
        });
    Run(0.8f);
    // Icon and pill together reach from 111 left of the pill's middle to 85 right of it.
    const engine::vec2 middle = engine::vec2(pill->Position()) + engine::vec2(-13 / engine::Screen::PixelsPerUnit, 0);
    for (const char* part : {"Mask", "GuideAnim"})
        EXPECT_LT(glm::distance(engine::vec2(Overlay()->GetNode().Find(part)->Position()), middle), 0.01f) << part;
}

TEST_F(Guide, ATargetWithoutAnAreaPassesTouchesThroughItsHighlight) {
    // Both steps point at the pot, which has no area. The first has a highlight of 160 by 120 that
    // can stand in for it; the second has "0,0" and so nothing that could be tapped.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 16, "coordinates1": "160,120",
                      "is_finger": 1, "finger_Type": 1, "is_NextStep": 1)"),
           Row(2, 1, R"("guide1": 16, "coordinates1": "0,0", "is_finger": 1, "is_NextStep": 1)"), Row(3, 1)});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.7f);
    TapNowhere();
    EXPECT_EQ(StepId(), 1);
    // The touch passes through the highlight and is taken by the roaster, the pot's parent, which
    // owns the button. The step ends although the pot itself receives no click.
    TapAt(app_.GetScreen().WorldToWindow(engine::vec2(pot->Position())));
    EXPECT_EQ(roasterTaps, 1) << "the pot's tap reaches the roaster's button";
    Run(0.4f);
    ASSERT_EQ(StepId(), 2);
    // No area and no highlight to stand in: logged, and the mask must not swallow the step for good.
    Run(0.7f);
    ASSERT_EQ(log_.Take().size(), 1u);
    TapNowhere();
    Run(0.4f);
    EXPECT_EQ(StepId(), 3);
}

TEST_F(Guide, TheHandAndTheFrameFollowAMovingTarget) {
    // The hand and the frame have to be placed from the target's current position, both before the
    // step is armed and after it, and not from where it stood when the step began.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 24, "coordinates1": "150,110",
                      "is_finger": 1, "finger_Type": 3, "is_NextStep": 1)"),
           Row(2, 1)});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.2f);
    strawberry->SetLocalPosition(engine::vec2(300, 100));  // moves while the step waits to be armed
    Run(0.6f);
    engine::Node& overlay = Overlay()->GetNode();
    const engine::vec3 at = strawberry->Position();
    EXPECT_LT(glm::distance(overlay.Find("GuideHand")->Position(), at), 0.01f);
    EXPECT_LT(glm::distance(overlay.Find("GuideAnim")->Position(), at), 0.01f);
    EXPECT_TRUE(overlay.Find("GuideHand")->ActiveSelf());
    strawberry->SetLocalPosition(engine::vec2(-300, 0));  // and again once armed
    Run(0.1f);
    EXPECT_LT(glm::distance(overlay.Find("GuideHand")->Position(), strawberry->Position()), 0.01f);
    // The tap goes to the new place, so the opening in the mask must have moved along with the
    // frame.
    Tap(*strawberry);
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
}

// The request to open the target can arrive before there is a highlight to open. It has to be kept
// until the highlight is up and must neither be lost nor take effect early.
TEST_F(Guide, FoodReadyBeforeTheHighlightIsPlacedStillOpensTheTarget) {
    // A step that waits a second before it shows its highlight; the drink is ready at once and asks for the
    // tap-through, as the kitchen's plates do.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "WaitTime": "1", "guide1": 13,
                      "coordinates1": "130,170", "is_finger": 1, "finger_Type": 3)"),
           Row(2, 1)});
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.1f);
    // Runs about 0.1 s into the step. is_NextStep is left at 0 in this row, so this routine is
    // what makes the drink tappable.
    drink->Get<engine::Button>()->StartRoutine(GuideItem::Instance()->EventPenetration());
    Run(0.7f);
    Tap(*drink);
    EXPECT_EQ(drinkTaps, 0) << "armed, but the highlight is not up yet";
    // Brings the step to about 1.3 s, past its wait of 1 s; the refused tap before came at about
    // 0.8 s.
    Run(0.5f);
    Tap(*drink);
    EXPECT_EQ(drinkTaps, 1);
    Run(0.4f);
    EXPECT_EQ(StepId(), 2);
}

TEST_F(Guide, ATapThatChangesTheSceneEndsItsGroup) {
    // The click on the bin both ends the step and loads another scene, so step 2 would have no
    // kitchen to be shown on. The whole group has to end, or it would block every later report.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 28, "coordinates1": "130,170",
                      "is_finger": 1, "finger_Type": 1, "is_NextStep": 1)"),
           Row(2, 1)});
    EnterKitchen();
    engine::Node& bin = *shop->GetUIMapTarget(28);
    bin.Add<engine::Button>().onClick.Add(*shop, [this] { app_.Scenes().Load("002-GameMenu"); });
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    Run(0.7f);
    Tap(bin);
    Run(0.5f);
    EXPECT_EQ(app_.Scenes().Current().Name(), "002-GameMenu");
    EXPECT_FALSE(Manager().CheckGuideNode());
    // The same report can be repeated because groups started by a level are not recorded as done.
    EXPECT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0)) << "a later group can start";
}

TEST_F(Guide, WithoutAnInterfaceRootTheOverlayTopsTheSceneAndGoesWithIt) {
    // This scene has no "GameUI" root to hang the overlay on, so it becomes a root of the scene
    // itself. It then disappears with the scene, and the manager has to notice that its group is
    // over.
    Start({Row(1, 1, R"("conditionEvent": 11)")});
    EnterScene("006-HolidayHolloween");
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::HolidayLevelInfo, 0, 0, 0, 0, 0));
    engine::Node* overlay = Manager().GuideItemObj();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetScene(), &app_.Scenes().Current());
    EXPECT_EQ(overlay->Parent(), nullptr);
    EnterScene("002-GameMenu");
    // Gives the tutorial one more frame after the change of scene to find its overlay gone.
    app_.Frame(1.0f / 60);
    EXPECT_FALSE(Manager().CheckGuideNode());
}

// Short texts share a smallest size: 10 characters give 100 and 200 in either language. Longer
// ones grow, but the bubble does not simply add a fixed margin to the text: 200 gives 250, while
// 600 gives 500.
TEST_F(Guide, TheBubbleGrowsWithItsText) {
    struct Case {
        int characters;
        bool chinese;
        float text, bubble;
    };
    for (const Case& c :
         {Case{30, true, 200, 250}, Case{300, false, 600, 500}, Case{10, true, 100, 200}, Case{10, false, 100, 200}}) {
        EXPECT_EQ(GuideItem::TextHeight(c.characters, c.chinese), c.text) << c.characters;
        EXPECT_EQ(GuideItem::BubbleHeight(c.characters, c.chinese), c.bubble) << c.characters;
    }
}

// ------------------------------------------------------------------ the shipped tutorial

TEST_F(Guide, TheShippedStepsAreSoundAndPointAtRestaurantOnesKitchen) {
    Tables();
    const GameData& data = GameData::Instance();
    ASSERT_FALSE(data.GetAllGuides().Empty());
    // Read straight from the source table and not through GameData, so that the English and the
    // Chinese text of a row can be checked side by side.
    std::map<int, nlohmann::json> texts;
    for (const nlohmann::json& row : nlohmann::json::parse(
             std::ifstream(std::filesystem::path(LADLE_SOURCE_ASSETS) / "Table" / "LanguageInfo.json")))
        texts.emplace(row["id"].get<int>(), row);
    // These targets are left out of the path check below, as are the numbers from 501 up.
    const std::vector<int> hudTargets{5, 6, 7, 8, 9, 10, 33, 34};
    for (const auto& [group, rows] : data.GetAllGuides()) {
        ASSERT_FALSE(rows.empty());
        // Only the first row of a group is checked, because its event is the one that starts the
        // group; the steps after it follow by themselves.
        EXPECT_GE(rows.front()->conditionEvent, 1) << "group " << group;
        EXPECT_LE(rows.front()->conditionEvent, 13) << "group " << group;
        for (const GuideData* row : rows) {
            if (row->text != -1) {
                ASSERT_TRUE(texts.contains(row->text)) << "step " << row->id;
                const nlohmann::json& text = texts[row->text];
                EXPECT_FALSE(text["english"].get<std::string>().empty() || text["chinese"].get<std::string>().empty())
                    << "step " << row->id;
            }
            // A tap anywhere may end the step after 0.5 s: its highlights and words must be up by then.
            if (row->is_finger == -1 && ParseNumber(row->WaitTime)) {
                // The bound is strict: a wait of exactly 0.5 would come due just as taps begin to
                // count. Waits that are not a plain number are passed over.
                EXPECT_LT(*ParseNumber(row->WaitTime), 0.5) << "step " << row->id;
            }
            // guide2 is a numbered target only from 5 up. A seat such as 2 is turned into -1 and
            // skipped, since it has no path to look up.
            for (int target : {row->guide1, row->guide2 >= 5 ? row->guide2 : -1}) {
                if (target != -1 && target < 501 &&
                    std::find(hudTargets.begin(), hudTargets.end(), target) == hudTargets.end()) {
                    EXPECT_FALSE(data.GetUIMapPath(target).empty()) << "step " << row->id << " target " << target;
                }
            }
            if (row->guide1 != -1) {
                EXPECT_TRUE(ParsePosition(row->coordinates1)) << "step " << row->id;
            }
        }
    }
}

TEST_F(Guide, TheFirstLevelsTutorialCanBeTappedThroughOnRestaurantOnesKitchen) {
    Write("GuideData", "[]");  // replaced below by the shipped rows
    std::ifstream shipped(std::filesystem::path(LADLE_SOURCE_ASSETS) / "Table" / "GuideData.json");
    std::vector<std::string> rows;
    // Each row is turned back into text so that Start() can write the shipped steps just as it
    // writes those of the other tests.
    for (const nlohmann::json& row : nlohmann::json::parse(shipped))
        rows.push_back(row.dump());
    Start(rows);
    EnterKitchen();
    ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
    int steps = 0;
    // Plays the group the way a player would: wait, tap what the step asks for, and check that it
    // ended. The limit of 20 keeps a group that never finishes from hanging the test.
    while (Manager().CheckGuideNode() && steps < 20) {
        Run(0.7f);
        const GuideData& row = *Manager().curGuide();
        ++steps;
        engine::Node* target = Overlay()->Target();
        // A step without a usable target can be ended only by a tap anywhere; the others have to
        // be tapped on their target.
        if (Overlay()->TapAnywhere() || !target) {
            TapNowhere();
        } else {
            // The kitchen opens the target of a step that waits for food once the food is ready.
            if (row.is_NextStep != 1) shop->StartRoutine(Overlay()->EventPenetration());
            Run(0.2f);
            Tap(*target);
        }
        Run(0.4f);
        // The step has ended when the group is over or another row is current. Rows are compared
        // by address, so `row` still names the old step after the tutorial has moved on.
        const bool ended = !Manager().CheckGuideNode() || Manager().curGuide() != &row;
        EXPECT_TRUE(ended) << "step " << row.id << " did not end";
        // Stops at the first step that is stuck, since the following rounds would only repeat the
        // same failure.
        if (!ended) break;
    }
    EXPECT_FALSE(Manager().CheckGuideNode());
    EXPECT_EQ(steps, 8);
    // The clock is the HUD's, which this kitchen has not: that step alone fell back to a tap anywhere.
    const std::vector<std::string> errors = log_.Take();
    ASSERT_EQ(errors.size(), 1u);
    // The space after the 7 keeps a number such as 70 from matching.
    EXPECT_NE(errors[0].find("target 7 "), std::string::npos) << errors[0];
}

// ------------------------------------------------------------------ pictures

TEST_F(Guide, PicturesOfAStepInBothLanguages) {
    // The first step lights a target through guide1 and the second through guide2, so the two
    // kinds of highlight each get a picture. The 24 in guide2 is a numbered target and not a seat.
    Start({Row(1, 1, R"("conditionEvent": 1, "event_arg1": "1,1,1", "guide1": 15, "coordinates1": "360,260",
                      "is_finger": 1, "finger_Type": 1, "is_NextStep": 1, "text": 30006,
                      "coordinates3": "-150,-140")"),
           Row(2, 1, R"("guide2": 24, "coordinates2": "200,200", "text": 30008, "spritetype": 2,
                      "coordinates3": "150,40")")});
    const std::filesystem::path dir = std::filesystem::path(LADLE_BUILD_ASSETS).parent_path() / "tutorial-shots";
    std::filesystem::create_directories(dir);
    // The frame is drawn anew for each picture. A failed ASSERT in here leaves only this function,
    // not the test.
    auto shot = [&](const std::string& name) {
        app_.Draw();
        ASSERT_NE(app_.GetRenderer(), nullptr);
        EXPECT_TRUE(app_.GetRenderer()->SaveScreenshot(dir / (name + ".png")));
    };
    // Each language goes through the whole group again, which works because a level's group is not
    // recorded. That makes four pictures in all, such as GuideItem_target_en.png and
    // GuideItem_circle_cn.png.
    for (auto [language, name] : {std::pair{LanguageType::English, "en"}, {LanguageType::Chinese, "cn"}}) {
        // Set before the kitchen is entered and the group started, so the step's words are looked
        // up in the new language.
        GameManager::Instance().SetLanguageType(language);
        EnterKitchen();
        ASSERT_TRUE(Manager().CheckGuideData(GuideEventType::LevelStart, 1, 1, 1, 0, 0));
        Run(1.2f);
        shot(std::string("GuideItem_target_") + name);
        Tap(*shop->GetUIMapTarget(15));
        // Long enough for step 1 to fade, and for step 2 to appear with its highlight and be ready
        // for the tap that ends it.
        Run(1.2f);
        shot(std::string("GuideItem_circle_") + name);
        TapNowhere();
        Run(0.4f);
        EXPECT_FALSE(Manager().CheckGuideNode());
    }
}

}  // namespace
