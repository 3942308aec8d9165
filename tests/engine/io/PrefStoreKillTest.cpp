#include "engine/io/PrefStore.h"

#include "tests/engine/io/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr auto ChildLife = std::chrono::seconds(3);
constexpr int Rounds = 40;
constexpr int MaxKillDelayUs = 120'000;

/// The child: goes on from the saved frame, writing keys of all three types that all hold the frame number,
/// as fast as it can, until it is killed.
[[noreturn]] void RunFrames(const fs::path& dir) {
    std::string error;
    auto store = PrefStore::Open(dir, error);
    if (!store) _exit(2);
    const auto end = std::chrono::steady_clock::now() + ChildLife;
    const std::string padding(600, 'p');  // so that the log fills and checkpoints run too
    for (int frame = store->GetInt("frame") + 1; std::chrono::steady_clock::now() < end; ++frame) {
        store->SetInt("frame", frame);
        store->SetInt("a", frame);
        store->SetString("b", std::to_string(frame) + padding);
        store->SetFloat("c", static_cast<float>(frame));
        store->Commit();
    }
    _exit(0);
}

TEST(PrefStoreKill, AKillAtAnyMomentLeavesTheWholeStateOfAFrame) {
    test::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, MaxKillDelayUs);

    int lastFrame = 0;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunFrames(dir.Path());
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, round " << round;

        std::string error;
        auto store = PrefStore::Open(dir.Path(), error);
        ASSERT_TRUE(store) << error;
        const int frame = store->GetInt("frame");
        SCOPED_TRACE(testing::Message() << "round " << round << ", frame " << frame);
        ASSERT_GE(frame, lastFrame);
        if (frame > 0) {
            ASSERT_EQ(store->GetInt("a"), frame);
            ASSERT_EQ(store->GetString("b").substr(0, store->GetString("b").find('p')), std::to_string(frame));
            ASSERT_EQ(store->GetFloat("c"), static_cast<float>(frame));
        } else {
            ASSERT_TRUE(store->Keys().empty());
        }
        ASSERT_FALSE(fs::exists(dir / "prefs.db.damaged-1")) << "a kill must never look like damage";
        lastFrame = frame;
    }
    EXPECT_GT(lastFrame, Rounds) << "the children wrote frames between the kills";
}

}  // namespace
}  // namespace engine
