/*
 * Runs particle emitters inside a headless app with a fixed random seed and checks how many
 * particles are out and where. Each test sets an emitter up from text fields, calls Play, and then
 * steps time by hand, mostly in frames of 1/60 s, so every expected count follows from rate,
 * lifetime and frames passed.
 */
#include "engine/animation/Particles.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() { app_ = MakeApp(1); }

    static std::unique_ptr<App> MakeApp(std::uint64_t seed) {
        AppConfig config;
        config.headless = true;
        config.seed = seed;
        return std::make_unique<App>(config);
    }
    /// An emitter set up as a template would set it.
    static Particles& MakeEmitter(App& app, const FieldTexts& fields) {
        Node& node = app.Scenes().Current().CreateRoot("Steam");
        Particles& p = node.Add<Particles>();
        // Whatever field ReadFields hands to the callback becomes a failure naming that field.
        ReadFields(p, fields, [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(1.0f / 60);
    }

    std::unique_ptr<App> app_;
};

TEST_F(ParticlesTest, RateAndLifetimeSetHowManyAreOut) {
    Particles& p = MakeEmitter(*app_, {{"rate", "10"}, {"lifetime", "1"}});
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    // 33 frames are 0.55 s, halfway between the births at 0.5 and 0.6 s, so rounding cannot tip
    // the count of 5.
    Frames(33);
    EXPECT_EQ(p.Count(), 5);
    // At 63 frames, 1.05 s, the first particle has outlived its 1 s and births balance deaths.
    Frames(30);
    // As many are born as die: rate times lifetime, give or take the one being born this frame.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_NEAR(p.Count(), 10, 1);
    }
    p.Stop();
    EXPECT_TRUE(p.IsPlaying()) << "those out live on";
    // The youngest particle is under 0.1 s old at the stop: 55 frames (0.92 s) leave it alive, 61
    // frames (1.02 s) outlast any lifetime of 1 s.
    Frames(55);
    EXPECT_GT(p.Count(), 0);
    Frames(6);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticlesTest, BurstIsCappedAndEndsWithItsParticles) {
    Particles& p = MakeEmitter(*app_, {{"rate", "0"}, {"burst", "50"}, {"maxParticles", "20"}, {"lifetime", "0.5"}});
    p.Play();
    // Play throws the burst itself, before any frame runs; 50 asked for, 20 allowed.
    EXPECT_EQ(p.Count(), 20);
    Frames(29);
    EXPECT_TRUE(p.IsPlaying());
    // Frame 30 reaches the 0.5 s lifetime. With rate 0 nothing follows, so the emitter ends
    // without a Stop.
    Frames(1);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_FALSE(p.IsPlaying());

    p.Play();
    // Passing true also removes the particles already out, at once.
    p.Stop(true);
    EXPECT_EQ(p.Count(), 0);
}

TEST_F(ParticlesTest, PauseFreezesAndPlayResumes) {
    // Direction 90 points up the y axis, which the last check relies on.
    Particles& p = MakeEmitter(*app_, {{"rate", "10"}, {"speed", "60"}, {"direction", "90"}});
    p.Play();
    Frames(30);
    const auto before = p.Positions();
    p.Pause();
    EXPECT_FALSE(p.IsPlaying());
    Frames(60);
    EXPECT_EQ(p.Positions(), before);
    p.Play();
    Frames(1);
    EXPECT_EQ(p.Count(), static_cast<int>(before.size())) << "resuming throws no new burst";
    EXPECT_GT(p.Positions()[0].y, before[0].y);
}

TEST_F(ParticlesTest, AnEmitterOnAChildNodeStartsPausesAndStopsWithItsParent) {
    Particles& smoke = MakeEmitter(*app_, {{"rate", "10"}});
    Node& sparksNode = smoke.GetNode().AddChild("Sparks");
    Particles& sparks = sparksNode.Add<Particles>();
    // Rate 0 makes the burst the only source, so a count of 3 means exactly one burst.
    ReadFields(sparks, {{"rate", "0"}, {"burst", "3"}, {"lifetime", "5"}},
               [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
    Node& grandchild = sparksNode.AddChild("Far");
    Particles& far = grandchild.Add<Particles>();
    EXPECT_FALSE(sparks.IsPlaying());

    smoke.Play();
    EXPECT_EQ(sparks.Count(), 3) << "the companion throws its burst with the parent";
    EXPECT_TRUE(far.IsPlaying()) << "a companion's own companions follow it";
    smoke.Pause();
    EXPECT_FALSE(sparks.IsPlaying());
    smoke.Play();
    EXPECT_EQ(sparks.Count(), 3) << "resuming throws no new burst";
    smoke.Stop(true);
    EXPECT_EQ(sparks.Count(), 0);
    EXPECT_FALSE(far.IsPlaying());
}

TEST_F(ParticlesTest, GravityPullsAndSpeedThrows) {
    Particles& p =
        MakeEmitter(*app_, {{"rate", "0"}, {"burst", "1"}, {"speed", "0"}, {"gravity", "0,-100"}, {"lifetime", "5"}});
    p.Play();
    Frames(30);
    // Half a second of free fall: a hair more than g t^2 / 2 with a step each frame.
    EXPECT_NEAR(p.Positions()[0].y, -12.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.Positions()[0].x, 0);
}

TEST_F(ParticlesTest, WorldSimulationLeavesParticlesBehindWhenTheEmitterMoves) {
    for (const bool world : {false, true}) {
        Particles& p = MakeEmitter(*app_, {{"rate", "0"},
                                           {"burst", "1"},
                                           {"speed", "0"},
                                           {"lifetime", "5"},
                                           {"worldSpace", world ? "true" : "false"}});
        // Moved before Play, so the burst is thrown at x = 2; the later move to 5 tells the two
        // modes apart.
        p.GetNode().SetLocalPosition(vec2(2, 0));
        p.Play();
        p.GetNode().SetLocalPosition(vec2(5, 0));
        Frames(1);
        // In world space it stays where it was thrown; otherwise it sits at the emitter wherever that goes.
        EXPECT_FLOAT_EQ(p.Positions()[0].x, world ? 2 : 0) << world;
    }
}

TEST_F(ParticlesTest, OneSeedGivesOneSpray) {
    auto spray = [](App& app) {
        Particles& p = MakeEmitter(app, {{"rate", "0"}, {"burst", "8"}, {"spread", "120"}, {"speedSpread", "20"}});
        p.Play();
        app.Frame(0.1f);
        return p.Positions();
    };
    // Each spray needs an app that has drawn no random numbers yet, hence a fresh one per call.
    const auto first = spray(*app_);
    auto again = MakeApp(1);
    EXPECT_EQ(spray(*again), first);
    auto other = MakeApp(2);
    EXPECT_NE(spray(*other), first);
}

}  // namespace
