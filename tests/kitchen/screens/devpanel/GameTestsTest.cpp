// The developer test panel's rules that the play scripts cannot reach: unlocking across level groups and
// restaurants, restaurants the build does not have, and the holiday scene's progress and sprint points.
#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EventRecords.h"
#include "level_screens/GameTests.h"
#include "tests/app/BareMenu.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

/// One order of a level: its group, the keys its group needs and whether it gives a key.
struct Order {
    // A table row carries its group's needKey, so the tables below repeat one value on every row
    // of a group.
    int level, orde, group, needKey;
    bool key;
};

// Builds a chapter table as JSON text, one object per order. IDs run from 1 in list order, and the
// columns a test does not vary get fixed values. An empty list gives "[]", the same text as
// restaurant 3's table.
std::string ChapterTable(const std::vector<Order>& orders) {
    std::string json = "[";
    int id = 0;
    for (const Order& o : orders) {
        // id is still 0 before the first row, so the separator goes only between rows and no comma
        // trails at the end.
        if (id) json += ",\n";
        // Doubled braces are fmt's escape for literal ones. The increment sits in the argument
        // list, where id appears once, so evaluation order cannot matter. A key is written as 1
        // and its absence as -1.
        json += fmt::format(
            R"({{"ID": {}, "Level": {}, "Orde": {}, "CanGetkey": {}, "Group": {}, "NeedKey": {}, "Award": "-1",)"
            R"( "Tip": 0, "Gems": 0, "PiggyBank_gems": 0, "Target_1": 1, "Target_1_Num": 10, "Target_2": -1,)"
            R"( "ColdDown": 60, "WaitTime": 30, "ItemRecommend": "-1", "ShopUpgrade_level": "-1",)"
            R"( "ChefRecommend": 0, "EnergyInitial": "0", "time_energy": "0", "random_reward1": "-1",)"
            R"( "random_reward2": "-1", "Golds": 0, "reward_item": "-1"}})",
            ++id, o.level, o.orde, o.key ? 1 : -1, o.group, o.needKey);
    }
    return json + "]";
}

class GameTestsTest : public servicetest::ServiceTest {
protected:
    // The chapter tables are written before Tables() runs, and the player, resources and game are
    // set up after it. Group 1 has three key orders for a need of 2, while group 2 has four for a
    // need of 5, so a group's need and its number of keys never coincide.
    GameTestsTest() {
        // Restaurant 1: group 1 is levels 1 and 2 (needing 2 keys), group 2 levels 3 and 4 (needing 5).
        Write("Chapter_1", ChapterTable({{1, 1, 1, 2, false},
                                         {1, 2, 1, 2, false},
                                         {1, 3, 1, 2, true},
                                         {2, 1, 1, 2, false},
                                         {2, 2, 1, 2, true},
                                         {2, 3, 1, 2, true},
                                         {3, 1, 2, 5, true},
                                         {3, 2, 2, 5, false},
                                         {3, 3, 2, 5, true},
                                         {4, 1, 2, 5, true},
                                         {4, 2, 2, 5, false},
                                         {4, 3, 2, 5, true}}));
        Write("Chapter_2", ChapterTable({{1, 1, 1, 0, false}, {1, 2, 1, 0, true}, {1, 3, 1, 0, false}}));
        // Restaurant 3 counts as developed below but has no levels, which separates "not in the
        // build" from "no such level" in the rejected cases.
        Write("Chapter_3", "[]");
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::SetUpGame(app_, {});
        ladle::GameManager::Instance().SetDevelopedShops(3);
    }

    /// Enters a scene with a bare canvas and opens the panel on it as the debug button does.
    ladle::GameTests& Open(const std::string& scene) {
        // The menu's bar and map are there to be redrawn; a level gets a bare canvas.
        ladle::PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        // The factory has to be in place before EnterScene, which asks for the scene by name.
        app_.Scenes().SetFactory([](const std::string& name) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            if (name == "002-GameMenu")
                roots.push_back(menutest::BareMenu());
            else
                roots.push_back(std::make_unique<engine::Node>("Canvas"));
            return roots;
        });
        EnterScene(scene);
        ladle::GameManager::Instance().ActiveGameText();
        Run(0.5f);
        // The panel is looked up only after half a second of frames, once the button's call has
        // had time to bring it up.
        ladle::GameTests* panel = app_.Scenes().Current().FindOfType<ladle::GameTests>();
        // A throw is used because gtest's ASSERT macros work only in functions returning void, and
        // this one must return a reference.
        if (!panel) throw std::runtime_error("the test panel did not open");
        return *panel;
    }
    static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
        field.Get()->SetText(text);
    }
    static std::string Message(const ladle::GameTests& panel) { return panel.messageError.Get()->GetText(); }
    // Fills all three fields and then clicks, so nothing typed by an earlier call is left over.
    // The field called unlockGroup takes the order within the level: typing 1 for level 4 finishes
    // one order there, though that level belongs to group 2.
    void Unlock(ladle::GameTests& panel, const std::string& shop, const std::string& level, const std::string& order) {
        Type(panel.unlockShopLevel, shop);
        Type(panel.unockLevel, level);
        Type(panel.unlockGroup, order);
        panel.OnGameUnlockClick();
    }
};

// Keys of group 2 after unlocking level 4, order 1: orders 1 and 3 of level 3 give one each and
// level 4's first order gives the third. Level 4's later key, on order 3, is not reached.
TEST_F(GameTestsTest, UnlockingALaterGroupFinishesTheEarlierOnesWithTheirKeys) {
    ladle::GameTests& panel = Open("002-GameMenu");
    Unlock(panel, "1", "4", "1");
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    EXPECT_EQ(Message(panel), "解锁第1店铺，第4关卡，第1小节");
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(player.GetFinishOrde(1, level), 3) << level;
    EXPECT_EQ(player.GetFinishOrde(1, 4), 1);
    EXPECT_EQ(player.GetOpenedLv(1), 4);
    EXPECT_EQ(player.GetUnLockGroup(1), 2);
    // Group 2 counts level 3's keys and level 4's first order; group 1 holds what it needs.
    EXPECT_EQ(player.GetGroupKey(1, 2), 3);
    // Levels 1 and 2 hold three key orders, but the expected value is the need of 2, not the 3 a
    // plain count would give.
    EXPECT_EQ(player.GetGroupKey(1, 1), 2);
}

TEST_F(GameTestsTest, ARestaurantAboveTheOpenedOneOpens) {
    ladle::GameManager& game = ladle::GameManager::Instance();
    // The rise to 2 below means something only if the game starts with restaurant 1 alone.
    ASSERT_EQ(game.OpenedShop(), 1);
    ladle::GameTests& panel = Open("002-GameMenu");
    Unlock(panel, "2", "1", "2");
    EXPECT_EQ(game.OpenedShop(), 2);
    EXPECT_EQ(ladle::PlayerInfo::Instance().GetFinishOrde(2, 1), 2);
    // The single key comes from order 2, the only key order of this table. It is counted although
    // the group needs 0.
    EXPECT_EQ(ladle::PlayerInfo::Instance().GetGroupKey(2, 1), 1);
}

TEST_F(GameTestsTest, RejectedUnlocksChangeNothing) {
    struct Case {
        const char *shop, *level, *order, *message;
    };
    const Case cases[] = {
        {"0", "1", "1", "输入店铺ID，关卡或组非法"},   // no restaurant 0
        {"-1", "1", "1", "输入店铺ID，关卡或组非法"},  // nor below
        {"2", "", "1", "输入店铺ID，关卡或组非法"},    // not a number
        {"4", "1", "1", "输入店铺未开发"},             // the build has three
        {"2", "1", "0", "输入组不合法，范围1~3"},
        {"2", "1", "4", "输入组不合法，范围1~3"},
        {"2", "5", "1", "输入店铺ID，关卡或组非法"},  // restaurant 2 has one level: not opened, not finished
        {"3", "1", "1", "输入店铺ID，关卡或组非法"},  // restaurant 3 has no level at all
    };
    // One panel serves all the cases, so a change slipping through any of them is still there for
    // the checks after the loop.
    ladle::GameTests& panel = Open("002-GameMenu");
    for (const Case& c : cases) {
        Unlock(panel, c.shop, c.level, c.order);
        EXPECT_EQ(Message(panel), c.message) << c.shop << " " << c.level << " " << c.order;
    }
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    EXPECT_EQ(ladle::GameManager::Instance().OpenedShop(), 1);
    // Restaurant 2 is developed, so the missing level 5 is what stops that case. A finish count
    // stored for it would show here.
    EXPECT_EQ(player.GetFinishOrde(2, 5), 0);
    EXPECT_EQ(player.GetOpenedLv(2), 0);
    EXPECT_EQ(player.GetOpenedLv(3), 0);
}

TEST_F(GameTestsTest, ItemsNeedAnItemAndACountOfAtLeastZero) {
    ladle::GameTests& panel = Open("002-GameMenu");
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    // The stock is read first and compared relatively, so the test does not depend on how many the
    // player starts with.
    const int stock = player.GetPropNum(22);
    // The list's element type is deduced from the first entry alone and the other braces convert
    // to it, so the first must keep naming std::pair.
    for (auto [id, count] : {std::pair{"", ""}, {"0", "4"}, {"-3", "4"}, {"22", "-1"}}) {
        Type(panel.propIndex, id);
        Type(panel.propCount, count);
        panel.OnPropChangeOkClick();
        EXPECT_EQ(Message(panel), "输入不合法，重新输入") << id << " " << count;
    }
    EXPECT_EQ(player.GetPropNum(0), 0);
    EXPECT_EQ(player.GetPropNum(22), stock);
    Type(panel.propIndex, "22");
    Type(panel.propCount, "4");
    panel.OnPropChangeOkClick();
    EXPECT_EQ(Message(panel), "增加道具索引22，道具数量4成功");
    EXPECT_EQ(player.GetPropNum(22), stock + 4);
}

TEST_F(GameTestsTest, EachEarnedAmountStandsAlone) {
    ladle::GameTests& panel = Open("002-GameMenu");
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    // The negative gold is refused by itself: the same click still pays the gems and sets the
    // sprint points.
    Type(panel.earnGold, "-5");
    Type(panel.earnGem, "5");
    Type(panel.CookingSprint, "12");
    panel.OnGameEarnClick();
    // These are absolute values, so they rely on a new player starting with no gold and no gems.
    EXPECT_EQ(player.PlayerGold.Get(), 0);
    EXPECT_EQ(player.PlayerGem.Get(), 5);
    EXPECT_EQ(player.CookingSprintProgess.Get(), 12);
    panel.OnGameEarnClick();  // the sprint points are set, not added
    EXPECT_EQ(player.PlayerGem.Get(), 10);
    EXPECT_EQ(player.CookingSprintProgess.Get(), 12);
}

TEST_F(GameTestsTest, TheHolidaySceneSetsTheRunningHolidaysProgressAndAddsItsSprintPoints) {
    // The manager is given a plain pointer to this local, so the holiday must outlive every use of
    // the panel below.
    ladle::HolidayData holiday;
    holiday.id = 7;
    ladle::HolidayManager::Instance().CurrentHolidayData = &holiday;
    ladle::GameTests& panel = Open("006-HolidayHolloween");
    ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
    // In the holiday scene the restaurant field takes the progress instead; the level and order
    // fields stay untouched.
    Type(panel.unlockShopLevel, "24");
    panel.OnGameUnlockClick();
    EXPECT_EQ(player.GetHolidayShopProgess(7), 24);
    // Had the 24 been taken as a restaurant number, its finish count is where it would show.
    EXPECT_EQ(player.GetFinishOrde(24, 0), 0);  // no restaurant is touched

    Type(panel.unlockShopLevel, "25");
    panel.OnGameUnlockClick();
    EXPECT_EQ(Message(panel), "Holiday progress runs from 0 to 24");
    Type(panel.unlockShopLevel, "x");
    panel.OnGameUnlockClick();
    EXPECT_EQ(Message(panel), "输入关卡非法");
    // Neither the value one above the limit nor the text that is no number moved the progress from
    // 24.
    EXPECT_EQ(player.GetHolidayShopProgess(7), 24);

    Type(panel.CookingSprint, "30");
    panel.OnGameEarnClick();
    panel.OnGameEarnClick();
    // Two clicks of 30 add up to 60, whereas in the menu scene a second click leaves the points as
    // they were.
    EXPECT_EQ(player.GetHolidaySprintProgess(7), 60);
    EXPECT_EQ(player.CookingSprintProgess.Get(), 0);
    // Cleared before the local goes out of scope, so the manager is not left pointing at it.
    ladle::HolidayManager::Instance().CurrentHolidayData = nullptr;
}

}  // namespace
