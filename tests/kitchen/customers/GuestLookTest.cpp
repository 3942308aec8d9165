// Pictures of restaurant 1's customers waiting with their orders, in English and in Chinese, for looking at:
//   LADLE_GUEST_SHOTS=/tmp/guests build/tests/kitchen/kitchen_tests --gtest_filter='CustomerLook*'
#include "engine/render/Renderer.h"
#include "foundation/tables/GameData.h"
#include "tests/kitchen/customers/CustomerFixture.h"

#include <cstdlib>

using namespace ladle;

namespace {

using CustomerLook = customertest::CustomerTest;

// Saves screenshots of the shipped restaurant scene to the folder named in LADLE_GUEST_SHOTS and
// skips itself when that is not set. Each test starts the level with the real scene, seats the
// customers, sets patience or serves a dish, and runs a little so the change shows before the
// picture is taken. Apart from the set-up and the saving little is asserted; the pictures are
// meant to be judged by eye.
TEST_F(CustomerLook, FourCustomersWaitingInBothLanguages) {
    const char* dir = std::getenv("LADLE_GUEST_SHOTS");
    if (!dir) GTEST_SKIP() << "set LADLE_GUEST_SHOTS to a folder";
    std::filesystem::create_directories(dir);
    Start(1, true);
    SeatAll();
    ASSERT_EQ(manager->mOnlineGuest.size(), 4u);
    // Content, worried, angry and content again, left to right.
    std::vector<GuestCtrl*> bySeat;
    for (auto& g : manager->mOnlineGuest)
        bySeat.push_back(g.Get());
    // The list of present customers need not follow the seats, so it is sorted by horizontal
    // position before the fractions are handed out left to right.
    std::sort(bySeat.begin(), bySeat.end(),
              [](GuestCtrl* a, GuestCtrl* b) { return a->GetNode().Position().x < b->GetNode().Position().x; });
    const float left[] = {0.9f, 0.45f, 0.2f, 0.7f};
    for (int i = 0; i < 4; ++i)
        bySeat[i]->mWaitTime = left[i] * bySeat[i]->mWaitMaxTime;
    // Bars and moods follow the wait time as frames run, so they need a moment to catch up with
    // the values just set.
    Run(0.5f);
    for (auto [language, name] : {std::pair{LanguageType::English, "en"}, std::pair{LanguageType::Chinese, "zh"}}) {
        GameManager::Instance().SetLanguageType(language);
        // One frame lets the new language reach the scene before it is saved.
        app_.Frame(1.0f / 60);
        const auto png = std::filesystem::path(dir) / (std::string("guests-waiting-") + name + ".png");
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(png)) << png;
    }
}

}  // namespace

namespace {

TEST_F(CustomerLook, ServedOnAThumbsUpLevel) {
    const char* dir = std::getenv("LADLE_GUEST_SHOTS");
    if (!dir) GTEST_SKIP() << "set LADLE_GUEST_SHOTS to a folder";
    std::filesystem::create_directories(dir);
    // Set before Start, because Start initialises the customer manager with this chapter.
    chapter.Target_1 = 3;
    Start(1, true);
    SeatAll();
    GuestCtrl* g = Ordering({21, 2, -1});
    ASSERT_NE(g, nullptr);
    bool sound = false;
    // Only the drink is served, so the customer stays with the bread still outstanding when the
    // picture is taken.
    manager->WantFood({GameData::Instance().GetShopUpgradeData(1, 21, 1)}, nullptr, sound, false);
    Run(0.45f);
    ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(dir) / "guests-served.png"));
}

}  // namespace
