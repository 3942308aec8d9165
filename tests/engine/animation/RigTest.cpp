/*
 * Drives the Rig component through whole app frames and checks clip timing, completions, events,
 * skins, inheritance and load errors. The fixture writes a small rig file into a scratch folder,
 * loads it through the app's assets and records what the rig and the log report. Tests then start
 * clips, step a number of frames and compare those records or the pose. Many check the frame
 * before a boundary as well as the boundary itself, so the frame counts are tied to the durations
 * in the rig text.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

// 0.5 s is 30 of these frames and 0.25 s is 15, so clip ends fall on whole frames.
constexpr float Frame = 1.0f / 60;

// A small rig: "once" lasts 30 frames, "cycle" 15.
constexpr const char* TestRig = R"(<rig>
  <bone name="root"/>
  <bone name="arm" parent="root" at="10,0"/>
  <slot name="body" bone="root" attachment="body"/>
  <slot name="face" bone="arm" attachment="calm"/>
  <skin name="default">
    <sprite slot="face" attachment="calm" name="t/Calm"/>
    <sprite slot="face" attachment="happy" name="t/Happy"/>
    <color slot="body" value="#ff0000"/>
  </skin>
  <skin name="blue">
    <sprite slot="face" attachment="happy" name="t/BlueHappy"/>
    <color slot="body" value="#0000ff"/>
  </skin>
  <clip name="once" duration="0.5">
    <key bone="arm" t="0" move="0,0"/>
    <key bone="arm" t="0.5" move="0,10"/>
    <event t="0.25" name="mid"/>
  </clip>
  <clip name="cycle" duration="0.25" loop="true">
    <key bone="arm" t="0" rotate="0"/>
    <key bone="arm" t="0.25" rotate="90"/>
    <event t="0" name="start"/>
  </clip>
  <clip name="smile" duration="1">
    <key slot="face" t="0.5" attachment="happy" color="#808080"/>
  </clip>
  <clip name="curves" duration="1">
    <key bone="root" t="0" move="0,0" curve="stepped"/>
    <key bone="root" t="0.5" move="0,10" curve="InQuad"/>
    <key bone="root" t="1" move="0,20"/>
  </clip>
</rig>)";

/// An App on a scratch asset folder, with a rig node, counting the completions it hears.
class RigTest : public ::testing::Test {
protected:
    // The rig file has to be on disk before GetRig asks for it further down.
    RigTest() : dir_(MakeDir()) {
        Write("rigs/T.xml", TestRig);
        AppConfig config;
        config.headless = true;
        config.assetsDir = dir_;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
        // Only errors are kept, because tests count them exactly; other levels would upset the
        // counts.
        app_->Log().AddListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
        node_ = &app_->Scenes().Current().CreateRoot("Guest");
        rig_ = &node_->Add<Rig>();
        rig_->SetData(app_->GetAssets().GetRig("rigs/T"));
        Listen();
    }
    ~RigTest() override {
        // The app goes first, while the vectors its listeners write to still exist: they are
        // declared after app_ and would otherwise be destroyed before it.
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    static std::filesystem::path MakeDir() {
        // The process id keeps parallel test runs apart, and the counter keeps tests within one
        // process apart.
        static int count = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("ladle-rig-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(dir);
        return dir;
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir_ / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads it.
        std::ofstream(dir_ / name) << text;
    }
    // Initialize(true) drops listeners, so a test calls this again afterwards. Called while the
    // old listeners are still attached, it records everything twice.
    void Listen() {
        rig_->Complete.Add(*node_, [this](const std::string& clip) { completed_.push_back(clip); });
        rig_->OnEvent.Add(*node_, [this](const std::string& e) { events_.push_back(e); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(Frame);
    }
    // Counts since the last time completed_ was cleared, not since the clip was last started.
    int Completions(const std::string& clip) const {
        return static_cast<int>(std::count(completed_.begin(), completed_.end(), clip));
    }
    // The arm's origin in the rig's space: (10, 0) at rest, plus whatever the playing clips move
    // it by.
    vec2 ArmAt() const { return rig_->BoneTransform("arm").Apply({0, 0}); }

    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
    Node* node_ = nullptr;
    Rig* rig_ = nullptr;
    std::vector<std::string> completed_, events_, errors_;
};

TEST_F(RigTest, ClipCompletesOnceWithItsNameAfterItsDuration) {
    ASSERT_TRUE(rig_->SetAnimation(0, "once", false));
    // 0.483 s: past the event at 0.25 s, one frame short of the end.
    Frames(29);
    EXPECT_TRUE(completed_.empty());
    EXPECT_EQ(events_, std::vector<std::string>{"mid"});
    Frames(1);
    EXPECT_EQ(completed_, std::vector<std::string>{"once"});
    Frames(60);
    EXPECT_EQ(Completions("once"), 1) << "a finished clip holds its end without completing again";
    EXPECT_EQ(rig_->CurrentClip(0), "once");
    // The pose stays on the last key, which moves the arm up by 10.
    EXPECT_FLOAT_EQ(ArmAt().y, 10);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RigTest, LoopingClipCompletesEveryLoopAndRaisesItsEventsEachTime) {
    rig_->SetAnimation(0, "cycle", true);
    Frames(60);
    // 60 frames are 1 s, four loops of 0.25 s. The start event also counts four, not five,
    // although the fourth loop ends just where a fifth would begin.
    EXPECT_EQ(Completions("cycle"), 4);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "start"), 4);
    // One long frame passing several loops reports each of them.
    app_->Frame(0.1f);
    // The clip stands 0.1 s into its fifth loop; another 0.5 s takes it to 0.6 s, across the loop
    // ends at 0.25 and 0.5, hence two more completions from one call.
    rig_->Animate(0.5f);
    EXPECT_EQ(Completions("cycle"), 6);
}

TEST_F(RigTest, InterruptedClipDoesNotComplete) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> interrupt;
    };
    // Each way of taking a clip off its track before its end; none may be reported as a
    // completion.
    const Case cases[] = {
        {"replaced", [](Rig& r) { r.SetAnimation(0, "cycle", true); }},
        {"cleared", [](Rig& r) { r.ClearTrack(0); }},
        {"emptied with a mix", [](Rig& r) { r.SetEmptyAnimation(0, 0.2f); }},
        {"re-initialised", [](Rig& r) { r.Initialize(true); }},
    };
    for (const Case& c : cases) {
        completed_.clear();
        rig_->SetAnimation(0, "once", false);
        // 20 of the clip's 30 frames, so it is interrupted midway.
        Frames(20);
        c.interrupt(*rig_);
        // Needed after the re-initialising case, which has dropped the listeners; without it that
        // case would pass by hearing nothing. In the other cases it only doubles the records,
        // which does not matter when zero is expected.
        Listen();
        // Runs well past frame 30, where the clip would have completed if left alone.
        Frames(40);
        EXPECT_EQ(Completions("once"), 0) << c.name;
    }
}

TEST_F(RigTest, EmptyingWithAMixFadesBackToRest) {
    rig_->SetAnimation(0, "once", false);
    Frames(30);
    rig_->SetEmptyAnimation(0, 0.5f);
    // The track counts as empty at once, though the pose is still fading.
    EXPECT_EQ(rig_->CurrentClip(0), "");
    Frames(15);
    // Halfway through the 0.5 s mix the arm is halfway down from 10.
    EXPECT_NEAR(ArmAt().y, 5, 0.3f);
    Frames(15);
    EXPECT_FLOAT_EQ(ArmAt().y, 0);
}

TEST_F(RigTest, AddAnimationQueuesAfterTheEndOrAfterADelay) {
    // After a clip ends: it completes, then the next starts with the time left over.
    rig_->SetAnimation(0, "once", false);
    // A delay of 0 means after the end of the clip before it, not immediately.
    rig_->AddAnimation(0, "cycle", true, 0);
    Frames(30);
    EXPECT_EQ(Completions("once"), 1);
    EXPECT_EQ(rig_->CurrentClip(0), "cycle");
    // Exactly one cycle after the switch: had the queued clip started a frame late, it would not
    // have completed yet.
    Frames(15);
    EXPECT_EQ(Completions("cycle"), 1);

    // After the loop that is playing, not before.
    rig_->SetAnimation(0, "cycle", true);
    Frames(20);  // a third of the way into the second loop
    rig_->AddAnimation(0, "once", false, 0);
    // Frame 29 of the 30 that two loops take; the queued clip has to wait for the loop's end on
    // the next one.
    Frames(9);
    EXPECT_EQ(rig_->CurrentClip(0), "cycle");
    Frames(1);
    EXPECT_EQ(rig_->CurrentClip(0), "once");

    // With a delay shorter than the clip before it, that clip is cut short and does not complete.
    completed_.clear();
    rig_->SetAnimation(0, "once", false);
    rig_->AddAnimation(0, "cycle", true, 0.25f);
    // The delay runs from the start of the clip before it: 0.25 s is 15 frames, so the switch
    // comes on the next frame.
    Frames(14);
    EXPECT_EQ(rig_->CurrentClip(0), "once");
    Frames(1);
    EXPECT_EQ(rig_->CurrentClip(0), "cycle");
    // Goes past the point where the cut clip would have ended, to show that no late completion
    // arrives.
    Frames(30);
    EXPECT_EQ(Completions("once"), 0);

    // On an empty track the delay counts from now.
    rig_->ClearTrack(0);
    // A long idle stretch, so that a delay counted from the clearing of the track would already
    // have run out.
    Frames(100);
    rig_->AddAnimation(0, "once", false, 0.5f);
    Frames(29);
    EXPECT_EQ(rig_->CurrentClip(0), "");
    Frames(1);
    EXPECT_EQ(rig_->CurrentClip(0), "once");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RigTest, ListenerMayQueueOrReplaceFromACompletion) {
    // Changes the track from inside the rig's own update. The fixture's listener stays attached
    // and records the order of completions.
    rig_->Complete.Add(*node_, [this](const std::string& clip) {
        if (clip == "once") rig_->AddAnimation(0, "cycle", true, 0);
        if (clip == "cycle") rig_->SetAnimation(0, "once", false);
    });
    rig_->SetAnimation(0, "once", false);
    Frames(30);
    // The clip queued during the completion starts in that same frame.
    EXPECT_EQ(rig_->CurrentClip(0), "cycle");
    Frames(15);
    EXPECT_EQ(rig_->CurrentClip(0), "once");
    // The second "once" has only just begun, so it is not in the list.
    EXPECT_EQ(completed_, (std::vector<std::string>{"once", "cycle"}));
}

TEST_F(RigTest, TimeScaleStretchesClips) {
    rig_->SetTimeScale(2);
    rig_->SetAnimation(0, "once", false);
    // At double speed the 0.5 s clip needs 15 frames instead of 30.
    Frames(15);
    EXPECT_EQ(Completions("once"), 1);

    rig_->SetTimeScale(0);
    rig_->SetAnimation(0, "once", false);
    // At scale 0 the clip stands at its beginning; the full 30 frames are still needed once the
    // scale is 1 again.
    Frames(100);
    EXPECT_EQ(Completions("once"), 1);
    rig_->SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(Completions("once"), 2);

    // The game's time scale counts too.
    app_->GetTime().timeScale = 0.5f;
    rig_->SetAnimation(0, "once", false);
    // The rig's own scale is 1 here, so the halved game time alone stretches 30 frames to 60.
    Frames(59);
    EXPECT_EQ(Completions("once"), 2);
    Frames(1);
    EXPECT_EQ(Completions("once"), 3);
}

TEST_F(RigTest, RigOnAnInactiveNodeStandsStill) {
    rig_->SetAnimation(0, "once", false);
    node_->SetActive(false);
    Frames(60);
    // An inactive rig is not counted by the animation system at all.
    EXPECT_EQ(app_->Animation().RigCount(), 0);
    node_->SetActive(true);
    // The whole clip is still to play: none of the 60 inactive frames counted towards it.
    Frames(29);
    EXPECT_TRUE(completed_.empty());
    Frames(1);
    EXPECT_EQ(Completions("once"), 1);
}

TEST_F(RigTest, CurvesShapeTheWayBetweenKeys) {
    rig_->SetAnimation(0, "curves", false);
    struct Case {
        int frames;
        float y;
    };
    // Stepped holds the first value up to the next key; InQuad halfway gives a quarter of the way.
    const Case cases[] = {{15, 0}, {29, 0}, {30, 10}, {45, 10 + 10 * 0.25f}, {60, 20}};
    int done = 0;
    for (const Case& c : cases) {
        // Steps only the difference from the previous case, since one playing clip serves them
        // all.
        Frames(c.frames - done);
        done = c.frames;
        EXPECT_NEAR(rig_->BoneTransform("root").Apply({0, 0}).y, c.y, 0.01f) << c.frames;
    }
    // A rotation key turns the bone's children about it.
    rig_->SetAnimation(0, "cycle", true);
    Frames(7);  // 7/15 of 90 degrees: 42
    const Affine arm = rig_->BoneTransform("arm");
    // The matrix's a and b are the cosine and sine of the turn, so atan2 gives the angle back.
    EXPECT_NEAR(std::atan2(arm.b, arm.a) * 180 / 3.14159265f, 42, 0.1f);
}

TEST_F(RigTest, SkinsSwapSpritesAndColours) {
    EXPECT_EQ(rig_->SlotSprite("face"), "t/Calm");
    EXPECT_EQ(rig_->SlotSprite("body"), "body") << "without a skin entry the attachment names the sprite";
    EXPECT_EQ(rig_->SlotColor("body"), Color::Hex("#ff0000"));

    rig_->SetAnimation(0, "smile", false);
    // Reaches the key at 0.5 s that swaps the attachment and sets the colour.
    Frames(30);
    EXPECT_EQ(rig_->SlotSprite("face"), "t/Happy");
    rig_->SetSkin("blue");
    EXPECT_EQ(rig_->Skin(), "blue");
    EXPECT_EQ(rig_->SlotSprite("face"), "t/BlueHappy");
    EXPECT_EQ(rig_->SlotColor("body"), Color::Hex("#0000ff"));
    // The clip's colour tints the slot; a skin without the attachment falls back to the default skin.
    EXPECT_NEAR(rig_->SlotColor("face").r, 128 / 255.0f, 1e-4f);
    // Takes effect without a frame in between. The attachment returns to "calm", which the blue
    // skin lacks, so the default skin supplies the sprite.
    rig_->ClearTrack(0);
    EXPECT_EQ(rig_->SlotSprite("face"), "t/Calm");

    // An unknown skin is reported and the current one stays on.
    rig_->SetSkin("nope");
    EXPECT_EQ(rig_->Skin(), "blue");
    // An assertion rather than an expectation, because the next lines index errors_[0].
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("rigs/T"), std::string::npos);
    EXPECT_NE(errors_[0].find("nope"), std::string::npos);
}

TEST_F(RigTest, ExtendedRigInheritsAndOverrides) {
    // The child names "arm" again to move it and adds "hat", so it ends with three bones: root,
    // arm and hat.
    Write("rigs/Child.xml", R"(<rig extends="T">
  <bone name="arm" at="20,0"/>
  <bone name="hat" parent="arm" at="0,5"/>
  <slot name="hat" bone="hat" attachment="hat"/>
  <skin name="default">
    <sprite slot="face" attachment="calm" name="c/Calm"/>
  </skin>
  <clip name="once" duration="1"><key bone="hat" t="0" move="0,1"/></clip>
  <clip name="wave" duration="0.2"><key bone="arm" t="0" rotate="10"/></clip>
</rig>)");
    Ref<RigData> child = app_->GetAssets().GetRig("rigs/Child");
    ASSERT_TRUE(child);
    rig_->SetData(child);
    EXPECT_EQ(child->Bones().size(), 3u);
    EXPECT_FLOAT_EQ(ArmAt().x, 20);
    EXPECT_EQ(rig_->SlotSprite("face"), "c/Calm");
    EXPECT_EQ(rig_->SlotSprite("hat"), "hat");
    EXPECT_EQ(rig_->SlotColor("body"), Color::Hex("#ff0000")) << "the base skin's colour is kept";
    // The base's "once" lasts 0.5 s, so a duration of 1 can only come from the child.
    EXPECT_EQ(rig_->ClipDuration("once"), 1) << "a clip named again replaces the base's";
    EXPECT_TRUE(rig_->HasClip("cycle"));
    EXPECT_TRUE(rig_->HasClip("wave"));
    // The child declares no blue skin; it comes from the base whole.
    rig_->SetSkin("blue");
    EXPECT_EQ(rig_->SlotColor("body"), Color::Hex("#0000ff"));
    // The base itself is untouched.
    EXPECT_EQ(app_->GetAssets().GetRig("rigs/T")->Bones().size(), 2u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RigTest, InitializeDropsListenersAndTracksAndStartsAfresh) {
    // This clip has a duration but no keys, which is enough for it to play and end.
    Write("rigs/Chef.xml", R"(<rig extends="T"><clip name="cook" duration="0.5"/></rig>)");
    rig_->SetAnimation(0, "cycle", true);
    rig_->SetFlipX(true);
    rig_->SetTimeScale(3);
    rig_->SetData(app_->GetAssets().GetRig("rigs/Chef"));
    EXPECT_EQ(rig_->CurrentClip(0), "") << "new data starts with empty tracks";
    EXPECT_EQ(rig_->Complete.Count(), 1) << "swapping data keeps the listeners";
    rig_->Initialize(true);
    EXPECT_EQ(rig_->Complete.Count(), 0);
    EXPECT_EQ(rig_->OnEvent.Count(), 0);
    EXPECT_FALSE(rig_->FlipX());
    EXPECT_EQ(rig_->TimeScale(), 1);
    rig_->SetAnimation(0, "cook", false);
    // Twice the clip's length, so it has ended; nobody was listening any more.
    Frames(60);
    EXPECT_TRUE(completed_.empty());

    // Without overwrite an initialised rig is left alone.
    Listen();
    rig_->Initialize(false);
    EXPECT_EQ(rig_->Complete.Count(), 1);
}

TEST_F(RigTest, TemplateFieldsPickTheRigSkinAndStartingClip) {
    Node& node = app_->Scenes().Current().CreateRoot("Built");
    // Inactive while it is built, so all the fields are in place when activation initialises the
    // rig.
    node.SetActive(false);
    Rig& rig = node.Add<Rig>();
    ReadFields(rig,
               {{"rig", "rigs/T"},
                {"skin", "blue"},
                {"clip", "cycle"},
                {"loop", "true"},
                {"flipX", "true"},
                {"timeScale", "2"}},
               [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
    node.SetActive(true);
    EXPECT_TRUE(rig.IsInitialized());
    EXPECT_EQ(rig.Skin(), "blue");
    EXPECT_EQ(rig.CurrentClip(0), "cycle");
    EXPECT_TRUE(rig.FlipX());
    EXPECT_EQ(rig.TimeScale(), 2);
    int loops = 0;
    // Attached after activation, so setting the rig up cannot drop this listener.
    rig.Complete.Add(node, [&](const std::string&) { ++loops; });
    // 15 frames at time scale 2 are 0.5 s of clip time, two loops of 0.25 s.
    Frames(15);
    EXPECT_EQ(loops, 2);
}

TEST_F(RigTest, MissingClipIsAnErrorNamingRigAndClip) {
    EXPECT_FALSE(rig_->SetAnimation(0, "dance", true));
    EXPECT_FALSE(rig_->AddAnimation(0, "dance", true, 0));
    EXPECT_EQ(rig_->ClipDuration("dance"), 0);
    EXPECT_FALSE(rig_->HasClip("dance"));
    // The three are from SetAnimation, AddAnimation and ClipDuration; HasClip only asks and
    // reports nothing.
    ASSERT_EQ(errors_.size(), 3u);
    for (const std::string& e : errors_) {
        EXPECT_NE(e.find("rigs/T"), std::string::npos) << e;
        EXPECT_NE(e.find("dance"), std::string::npos) << e;
        EXPECT_NE(e.find("Guest"), std::string::npos) << "names the node: " << e;
    }
    // Tracks run from 0 to MaxTracks - 1, so this is the first index out of range. The clip
    // exists, which leaves the track as the only thing to report.
    EXPECT_FALSE(rig_->SetAnimation(Rig::MaxTracks, "once", true));
    EXPECT_EQ(errors_.size(), 4u);
}

TEST_F(RigTest, MalformedFileIsOneErrorWithFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"<rig>\n  <bone name=\"a\"\n</rig>", 3, ""},
        {"<rig>\n  <bone name=\"a\"/>\n  <slot name=\"s\" bone=\"b\"/>\n</rig>", 3, "no bone \"b\""},
        {"<rig>\n  <bone name=\"a\" at=\"1;2\"/>\n</rig>", 2, "1;2"},
        {"<rig>\n<bone name=\"a\"/>\n<clip name=\"c\" duration=\"1\">\n<key bone=\"a\" t=\"2\" move=\"0,0\"/>\n"
         "</clip>\n</rig>",
         4, "outside"},
        {"<rig>\n<bone name=\"a\"/>\n<clip name=\"c\">\n<key bone=\"a\" t=\"0\" move=\"0,0\" curve=\"bouncy\"/>\n"
         "</clip>\n</rig>",
         4, "bouncy"},
        {"<rig>\n<bone name=\"a\"/>\n<bone name=\"a\"/>\n</rig>", 3, "twice"},
        {"<rig>\n<bone name=\"a\" colour=\"#fff\"/>\n</rig>", 2, "colour"},
        {"<rig>\n<bone name=\"a\"/>\n<slot name=\"s\" bone=\"a\" color=\"red\"/>\n</rig>", 3, "red"},
        {"<rig extends=\"Missing\">\n<bone name=\"a\"/>\n</rig>", 1, "Missing"},
        {"<rig extends=\"Bad8\">\n<bone name=\"a\"/>\n</rig>", 1, "Bad8"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The order of the table matters: the last case extends "Bad8", the file written by the
        // case before it, so its base exists but has failed to load.
        const std::string name = "Bad" + std::to_string(index++);
        Write("rigs/" + name + ".xml", c.text);
        errors_.clear();
        EXPECT_FALSE(app_->GetAssets().GetRig("rigs/" + name)) << c.text;
        // Exactly one: a broken file stops at its first error, and a base that failed earlier is
        // not reported a second time.
        ASSERT_EQ(errors_.size(), 1u) << c.text;
        const std::string where = name + ".xml:" + std::to_string(c.line) + ":";
        EXPECT_NE(errors_[0].find(where), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(c.says), std::string::npos) << errors_[0];
        // Asked again, it is not read or reported again.
        EXPECT_FALSE(app_->GetAssets().GetRig("rigs/" + name));
        EXPECT_EQ(errors_.size(), 1u);
    }
    // A rig extending itself finds no base.
    Write("rigs/Loop.xml", "<rig extends=\"Loop\"><bone name=\"a\"/></rig>");
    errors_.clear();
    EXPECT_FALSE(app_->GetAssets().GetRig("rigs/Loop"));
    // The self-reference ends in a single error instead of an endless chain of loads.
    EXPECT_EQ(errors_.size(), 1u);
    // A missing file is no error: it is just not there.
    errors_.clear();
    EXPECT_FALSE(app_->GetAssets().GetRig("rigs/Nothing"));
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
