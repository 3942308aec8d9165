// Rewards in the menu on the real menu scene: the celebration after a won level, the heart after a lost one, the
// reward pop-up's claim, and the grant that flies each reward to its counter, overlapping runs included.
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/ChefManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/JumpingNumber.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "menu/RewardPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace ladle;

namespace {

// Loads the real menu scene for each test, prepares the player's data beforehand, then checks
// balances, node counts, clips and the start mask as Run advances time. Enter has to come first,
// because it fills menu and mask, which the other helpers dereference unchecked. Some tests let
// the menu's own opening play the celebration, while others call GameAnimOver, OnShowPanel or
// ChangePropAnim directly. The grant is expected in the player's data as soon as the call returns,
// and the landing and follow-up only after more time has run.
class MenuRewardsTest : public bridgetest::BridgeTest {
protected:
    /// The menu entered after `before` has set up the last level; the bar gets stand-ins for its coin and gem
    /// icons far up the screen, so that flights take a while.
    void Enter(const std::function<void(GameManager&, PlayerInfo&)>& before = {}) {
        Start(PlatformChoice::Android);
        Player().IsAgreenPrivacyPolicy = true;
        GameManager& game = GameManager::Instance();
        game.IsFirstEnterGame = false;
        // Runs after the defaults above, so a test can override them, and before the scene loads,
        // because the menu reads these values as it opens.
        if (before) before(game, Player());
        app_->Scenes().Load("002-GameMenu");
        // One frame is enough to create the panels; running longer here would use up the
        // celebration whose first moments the win test inspects.
        Frames(1);
        menu = MenuUIManager::Instance();
        ASSERT_NE(menu, nullptr);
        // Stand-ins only where the bar does not have them.
        engine::Node& bar = *menu->GetNode().Find("MainMenuPanel");
        engine::Node* top = bar.Find("TopContainer");
        if (!top) top = &bar.AddChild("TopContainer");
        for (const char* counter : {"GameCoin", "GameDiamonds"}) {
            // A counter that already has its icon keeps it, so flights then end at the real place.
            if (top->Find(std::string(counter) + "/Icon")) continue;
            engine::Node& icon = top->AddChild(counter).AddChild("Icon");
            // Index 4 is the first letter after "Game": 'C' in GameCoin puts that icon at x = -6,
            // and 'D' in GameDiamonds puts the other at x = 6.
            icon.SetPosition(engine::vec3{counter[4] == 'C' ? -6.0f : 6.0f, 4.5f, 0});
        }
        Frames(1);
        mask = GameMaskPanel::Instance();
        ASSERT_NE(mask, nullptr);
    }
    // Accepts a plain name or a slash-separated path below the menu root. Some callers use a null
    // result to learn that a node is absent.
    engine::Node* Under(const std::string& name) { return menu->GetNode().Find(name); }
    // Looks at direct children of the menu root only, so a node of the same name deeper in the bar
    // is not counted. Nodes already marked for destruction are left out.
    int Count(const std::string& name) {
        int n = 0;
        const engine::Node& root = menu->GetNode();
        for (int i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name() == name && !root.Child(i).IsDestroying()) ++n;
        return n;
    }
    // Coins (id 1) and gems (id 2) have fields of their own; other ids are looked up as props.
    int Held(int prop) {
        if (prop == 1) return Player().PlayerGold;
        if (prop == 2) return Player().PlayerGem;
        return Player().GetPropNum(prop);
    }
    bool StartMaskUp() { return mask->GetNode().ActiveSelf(); }
    // Invokes the click handler directly instead of injecting a touch, so nothing lying over the
    // button can block it. It returns void because ASSERT_NE needs that, and a failed assertion
    // leaves only this helper, not the calling test.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    // Borrowed from the loaded scene, not owned. Each Enter sets both again, which matters in the
    // loss test, where the menu is loaded twice.
    MenuUIManager* menu = nullptr;
    GameMaskPanel* mask = nullptr;
};

TEST_F(MenuRewardsTest, AfterAWinCoinsAndGemsRiseFlyAndLandBeforeTheMenuStartGoesOn) {
    Enter([](GameManager& game, PlayerInfo& player) {
        game.SetShopLevel(1);
        game.GameIsWin = true;
        game.GameType = GameType::NormalGame;
        game.EarnGold = 120;
        game.EarnGem = 0;
        // The 500 already includes the 120 earned, so the counter has to open at 500 - 120 = 380
        // and roll up to 500.
        player.PlayerGold = 500;
    });
    // The counter starts at the coins before the level and only rolls up, once the coin lands.
    const JumpingNumber* coins = MainMenuPanel::Instance() ? MainMenuPanel::Instance()->coinNum.Get() : nullptr;
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->CurNumber(), 380);
    EXPECT_EQ(Count("effect_jinbi_fei"), 1);
    EXPECT_EQ(Count("effect_zuanshi_fei"), 1);
    for (const auto& [name, text] : {std::pair{"CoinText", "+120"}, std::pair{"GemText", "+0"}}) {
        const engine::Node* node = Under(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->Get<engine::Text>()->GetText(), text) << "a gem text shows even for none earned";
    }

    engine::Node* coin = Under("effect_jinbi_fei");
    ASSERT_NE(coin, nullptr);
    // A copy of the starting point, to measure against once the coin has moved. The coin pointer
    // itself must not be used after the landing, when the node is gone.
    const engine::vec3 start = coin->Position();
    Run(0.9f);
    EXPECT_LT(glm::length(coin->Position() - start), 0.5f) << "still rising over the restaurant";
    EXPECT_TRUE(StartMaskUp());
    Run(1.0f);
    EXPECT_EQ(Count("effect_jinbi_fei") + Count("effect_zuanshi_fei"), 0) << "both landed";
    EXPECT_TRUE(StartMaskUp()) << "the menu start waits half a second after the last landing";
    EXPECT_GE(coins->CurNumber(), 380) << "never below the coins before the level";
    Run(1.0f);
    EXPECT_EQ(Count("CoinText") + Count("GemText"), 0);
    EXPECT_FALSE(StartMaskUp()) << "the menu start has run";
    Run(1.0f);
    EXPECT_EQ(coins->CurNumber(), 500);
}

TEST_F(MenuRewardsTest, AfterALossTheHeartLeavesTheCounterButTheLivesStayAsTheLevelLeftThem) {
    // Covers a full set of lives and a partial one: the heart animation is display only and must
    // neither take nor return a life.
    for (int lives : {PlayerInfo::MaxLife, 3}) {
        SCOPED_TRACE(lives);
        Enter([lives](GameManager& game, PlayerInfo& player) {
            game.SetShopLevel(1);
            game.GameIsWin = false;
            player.Life = lives;
            // The first-loss tutorial has been seen, so the menu start follows the heart.
            player.AddGuideAchievement(15);
        });
        if (!Under("MainMenuPanel/TopContainer/GameLove/NormalIcon")) {
            // The heart needs the lives icon, added only now: replay the ending of the celebration.
            Under("MainMenuPanel/TopContainer")->AddChild("GameLove").AddChild("NormalIcon");
            // Passing GameMenuStart as the continuation makes the replay end as the normal opening
            // does, which is what brings the start mask down.
            menu->GameAnimOver([this] { menu->GameMenuStart(); });
        }
        // Counts only the flying heart, a direct child of the root; the counter also called
        // GameLove sits under TopContainer.
        EXPECT_EQ(Count("GameLove"), 1);
        Run(1.6f);
        EXPECT_EQ(Count("GameLove"), 0);
        EXPECT_EQ(Player().Life, lives);
        EXPECT_FALSE(StartMaskUp());
    }
}

TEST_F(MenuRewardsTest, AfterAWinAFullPiggyBankOffersItsLessonFirstPartBeforeSecond) {
    Enter([](GameManager& game, PlayerInfo&) {
        game.SetShopLevel(1);
        game.GameIsWin = true;
        game.EarnGold = 0;
        game.EarnGem = 0;
    });
    // Lets the opening celebration finish first, so that the GameAnimOver calls below are the only
    // ones that can start a lesson.
    Run(3.0f);
    MainMenuPanel* bar = MainMenuPanel::Instance();
    ASSERT_NE(bar, nullptr);
    GuideManager& guide = GuideManager::Instance();
    ASSERT_FALSE(guide.CheckGuideNode());
    // The shipped lesson's two parts, by the event's argument.
    auto partOf = [](const char* arg) {
        // Only the first row of a group decides the match, and empty groups are skipped before
        // front() is called. The result is -1 when no group matches.
        for (const auto& [group, rows] : GameData::Instance().GetAllGuides())
            if (!rows.empty() && rows.front()->conditionEvent == static_cast<int>(GuideEventType::MenuAfterLevel) &&
                rows.front()->event_arg1 == arg)
                return group;
        return -1;
    };
    const int firstPart = partOf("1"), secondPart = partOf("2");
    ASSERT_NE(firstPart, -1);
    ASSERT_NE(secondPart, -1);
    PiggyBankData piggy;
    piggy.ceiling_max = 50;
    GameManager::Instance().currPiggyBank = &piggy;
    PlayerInfo& player = Player();
    bar->piggyBank->GetNode().SetActive(true);

    int finished = 0;
    // One short of the ceiling of 50, so the lesson must stay away while the continuation still
    // runs, and does so before GameAnimOver returns.
    player.SetNumberPiggyHas(player.FinishedId, 49);
    menu->GameAnimOver([&finished] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(guide.CheckGuideNode()) << "not full yet";

    player.SetNumberPiggyHas(player.FinishedId, 50);
    // The bank is now full, so the hidden button is the one thing left that can hold the lesson
    // back.
    bar->piggyBank->GetNode().SetActive(false);
    menu->GameAnimOver([&finished] { ++finished; });
    EXPECT_FALSE(guide.CheckGuideNode()) << "full but its button hidden";

    bar->piggyBank->GetNode().SetActive(true);
    menu->GameAnimOver([&finished] { ++finished; });
    EXPECT_EQ(finished, 3) << "the menu start follows the walk either way";
    ASSERT_TRUE(guide.CheckGuideNode());
    EXPECT_EQ(guide.curGuide()->group, firstPart);
    // Clears away the first part's overlay and gives it two frames to go before the next walk asks
    // for the second part.
    if (engine::Node* overlay = guide.GuideItemObj()) overlay->Destroy();
    Frames(2);

    menu->GameAnimOver([&finished] { ++finished; });
    ASSERT_TRUE(guide.CheckGuideNode());
    EXPECT_EQ(guide.curGuide()->group, secondPart) << "the second part, as the first was seen";
    if (engine::Node* overlay = guide.GuideItemObj()) overlay->Destroy();
    Frames(2);
    TakeErrors();
    // The manager holds a pointer to the local piggy, so it has to be cleared before that object
    // goes out of scope.
    GameManager::Instance().currPiggyBank = nullptr;
}

TEST_F(MenuRewardsTest, ABoosterOrFragmentLandingOnTheChefButtonMakesTheChefCatchIt) {
    Enter();
    Run(0.5f);
    RewardAnimPanel* anim = RewardAnimPanel::Instance();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    ASSERT_TRUE(anim && bar);
    engine::Node* button = Under("MainMenuPanel/TopContainer/ReplacementChef");
    engine::Rig* figure = bar->chefGraphic.Get();
    ASSERT_TRUE(button && figure);
    button->SetActive(true);
    ChefManager& chefs = ChefManager::Instance();
    // Kept so that the shared ChefManager gets its chef back at the end of the test.
    const ChefData* starter = chefs.curChefData();
    chefs.SetCurChefData(GameData::Instance().GetChefData(101));
    bar->ChangeChefGraphic(false);
    // Each entry reads id,count: "11,1" is one of prop 11, and "101,2" is two of id 101, the chef
    // chosen above.
    for (const char* reward : {"11,1", "101,2"}) {
        SCOPED_TRACE(reward);
        bar->ChangeChefGraphic(false);
        // The arguments are the nodes to fly from (none here), the reward, the follow-up, the
        // purchased pack (0 for none) and whether icons fly.
        anim->ChangePropAnim({}, reward, {}, 0, true);
        EXPECT_EQ(figure->CurrentClip(0), "idle4") << "not before the landing";
        bool caught = false;
        // Polls every 0.1 s for up to 3 s, because the catch clip plays for a limited time and a
        // single late check could miss it.
        for (int i = 0; i < 30 && !caught; ++i) {
            Run(0.1f);
            caught = figure->CurrentClip(0) == "shoujisuipian";
        }
        EXPECT_TRUE(caught);
        // Lets this run and its clip end, so that they cannot be mistaken for the next reward's
        // catch.
        Run(2.5f);
    }
    // Coins land elsewhere: the chef does not move.
    bar->ChangeChefGraphic(false);
    anim->ChangePropAnim({}, "1,10", {}, 0, true);
    Run(2.5f);
    EXPECT_EQ(figure->CurrentClip(0), "idle4");
    chefs.SetCurChefData(starter);
}

TEST_F(MenuRewardsTest, AClaimGrantsOnceFliesAndRunsTheFollowUpAfterTheLanding) {
    Enter();
    Run(0.5f);
    RewardPanel* panel = RewardPanel::Instance();
    ASSERT_NE(panel, nullptr);
    const int gold = Player().PlayerGold, gems = Player().PlayerGem;
    int followed = 0;
    // The reward lists two entries split by a semicolon: 100 coins (id 1) and 5 gems (id 2).
    panel->OnShowPanel(
        1, 1, "1,100;2,5", [&followed] { ++followed; }, true);
    Run(0.6f);
    EXPECT_TRUE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(Player().PlayerGold, gold) << "nothing is granted before the claim";
    Press(panel->mGetRewardOne.Get());
    Press(panel->mGetRewardOne.Get());  // a second tap while it goes does nothing more
    EXPECT_EQ(Player().PlayerGold, gold + 100);
    EXPECT_EQ(Player().PlayerGem, gems + 5);
    // Long enough for the panel to close but not for the icons to land, which separates the
    // closing from the follow-up.
    Run(0.4f);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(followed, 0) << "the icons are still in the air";
    Run(2.0f);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(Player().PlayerGold, gold + 100);
    EXPECT_FALSE(Under("RewardAnimPanel")->ActiveSelf());
}

TEST_F(MenuRewardsTest, AnEmptyRewardShowsAndGrantsNothingAndTheCallerGoesOn) {
    Enter();
    Run(0.5f);
    RewardPanel* panel = RewardPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Claims a real reward first, so the panel holds old entries that an empty reward could
    // wrongly bring back.
    panel->OnShowPanel(1, 1, "1,30", {}, true);
    Press(panel->mGetRewardOne.Get());
    Run(3.0f);
    const int gold = Player().PlayerGold;
    // Separators alone produce nothing but empty entries, so all three strings must act alike: no
    // panel, no grant, one follow-up.
    for (const char* reward : {"", ";", ";;"}) {
        SCOPED_TRACE(reward);
        int followed = 0;
        panel->OnShowPanel(
            -1, 15, reward, [&followed] { ++followed; }, true);
        Run(0.5f);
        EXPECT_FALSE(panel->GetNode().ActiveSelf()) << "the last reward's entries are not shown again";
        EXPECT_EQ(followed, 1);
        EXPECT_EQ(Player().PlayerGold, gold);
    }
}

TEST_F(MenuRewardsTest, EveryEntryIsGrantedAndEveryRunCompletesWhateverBecomesOfItsIcon) {
    Enter();
    Run(0.5f);
    RewardAnimPanel* anim = RewardAnimPanel::Instance();
    ASSERT_NE(anim, nullptr);
    // The coin's fly template goes missing for the last case.
    auto* coinRow = const_cast<PropData*>(GameData::Instance().GetProp(1));
    ASSERT_NE(coinRow, nullptr);
    // Has to be a copy, as ResUrl is overwritten below. The cases also keep pointers into this
    // string, so it must stay unchanged until the loop ends.
    const std::string coinFlyer = coinRow->ResUrl;
    struct Case {
        const char* what;
        const char* reward;
        int prop;
        int more;
        const char* flyTemplate;
    };
    // Each row gives the id whose balance is checked and its expected growth. In "11,2;;2,7" that
    // is the gems, +7, which proves that reading goes on past the empty entry.
    const Case cases[] = {
        {"an id with nowhere to fly", "41,2", 41, 2, coinFlyer.c_str()},
        {"a booster while the chef button is hidden", "11,1", 11, 1, coinFlyer.c_str()},
        {"an empty entry among others", "11,2;;2,7", 2, 7, coinFlyer.c_str()},
        {"a coin whose fly template is missing", "1,40", 1, 40, "Effect/NoSuchFlyer"},
    };
    // Stays hidden for every case, though only the entries for prop 11 depend on it.
    if (engine::Node* chef = Under("MainMenuPanel/TopContainer/ReplacementChef")) chef->SetActive(false);
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        coinRow->ResUrl = c.flyTemplate;
        const int before = Held(c.prop);
        done = 0;
        anim->ChangePropAnim(
            {}, c.reward, [&done] { ++done; }, 0, true);
        EXPECT_EQ(Held(c.prop), before + c.more) << "granted at once";
        Run(2.5f);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(anim->GetNode().ActiveSelf());
    }
    // The row belongs to the shared game table, so the template is put back for whatever reads it
    // next.
    coinRow->ResUrl = coinFlyer;
}

TEST_F(MenuRewardsTest, OfTwoOverlappingRunsThePanelStaysUntilTheLastAndBothComplete) {
    Enter();
    Run(0.5f);
    RewardAnimPanel* anim = RewardAnimPanel::Instance();
    ASSERT_NE(anim, nullptr);
    engine::Node& from = menu->GetNode().AddChild("Point");
    // Starts the coin low on the screen, so it is still flying when the second run has finished.
    from.SetPosition(engine::vec3{0, -4, 0});
    std::vector<std::string> done;
    anim->ChangePropAnim(
        {engine::Ref<engine::Node>(from)}, "1,10", [&done] { done.push_back("coins"); }, 0, true);
    // Starts later but has no flight, so it completes first. Its completion must not hide the
    // panel, which still carries the first run's coin.
    anim->ChangePropAnim(
        {}, "2,3", [&done] { done.push_back("no flight"); }, 0, false);
    Run(0.5f);
    EXPECT_EQ(done, std::vector<std::string>{"no flight"});
    EXPECT_TRUE(anim->GetNode().ActiveSelf()) << "the coin is still on its way";
    EXPECT_EQ(Count("RewardAnimPanel"), 1);
    EXPECT_NE(anim->GetNode().Find("effect_jinbi_fei"), nullptr);
    Run(1.5f);
    EXPECT_EQ(done, (std::vector<std::string>{"no flight", "coins"}));
    EXPECT_FALSE(anim->GetNode().ActiveSelf());
}

TEST_F(MenuRewardsTest, AGemPacksFirstPurchasePaysDoubleOnceAndOnlyItsFirstGemEntry) {
    Enter();
    Run(0.5f);
    RewardAnimPanel* anim = RewardAnimPanel::Instance();
    ASSERT_NE(anim, nullptr);
    constexpr int Pack = 23;
    // True means that the first purchase of this pack is still to come; the grant below turns it
    // to false.
    ASSERT_TRUE(GameData::Instance().IsFirstPurchased(Pack));
    const int gems = Player().PlayerGem;
    // The first gem entry is doubled, 50 to 100, and the second pays its plain 5, so the gems grow
    // by 105. The entry for id 31 adds no gems.
    anim->ChangePropAnim({}, "2,50;2,5;31,60", {}, Pack, false);
    EXPECT_EQ(Player().PlayerGem, gems + 100 + 5);
    EXPECT_FALSE(GameData::Instance().IsFirstPurchased(Pack));
    // The same pack again pays the plain 50, for a total of 105 + 50 = 155 above the start.
    anim->ChangePropAnim({}, "2,50", {}, Pack, false);
    EXPECT_EQ(Player().PlayerGem, gems + 105 + 50);
    Run(1.0f);
}

}  // namespace
