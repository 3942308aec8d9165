// The menu's feature icons follow their unlock rows when the menu is created: a reached row shows its icon and
// starts what that icon starts once; a row that is not reached hides it; a row above 30 or without an icon path
// changes nothing.
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "tests/app/BareMenu.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

using namespace ladle;

namespace {

// Loads a small unlock table, builds a bare menu with the matching icon nodes and enters the menu
// scene. Each test makes one EnterMenu() call, then reads the icons through Shown() and the
// started features from the PlayerInfo singleton.
class IconRowsTest : public servicetest::ServiceTest {
protected:
    // The doubled braces are fmt escapes for literal ones. The condition and control are inserted
    // unescaped, so a quote or backslash in them would break the JSON.
    static std::string Row(int id, const std::string& condition, const std::string& control) {
        return fmt::format(R"({{"id": {}, "note": "", "condition": "{}", "control": "{}", "downSoundID": 0}})", id,
                           condition, control);
    }
    void EnterMenu(bool firstGiftCollected = false, int noviceState = -1) {
        // With the progress set up below, "1,0,0" counts as reached and "99,99,99" does not. Rows
        // 11 and 31 carry the reached condition too, so just the empty path and the id above 30
        // can keep them from acting.
        const std::vector<std::string> rows = {
            Row(4, "1,0,0", "MainMenuPanel/LeftContainer/BeginnersPackage"),
            Row(5, "1,0,0", "MainMenuPanel/LeftContainer/PiggyBank"),
            Row(6, "99,99,99", "MainMenuPanel/BottomRightContainer/btnGameStore"),
            Row(8, "1,0,0", "MainMenuPanel/TopRightContainer/DailyTask"),
            Row(9, "1,0,0", "MainMenuPanel/BottomLeftContainer/GrowthFund"),
            Row(10, "1,0,0", "MainMenuPanel/LeftContainer/FirstPurch"),
            Row(11, "1,0,0", ""),
            Row(31, "1,0,0", "MainMenuPanel/Later"),
        };
        Write("OpeniconData", fmt::format("[{}]", fmt::join(rows, ",")));
        Tables();
        PlayerInfo& player = PlayerInfo::Instance();
        player.Init();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        ChefManager::Instance().Init();
        player.IsAgreenPrivacyPolicy = true;
        GameManager::Instance().SetDevelopedShops(3);
        GameManager::Instance().SetOpenedShop(1);
        // Set after Init(), so that these values stand, and before EnterScene(), because the menu
        // reads them while it is created.
        player.IsGetFirst = firstGiftCollected;
        player.NoviceState = noviceState;
        app_.Scenes().SetFactory([](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            roots.push_back(menutest::BareMenu([](engine::Node& root) {
                engine::Node& bar = *root.Find("MainMenuPanel");
                engine::Node& left = bar.AddChild("LeftContainer");
                // These icons start hidden, so finding one shown proves that the menu switched it
                // on.
                for (const char* icon : {"BeginnersPackage", "PiggyBank", "FirstPurch"})
                    left.AddChild(icon).SetActive(false);
                bar.AddChild("BottomLeftContainer").AddChild("GrowthFund").SetActive(false);
                bar.AddChild("TopRightContainer").AddChild("DailyTask").SetActive(false);
                // Not switched off here, unlike the other icons, so the test can see row 6 hide
                // it.
                bar.AddChild("BottomRightContainer").AddChild("btnGameStore");
                bar.AddChild("Later").SetActive(false);
            }));
            return roots;
        });
        EnterScene("002-GameMenu");
    }
    // Reads the icon's own flag, not its parents'. A path that finds no node also gives false.
    bool Shown(const std::string& path) {
        const engine::Node* icon = app_.Scenes().Current().Roots().front()->Find("MainMenuPanel/" + path);
        return icon && icon->ActiveSelf();
    }
};

TEST_F(IconRowsTest, ReachedRowsShowTheirIconsAndStartTheirFeaturesOnce) {
    EnterMenu();
    PlayerInfo& player = PlayerInfo::Instance();
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"Field is null,Canvas is hidden!"});
    EXPECT_TRUE(Shown("LeftContainer/BeginnersPackage"));
    // NoviceState goes from the default -1 that EnterMenu() sets to 0.
    EXPECT_EQ(player.NoviceState, 0) << "the beginner pack's window starts when its row is first reached";
    EXPECT_TRUE(Shown("LeftContainer/PiggyBank"));
    EXPECT_TRUE(player.CheckPiggyStarting);
    EXPECT_TRUE(Shown("TopRightContainer/DailyTask"));
    EXPECT_TRUE(player.CheckDailyStarting);
    EXPECT_TRUE(Shown("BottomLeftContainer/GrowthFund"));
    EXPECT_TRUE(player.GrowthFundOpen);
    EXPECT_TRUE(Shown("LeftContainer/FirstPurch"));
    EXPECT_FALSE(Shown("BottomRightContainer/btnGameStore")) << "a row not reached hides its icon";
    EXPECT_FALSE(Shown("Later")) << "rows above 30 are not the menu's icons";
}

TEST_F(IconRowsTest, TheFirstPurchaseIconStaysHiddenOnceItsGiftIsCollected) {
    // Row 10 is still reached here, so the collected gift alone keeps its icon hidden. State 1
    // must come through the menu start unchanged, where -1 would become 0.
    EnterMenu(true, 1);
    log_.Take();
    PlayerInfo& player = PlayerInfo::Instance();
    EXPECT_FALSE(Shown("LeftContainer/FirstPurch"));
    EXPECT_EQ(player.NoviceState, 1) << "a pack that is over is not offered again";
}

}  // namespace
