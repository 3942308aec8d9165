// The start from the title, the once-per-start repairs, the scene flow through the loading scene, the plain
// settings and the purchase rewards.
#include "tests/foundation/startup/StartupFixture.h"

#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameLoading.h"
#include "foundation/startup/GameMain.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "tests/foundation/TableRows.h"

#include <algorithm>

namespace {

using ladle::GameManager;
using ladle::InsertAdType;
using ladle::SceneName;
using startuptest::GameRun;

/// Frames until the scene is current; false after `seconds` of game time.
bool FramesUntilScene(GameRun& run, const std::string& scene, float seconds = 20) {
    // Frames() steps 1/60 s by default, so `seconds * 60` is a number of frames: 20 s allow 1200.
    // A scene that is already current costs no frame, and the check after the loop catches a
    // change made by the very last one.
    for (int i = 0; i < seconds * 60; ++i) {
        if (run.App().Scenes().Current().Name() == scene) return true;
        run.Frames(1);
    }
    return run.App().Scenes().Current().Name() == scene;
}

/// The title scene, up to the moment its start button can be pressed.
void OnTitle(GameRun& run) {
    run.App().Scenes().Load(SceneName::GameStart);
    // Ninety frames are 1.5 s of game time. The title runs the start-up sequence itself, so a test
    // that calls OnTitle does not call run.Start() as well.
    run.Frames(90);
    ASSERT_NE(ladle::GameMain::Instance(), nullptr);
}

TEST(Startup, ANewPlayerGoesStraightIntoTheFirstLevelAndOnePressCounts) {
    GameRun run;
    OnTitle(run);
    ladle::GameMain::Instance()->GameStart();
    // The second press comes before any frame has run. If it began a load of its own, the count of
    // scene changes below would pass 3.
    ladle::GameMain::Instance()->GameStart();
    EXPECT_EQ(SceneName::TargetScene, "004-GameShop1");
    EXPECT_EQ(run.Game().ShopLevel(), 1);
    EXPECT_EQ(run.Game().Checkpoint, 1);
    EXPECT_EQ(run.Player().GetOpenedLv(1), 1);
    EXPECT_EQ(run.Game().GameType, ladle::GameType::NormalGame);
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameLoading, 1));
    ASSERT_TRUE(FramesUntilScene(run, "004-GameShop1"));
    EXPECT_EQ(run.App().Scenes().SceneChanges(), 3) << "title, loading, restaurant: nothing more";
    // The streamed front() is evaluated only when the expectation fails, so it is not reached
    // while the list is empty.
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

TEST(Startup, DebugModeSendsEveryPlayerToTheMenu) {
    engine::AppConfig config = GameRun::Config();
    config.debug = true;
    // The debug flag must be set before this line, because the App is built from the configuration
    // in GameRun's constructor.
    GameRun run("", config);
    OnTitle(run);
    EXPECT_TRUE(run.Game().IsDebug);
    const engine::Node* button = run.App().Scenes().Persistent().Find("DebugGui/DebugButton");
    ASSERT_NE(button, nullptr) << "the test panel's button";
    EXPECT_TRUE(button->ActiveSelf()) << "drawn every frame";
    EXPECT_NE(button->Find("Label")->Get<engine::Text>()->GetText().find("测试(Open/Close)"), std::string::npos);
    ladle::GameMain::Instance()->GameStart();
    EXPECT_EQ(SceneName::TargetScene, SceneName::GameMenu);
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameMenu));
    EXPECT_NE(run.App().Scenes().Persistent().Find("DebugConsole/Panel"), nullptr) << "the log console stays";
}

TEST(Startup, TheTitleAndTheMenuPlayTheirMusicThroughTheSoundService) {
    GameRun run;
    OnTitle(run);
    // A missing source or clip gives an empty string, so silence fails the comparison with a
    // readable message instead of following a null pointer.
    auto music = [] {
        engine::AudioSource* source = ladle::SoundManager::Instance().BgSource();
        return source && source->Clip() ? source->Clip()->Path() : std::string();
    };
    EXPECT_EQ(music(), "sound/music/Title");
    SceneName::LoadGame(SceneName::GameMenu);
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameLoading, 1));
    EXPECT_EQ(music(), "sound/music/Menu") << "the loading scene starts the menu's music";
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

TEST(Startup, AMalformedTableStopsTheStartWithItsFileAndRow) {
    // The JSON itself is well formed; only the type of `id` is wrong, a string where a number
    // belongs. The table's single entry is reported as row 1, so rows count from one. The folder
    // is declared before the run that reads it and is therefore removed after it.
    const startuptest::AssetsWith assets(
        std::map<std::string, std::string>{{"PropData", "[\n{\"id\": \"eleven\"}\n]\n"}});
    GameRun run("", assets.Config());
    OnTitle(run);
    engine::Node* message = run.App().Scenes().Current().Find("Canvas/StartError");
    ASSERT_NE(message, nullptr);
    const std::string shown = message->Get<engine::Text>()->GetText();
    EXPECT_NE(shown.find("Table/PropData.json row 1"), std::string::npos) << shown;
    // The start button is hidden by a scale of zero, so its scale is tested here and not its
    // active flag.
    EXPECT_EQ(run.App().Scenes().Current().Find("Canvas/Start")->LocalScale().x, 0) << "no start is offered";
    EXPECT_FALSE(run.errors.empty());
}

TEST(Startup, APlayerWhoFinishedAnOlderBuildGetsEveryNewRestaurant) {
    using foundationtest::Row;
    using foundationtest::Rows;
    // Restaurant 2 gets two groups and a maximum of 10 keys, which fixes the limits the cases
    // below sit on. One folder serves all the runs, so it has to outlive the loop.
    const startuptest::AssetsWith assets({
        {"ShopData", Rows({Row<ladle::ShopData>({{"id", 2}, {"key_max", 10}})})},
        {"Chapter_2", Rows({Row<ladle::Chapter>({{"ID", 1}, {"Level", 1}, {"Orde", 1}, {"Group", 1}}),
                            Row<ladle::Chapter>({{"ID", 2}, {"Level", 2}, {"Orde", 1}, {"Group", 2}})})},
    });
    // The last group is 2, so an unlocked group of 3 means the player is past it. With 10 of 10
    // keys as well, the opened restaurant goes from 2 to 7, the build's last. Nine keys, or an
    // unlocked group of 2, leave it at 2, so both conditions are needed.
    struct Case {
        const char* what;
        int opened;
        int unlockedGroup;
        int keys;
        int openedAfter;
    } const cases[] = {
        {"past the last group with every key", 2, 3, 10, 7},
        {"a key short", 2, 3, 9, 2},
        {"still in the last group", 2, 2, 10, 2},
        {"already at the build's last restaurant", 7, 3, 10, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts with an empty store: the previous run removes its folder when it ends,
        // and DataDir clears the path again before use.
        GameRun run("", assets.Config());
        run.Store().SetInt(ladle::PlainKey::OpenedShop, c.opened);
        run.Player().SetUnLockGroup(2, c.unlockedGroup);
        run.Player().SetGroupKey(2, 1, c.keys);
        run.Start();
        EXPECT_EQ(run.Game().OpenedShop(), c.openedAfter);
        EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    }
}

TEST(Startup, AnInterruptedEventRestaurantIsResetAndOnlyThatOne) {
    GameRun run;
    // A nonzero id marks the event restaurant that was being played when the game ended. Start-up
    // puts that restaurant's progress back to 1, not 0, and clears the id, so the next start
    // resets nothing. Restaurant 103 has progress too but is not marked, and keeps its 4.
    run.Player().CurrentPlayActivityShopId = 102;
    run.Player().SetActivityShopProgess(102, 5);
    run.Player().SetActivityShopProgess(103, 4);
    run.Start();
    EXPECT_EQ(run.Player().CurrentPlayActivityShopId.Get(), 0);
    EXPECT_EQ(run.Player().GetActivityShopProgess(102), 1);
    EXPECT_EQ(run.Player().GetActivityShopProgess(103), 4);
}

TEST(Startup, TheBuildSettingsAreRead) {
    GameRun run;
    EXPECT_EQ(run.Game().DevelopedShops(), 0) << "until start-up reads them";
    run.Start();
    EXPECT_EQ(run.Game().DevelopedShops(), 7);
    EXPECT_FLOAT_EQ(run.Game().gameBurnUpDur, 8);
    EXPECT_FLOAT_EQ(run.Game().activityBurnUpDur, 6);
    EXPECT_EQ(run.Game().Failure_Guide_number, 3);
    EXPECT_FLOAT_EQ(run.Game().MissingOrderTimer, 50);
}

TEST(SceneFlow, ALossIsForgottenAtOnceAWinWhenTheTargetArrives) {
    GameRun run;
    OnTitle(run);
    GameManager& game = run.Game();
    game.LoadingInsertAdType = InsertAdType::GameLose;
    game.IsVideoProtection = true;
    SceneName::LoadGame(SceneName::GameMenu);
    // No frame has run since LoadGame, so the call itself must clear the loss and the video
    // protection.
    EXPECT_EQ(game.LoadingInsertAdType, InsertAdType::None);
    EXPECT_FALSE(game.IsVideoProtection);
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameMenu));
    EXPECT_TRUE(game.StartRenewPlayerLift) << "lives regenerate once the first load has ended";

    game.LoadingInsertAdType = InsertAdType::GameWin;
    SceneName::LoadGame("004-GameShop1");
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameLoading, 1));
    // Ten frames into the loading scene the win must still be pending; it is cleared only by the
    // time the restaurant is current.
    run.Frames(10);
    EXPECT_EQ(game.LoadingInsertAdType, InsertAdType::GameWin);
    ASSERT_TRUE(FramesUntilScene(run, "004-GameShop1"));
    EXPECT_EQ(game.LoadingInsertAdType, InsertAdType::None);
}

// The bar never runs ahead of the load, whose held part is over in two frames, then counts up to 100 % a step at
// a time, and the scene comes in only once it is full.
TEST(SceneFlow, TheLoadingBarFollowsTheLoadAndThenCountsUp) {
    GameRun run;
    OnTitle(run);
    run.Game().IsFirstEnterGame = false;
    SceneName::LoadGame(SceneName::GameMenu);
    ASSERT_TRUE(FramesUntilScene(run, SceneName::GameLoading, 1));
    engine::Node* loading = run.App().Scenes().Current().Find("Canvas/LoadingSpine")->Parent();
    auto* text = loading->Find("Progressback/ProgresTips")->Get<engine::Text>();
    engine::Ref<ladle::GameLoading> scene(*run.App().Scenes().FindOfType<ladle::GameLoading>());
    std::vector<int> shown;  // the percentage of each frame
    int heldFrames = 0;
    // `text` is a plain pointer into the loading scene. The scene's name is checked again after
    // each frame and before the text is read, so the pointer is not used once the menu has
    // replaced that scene. The limit of 600 frames is 10 s.
    for (int frame = 0; frame < 600 && run.App().Scenes().Current().Name() == SceneName::GameLoading; ++frame) {
        const engine::LoadOperation* load = scene ? scene->Load() : nullptr;
        const std::string words = text->GetText();
        // The number follows the last '>' of the markup, and atoi stops at the first character
        // that is no digit, so a text ending in ">37%" gives 37. Without any '>' rfind returns
        // npos, and adding 1 wraps to 0, so the whole text is parsed.
        const int percent = std::atoi(words.substr(words.rfind('>') + 1).c_str());
        if (load && load->Progress() < 0.9f) {
            // The cast drops the fraction: at a load of 0.456 the bar may show 45 at most. From
            // 0.9 on this limit no longer applies.
            EXPECT_LE(percent, static_cast<int>(load->Progress() * 100)) << "at load " << load->Progress();
            ++heldFrames;
        }
        shown.push_back(percent);
        run.Frames(1);
    }
    EXPECT_LE(heldFrames, 3) << "the held load reaches 90 % at once; the warming goes on behind the count";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Each percentage is stored before its frame runs, so the last one is what stood on screen
    // just before the menu came in. The ASSERT on the loading scene ensures that the list is not
    // empty.
    EXPECT_EQ(shown.back(), 100);
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int p) { return p > 0 && p < 100; }), 20)
        << "the count is seen, not a jump";
    EXPECT_EQ(run.App().Scenes().Current().Name(), SceneName::GameMenu);
}

TEST(SceneFlow, TheLoadingPictureFitsWhereThePlayerIsGoing) {
    GameRun run;
    OnTitle(run);
    struct Case {
        ladle::GameType type;
        int shop;
        const char* background;
        const char* rig;
        const char* skin;
        const char* clipAfter;  // on track 0, once "animation" has ended
    } const cases[] = {
        {ladle::GameType::NormalGame, 1, "BackGround1", "rigs/LoadingPot", "", "animation2"},
        {ladle::GameType::NormalGame, 2, "BackGround1", "rigs/LoadingPot", "", "animation"},
        {ladle::GameType::ActivityGame, 1, "BackGround2", "rigs/loading_ Activity", "en", "animation"},
        {ladle::GameType::Holiday, 1, "BackGround3", "rigs/loading_ Holiday", "", "animation"},
    };
    for (const Case& c : cases) {
        GameManager& game = run.Game();
        game.IsFirstEnterGame = false;
        game.GameType = c.type;
        game.SetShopLevel(c.shop);
        SceneName::LoadGame(SceneName::GameMenu);
        ASSERT_TRUE(FramesUntilScene(run, SceneName::GameLoading, 1));
        // Fifty frames, about 0.83 s, are enough for "animation" to end and "animation2" to follow
        // in restaurant 1. The loading scene must still be current afterwards, since the lookups
        // below search in it.
        run.Frames(50);
        const engine::Scene& loading = run.App().Scenes().Current();
        for (const char* each : {"BackGround1", "BackGround2", "BackGround3"})
            EXPECT_EQ(loading.Find(std::string("Canvas/") + each)->ActiveSelf(), std::string(each) == c.background)
                << c.rig << " " << each;
        const engine::Node* spine = loading.Find("Canvas/LoadingSpine");
        ASSERT_NE(spine, nullptr);
        const auto* rig = spine->Get<engine::Rig>();
        ASSERT_TRUE(rig && rig->Data());
        EXPECT_EQ(rig->Data()->Path(), c.rig);
        EXPECT_EQ(rig->Skin(), c.skin) << c.rig;
        EXPECT_EQ(rig->CurrentClip(0), c.clipAfter) << c.rig << " in restaurant " << c.shop;
        // The cases share one run. Without this wait the next pass would find the old loading
        // scene still current and check the previous picture.
        ASSERT_TRUE(FramesUntilScene(run, SceneName::GameMenu));
    }
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
}

TEST(SceneFlow, TheRestaurantSceneFollowsTheChosenRestaurant) {
    GameRun run;
    // The number of restaurants in the build is 0 until start-up reads it. With 7 read, a choice
    // of 9 falls back to restaurant 7, while 0 and -1 give an empty scene name.
    run.Start();
    struct Case {
        int shop;
        const char* scene;
    } const cases[] = {{1, "004-GameShop1"}, {7, "004-GameShop7"}, {9, "004-GameShop7"}, {-1, ""}, {0, ""}};
    for (const Case& c : cases) {
        run.Game().SetShopLevel(c.shop);
        EXPECT_EQ(SceneName::GetGameShop(), c.scene) << c.shop;
    }
}

TEST(Settings, TheLanguageFollowsTheSystemUntilOneIsStored) {
    struct Case {
        const char* system;
        int stored;  // -1 none
        ladle::LanguageType language;
        int storedAfter;
    } const cases[] = {
        {"zh", -1, ladle::LanguageType::Chinese, 0},
        {"en", -1, ladle::LanguageType::English, 1},
        {"en", 2, ladle::LanguageType::Chinese, 2},
        {"zh", 1, ladle::LanguageType::English, 1},
    };
    for (const Case& c : cases) {
        engine::AppConfig config = GameRun::Config();
        config.systemLanguage = c.system;
        GameRun run("", config);
        if (c.stored >= 0) run.Store().SetInt(ladle::PlainKey::Language, c.stored);
        // The order matters: the title's static query must leave the key as it was, so HasKey is
        // checked before GameManager's query, which stores the language it settled on. Stored 0
        // and 2 both stand for Chinese, and a stored 2 is not rewritten to 0.
        EXPECT_EQ(ladle::GameMain::languageType(), c.language);
        EXPECT_EQ(run.Store().HasKey(ladle::PlainKey::Language), c.stored >= 0) << "the title stores nothing";
        EXPECT_EQ(run.Game().languageType(), c.language);
        EXPECT_EQ(run.Store().GetInt(ladle::PlainKey::Language), c.storedAfter);
    }
}

TEST(Settings, TheOpenedRestaurantNeverPassesThoseOfTheBuild) {
    GameRun run;
    run.Start();
    run.Game().SetOpenedShop(9);
    EXPECT_EQ(run.Store().GetInt(ladle::PlainKey::OpenedShop), 7);
    // Writing 8 straight to the store bypasses the limit in SetOpenedShop, so this checks that
    // reading limits the value to 7 as well.
    run.Store().SetInt(ladle::PlainKey::OpenedShop, 8);
    EXPECT_EQ(run.Game().OpenedShop(), 7);
    EXPECT_TRUE(run.Game().GameMusicIsOn());
    EXPECT_EQ(run.Store().GetString(ladle::PlainKey::MusicOn), "True");
    EXPECT_FALSE(run.Game().GameShockIsOn());
}

TEST(Helpers, ADoubleTapIsTheSameObjectWithinThreeTenths) {
    GameRun run;
    run.Start();
    GameManager& game = run.Game();
    const engine::Object plateA, plateB;
    EXPECT_FALSE(game.DoubleTouchClick(&plateA));
    run.Frames(15);  // 0.25 s
    EXPECT_TRUE(game.DoubleTouchClick(&plateA));
    // This tap comes only 0.1 s after the last one, yet it counts as a first tap because the
    // double tap has consumed both.
    run.Frames(6);
    EXPECT_FALSE(game.DoubleTouchClick(&plateA)) << "the pair was used up";
    // Half a second is over the limit, so the next tap on plateA starts a new pair. The tap on
    // plateB follows with no time between, and fails only because the object differs.
    run.Frames(30);
    EXPECT_FALSE(game.DoubleTouchClick(&plateA));
    EXPECT_FALSE(game.DoubleTouchClick(&plateB));
}

TEST(PurchaseRewards, TheFirstGemEntryIsDoubledOncePerPack) {
    // A reward lists "id,count" entries separated by semicolons; here 1 is coins, 2 gems and 11 a
    // booster of which a new player holds 3. For pack 23, "2,50;2,50" gives 50 * 2 + 50 = 150
    // gems, as only the first gem entry doubles. A gift code, a pack id of 0 or a reward without
    // gems leaves the bonus unspent.
    struct Case {
        const char* reward;
        int iapId;
        bool giftCode;
        int gems;
        int coins;
        int boosters;
        bool bonusLeft;
    } const cases[] = {
        {"2,100", 23, false, 200, 0, 3, false},     {"2,100", 23, true, 100, 0, 3, true},
        {"2,50;2,50", 23, false, 150, 0, 3, false}, {"1,500;11,2", 23, false, 0, 500, 5, true},
        {"2,100", 0, false, 100, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        GameRun run;
        run.Start();
        run.Game().PruchaseCompleteReward(c.reward, c.iapId, c.giftCode);
        EXPECT_EQ(run.Player().PlayerGem.Get(), c.gems);
        EXPECT_EQ(run.Player().PlayerGold.Get(), c.coins);
        EXPECT_EQ(run.Player().GetPropNum(11), c.boosters);
        // IsFirstPurchased is true while the bonus is still to be had, not once the pack has been
        // bought.
        EXPECT_EQ(ladle::GameData::Instance().IsFirstPurchased(23), c.bonusLeft);
    }
}

}  // namespace
