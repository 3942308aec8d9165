// The chef and daily-task toast on the real menu scene: the chef card shows the fragments just received against
// the next price, drops in, stays three seconds and leaves; a flag it cannot show stays pending.
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GameManager.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"
#include "tests/app/MenuSceneTest.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

using namespace ladle;

namespace {

// The path counts from the node that carries MenuUIManager. The hidden-button test switches this
// node off and on to decide whether the chef card has a place to show.
constexpr const char* ChefButton = "MainMenuPanel/TopContainer/ReplacementChef";

// Each test raises a pending flag or grants a reward, lets the scene run, and then reads the
// toast's state. Run's seconds drive the slides and the stay, so the durations in the tests are
// part of what they check.
class ChefDailyToastTest : public menutest::MenuSceneTest {
protected:
    // The pending chef id is cleared after the menu has loaded, so a test begins with no chef
    // waiting and sees just the flag it raises itself.
    void Enter() {
        LoadMenu();
        toast = ChefAndDaliyChangePanel::Instance();
        ASSERT_NE(toast, nullptr);
        GameManager::Instance().ChefId_CurrentTips = 0;
    }
    std::string Number(const char* path) { return toast->GetNode().Find(path)->Get<engine::Text>()->GetText(); }
    // True once the card has arrived: the toast and the card are both active and the card's height
    // is within 0.001 of its target. A card still sliding does not count.
    bool CardIn() {
        const engine::Node* chef = toast->trans_Chef.Get();
        return toast->IsActive() && chef && chef->ActiveSelf() &&
               std::abs(chef->LocalPosition().y - toast->y_ChefTarget) < 1e-3;
    }

    ChefAndDaliyChangePanel* toast = nullptr;
};

// The 7 fragments owned and the 5 from the reward string "101,5" make the 12 on the card. In these
// strings a pair is a prop id and a count, and a chef's fragments go by the chef's id.
TEST_F(ChefDailyToastTest, FragmentsFromARewardShowAgainstTheNextPriceForThreeSeconds) {
    Enter();
    Player().ChangePropCount(101, 7);
    RewardAnimPanel::Instance()->ChangePropAnim({}, "101,5", {}, 0, true);
    Run(0.35f);
    ASSERT_TRUE(CardIn());
    EXPECT_EQ(Number("Chef/txt_ChefCurrent"), "12");
    EXPECT_EQ(Number("Chef/txt_ChefCurrent/txt_ChefTagret"), "20") << "chef 101 costs 20 fragments";
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 0) << "the flag is taken";
    // This brings the clock to 3.15 s after the reward, when the card must still be up. The next
    // 0.5 s take it to 3.65 s, past the stay and the slide out.
    Run(2.8f);
    EXPECT_TRUE(toast->IsActive());
    Run(0.5f);
    EXPECT_FALSE(toast->IsActive()) << "gone 3 s after arriving, within 0.2 s of sliding out";
}

TEST_F(ChefDailyToastTest, RewardsWithoutFragmentsShowNoChefCard) {
    Enter();
    GameManager::Instance().ChefId_CurrentTips = 101;  // pending from earlier, while the button was hidden
    // The reward holds props 1 and 2 and no chef's fragments. The flag raised before must survive
    // it, since no card was shown for it.
    RewardAnimPanel::Instance()->ChangePropAnim({}, "1,100;2,5", {}, 0, true);
    Run(0.4f);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 101);
}

// Two ways to show nothing, with opposite effects on the flag: a hidden button leaves 101 pending
// for a later call, while a chef with no next price resets the flag to 0.
TEST_F(ChefDailyToastTest, AHiddenChefButtonKeepsTheFlagAndAChefAtTheTopConsumesIt) {
    Enter();
    engine::Node* button = MenuUIManager::Instance()->GetNode().Find(ChefButton);
    ASSERT_NE(button, nullptr);
    GameManager::Instance().ChefId_CurrentTips = 101;
    button->SetActive(false);
    toast->SetData();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 101);
    button->SetActive(true);
    GameManager::Instance().ChefId_CurrentTips = 100;  // owned from the start, with no further price
    toast->SetData();
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentTips, 0);
}

TEST_F(ChefDailyToastTest, TheInfoPanelClosingSlidesTheCardOutAtOnce) {
    Enter();
    GameManager::Instance().ChefId_CurrentTips = 101;
    toast->SetData();
    Run(0.4f);
    ASSERT_TRUE(CardIn());
    // Closed about 0.4 s in, long before the three seconds are up, so the card can be gone 0.25 s
    // later only if Close cuts the stay short.
    toast->Close();
    Run(0.25f);
    EXPECT_FALSE(toast->IsActive());
}

}  // namespace

namespace {

/// The shipped assets with one daily task of its own (collect 10 thumbs-up), linked into a folder of the test.
class DailyCardTest : public ChefDailyToastTest {
protected:
    // The constructor runs before the fixture's SetUp, so the folder is complete and assetsDir is
    // set by then. The process id and the test name in the path keep parallel runs apart.
    DailyCardTest() {
        const std::filesystem::path shipped = LADLE_SOURCE_ASSETS;
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("ladle-daily-card-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Table");
        // Table is left out here and built as a real folder below, because a link to the whole
        // folder would leave no way to replace a single table in it.
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Table")
                std::filesystem::create_directory_symlink(entry, dir / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Table"))
            if (entry.path().filename() != "Daytask.json")
                std::filesystem::create_symlink(entry, dir / "Table" / entry.path().filename());
        std::ofstream(dir / "Table" / "Daytask.json")
            << R"([{"num": 1, "group": 1, "star": 1, "itemName_Id": 49277, "note": "", "refresh_conditions1": 0, )"
               R"("refresh_conditions2": 0, "type": 4, "target_Arg1": -1, "target_Arg2": 10, "reward": "2,5", )"
               R"("icon": "Task", "shop": 0}])"
            << '\n';
        assetsDir = dir;
        dir_ = dir;
    }
    // remove_all deletes the links themselves and does not follow them, so the shipped assets
    // stay. The error_code overload keeps a failed removal from throwing out of the destructor.
    ~DailyCardTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // The daily card is checked along x, where the chef card is checked along y.
    bool DailyIn() {
        const engine::Node* card = toast->trans_Daliy.Get();
        return toast->IsActive() && card && card->ActiveSelf() &&
               std::abs(card->LocalPosition().x - toast->x_DaliyTarget) < 1e-3;
    }
    std::filesystem::path dir_;
};

TEST_F(DailyCardTest, BothCardsComeTogetherAndLeaveTogether) {
    Enter();
    Player().DailyTaskId = 1;
    Player().DialyTaskNum = 4;
    GameManager::Instance().DaliyHadChanged = true;
    GameManager::Instance().ChefId_CurrentTips = 101;
    Player().ChangePropCount(101, 0);
    toast->SetData();
    Run(0.35f);
    ASSERT_TRUE(DailyIn());
    EXPECT_TRUE(CardIn());
    EXPECT_EQ(Number("Daliy/txt_DaliyCurrent"), "4");
    EXPECT_EQ(Number("Daliy/txt_DaliyCurrent/txt_DaliyTagret"), "10");
    EXPECT_FALSE(GameManager::Instance().DaliyHadChanged);
    Run(3.2f);
    EXPECT_FALSE(toast->IsActive()) << "both out some 3.3 s after they came";
}

TEST_F(DailyCardTest, TheDaysLastStarClaimedKeepsTheCardAway) {
    Enter();
    Player().DailyTaskId = 1;
    // Star slots count from 0, so slot 2 is the third star of the day.
    Player().SetFinishStar(2, 1);
    GameManager::Instance().DaliyHadChanged = true;
    toast->SetData();
    Run(0.4f);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_TRUE(GameManager::Instance().DaliyHadChanged) << "kept for later";
}

}  // namespace
