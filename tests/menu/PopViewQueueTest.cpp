// The menu's pop-up queue: what the first entry of a run queues, how the chain takes the names out one at a time
// up to the visit's limit, that names whose pop-up the menu lacks are passed over instead of stalling the chain,
// and that a newly reached chef waits to be announced until the menu can announce it.
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "store/GameStorePanel.h"
#include "tests/app/BareMenu.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

using namespace ladle;

namespace {

using Queue = std::deque<std::string>;

class PopViewQueueTest : public servicetest::ServiceTest {
protected:
    /// The unlock rows of the queued pop-ups, every one reached ("0,0,0") or every one shut.
    void Gates(bool open) {
        const std::pair<int, const char*> gates[] = {
            {4, "LeftContainer/BeginnersPackage"},    {6, "BottomRightContainer/btnGameStore"},
            {9, "BottomLeftContainer/GrowthFund"},    {10, "LeftContainer/FirstPurch"},
            {12, "BottomLeftContainer/ActivityShop"}, {13, "TopRightContainer/Btn_Signin"}};
        std::vector<std::string> rows;
        for (const auto& [id, icon] : gates)
            rows.push_back(fmt::format(
                R"({{"id": {}, "note": "", "condition": "{}", "control": "MainMenuPanel/{}", "downSoundID": 0}})", id,
                open ? "0,0,0" : "99,99,99", icon));
        Write("OpeniconData", fmt::format("[{}]", fmt::join(rows, ",")));
    }
    /// The menu with a store in it (the one queued pop-up this menu can open), entered once.
    void EnterMenu(const std::function<void(PlayerInfo&, GameManager&)>& before = {}) {
        Tables();
        PlayerInfo& player = PlayerInfo::Instance();
        player.Init();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        ChefManager::Instance().Init();
        player.IsAgreenPrivacyPolicy = true;
        GameManager& game = GameManager::Instance();
        game.SetDevelopedShops(3);
        game.SetOpenedShop(1);
        if (before) before(player, game);
        app_.Scenes().SetFactory([](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            roots.push_back(
                menutest::BareMenu([](engine::Node& root) { root.AddChild("GameStorePanel").Add<GameStorePanel>(); }));
            return roots;
        });
        EnterScene("002-GameMenu");
        Run(0.1f);
        menu = MenuUIManager::Instance();
        ASSERT_NE(menu, nullptr);
    }
    Queue& Queued() { return GameManager::Instance().Que_GameShowPopView; }

    MenuUIManager* menu = nullptr;
};

TEST_F(PopViewQueueTest, TheFirstEntryQueuesTheEventInvitationAndOneOfferWhoseGatesAreOpen) {
    struct Case {
        const char* what;
        bool gatesOpen;
        bool challengeUnderWay;
        bool offersTaken;
        std::vector<Queue> allowed;  ///< the queue after the menu start has opened nothing (no panel)
    };
    const std::vector<Case> cases = {
        {"all gates open",
         true,
         false,
         false,
         {{PopViewType::FirstEnterActivityShop_open, PopViewType::FirstPurchaes_open},
          {PopViewType::FirstEnterActivityShop_open, PopViewType::NovicePack_open},
          {PopViewType::FirstEnterActivityShop_open, PopViewType::GrowthFund_open}}},
        {"a challenge under way",
         true,
         true,
         false,
         {{PopViewType::FirstPurchaes_open}, {PopViewType::NovicePack_open}, {PopViewType::GrowthFund_open}}},
        {"every offer taken", true, false, true, {{PopViewType::FirstEnterActivityShop_open}}},
        {"gates shut", false, false, false, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gates(c.gatesOpen);
        Tables();
        // Only the queue is looked at: the menu is not entered, so nothing is taken out.
        PlayerInfo& player = PlayerInfo::Instance();
        player.Init();
        player.ActivityChallenge = c.challengeUnderWay;
        player.IsGetFirst = c.offersTaken;
        player.NoviceState = c.offersTaken ? 1 : -1;
        player.IsBuyFund = c.offersTaken;
        GameManager::Instance().SetOpenedShop(1);
        Queued().clear();
        MenuUIManager manager;
        manager.AddFirstEntryPopViews();
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), Queued()), c.allowed.end())
            << fmt::format("queued: {}", fmt::join(Queued(), ", "));
    }
    // The sign-in needs the web clock, which is not valid here.
    EXPECT_FALSE(MenuUIManager().CanSignin());
}

TEST_F(PopViewQueueTest, TheChainOpensOnePopUpAtATimeUpToTheVisitsLimitAndPassesOverMissingOnes) {
    Gates(false);
    EnterMenu([](PlayerInfo&, GameManager& game) {
        game.IsFirstEnterGame = false;
        game.PopViewLimitCount = 2;
        game.Que_GameShowPopView = {
            PopViewType::Rate_open,         PopViewType::Store_Gem_open,     PopViewType::Signin,
            PopViewType::Holiday_Halloween, PopViewType::Store_Package_open, PopViewType::Store_Gem_open};
    });
    // The menu start passed over the rating pop-up (not in this menu) and opened the store.
    EXPECT_EQ(menu->showPopViewCount, 1);
    EXPECT_EQ(Queued(), (Queue{PopViewType::Signin, PopViewType::Holiday_Halloween, PopViewType::Store_Package_open,
                               PopViewType::Store_Gem_open}));

    menu->ShowGamePopView(false);
    Run(0.2f);
    EXPECT_EQ(Queued().size(), 4u) << "the next pop-up waits 0.3 s";
    Run(0.2f);
    // The second pop-up of a visit limited to two takes the rest of the queue with it.
    EXPECT_EQ(menu->showPopViewCount, 2);
    EXPECT_EQ(Queued(), Queue{});

    // Before the first win of a run the limit is 3, and the names left wait for the next pop-up.
    GameManager::Instance().PopViewLimitCount = 3;
    menu->showPopViewCount = 1;
    Queued() = {PopViewType::Store_Gem_open, PopViewType::Store_Package_open};
    menu->ShowGamePopView(false);
    Run(0.4f);
    EXPECT_EQ(menu->showPopViewCount, 2);
    EXPECT_EQ(Queued(), Queue{PopViewType::Store_Package_open});

    // A queue of pop-ups the menu lacks ends the chain without counting any.
    Queued() = {PopViewType::Rate_open, PopViewType::NovicePack_open};
    menu->ShowGamePopView(false);
    Run(0.4f);
    EXPECT_EQ(menu->showPopViewCount, 2);
    EXPECT_EQ(Queued(), Queue{});
}

TEST_F(PopViewQueueTest, ANewlyReachedChefWaitsForItsAnnouncementExceptAfterAnEventRestaurant) {
    Gates(false);
    const auto reachFirstChef = [](PlayerInfo& player, GameManager& game) {
        game.IsFirstEnterGame = false;
        player.SetOpenedLv(1, 5);
        player.SetFinishOrde(1, 5, 3);
    };
    EnterMenu(reachFirstChef);
    const std::vector<int>& announced = PlayerInfo::Instance().GetUnlockChefIds();
    EXPECT_EQ(announced, std::vector<int>{}) << "the menu has no new-chef pop-up: the chef is kept for it";

    // The rule itself: the first reached chef not yet announced, recorded once.
    EXPECT_TRUE(menu->GetCurrentChefId());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentUnlock, 101);
    EXPECT_EQ(announced, std::vector<int>{101});
    EXPECT_FALSE(menu->GetCurrentChefId());
    EXPECT_EQ(GameManager::Instance().ChefId_CurrentUnlock, 0);
}

TEST_F(PopViewQueueTest, AfterAnEventRestaurantANewChefIsRecordedWithoutItsPopUp) {
    Gates(false);
    EnterMenu([](PlayerInfo& player, GameManager& game) {
        game.IsFirstEnterGame = false;
        game.GameType = GameType::ActivityGame;
        player.SetOpenedLv(1, 5);
        player.SetFinishOrde(1, 5, 3);
    });
    EXPECT_EQ(PlayerInfo::Instance().GetUnlockChefIds(), std::vector<int>{101});
}

}  // namespace
