/*
 * Drives the audio classes through a headless App in steps of 1/60 s, so playback is judged by
 * counting frames instead of listening. The fixture writes its sounds to a scratch folder, points
 * the App's assets at it and gathers logged errors for the tests to read. Sources sit on scene
 * nodes, and running frames is what moves their time on. The last two tests choose through
 * SDL_AUDIODRIVER whether a device opens, one with an Audio of its own and one with a rebuilt App.
 * The sox command must be installed.
 */
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace engine;

namespace {

// At this step the 0.5 s clip lasts 30 frames and the 0.75 s one 45, which is where the frame
// counts below come from.
constexpr float Frame = 1.0f / 60;

/// Writes a mono 16-bit WAV of silence.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header make 36, so Beep.wav with 22050 bytes of samples stores 22086.
    u32(36 + data);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(data);
    const std::string silence(data, '\0');
    out.write(silence.data(), data);
}

/// A headless App on a scratch folder holding sound/Beep.wav (0.5 s), sound/Tune.ogg (0.75 s) and a
/// sound/Broken.wav that is no sound at all.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // gtest builds a new fixture for each test, so the counter separates tests in one process
        // and the pid separates processes running at once.
        static int count = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("ladle-audio-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(dir_ / "sound");
        WriteWav(dir_ / "sound/Beep.wav", 0.5f);
        const std::string sox =
            "sox -q -n -r 22050 -c 1 '" + (dir_ / "sound/Tune.ogg").string() + "' synth 0.75 sine 440";
        // An ASSERT would have to return from the constructor in a way C++ does not allow, so a
        // failed sox is recorded and the set-up goes on.
        EXPECT_EQ(std::system(sox.c_str()), 0) << "sox makes the test's ogg file";
        std::ofstream(dir_ / "sound/Broken.wav") << "not a sound";
        AppConfig config;
        config.headless = true;
        config.assetsDir = dir_;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
        app_->Log().AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
        node_ = &app_->Scenes().Current().CreateRoot("Sound");
    }
    ~AudioTest() override {
        // The App goes first, while its files and errors_ still exist: its log listener writes to
        // errors_, which as a later member would otherwise be destroyed before app_.
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    Ref<Clip> Get(const char* path) { return app_->GetAssets().GetClip(path); }
    // Play on awake is switched off, so the source stays silent until the test calls Play and
    // frame counts start from a known point.
    AudioSource& MakeSource(const char* clip, bool loop = false) {
        AudioSource& source = node_->Add<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(Get(clip));
        source.SetLoop(loop);
        return source;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(Frame);
    }

    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
    // Belongs to the current scene of app_, so it must be set again whenever app_ is replaced.
    Node* node_ = nullptr;
    std::vector<std::string> errors_;
};

TEST_F(AudioTest, ClipsKnowTheirNameAndLengthWithoutADevice) {
    EXPECT_FALSE(app_->GetAudio().HasDevice());
    Ref<Clip> beep = Get("sound/Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->Name(), "Beep");
    EXPECT_EQ(beep->Path(), "sound/Beep");
    EXPECT_FLOAT_EQ(beep->Length(), 0.5f);
    EXPECT_EQ(beep->Chunk(), nullptr);
    EXPECT_EQ(Get("sound/Beep"), beep) << "cached";

    // An ogg is decoded by a silent mixer to learn its length.
    Ref<Clip> tune = Get("sound/Tune");
    ASSERT_TRUE(tune);
    EXPECT_NEAR(tune->Length(), 0.75f, 0.002f);

    EXPECT_FALSE(Get("sound/Missing"));
    EXPECT_TRUE(errors_.empty()) << "a missing sound is silence, not an error";
    EXPECT_FALSE(Get("sound/Broken"));
    // The second request gives null again without a second error, which the count below proves.
    EXPECT_FALSE(Get("sound/Broken"));
    ASSERT_EQ(errors_.size(), 1u) << "a broken file is reported once";
    EXPECT_NE(errors_[0].find("Broken.wav"), std::string::npos);
}

TEST_F(AudioTest, SourcePlaysForExactlyItsClipsLength) {
    AudioSource& source = MakeSource("sound/Beep");
    source.Play();
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29 * Frame, 1e-5f);
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    // Sound runs on real time, whatever the game's time scale.
    app_->GetTime().timeScale = 0.25f;
    // The ogg's length is known only to about 2 ms, so the test checks one frame to either side of
    // 45. Scaled by 0.25, 46 frames would cover just 0.19 s and the source would still play.
    source.SetClip(Get("sound/Tune"));
    source.Play();
    Frames(44);
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopingSourceKeepsPlaying) {
    AudioSource& source = MakeSource("sound/Beep", true);
    source.Play();
    Frames(100);
    EXPECT_TRUE(source.IsPlaying());
    // 100 frames are 1.667 s; three full loops take 1.5 s and leave 0.167 s, or 10 frames, so 20
    // remain to the end of this loop.
    EXPECT_NEAR(source.Time(), 100 * Frame - 1.5f, 1e-4f);
    source.SetLoop(false);
    Frames(19);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying()) << "a loop switched off ends with the loop playing";
}

TEST_F(AudioTest, PauseHoldsThePlaceAndStopRewinds) {
    AudioSource& source = MakeSource("sound/Beep");
    source.Play();
    Frames(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // These frames must not count: 10 before the pause and 20 after it make the clip's 30.
    Frames(100);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Frames(19);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Frames(10);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying()) << "a stopped source does not resume";
}

TEST_F(AudioTest, SourceLivesWithItsNode) {
    // A template's source names its clip by path and plays when enabled.
    Node& node = node_->AddChild("Music");
    // Inactive before the source is added, so the fields are set before it is first enabled.
    node.SetActive(false);
    AudioSource& source = node.Add<AudioSource>();
    ReadFields(source, {{"clip", "sound/Beep"}, {"loop", "true"}, {"volume", "0.5"}},
               [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
    node.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5f);
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.Clip()->Name(), "Beep");
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops it";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive node plays nothing";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioTest, OneShotsPlayTheirLengthSideBySide) {
    Audio& audio = app_->GetAudio();
    audio.PlayOneShot(Get("sound/Beep"), 0.7f);
    // The first shot covers frames 0 to 30 and the second 15 to 45, hence counts of 2, 1 and 0 at
    // frames 15, 30 and 45.
    Frames(15);
    audio.PlayOneShot(Get("sound/Beep"));
    EXPECT_EQ(audio.OneShotCount(), 2);
    Frames(15);
    EXPECT_EQ(audio.OneShotCount(), 1);
    Frames(15);
    EXPECT_EQ(audio.OneShotCount(), 0);
    audio.PlayOneShot(nullptr);
    EXPECT_EQ(audio.OneShotCount(), 0);
}

TEST_F(AudioTest, VolumeFadesAndCompletes) {
    // Looping matters: the clip is as long as the fade, so without it the source would end by
    // itself and hide whether the callback paused it.
    AudioSource& source = MakeSource("sound/Beep", true);
    source.Play();
    bool faded = false;
    Tw::Volume(source, 0, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        faded = true;
        source.Pause();
    });
    Frames(15);
    EXPECT_NEAR(source.Volume(), 0.5f, 0.02f);
    Frames(15);
    EXPECT_TRUE(faded);
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LeavingASceneKeepsOnlyTheClipsInUse) {
    AudioSource& music = MakeSource("sound/Tune", true);
    music.Play();
    Ref<Clip> beep = Get("sound/Beep");
    app_->GetAssets().ReleaseSceneResources();
    EXPECT_TRUE(music.Clip());
    EXPECT_FALSE(beep);
    // A source that lost its clip while disabled finds it again by its path.
    AudioSource& click = MakeSource("sound/Beep");
    // Disabled, the source no longer counts as a user of its clip, so the release below frees it.
    click.SetEnabled(false);
    app_->GetAssets().ReleaseSceneResources();
    EXPECT_FALSE(click.Clip());
    click.SetEnabled(true);
    click.Play();
    EXPECT_TRUE(click.IsPlaying());
}

/// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* previous = std::getenv(name)) saved_ = previous;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // Empty means the variable was not set, a state the destructor restores by unsetting it.
    std::optional<std::string> saved_;
};

TEST_F(AudioTest, NoDeviceMeansSilenceWithOneNote) {
    int infos = 0;
    app_->Log().AddListener([&](LogLevel level, const std::string&) { infos += level == LogLevel::Info; });
    {
        // Declared before the Audio, so the driver name is in place when the device is opened and
        // until the Audio is gone.
        const ScopedEnv driver("SDL_AUDIODRIVER", "nothing-here");
        Audio audio(true);
        EXPECT_TRUE(audio.DevicePending()) << "the device waits for the first picture";
        audio.OpenDevice();
        audio.OpenDevice();
        EXPECT_FALSE(audio.HasDevice());
        EXPECT_FALSE(audio.DevicePending());
        EXPECT_TRUE(audio.OpenDecoder()) << "lengths are still read";
    }
    EXPECT_EQ(infos, 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioTest, ADeviceOpenedLatePlaysWhatStartedBefore) {
    struct Case {
        const char* driver;  // SDL's dummy driver stands for a sound device that opens
        bool opens;
    };
    for (const Case& c : {Case{"dummy", true}, Case{"nothing-here", false}}) {
        SCOPED_TRACE(c.driver);
        const ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        // Destroyed before the new App is built; assignment alone would have both alive for a
        // while.
        app_.reset();
        AppConfig config;
        config.headless = true;
        config.sound = true;
        config.assetsDir = dir_;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
        node_ = &app_->Scenes().Current().CreateRoot("Sound");
        Audio& audio = app_->GetAudio();
        ASSERT_TRUE(audio.DevicePending());

        AudioSource& music = MakeSource("sound/Tune", true);
        music.Play();
        ASSERT_TRUE(music.Clip()->Chunk()) << "a clip read before the device keeps its samples for it";
        const float length = music.Clip()->Length();
        EXPECT_NEAR(length, 0.75f, 0.01f);
        // Lets 0.05 s pass before the device opens, so the zero Time checked later means a start
        // from the beginning and not carried-on playback.
        Frames(3);

        audio.OpenDevice();
        ASSERT_EQ(audio.HasDevice(), c.opens);
        EXPECT_FLOAT_EQ(music.Clip()->Length(), length) << "the device plays the format the clip was decoded in";
        Ref<Clip> beep = Get("sound/Beep");
        ASSERT_TRUE(beep);
        EXPECT_NEAR(beep->Length(), 0.5f, 0.01f);
        if (c.opens) {
            EXPECT_TRUE(audio.ChannelPlaying(0)) << "the music is heard from the device's opening";
            EXPECT_FLOAT_EQ(music.Time(), 0) << "from its start";
            EXPECT_TRUE(beep->Chunk());
        } else {
            EXPECT_FALSE(music.Clip()->Chunk()) << "no device: the samples go";
            EXPECT_FALSE(beep->Chunk());
            EXPECT_TRUE(music.IsPlaying()) << "silently";
        }
    }
}

}  // namespace
