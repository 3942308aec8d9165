// The Tools helpers that need no tables: child paths, texts, dates, the screen, conditions on the saved
// progress, recipes, sprint tiers and platform texts.
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/TextMeasure.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace ladle;
using engine::CivilTime;

namespace {

// An empty component to search for. Its type name matters, since a test below looks for "Marker"
// in the logged line.
struct Marker final : engine::Component {};
// A graphic with nothing of its own, used where a test needs something to grey or to measure.
struct Shape final : engine::Graphic {};

// Loads no tables: the saved progress, recipes and settings come from the hooks that each test
// connects, or from records it builds itself.
class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        Live() = {};
    }
    // The text measure is shared by the whole process like the hooks, so it is emptied here as
    // well, even when a test stops before putting it back.
    ~ToolsTest() override {
        Live() = {};
        CurrentTextMeasure() = {};
    }
    // Makes a new root node on each call, so a test that needs the same node twice must keep the
    // reference.
    engine::Node& Root() { return app_.Scenes().Current().CreateRoot("Root"); }

    // Stands before log_ because log_ attaches itself to this App while it is built.
    engine::App app_;
    foundationtest::ErrorLog log_;
};

TEST_F(ToolsTest, FindTakesAComponentByPathAndLogsEveryMiss) {
    engine::Node& root = Root();
    Marker& own = root.Add<Marker>();
    engine::Node& leaf = root.AddChild("Panel").AddChild("Button");
    Marker& deep = leaf.Add<Marker>();
    leaf.SetActive(false);  // inactive nodes are found too

    // An empty path means the node itself.
    EXPECT_EQ(Tools::Find<Marker>(&root, ""), &own);
    EXPECT_EQ(Tools::Find<Marker>(&root, "Panel/Button"), &deep);
    EXPECT_TRUE(log_.Take().empty());

    EXPECT_EQ(Tools::Find<Marker>(&root, "Panel"), nullptr);          // the object without the component
    EXPECT_EQ(Tools::Find<Marker>(&root, "Panel/Missing"), nullptr);  // no object
    EXPECT_EQ(Tools::Find<Marker>(nullptr, "Panel"), nullptr);        // no node to look below
    // One line for each of the three misses, whichever part was missing. Taking them also clears
    // the log for the quiet checks that follow.
    EXPECT_EQ(log_.Take().size(), 3u);

    EXPECT_EQ(Tools::FindOptional<Marker>(&root, "Panel/Button"), &deep);
    EXPECT_EQ(Tools::FindOptional<Marker>(&root, "Panel"), nullptr);
    EXPECT_EQ(Tools::FindOptional<Marker>(&root, "Panel/Missing"), nullptr);
    EXPECT_EQ(Tools::FindOptional<Marker>(nullptr, "Panel"), nullptr);
    EXPECT_TRUE(log_.Take().empty());
}

// A panel whose template lost an object: both ways of binding name the panel and the path; the optional ones
// stay quiet.
struct RenamedPanel final : engine::Component {
    // Binds in four ways: through Tools with a node or through the component's own Find, each once
    // as required and once as optional. The required ones come in a fixed order, title before
    // close, and the test reads the logged lines in that order.
    void OnCreate() override {
        title = Tools::Find<Marker>(&GetNode(), "Window/Title");
        close = Find<Marker>("Window/Btn_Close");
        effect = Tools::FindOptional<Marker>(&GetNode(), "Window/Effect");
        glow = FindOptional<Marker>("Window/Glow");
    }
    // All four start as null, so a binding that finds nothing leaves a pointer that can be tested.
    Marker* title = nullptr;
    Marker* close = nullptr;
    Marker* effect = nullptr;
    Marker* glow = nullptr;
};

TEST_F(ToolsTest, AMissingBindingIsLoggedWithItsComponentAndPathAndAnOptionalOneIsNot) {
    engine::Node& root = Root();
    // The window exists but its title has another name, so the search fails at the last step of
    // the path. Btn_Close, Effect and Glow are not there at all.
    root.AddChild("Window").AddChild("Title_Renamed").Add<Marker>();
    // OnCreate has to run within Add, which the next check confirms; otherwise the log would still
    // be empty when it is read.
    RenamedPanel& panel = root.Add<RenamedPanel>();
    ASSERT_TRUE(panel.IsCreated());

    const std::vector<std::string> errors = log_.Take();
    // Title and close make two lines, while effect and glow make none. Fatal, because both
    // elements are read below.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("RenamedPanel::OnCreate"), std::string::npos) << errors[0];
    // The path is quoted and followed by the node the search began at, so the lost object can be
    // found from the log alone.
    EXPECT_NE(errors[0].find("\"Window/Title\" below Root"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Marker"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("RenamedPanel"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("\"Window/Btn_Close\""), std::string::npos) << errors[1];
    EXPECT_EQ(panel.title, nullptr);
    EXPECT_EQ(panel.effect, nullptr);
}

TEST_F(ToolsTest, SlotPointsAndTheSlotThatHoldsSoManyObjects) {
    engine::Node& root = Root();
    engine::Node& pot = root.AddChild("Pot");
    // Point2 is left out on purpose, to make a gap between the first and the third slot.
    engine::Node& first = pot.AddChild("Point1");
    engine::Node& third = pot.AddChild("Point3");
    third.AddChild("Food");

    // Slots are numbered from 1 but listed from 0. The missing Point2 keeps its place as a null
    // entry, so index 2 still means Point3; callers must expect null elements.
    auto points = Tools::FindingPoints(&root, "Pot", 3);
    ASSERT_TRUE(points);
    EXPECT_EQ(*points, (std::vector<engine::Node*>{&first, nullptr, &third}));
    // A missing parent gives no list at all, which differs from a list with null entries.
    EXPECT_EQ(Tools::FindingPoints(&root, "Missing", 3), std::nullopt);
    EXPECT_EQ(Tools::FindingPoints(&pot, "", 1)->front(), &first);

    // Returns the point when it has exactly the number of children asked for, and null otherwise:
    // the empty first slot matches 0, and the third, holding Food, matches 1 but not 0.
    EXPECT_EQ(Tools::GetTargetPoint(&first, 0), &first);
    EXPECT_EQ(Tools::GetTargetPoint(&third, 0), nullptr);
    EXPECT_EQ(Tools::GetTargetPoint(&third, 1), &third);
    // The slot still has no children, so the null that follows comes from its being inactive.
    first.SetActive(false);
    EXPECT_EQ(Tools::GetTargetPoint(&first, 0), nullptr);
    EXPECT_EQ(Tools::GetTargetPoint(nullptr, 0), nullptr);
}

TEST_F(ToolsTest, GreyingReachesHiddenGraphicsAndComesBack) {
    engine::Node& root = Root();
    Shape& top = root.Add<Shape>();
    engine::Node& hidden = root.AddChild("Hidden");
    Shape& below = hidden.Add<Shape>();
    // Switched off before the greying, so that a walk over active nodes alone would miss it and
    // fail the test.
    hidden.SetActive(false);

    Tools::SetGray(root);
    EXPECT_TRUE(top.Gray());
    EXPECT_TRUE(below.Gray());
    Tools::SetNomal(root);
    EXPECT_FALSE(top.Gray());
    EXPECT_FALSE(below.Gray());
}

TEST_F(ToolsTest, TextWidthSumsEachCharacterAdvance) {
    Shape& text = Root().Add<Shape>();
    EXPECT_EQ(Tools::CalculateLengthOfText("abc", text), 0) << "a graphic that sets no text has no width";

    // Latin letters 10.4 wide, anything else 24: one Chinese character is one advance, not three bytes.
    const auto engineMeasure = CurrentTextMeasure().advance;
    // Three letters make 31.2, which comes out as 31. Cutting each advance to 10 before adding
    // would give 30, so the fractions must be summed first.
    CurrentTextMeasure().advance = [](const engine::Graphic&, char32_t c) { return c < 0x80 ? 10.4f : 24.0f; };
    EXPECT_EQ(Tools::CalculateLengthOfText("abc", text), 31);
    // Two characters of 24 each, although they take six bytes in UTF-8.
    EXPECT_EQ(Tools::CalculateLengthOfText("汤勺", text), 48);
    EXPECT_EQ(Tools::CalculateLengthOfText("", text), 0);
    CurrentTextMeasure().advance = engineMeasure;
}

TEST_F(ToolsTest, NumbersColoursAndPatterns) {
    // The pairs are red, green, blue and then alpha: FF is 255, 80 is 128, 00 is 0 and 40 is 64.
    EXPECT_EQ(Tools::HexToColor("FF800040"), engine::Color::Bytes(255, 128, 0, 64));

    Live().player.PlayerGold.Set([] { return 100; });
    EXPECT_EQ(Tools::ToGem(141), 3);  // 41 coins short: 2.05 gems, rounded up
    // Exactly 20 coins short is one gem, so a whole result is not rounded up any further. With
    // nothing short, the price is 0.
    EXPECT_EQ(Tools::ToGem(120), 1);
    EXPECT_EQ(Tools::ToGem(100), 0);

    // Returns each match in the order found. A text without a match gives no value instead of an
    // empty list.
    EXPECT_EQ(Tools::GetPathPoint("a1b22c333", "[0-9]+"), (std::vector<std::string>{"1", "22", "333"}));
    EXPECT_EQ(Tools::GetPathPoint("   ", "[0-9]+"), std::nullopt);
    EXPECT_EQ(Tools::GetPathPoint("abc", "[0-9]+"), std::nullopt);
    // The bracket is not closed, so the pattern itself is invalid: that also gives no value, but
    // unlike a plain miss it is logged.
    EXPECT_EQ(Tools::GetPathPoint("abc", "[0-9"), std::nullopt);
    EXPECT_EQ(log_.Take().size(), 1u);  // the broken pattern
    EXPECT_TRUE(Tools::CheckEmail("cook@ladle-lane.example"));
    // A valid address inside a longer text is refused, so the whole text has to match.
    EXPECT_FALSE(Tools::CheckEmail("mail me: cook@ladle-lane.example"));
    EXPECT_FALSE(Tools::CheckEmail("cook@"));
}

TEST_F(ToolsTest, DatesCountAnyPartOfADayAsADay) {
    const CivilTime base = CivilTime::FromFields(2027, 10, 25, 12, 0, 0);
    // The difference in days is rounded up: 1.2 becomes 2, and one second already counts as 1. For
    // a negative difference, up means towards zero, so -0.5 gives 0 and -1.5 gives -1.
    const struct {
        double seconds;
        int days;
    } cases[] = {{1.2 * 86400, 2}, {0, 0}, {-0.5 * 86400, 0}, {-1.5 * 86400, -1}, {86400, 1}, {1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Tools::GetDateTimeInterval(base.AddSeconds(c.seconds), base), c.days) << c.seconds;

    // Compares the calendar date and not the time between: nearly twelve hours later is the same
    // day, but the same day and month a year earlier is not.
    EXPECT_TRUE(Tools::IsSameDayByDataTime(base, CivilTime::FromFields(2027, 10, 25, 23, 59, 59)));
    EXPECT_FALSE(Tools::IsSameDayByDataTime(base, CivilTime::FromFields(2027, 10, 26)));
    EXPECT_FALSE(Tools::IsSameDayByDataTime(base, CivilTime::FromFields(2026, 10, 25, 12)));
}

TEST_F(ToolsTest, ScreenRatesFollowTheWindowShape) {
    // A window of 1280 by 1024 has a ratio of 1.25, below 1.6, and gets the rate 0.8. The
    // adjustment is the ratio divided by 2.1944444 with a ceiling of 1: 2400 by 1080 would give
    // about 1.013 and is held at 1.
    const struct {
        int width, height;
        float rate, adjust;
    } cases[] = {
        {1600, 1000, 1.0f, 1600 / 1000.0f / 2.1944444f},  // exactly 16:10 counts as wide
        {1280, 1024, 0.8f, 1280 / 1024.0f / 2.1944444f},
        {2400, 1080, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        app_.GetScreen().SetWindowPixels(c.width, c.height);
        EXPECT_FLOAT_EQ(Tools::GetScreenRate(), c.rate) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Tools::ScreenAdjust(), c.adjust) << c.width << "x" << c.height;
    }
}

TEST_F(ToolsTest, ConditionsOnTheSavedProgress) {
    // The saved progress has two finished orders at level 4 of shop 2 and nothing elsewhere, so
    // "2,4,2" is just met and "2,4,3" is one short.
    Live().player.GetFinishOrde.Set([](int shop, int level) { return shop == 2 && level == 4 ? 2 : 0; });
    // The two blank forms differ: "-1" means no condition and passes, while an empty text fails.
    EXPECT_TRUE(Tools::IsUnlockTargetChapter("-1"));
    EXPECT_FALSE(Tools::IsUnlockTargetChapter(""));
    EXPECT_TRUE(Tools::IsUnlockTargetChapter("2,4,2"));
    EXPECT_FALSE(Tools::IsUnlockTargetChapter("2,4,3"));

    Live().player.ActivityShop.Set([] { return 102; });
    Live().player.ActivityLevel.Set([] { return 5; });
    // The player stands at level 5 of event 102. That level itself counts as reached, level 6 does
    // not, and a level of the earlier event 101 passes too.
    EXPECT_TRUE(Tools::IsUnlockTargetActivityChapter("102,5,0"));
    EXPECT_TRUE(Tools::IsUnlockTargetActivityChapter("101,3,0"));
    EXPECT_FALSE(Tools::IsUnlockTargetActivityChapter("102,6,0"));
    EXPECT_FALSE(Tools::IsUnlockTargetActivityChapter(""));

    // No holiday running: nothing of a holiday is open.
    Live().holiday.CurrentHolidayData.Set([]() -> const HolidayData* { return nullptr; });
    EXPECT_FALSE(Tools::IsUnlockHolidayShop("0"));
    // Static, because the hook hands out its address and a lambda without captures can still name
    // it.
    static HolidayData halloween;
    halloween.id = 1;
    Live().holiday.CurrentHolidayData.Set([]() -> const HolidayData* { return &halloween; });
    // Answers 7 for holiday 1 alone, so the check also shows that the id of the running holiday is
    // passed on. Progress equal to the number asked for is enough.
    Live().player.GetHolidayShopProgess.Set([](int id) { return id == 1 ? 7 : 0; });
    EXPECT_TRUE(Tools::IsUnlockHolidayShop("7"));
    EXPECT_FALSE(Tools::IsUnlockHolidayShop("8"));

    Live().game.DevelopedShops.Set([] { return 3; });
    // Shops are counted from 1 up to DevelopedShops: 10 + 20 + 30 = 60.
    Live().player.GetAllKey.Set([](int shop) { return shop * 10; });
    EXPECT_EQ(Tools::GetAllKey(), 60);
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(ToolsTest, AHookNobodyConnectedLogsItsNameAndReadsEmpty) {
    // The fixture has emptied Live(), so GetFinishOrde has no function behind it. The condition
    // then counts as not met, and the caller goes on without a crash.
    EXPECT_FALSE(Tools::IsUnlockTargetChapter("1,1,1"));
    const std::vector<std::string> lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PlayerInfo::GetFinishOrde"), std::string::npos);
}

// A small menu of three dishes over four groups. The tests hand out pointers into it, so an
// instance must outlive the hooks that return them.
struct Recipes {
    // Groups: 1 plate, 2 bun, 3 patty, 4 cheese.
    FoodData burger = Dish(10, "1", "2,3", "-1");
    // Differs from the burger by one group in the second cell, so the two can be told apart only
    // if that cell is read.
    FoodData cheeseburger = Dish(11, "1", "2,3", "4");
    FoodData bun = Dish(12, "-1", "2", "-1");
    // Kept in the order of the ids, because Of finds group 3 at index 2.
    std::vector<ShopUpgradeData> groups = {Group(1), Group(2), Group(3), Group(4)};

    static FoodData Dish(int id, std::string container, std::string first, std::string second) {
        FoodData food;
        food.id = id;
        food.group_container = std::move(container);
        food.ingredients_group1 = std::move(first);
        food.ingredients_group2 = std::move(second);
        return food;
    }
    static ShopUpgradeData Group(int id) {
        ShopUpgradeData row;
        row.group_id = id;
        return row;
    }
    // Returns pointers into groups, in the order asked for and with repeats kept. Ids must lie
    // between 1 and 4, since the index is not checked.
    std::vector<const ShopUpgradeData*> Of(std::initializer_list<int> ids) const {
        std::vector<const ShopUpgradeData*> rows;
        for (int id : ids)
            rows.push_back(&groups[static_cast<std::size_t>(id - 1)]);
        return rows;
    }
};

TEST_F(ToolsTest, ARecipeMatchesExactlyItsGroups) {
    // Static for two reasons: the hook keeps pointers into it, and the lambdas can use it without
    // a capture.
    static const Recipes r;
    Live().kitchen.ShopFoodDatas.Set([] { return std::vector<const FoodData*>{&r.burger, &r.cheeseburger, &r.bun}; });
    // A dish matches when its container and both ingredient cells together make up the same set as
    // the rows: "1" and "2,3" make {1, 2, 3}. Order does not matter. A set that fits no dish, such
    // as {1, 2}, gives null, as does an empty one.
    const struct {
        std::vector<const ShopUpgradeData*> rows;
        const FoodData* dish;
    } cases[] = {
        {r.Of({1, 2, 3}), &r.burger},
        {r.Of({3, 2, 1}), &r.burger},
        {r.Of({1, 2, 3, 3}), &r.burger},        // a group twice is one group
        {r.Of({1, 2, 3, 4}), &r.cheeseburger},  // one more group matches no smaller dish
        {r.Of({2}), &r.bun},
        {r.Of({1, 2}), nullptr},
        {r.Of({}), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tools::IsFoodProducts(c.rows), c.dish);

    Live().kitchen.ActivityFoodDatas.Set([] { return std::vector<const FoodData*>{&r.bun}; });
    EXPECT_EQ(Tools::IsActivityFoodProducts(r.Of({2})), &r.bun);
    // The burger is still in the shop's list, so this null shows that the event search reads its
    // own list.
    EXPECT_EQ(Tools::IsActivityFoodProducts(r.Of({1, 2, 3})), nullptr);

    // The id and all the groups given must be in the list. With no groups, the id alone decides,
    // and an empty list contains nothing.
    EXPECT_TRUE(Tools::IsContainsItem("1,2,3", 1, r.Of({2, 3})));
    EXPECT_TRUE(Tools::IsContainsItem("1,2,3", 1, r.Of({})));
    EXPECT_FALSE(Tools::IsContainsItem("1,2,3", 4, r.Of({})));
    EXPECT_FALSE(Tools::IsContainsItem("1,2,3", 1, r.Of({4})));
    EXPECT_FALSE(Tools::IsContainsItem("", 1, r.Of({})));

    EXPECT_TRUE(Tools::IsContains(r.cheeseburger, r.Of({2, 3}), 4));
    EXPECT_FALSE(Tools::IsContains(r.cheeseburger, r.Of({2}), 1));  // the plate is a container, not an ingredient
}

TEST_F(ToolsTest, EventSceneNames) {
    // The name ends in the shop id less 100, so 105 gives 5. The ids 100 and 109 lie just outside
    // the range and give an empty name, as does a normal restaurant.
    const struct {
        int shop;
        std::string scene;
    } cases[] = {{101, "005-ActivityShop1"},
                 {105, "005-ActivityShop5"},
                 {108, "005-ActivityShop8"},
                 {109, ""},
                 {100, ""},
                 {1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Tools::GetActivitySceneName(c.shop), c.scene) << c.shop;
}

TEST_F(ToolsTest, TheSprintTierFollowsTheTiersClaimed) {
    // Static, because lists and results hold pointers to these rows. The stars run 1 to 3 and the
    // targets 10, 20 and 30.
    static Sprint tiers[3];
    for (int i = 0; i < 3; ++i) {
        tiers[i].star = i + 1;
        tiers[i].target_Arg2 = (i + 1) * 10;
    }
    const std::vector<const Sprint*> list{&tiers[0], &tiers[1], &tiers[2]};
    int claimed = 0;
    Live().player.CookingSprintReceiveCount.Set([&claimed] { return claimed; });
    // The number claimed picks the next tier: none claimed gives the first, one claimed the
    // second. With all three claimed the last tier stays current, and a count beyond that gives
    // null.
    const struct {
        int claimed;
        const Sprint* tier;
    } cases[] = {{0, &tiers[0]}, {1, &tiers[1]}, {2, &tiers[2]}, {3, &tiers[2]}, {4, nullptr}};
    for (const auto& c : cases) {
        claimed = c.claimed;
        EXPECT_EQ(Tools::GetCurrentSprintData(list), c.tier) << c.claimed;
    }
    EXPECT_EQ(Tools::GetCurrentSprintData({}), nullptr);
    EXPECT_EQ(Tools::GetMaxTargetNum(list), 30);

    static HolidayData holiday;
    holiday.id = 1;
    Live().holiday.CurrentHolidayData.Set([]() -> const HolidayData* { return &holiday; });
    // One tier is claimed for holiday 1, which leads to the second tier. The ordinary count is
    // still 4 from the loop above and would give null, so the result can come only from this hook.
    Live().player.GetHolidaySprintReceived.Set([](int id) { return id == 1 ? 1 : 0; });
    EXPECT_EQ(Tools::GetCurHolidaySprintData(list), &tiers[1]);
}

TEST_F(ToolsTest, PlatformTexts) {
    // The text holds percent, count and condition, divided by underscores: "30_3_1,5,2" gives 30,
    // 3 and "1,5,2". Any other key reads as an empty text.
    Live().bridge.TrygetConfigValue.Set([](const std::string& key) {
        if (key == "Ad_Inter_WinLeve") return std::string("30_3_1,5,2");
        if (key == "Broken") return std::string("lots_3_1,1,1");
        return std::string();
    });
    // Begins with values that no result below has, so an output left unwritten would show.
    int percent = -1, count = -1;
    std::string condition = "stale";
    Tools::GetDefConfigAdValue("Ad_Inter_WinLeve", percent, count, condition);
    EXPECT_EQ(std::tie(percent, count, condition), std::make_tuple(30, 3, std::string("1,5,2")));
    // An absent setting overwrites the old 30, 3 and condition with zeros and an empty text, and
    // logs nothing.
    Tools::GetDefConfigAdValue("Absent", percent, count, condition);
    EXPECT_EQ(std::tie(percent, count, condition), std::make_tuple(0, 0, std::string()));
    // The percent is not a number, and the whole setting is dropped: the readable 3 and the
    // condition are not kept. This is the one error counted below.
    Tools::GetDefConfigAdValue("Broken", percent, count, condition);
    EXPECT_EQ(std::tie(percent, count, condition), std::make_tuple(0, 0, std::string()));
    EXPECT_EQ(log_.Take().size(), 1u);

    // Gives the entries found in both lists, in the order of the first: "c" is named first in the
    // second list but comes last in the result.
    EXPECT_EQ(Tools::HasMissingOrder({"a", "b", "c"}, {"c", "a"}), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Tools::HasMissingOrder({}, {"a"}), std::vector<std::string>{});

    // No value stands for a text that could not be decrypted, and GetSkuByAesEncrypt turns that
    // into an empty text for its caller.
    Live().crypto.AesDecrypt.Set([](const std::string& text) -> std::optional<std::string> {
        if (text == "sealed") return "ladle.gems.100";
        return std::nullopt;
    });
    EXPECT_EQ(Tools::GetSkuByAesEncrypt("sealed"), "ladle.gems.100");
    EXPECT_EQ(Tools::GetSkuByAesEncrypt("garbage"), "");
}

}  // namespace
