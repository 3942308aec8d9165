// The menu bar, the settings pop-up and the rating pop-up on the real menu scene.
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/JumpingNumber.h"
#include "menu/GameSettingPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/MessageDialog.h"
#include "menu/RatePanel.h"
#include "restaurant_info/ChefRules.h"
#include "tests/app/MenuSceneTest.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

using namespace ladle;

namespace {

// Checks how the menu's panels answer to state by calling their methods or button callbacks
// directly, letting time pass, and then reading nodes, texts and save fields. A test has to call
// Enter first: it loads the scene and fills the four panel pointers that the rest relies on.
// Changes often go through shared singletons (the game manager, the web clock, the tables, the
// chef manager), and the panels pick them up when they are next asked to refresh. Run is needed
// between an action and its check wherever a slide, fade or counting number has to finish first.
class MenuBarTest : public menutest::MenuSceneTest {
protected:
    // Has to stay a void function, because gtest's ASSERT macros return without a value.
    void Enter() {
        LoadMenu();
        menu = MenuUIManager::Instance();
        bar = MainMenuPanel::Instance();
        settings = GameSettingPanel::Instance();
        rate = RatePanel::Instance();
        ASSERT_TRUE(menu && bar && settings && rate);
    }
    engine::Node& Root() { return menu->GetNode(); }
    // The result of Find is dereferenced unchecked, so the name must be a path that exists under
    // the bar.
    engine::Node& Group(const char* name) { return *bar->GetNode().Find(name); }
    // Reads the node's own flag and not its parents', so a button inside a hidden group still
    // counts as shown. A missing path counts as not shown, so a negative check also passes when
    // the node is not there at all.
    bool Shown(const char* path) {
        const engine::Node* node = Root().Find(path);
        return node && node->ActiveSelf();
    }
    // A missing node or a node without a text gives "(none)", which a failed comparison prints
    // readably. It also differs from nearly any real text, so a check that a text changed proves
    // little unless an equality check stands beside it.
    std::string TextAt(engine::Node& under, const char* path) {
        const engine::Node* node = under.Find(path);
        const engine::Text* text = node ? node->Get<engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // The text is looked up at the moment of the call, so an expected value must be fetched after
    // a language switch, not before it.
    static std::string Language(int id) { return GameData::Instance().GetLanguage(id); }
    // Runs the click listeners without injecting a pointer, so it does not show that a finger
    // could reach the button.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    /// The message of the newest toast under the menu's root, or empty.
    std::string Toast() {
        std::string last;
        // There is no early exit: a later child overwrites an earlier one, so with two toasts
        // still on screen the one added last wins.
        for (const auto& child : Root().Children())
            if (child->Name() == "Tips") last = TextAt(*child, "Massage");
        return last;
    }

    MenuUIManager* menu = nullptr;
    MainMenuPanel* bar = nullptr;
    GameSettingPanel* settings = nullptr;
    RatePanel* rate = nullptr;
};

TEST_F(MenuBarTest, EdgeGroupsSlideOutWhileAPopUpIsOpenAndBack) {
    Enter();
    // The order matters: home[0] to home[3] are matched to these names by index in the direction
    // checks below.
    const char* groups[] = {"LeftContainer", "TopRightContainer", "BottomLeftContainer", "BottomRightContainer"};
    engine::vec3 home[4];
    for (int i = 0; i < 4; ++i)
        home[i] = Group(groups[i]).Position();
    const engine::vec3 top = Group("TopContainer").Position();

    settings->InitSettingPanel();
    // The flag must be up before any frame has run, since the slide starts within the opening call
    // itself.
    EXPECT_TRUE(bar->isAnim);
    Run(0.5f);
    EXPECT_FALSE(bar->isAnim);
    EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Expansion);
    // Each group leaves by its own edge: the left one towards smaller x, the top right one towards
    // larger x and the two bottom ones downwards.
    EXPECT_LT(Group("LeftContainer").Position().x, home[0].x);
    EXPECT_GT(Group("TopRightContainer").Position().x, home[1].x);
    EXPECT_LT(Group("BottomLeftContainer").Position().y, home[2].y);
    EXPECT_LT(Group("BottomRightContainer").Position().y, home[3].y);
    // Compared exactly, because this group must not move at all; the groups that slide out and
    // back get a small tolerance instead.
    EXPECT_EQ(Group("TopContainer").Position(), top) << "the counters never slide";

    settings->OnCloseClick();
    Run(1);
    EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Shrinkage);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Group(groups[i]).Position().x, home[i].x, 1e-3) << groups[i];
        EXPECT_NEAR(Group(groups[i]).Position().y, home[i].y, 1e-3) << groups[i];
    }
}

TEST_F(MenuBarTest, APopUpThatClosesDuringTheSlideStillBringsTheGroupsBack) {
    Enter();
    const engine::vec3 home = Group("LeftContainer").Position();
    settings->InitSettingPanel();
    // Short enough to stop in the middle of the slide. The assertion after it guards that: with
    // the slide already over, the test would no longer cover the case it is about.
    Run(0.1f);
    ASSERT_TRUE(bar->isAnim);
    // Gone within the slide: its own call comes while the groups are still moving out.
    settings->SetActive(false);
    // The only call made about the closing. It arrives while the bar is still busy, so the bar
    // must come back to it by itself once the outward slide ends, and the second that follows
    // covers the rest of both movements.
    bar->CheckHoldPanel();
    Run(1);
    EXPECT_FALSE(bar->isAnim);
    EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Shrinkage);
    EXPECT_NEAR(Group("LeftContainer").Position().x, home.x, 1e-3);

    // And the other way: opened while the groups come back, so they go out again.
    settings->InitSettingPanel();
    // Long enough for the outward slide to end. The 0.1 seconds after the closing then stop on the
    // way back, so the reopening meets the bar in mid-slide.
    Run(0.5f);
    settings->SetActive(false);
    bar->CheckHoldPanel();
    Run(0.1f);
    settings->SetActive(true);
    bar->CheckHoldPanel();
    Run(1);
    EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Expansion);
}

TEST_F(MenuBarTest, OnlyButtonsThatLeadSomewhereShow) {
    Enter();
    // Shut unlock rows and missing panels keep the feature buttons hidden; the settings button leads somewhere.
    for (const char* hidden :
         {"MainMenuPanel/BottomRightContainer/btnGameStore", "MainMenuPanel/TopRightContainer/Btn_Signin",
          "MainMenuPanel/TopRightContainer/CookingSprint", "MainMenuPanel/LeftContainer/BeginnersPackage",
          "MainMenuPanel/LeftContainer/FirstPurch", "MainMenuPanel/BottomLeftContainer/ActivityShop",
          "MainMenuPanel/BottomLeftContainer/GrowthFund", "MainMenuPanel/LeftContainer/PiggyBank",
          "MainMenuPanel/TopRightContainer/Holiday"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("MainMenuPanel/TopRightContainer/GameSetting"));
    EXPECT_TRUE(Shown("MainMenuPanel/TopRightContainer/Achievement"));
    // The store is in the menu: the member button and the gem counter's plus lead to it.
    EXPECT_TRUE(Shown("MainMenuPanel/BottomRightContainer/MenuVip"));
    EXPECT_TRUE(Shown("MainMenuPanel/TopContainer/GameDiamonds/BtnPlus"));
    // The free coins offer is in the menu and its remote switch is on by default.
    EXPECT_TRUE(Shown("MainMenuPanel/TopContainer/GameCoin/BtnPlus"));
    EXPECT_EQ(bar->btnReplaceChef->Interactable(), Root().Find("ReplacementChefPanel") != nullptr)
        << "the chef button takes taps when the chef panel is there";

    // Lives: the plus button shows only while lives are short and the lives panel exists.
    struct Case {
        // The first three fields are the input, the last three what the bar must show for it.
        int life;
        bool infinite, withPanel;
        bool heart, plus;
        std::string time;
    };
    // The first two rows differ only in the panel, and that alone takes the plus away. In the
    // third, full lives replace the passed "12:30" with a fixed text. In the fourth, endless lives
    // win over full ones: the heart gives way to the endless icon and the time "75:02" is shown.
    const Case cases[] = {
        {3, false, true, true, true, "12:30"},
        {3, false, false, true, false, "12:30"},
        {PlayerInfo::MaxLife, false, true, true, false, Language(8016)},
        {PlayerInfo::MaxLife, true, true, false, false, "75:02"},
    };
    for (const Case& c : cases) {
        // Looked up anew in each round, because a round without the panel removes it and the next
        // one adds it again.
        engine::Node* panel = Root().Find("PhysicalPanel");
        // A bare, inactive node with the right name is enough, as the plus button depends on the
        // panel being there and not on its being open.
        if (c.withPanel && !panel) Root().AddChild("PhysicalPanel").SetActive(false);
        if (!c.withPanel && panel) {
            // Taken out of the tree first, so that a search from the root cannot find it whenever
            // the destruction itself takes place.
            panel->SetParent(nullptr);
            panel->Destroy();
            Frames(1);
        }
        // The life count goes into the save as well as into the call, so both sources the bar
        // could read agree.
        Player().Life = c.life;
        bar->ChangePlayerLift(std::to_string(c.life), c.infinite ? "75:02" : "12:30", c.infinite);
        EXPECT_EQ(bar->loveIcon->ActiveSelf(), c.heart) << c.life << c.infinite;
        EXPECT_EQ(bar->infiniteLove->ActiveSelf(), c.infinite);
        EXPECT_EQ(bar->lovePlus->GetNode().ActiveSelf(), c.plus) << c.life << c.withPanel;
        EXPECT_EQ(bar->loveTime->GetText(), c.time);
    }
}

TEST_F(MenuBarTest, TheHolidayButtonNeedsTheWebClockAndARunningHoliday) {
    Enter();
    // Switched on by hand, since the button is hidden after a normal start.
    bar->ShowHoliday(true);
    ASSERT_TRUE(Shown("MainMenuPanel/TopRightContainer/Holiday"));
    NetWorkTime::Instance().WebTime = 0;
    Press(bar->btn_Holiday());
    EXPECT_EQ(Toast(), Language(11010));
    // The web clock alone is not enough: no holiday is confirmed.
    NetWorkTime::Instance().WebTime = 1;
    HolidayManager::Instance().CurrentHolidayData = nullptr;
    Press(bar->btn_Holiday());
    // The toast of the first press may still be up; the newest one is read, so the two refusals
    // are told apart by their texts.
    EXPECT_EQ(Toast(), Language(12097));
    // Gives a wrongly started change of scene time to show before the two checks that the menu was
    // not left.
    Frames(2);
    EXPECT_FALSE(GameManager::Instance().IsMapEnterHoliday);
    EXPECT_TRUE(GameManager::Instance().CheckMainScene());
    bar->ShowHoliday(false);
    EXPECT_FALSE(Shown("MainMenuPanel/TopRightContainer/Holiday"));
}

TEST_F(MenuBarTest, SwitchingTheLanguageRewritesTheMenuAtOnce) {
    Enter();
    GameManager& game = GameManager::Instance();
    // Fixes the starting language, so the switch below is a real change whatever language the
    // scene came up in.
    game.SetLanguageType(LanguageType::English);
    Frames(2);
    settings->InitSettingPanel();
    Run(0.5f);
    EXPECT_EQ(settings->languageText->GetText(), Language(10139));
    EXPECT_FALSE(settings->engineLanguage->Interactable()) << "the language in use cannot be pressed";
    EXPECT_TRUE(settings->chineseLanguage->Interactable());
    // Both English texts are kept before the switch, to prove later that the labels were rewritten
    // and not merely right already.
    const std::string englishTitle = TextAt(settings->GetNode(), "Background/Ribbon/Title");
    const char* shopName = "Map/Viewport/Content/MapBg/Shop1/Unlock/ShopName";
    const std::string englishShop = TextAt(Root(), shopName);

    settings->ChangeLanguageClick();
    // Setting the toggle fires its change listener, which is what performs the switch; no pointer
    // is involved.
    settings->chineseLanguage->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(game.languageType(), LanguageType::Chinese);
    EXPECT_FALSE(settings->chineseLanguage->Interactable());
    EXPECT_TRUE(settings->engineLanguage->Interactable());
    EXPECT_FALSE(settings->engineLanguage->IsOn());
    EXPECT_EQ(settings->languageText->GetText(), GameData::Instance().GetLanguage(10111));
    EXPECT_NE(TextAt(settings->GetNode(), "Background/Ribbon/Title"), englishTitle);
    EXPECT_EQ(TextAt(settings->GetNode(), "Background/Ribbon/Title"), GameData::Instance().GetLanguage(48401));
    EXPECT_EQ(settings->languagePanelTitle->SpriteName(), "menubar/SettingLanguageTitle_CN");
    // The map's restaurant name and the bar's own texts follow too.
    const ShopData* shop = GameData::Instance().GetShopData(1);
    ASSERT_NE(shop, nullptr);
    // The equality ties the name to the table and the next check shows that it changed. Either
    // alone would pass too easily, for example if both languages held the same name.
    EXPECT_EQ(TextAt(Root(), shopName), GameData::Instance().GetLanguage(shop->name_id));
    EXPECT_NE(TextAt(Root(), shopName), englishShop);
    EXPECT_EQ(TextAt(bar->GetNode(), "BottomRightContainer/btnGameStore/FreeDiamond/Text"),
              GameData::Instance().GetLanguage(8997) + " 2~6");
    Player().Life = PlayerInfo::MaxLife;
    bar->ChangePlayerLift("8", "", false);
    // Written out in Chinese instead of looked up, so this check does not lean on the table. The
    // count "8" and the empty time passed in must not appear.
    EXPECT_EQ(bar->loveTime->GetText(), "已满");

    // The back key closes the chooser alone, then the panel.
    app_->Events().InjectBack();
    Run(0.5f);
    EXPECT_FALSE(settings->languagePanel->ActiveSelf());
    EXPECT_TRUE(settings->IsOpen());
    Run(0.4f);
    app_->Events().InjectBack();
    Run(0.5f);
    EXPECT_FALSE(settings->IsActive());
}

TEST_F(MenuBarTest, MusicAndSoundSwitchesAreStoredAndHeard) {
    Enter();
    GameManager& game = GameManager::Instance();
    // The loading scene starts the menu's tune on the way in.
    SoundManager::Instance().PlayBackSound("GameMenu_BgSound");
    const engine::AudioSource* music = SoundManager::Instance().BgSource();
    ASSERT_TRUE(music && music->IsPlaying());
    settings->InitSettingPanel();
    Run(0.5f);
    // The child named "Open" is the picture of the switched-on state, so its flag tells what the
    // player sees, apart from what is stored.
    auto open = [](engine::Button* button) { return button->GetNode().Find("Open")->ActiveSelf(); };
    ASSERT_TRUE(game.GameMusicIsOn() && game.GameEffectIsOn());
    EXPECT_TRUE(open(settings->btn_MusicInfo.Get()));

    settings->ChangeMusic();
    // Covers the fade: the source goes on playing until the fade ends, so the check below would
    // fail right after the switch.
    Run(1.5f);
    EXPECT_FALSE(game.GameMusicIsOn());
    EXPECT_FALSE(open(settings->btn_MusicInfo.Get()));
    EXPECT_FALSE(music->IsPlaying()) << "the music fades out and pauses";

    // Turning effects off is silent; turning them on clicks.
    engine::AudioSource* ui = SoundManager::Instance().InterfaceSource();
    // Silenced first, so that any sound found playing later must come from the switch itself.
    ui->Stop();
    settings->ChangeSound();
    EXPECT_FALSE(game.GameEffectIsOn());
    EXPECT_FALSE(ui->IsPlaying());
    EXPECT_FALSE(open(settings->btn_EffectInfo.Get()));
    settings->ChangeSound();
    EXPECT_TRUE(game.GameEffectIsOn());
    EXPECT_TRUE(ui->IsPlaying());

    // Stored: a new run reads them back.
    settings->ChangeMusic();
    // A single call ends with the setting on, so the test counts on its being off at the start,
    // unlike music and effects.
    settings->ChangeShock();
    EXPECT_TRUE(game.GameMusicIsOn());
    EXPECT_TRUE(game.GameShockIsOn());
    Run(1.5f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(MenuBarTest, ALowRatingFromTheSettingsLeadsBackToThem) {
    Enter();
    // A second entry waits behind the rating. The queue must be empty at the end, so leaving for
    // the settings drops what is still waiting too.
    GameManager::Instance().Que_GameShowPopView = {"Rate_open", "GrowthFund_open"};
    settings->InitSettingPanel();
    Run(0.5f);
    Press(settings->btn_RateGame.Get());
    Run(0.5f);
    ASSERT_TRUE(rate->IsOpen());
    EXPECT_FALSE(settings->IsActive());
    EXPECT_FALSE(rate->btn_Submit->GetNode().ActiveSelf()) << "no star chosen yet";
    EXPECT_TRUE(rate->obj_DisSubmit->ActiveSelf());

    engine::Node& stars = *rate->trans_Star.Get();
    // A lower star after a higher one must take the choice back. Child(4) picks five stars, then
    // Child(1) picks two, since the count is the index plus one, and only icons 0 and 1 stay lit.
    rate->OnStarBtnClick(stars.Child(4));
    rate->OnStarBtnClick(stars.Child(1));
    EXPECT_EQ(rate->StarCount, 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stars.Child(i).Find("Icon")->ActiveSelf(), i < 2) << i;
    // Three stars are what is handed in, and that still counts as a low rating: the stored mark
    // stays 0 and no thanks are recorded.
    rate->OnStarBtnClick(stars.Child(2));
    rate->OpenRate();
    Run(0.6f);
    EXPECT_TRUE(GameManager::Instance().Que_GameShowPopView.empty());
    EXPECT_EQ(Player().Rate.Get(), 0);
    EXPECT_EQ(TextAt(MessageDialog::Instance()->GetNode(), "Message"), Language(12036));
    EXPECT_TRUE(settings->IsOpen()) << "the settings reopen";
}

TEST_F(MenuBarTest, AHighRatingPaysOnceAndRefreshesBothCounters) {
    Enter();
    // A coin reward: the coin counter must show it, not only the gem counter.
    const_cast<GlableData*>(GameData::Instance().GetGlableDataByKey("Rate_reward"))->value = "1,50";
    Player().PlayerGold = 100;
    Player().PlayerGem = 7;
    // Brings both counters to the starting amounts and lets their jump finish, so that a 150 seen
    // later can only come from the reward.
    bar->ChangePlayerCoin();
    bar->ChangePlayerGem();
    Run(2);
    rate->InitRatePanel(false);
    Run(0.5f);
    rate->OnStarBtnClick(rate->trans_Star->Child(4));
    rate->OpenRate();
    EXPECT_EQ(Player().Rate.Get(), 1);
    // The save is paid within the call, before any time passes. The counter on the bar follows by
    // animation, which is why it is read only after the long run.
    EXPECT_EQ(Player().PlayerGold.Get(), 150);
    Run(6);
    EXPECT_FALSE(rate->IsActive());
    EXPECT_EQ(bar->coinNum->CurNumber(), 150);
    EXPECT_FALSE(bar->coinNum->IsJumping());
    EXPECT_EQ(Player().PlayerGem.Get(), 7);

    // Never again: neither the queue nor the settings open it, and the settings show the thanks.
    rate->InitRatePanel(false);
    EXPECT_FALSE(rate->IsActive());
    settings->InitSettingPanel();
    Run(0.5f);
    EXPECT_FALSE(settings->btn_RateGame->GetNode().ActiveSelf());
    EXPECT_TRUE(settings->obj_HadRate->ActiveSelf());
}

TEST_F(MenuBarTest, BadgesAndCountdownsFollowTheirState) {
    Enter();
    PlayerInfo& player = Player();
    // The store button: the free-box badge moves the member button aside; the free-gem badge never shows.
    for (const int boxes : {2, 0}) {
        player.NormalBoxNumAD = boxes;
        bar->ChangeStoreIcon();
        EXPECT_EQ(bar->freeLottery->ActiveSelf(), boxes > 0);
        EXPECT_FALSE(bar->freeDiamond->ActiveSelf());
        // The member button has two fixed places: pushed to -213 while the box badge is up, back
        // at -62 without it.
        EXPECT_EQ(bar->btnMenuVip->GetNode().LocalPosition().x, boxes > 0 ? -213 : -62);
    }

    // The piggy bank's window: within 72 hours the gems stay; older, or starting in the future, it starts anew.
    PiggyBankData piggy;
    piggy.ceiling_max = 300;
    // The manager keeps a pointer to a local variable, so it must be cleared before the test
    // returns; the reset after the loop does that.
    GameManager::Instance().currPiggyBank = &piggy;
    const int ceiling = piggy.ceiling_max;
    player.CheckPiggyStarting = true;
    const engine::CivilTime now = app_->DeviceNow();
    // With a ceiling of 300 each round stores 305. Started 71.5 hours ago, the 305 stays but the
    // label is capped at "300/300". At 73 hours the amount drops to 0 and the label reads "0/300".
    // At -2 the start lies two hours ahead, and that resets it as well.
    for (const auto& [hoursAgo, kept] : {std::pair{71.5, true}, {73.0, false}, {-2.0, false}}) {
        player.PiggyHasTime = now.AddSeconds(-hoursAgo * 3600);
        player.SetNumberPiggyHas(player.FinishedId, ceiling + 5);
        bar->ChangePiggyHasGem();
        EXPECT_EQ(player.GetNumberPiggyHas(player.FinishedId), kept ? ceiling + 5 : 0) << hoursAgo;
        EXPECT_EQ(bar->mPiggyHasNum->GetText(), fmt::format("{}/{}", kept ? ceiling : 0, ceiling)) << hoursAgo;
        EXPECT_EQ(bar->effect_PiggyBack->ActiveSelf(), kept) << hoursAgo;
    }
    GameManager::Instance().currPiggyBank = nullptr;

    // The sprint countdown shows while the web clock is trusted, whatever is written.
    NetWorkTime::Instance().WebTime = 1;
    // The argument is deliberately the opposite of the result here and in the second call, so only
    // the clock can explain what shows.
    bar->ShowCookingSprintDownTime(false);
    EXPECT_TRUE(bar->txt_CookingSprintTimeBack->GetNode().Parent()->ActiveSelf());
    NetWorkTime::Instance().WebTime = 0;
    bar->ShowCookingSprintDownTime(true);
    EXPECT_FALSE(bar->txt_CookingSprintTimeBack->GetNode().Parent()->ActiveSelf());
    bar->ChangeSprintBackTime(5, 7);
    // Hours and minutes are padded to two digits, unlike the days and hours of the beginner pack
    // below.
    EXPECT_EQ(bar->txt_CookingSprintTimeBack->GetText(), "05h 07m");

    // The beginner pack's countdown; -1 hides its button.
    bar->beginnersPackage->GetNode().SetActive(true);
    bar->ChangeNoviceTime(2, 5);
    EXPECT_EQ(bar->txtBeginners->GetText(), "2d 5h");
    bar->ChangeNoviceTime(-1, -1);
    EXPECT_FALSE(bar->beginnersPackage->GetNode().ActiveSelf());
}

TEST_F(MenuBarTest, TheChefBadgeShowsWhenAChefCanBeAcquired) {
    Enter();
    PlayerInfo& player = Player();
    const ChefData* chef = GameData::Instance().GetChefData(101);
    // More than one fragment is needed, so that one short of the price is still a real, positive
    // amount.
    ASSERT_TRUE(chef && chef->chef_debris_number > 1);
    bar->ChangeChefHint();
    EXPECT_FALSE(bar->hint_Chef->ActiveSelf()) << "a new player has nothing to collect";
    // Setting the fragments asks the bar again.
    player.SetChefDebris(101, chef->chef_debris_number - 1);
    // The bar is not asked by hand here: the setter has to reach it, or the badge would stay as it
    // was after the next call.
    EXPECT_FALSE(bar->hint_Chef->ActiveSelf());
    player.SetChefDebris(101, chef->chef_debris_number);
    EXPECT_TRUE(bar->hint_Chef->ActiveSelf());
    // Owned at its first level, the fragments left over pay its advance or not; at its last level they lead
    // nowhere.
    player.SetChefSkill(101, chef->chefSkill);
    bar->ChangeChefHint();
    const std::optional<int> advance = ChefRules::AdvancePrice(GameData::Instance().GetSkillData(chef->chefSkill));
    ASSERT_TRUE(advance);
    // The expectation is worked out from the table's price and the fragments left after the
    // purchase, so it holds when either number is retuned.
    EXPECT_EQ(bar->hint_Chef->ActiveSelf(), player.GetChefDebris(101) >= *advance);
    int last = chef->chefSkill;
    // Follows the chain of levels until one names no successor or its row is missing. It relies on
    // the chain never leading back to an earlier level.
    while (const SkillData* level = GameData::Instance().GetSkillData(last)) {
        if (level->nextskill <= 0) break;
        last = level->nextskill;
    }
    ASSERT_NE(last, chef->chefSkill) << "a chef advances";
    // Plenty of fragments are in hand, so a dark badge can only be due to the level.
    player.SetChefDebris(101, 500);
    player.SetChefSkill(101, last);
    bar->ChangeChefHint();
    EXPECT_FALSE(bar->hint_Chef->ActiveSelf());
}

TEST_F(MenuBarTest, TheMenuStartRefreshesTheSprintCountdownAndItsClaimGlow) {
    Enter();
    engine::Node* sprint = Root().Find("MainMenuPanel/TopRightContainer/CookingSprint");
    ASSERT_NE(sprint, nullptr);
    engine::Node& countdown = *bar->txt_CookingSprintTimeBack->GetNode().Parent();
    PlayerInfo& player = Player();
    struct Case {
        const char* what;
        bool buttonShown;
        std::int64_t webTime;
        int received;
        bool countdown;
    };
    // No sprint runs today in the shipped tables, so the glow never claims one, even with gifts left.
    const Case cases[] = {
        {"a trusted clock", true, 1, 0, true},
        {"every gift received", true, 1, 3, true},
        {"no trusted clock", true, 0, 0, false},
        {"the button hidden: left as it was", false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprint->SetActive(c.buttonShown);
        // Both parts start opposite to what the first row expects, countdown off and glow on, so a
        // refresh that does nothing is noticed. In the last row they must keep exactly these
        // values.
        countdown.SetActive(false);
        bar->effect_CookingSprint->SetActive(true);
        NetWorkTime::Instance().WebTime = c.webTime;
        player.CookingSprintReceiveCount = c.received;
        menu->GameMenuStart();
        EXPECT_EQ(countdown.ActiveSelf(), c.countdown);
        EXPECT_EQ(bar->effect_CookingSprint->ActiveSelf(), !c.buttonShown);
    }
    NetWorkTime::Instance().WebTime = 0;
}

TEST_F(MenuBarTest, TheChefFigureCatchesAFragmentAndGoesBackToItsIdle) {
    Enter();
    engine::Rig* figure = bar->chefGraphic.Get();
    ASSERT_NE(figure, nullptr);
    ChefManager& chefs = ChefManager::Instance();
    const ChefData* starter = chefs.curChefData();
    // The checks below depend on starting with this chef, the one without a catching clip to play.
    ASSERT_TRUE(starter && starter->id == 100);
    bar->ChangeChefGraphic(false);
    EXPECT_EQ(figure->CurrentClip(0), "idle4");
    bar->ChangechefGraphicAnmimationState();
    EXPECT_EQ(figure->CurrentClip(0), "idle4") << "the starting chef does not catch";

    chefs.SetCurChefData(GameData::Instance().GetChefData(101));
    bar->ChangeChefGraphic(false);
    EXPECT_EQ(figure->CurrentClip(0), "idle4");
    bar->ChangechefGraphicAnmimationState();
    EXPECT_EQ(figure->CurrentClip(0), "shoujisuipian");
    // Waits for the clip's own length plus a small margin, so the test follows the animation if
    // its length changes. The idle must then return without another call.
    Run(figure->ClipDuration("shoujisuipian") + 0.2f);
    EXPECT_EQ(figure->CurrentClip(0), "idle4");
    // The chosen chef lives in a singleton, so the starter is put back for whatever runs next.
    chefs.SetCurChefData(starter);
}

TEST_F(MenuBarTest, AQueuedRatingOpensItsPopUpOnTheMenu) {
    Enter();
    // Lets the menu's own start settle, so that a pop-up seen later comes from the queue filled
    // here.
    Run(1);
    ASSERT_FALSE(rate->IsActive());
    GameManager::Instance().Que_GameShowPopView = {PopViewType::Rate_open};
    menu->ShowGamePopView(false);
    Run(0.5f);
    EXPECT_TRUE(rate->IsActive());
    // Opening takes the entry out of the queue; left in, it would be there for the next call to
    // show again.
    EXPECT_TRUE(GameManager::Instance().Que_GameShowPopView.empty());
}

}  // namespace
