// Weighted picks: refusals, counts, and that weight shifts the odds without ruling anything out.
#include "foundation/services/WeightRandomHelper.h"
#include "foundation/tables/EconomyRecords.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>

using namespace ladle;

namespace {

// Checks the weighted picks of WeightRandomHelper on small records built in memory, matched by
// address, so the records have to outlive the lists that point to them. A result without a value
// is a refusal, while an empty list is a valid answer to a request for none. The fixture starts a
// headless app and attaches an error log to it, which tells silent refusals from reported ones.
// Results that depend on chance are counted over 2000 draws or pinned by a seed.
class WeightRandomTest : public ::testing::Test {
protected:
    WeightRandomTest() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {}

    static GamblingData Box(int id, int weight) {
        GamblingData row;
        row.id = id;
        row.note = weight;
        return row;
    }
    static GlableData Offer(std::string key, std::string value) { return {std::move(key), std::move(value), ""}; }

    // Declared before log_ because members are built in declaration order and log_ takes app_ in
    // its constructor.
    engine::App app_;
    foundationtest::ErrorLog log_;
};

TEST_F(WeightRandomTest, CountsAndRefusals) {
    const GamblingData a = Box(1, 5), b = Box(2, 0);
    const std::vector<const GamblingData*> one{&a}, two{&a, &b}, none;
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(one, 1), std::vector<const GamblingData*>{&a});
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(two, 0), std::vector<const GamblingData*>{});
    // The request for both entries is met although b weighs 0; their order depends on the draw, so
    // the size is compared.
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(two, 2)->size(), 2u);
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(two, 3), std::nullopt);
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(two, -1), std::nullopt);
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(none, 1), std::nullopt);
    EXPECT_EQ(WeightRandomHelper::RandomTurntableWithRotate(none, 0), std::vector<const GamblingData*>{});

    const GlableData rate = Offer("Rate_open", "1,8,1,10");
    EXPECT_EQ(WeightRandomHelper::RandomGlobeDataByWeight({&rate}, 1), std::vector<const GlableData*>{&rate});
    EXPECT_EQ(WeightRandomHelper::RandomGlobeDataByWeight({}, 1), std::nullopt);
    EXPECT_EQ(WeightRandomHelper::RandomGlobeDataByWeight({}, 0), std::vector<const GlableData*>{});

    OrderedMap<std::string, int> videos;
    videos.Add("free_gems", 3);
    EXPECT_EQ(WeightRandomHelper::RandomAdVideoWithRotate(videos, 1), std::vector<std::string>{"free_gems"});
    EXPECT_EQ(WeightRandomHelper::RandomAdVideoWithRotate(videos, 2), std::nullopt);
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(WeightRandomTest, AnOfferWithoutAWeightCannotBeWeighed) {
    const GlableData good = Offer("Rate_open", "1,8,1,10"), bad = Offer("GrowthFund_open", "1,10,1");
    // One malformed offer refuses the whole call, though good alone could fill a request for one.
    // Unlike the refusals over counts above, this one is logged, once.
    EXPECT_EQ(WeightRandomHelper::RandomGlobeDataByWeight({&good, &bad}, 1), std::nullopt);
    EXPECT_EQ(log_.Take().size(), 1u);
}

TEST_F(WeightRandomTest, WeightShiftsTheOddsButEveryEntryCanWin) {
    const GamblingData light = Box(1, 0), heavy = Box(2, 10);
    const std::vector<const GamblingData*> boxes{&light, &heavy};
    int heavyWins = 0;
    constexpr int Draws = 2000;
    for (int i = 0; i < Draws; ++i)
        if (WeightRandomHelper::RandomTurntableWithRotate(boxes, 1)->front() == &heavy) ++heavyWins;
    // The draw spans 0 to 11: the light box wins only when its draw reaches 10 more than the heavy one's.
    EXPECT_GT(heavyWins, Draws * 9 / 10);
    // Together with the bound above, the light box has to win between 1 and 199 of the 2000 draws.
    EXPECT_LT(heavyWins, Draws);

    // The fourth number acts as the weight, 5 against 20. The second runs the other way, 10
    // against 3, so weighing by it would miss the lower bound of 2000 * 3 / 4 = 1500.
    const GlableData fund = Offer("GrowthFund_open", "1,10,1,5"), pack = Offer("NovicePack_open", "1,3,1,20");
    int packWins = 0;
    for (int i = 0; i < Draws; ++i)
        if (WeightRandomHelper::RandomGlobeDataByWeight({&fund, &pack}, 1)->front() == &pack) ++packWins;
    EXPECT_GT(packWins, Draws * 3 / 4);
    EXPECT_LT(packWins, Draws);
}

TEST_F(WeightRandomTest, OneSeedGivesOneSequenceOfPicks) {
    const GamblingData a = Box(1, 10), b = Box(2, 10), c = Box(3, 10);
    const std::vector<const GamblingData*> boxes{&a, &b, &c};
    // The seed is set before the app is built from the config, and each call builds its own app,
    // so two calls in one expectation may be evaluated in either order.
    const auto picks = [&boxes](std::uint64_t seed) {
        engine::AppConfig config = foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS);
        config.seed = seed;
        engine::App app(config);
        std::vector<int> ids;
        for (int i = 0; i < 30; ++i)
            ids.push_back(WeightRandomHelper::RandomTurntableWithRotate(boxes, 1)->front()->id);
        return ids;
    };
    EXPECT_EQ(picks(7), picks(7));
    EXPECT_NE(picks(7), picks(8));
    // Two picks in a row draw afresh.
    EXPECT_NE(WeightRandomHelper::GetRandomSpeed(), WeightRandomHelper::GetRandomSpeed());
}

}  // namespace
