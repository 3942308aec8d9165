// The sound service's channel rules: effects that overlap instead of cutting each other off, stopping by clip
// name, the music switch's fades, and the unlock piece that hands the music back.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "foundation/services/SoundData.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// Plays sounds by table name and checks which audio source ends up with which clip. Effects,
// interface sounds and music each have a source of their own; an effect that finds its source busy
// overlaps elsewhere, an interface sound restarts its source, and music fades. SoundData has to be
// loaded before the service is initialised. The switches and the music volume belong to
// GameManager, and time passes only through Run or a single frame.
class SoundTest : public servicetest::ServiceTest {
protected:
    SoundTest() {
        EXPECT_TRUE(SoundData::Init());
        Sound().Init();
    }
    static SoundManager& Sound() { return SoundManager::Instance(); }
    static GameManager& Game() { return GameManager::Instance(); }
    // Clip names differ from the table names used to play: "Common_All_Click" plays the clip
    // "Click", and StopEffectSound takes the clip name. A missing source or clip gives an empty
    // name.
    static std::string ClipName(const engine::AudioSource* source) {
        return source && source->Clip() ? source->Clip()->Name() : "";
    }
    // Counts the root nodes of the current scene that carry the one-shot name, leaving out those
    // already marked for destruction.
    int OneShotNodes() {
        int count = 0;
        for (const auto& root : app_.Scenes().Current().Roots())
            count += root->Name() == SoundManager::OneShotName && !root->IsDestroying();
        return count;
    }
};

// The constructor has already called Init, so the call here is the second one and must not add
// four more sources.
TEST_F(SoundTest, InitAddsFourQuietSourcesOnce) {
    Sound().Init();
    const auto sources = GameManager::GetObject().GetAllInChildren<engine::AudioSource>(true);
    ASSERT_EQ(sources.size(), 4u);
    for (const engine::AudioSource* source : sources)
        EXPECT_FALSE(source->PlayOnAwake());
}

// The second argument asks for a sound that can be stopped later. The first effect takes the
// effect source; the second finds it busy and gets a node of its own, which is listed so that it
// can be found by clip name.
TEST_F(SoundTest, ASecondEffectInTheSameFrameOverlapsOnAStoppableOneShot) {
    Sound().PlayEffectSound("Common_All_Click", true);
    Sound().PlayEffectSound("Common_ShopTarget1Finsh", true);

    EXPECT_EQ(ClipName(Sound().EffSource()), "Click");
    EXPECT_TRUE(Sound().EffSource()->IsPlaying());
    ASSERT_EQ(Sound().AudioSourceList().size(), 1u);
    EXPECT_EQ(ClipName(Sound().AudioSourceList()[0].Get()), "TargetDone");
    EXPECT_EQ(OneShotNodes(), 1);

    Sound().StopEffectSound("TargetDone");
    EXPECT_TRUE(Sound().AudioSourceList().empty());
    // The list is emptied at once, and a frame then runs before the scene's nodes are counted.
    app_.Frame(1.0f / 60);
    EXPECT_EQ(OneShotNodes(), 0);
    EXPECT_TRUE(Sound().EffSource()->IsPlaying()) << "the other effect plays on";

    Sound().StopEffectSound("Click");
    EXPECT_FALSE(Sound().EffSource()->IsPlaying());
}

// Without the stoppable flag the overlap is handed to the audio system, with no node and no list
// entry. A later stop by name has nothing to find, so the one-shot count stays at 1.
TEST_F(SoundTest, AnOverlapThatNeedNotStopIsFireAndForget) {
    Sound().PlayEffectSound("Common_All_Click");
    Sound().PlayEffectSound("Common_ShopTarget1Finsh");
    EXPECT_EQ(OneShotNodes(), 0);
    EXPECT_EQ(app_.GetAudio().OneShotCount(), 1);
    Sound().StopEffectSound("TargetDone");  // not stoppable: nothing happens
    EXPECT_EQ(app_.GetAudio().OneShotCount(), 1);
}

TEST_F(SoundTest, OneShotObjectsGoOnceTheirClipHasPlayed) {
    Sound().PlayEffectSound("Common_All_Click", true);
    Sound().PlayEffectSound("Common_All_Click", true);
    const float length = Sound().EffSource()->Clip()->Length();
    // Both copies started together, so just over one clip length ends them both. The next effect
    // can then use the effect source and needs no extra node.
    Run(length + 0.1f);
    EXPECT_EQ(OneShotNodes(), 0);
    Sound().PlayEffectSound("Common_All_Click", true);  // the channel is idle again
    EXPECT_EQ(OneShotNodes(), 0);
}

// A source's clip stays null until something is really played on it, so a null clip proves that
// the unknown names, and later the switched-off effects, never reached it.
TEST_F(SoundTest, SilenceForUnknownNamesAndWithEffectsOff) {
    Sound().PlayEffectSound("");
    Sound().PlayEffectSound("NoSuchSound");
    Sound().PlayInterfaceSound("NoSuchSound");
    EXPECT_EQ(Sound().EffSource()->Clip(), nullptr);

    Game().SetGameEffectIsOn(false);
    Sound().PlayEffectSound("Common_All_Click");
    Sound().Click();
    EXPECT_EQ(Sound().EffSource()->Clip(), nullptr);
    EXPECT_EQ(Sound().InterfaceSource()->Clip(), nullptr);
    Sound().StopEffectSound("Click");  // nothing ever played: nothing happens
    EXPECT_FALSE(Sound().EffSource()->IsPlaying());
}

TEST_F(SoundTest, InterfaceSoundsRestartInsteadOfOverlapping) {
    Sound().Click();
    Run(0.05f);
    EXPECT_GT(Sound().InterfaceSource()->Time(), 0.0f);
    Sound().Close();
    EXPECT_EQ(ClipName(Sound().InterfaceSource()), "Close");
    // A time of zero shows that the new clip starts from its beginning rather than from where the
    // click had got to.
    EXPECT_EQ(Sound().InterfaceSource()->Time(), 0.0f);
    EXPECT_EQ(app_.GetAudio().OneShotCount(), 0);
    EXPECT_EQ(OneShotNodes(), 0);
}

// The fade takes about a second: silent at the start, part of the way at 0.5 seconds, and exactly
// at the set volume by 1.1 seconds.
TEST_F(SoundTest, MusicFadesInToTheMusicVolume) {
    Game().SetGameMusicVolume(0.6f);
    Sound().PlayBackSound("GameMenu_BgSound");
    EXPECT_EQ(Sound().BgSource()->Volume(), 0.0f);
    EXPECT_TRUE(Sound().BgSource()->Loop());
    Run(0.5f);
    EXPECT_GT(Sound().BgSource()->Volume(), 0.0f);
    EXPECT_LT(Sound().BgSource()->Volume(), 0.6f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Sound().BgSource()->Volume(), 0.6f);
}

// Switching back on has to cancel the fade out that is half done; if that still ran to its end it
// would pause the music, as the next test shows.
TEST_F(SoundTest, MusicSwitchedOffAndOnWithinASecondKeepsPlaying) {
    Sound().PlayBackSound("GameMenu_BgSound");
    Run(1.1f);
    Game().SetGameMusicIsOn(false);
    Run(0.5f);
    Game().SetGameMusicIsOn(true);
    EXPECT_EQ(Sound().BgSource()->Volume(), 0.0f) << "the fade in starts from silence";
    Run(1.1f);
    EXPECT_TRUE(Sound().BgSource()->IsPlaying());
    EXPECT_FLOAT_EQ(Sound().BgSource()->Volume(), 1.0f);
}

TEST_F(SoundTest, MusicSwitchedOffPausesWhenTheFadeEnds) {
    Sound().PlayBackSound("GameMenu_BgSound");
    Run(1.1f);
    Game().SetGameMusicIsOn(false);
    Run(0.5f);
    EXPECT_TRUE(Sound().BgSource()->IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(Sound().BgSource()->IsPlaying());
    EXPECT_EQ(Sound().BgSource()->Volume(), 0.0f);
}

// The clip is chosen while the switch is off but does not run, so switching on starts it from its
// beginning, with the usual fade in.
TEST_F(SoundTest, MusicStartedWhileOffWaitsForTheSwitch) {
    Game().SetGameMusicIsOn(false);
    Sound().PlayBackSound("GameMenu_BgSound");
    Run(1.1f);
    EXPECT_EQ(ClipName(Sound().BgSource()), "Menu");
    EXPECT_FALSE(Sound().BgSource()->IsPlaying());
    Game().SetGameMusicIsOn(true);
    EXPECT_TRUE(Sound().BgSource()->IsPlaying());
    EXPECT_LT(Sound().BgSource()->Time(), 0.05f);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Sound().BgSource()->Volume(), 1.0f);
}

TEST_F(SoundTest, StingerReplacesTheMusicOnce) {
    Sound().PlayBackSound("GameMenu_BgSound");
    Sound().PlayShopOver(true);
    EXPECT_EQ(ClipName(Sound().BgSource()), "Win");
    EXPECT_FALSE(Sound().BgSource()->Loop());
    Sound().PlayShopOver(false);
    EXPECT_EQ(ClipName(Sound().BgSource()), "Lose");
}

// The unlock piece hands the music back only while it is still the piece that plays.
TEST_F(SoundTest, UnlockPieceReturnsToTheMusicBefore) {
    struct Case {
        const char* name;
        const char* before;     // music before the piece; "" none
        const char* meanwhile;  // music a scene starts during the piece; "" none
        const char* after;      // the music source's clip after the piece; "" stopped
        bool playing;
    };
    const Case cases[] = {
        {"returns to the menu music", "GameMenu_BgSound", "", "Menu", true},
        {"a level's own music stays", "GameMenu_BgSound", "Shop2_Bg", "Shop2", true},
        {"nothing before: nothing after", "", "", "Win", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must begin without music, or the last one would find the clip left by the case
        // before it and return to that.
        Sound().BgSource()->SetClip(nullptr);
        Sound().PlayBackSound(c.before);
        Sound().PlayUnlockShop("UnlockShop_Bgm");
        EXPECT_EQ(ClipName(Sound().BgSource()), "Win");
        const float length = Sound().BgSource()->Clip()->Length();
        Run(length / 2);
        Sound().PlayBackSound(c.meanwhile);
        // Takes the total just past the piece's length. In the second case the source by then
        // holds the level's music, so the end of the piece must leave it alone.
        Run(length / 2 + 0.1f);
        EXPECT_EQ(ClipName(Sound().BgSource()), c.after);
        EXPECT_EQ(Sound().BgSource()->IsPlaying(), c.playing);
    }
}

}  // namespace
