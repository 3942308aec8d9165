// The text forms of table cells: each form's good texts, its edge cases and what a malformed text gives.
#include "engine/core/Random.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace ladle;

namespace {

using Pieces = std::vector<std::string>;

// The separators are a set of characters, not one string, so ";," cuts at either. There is one
// more piece than there are cuts: an empty text gives one empty piece, and "," alone gives two.
TEST(CellFormat, SplittingKeepsEmptyPiecesAndCutsAtEverySeparatorCharacter) {
    const struct {
        std::string text, separators;
        Pieces pieces;
    } cases[] = {
        {"1,,2", ",", {"1", "", "2"}}, {"1,2;3", ";,", {"1", "2", "3"}}, {"abc", ",", {"abc"}}, {"", ",", {""}},
        {",", ",", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tools::StringSplit(c.text, c.separators), c.pieces) << c.text;
    // StringSplitEx drops the empty pieces, both in the middle and at the end.
    EXPECT_EQ(Tools::StringSplitEx("1,,2,", ","), (Pieces{"1", "2"}));
}

TEST(CellFormat, IntegersAndNumbers) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt(" -1 "), -1);
    EXPECT_EQ(ParseInt("+7"), 7);
    // The whole text has to be an integer, so trailing letters and fractions fail. The last one is
    // too big for a 32-bit int and gives no value instead of a wrapped one.
    for (const char* bad : {"", "1.5", "12a", "x", "99999999999"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseNumber("30.0"), 30.0);
    EXPECT_EQ(ParseNumber("0.5"), 0.5);
    // A comma is never a decimal mark here; it separates the items of a list.
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
    EXPECT_EQ(ParseIntList("3,4,5"), (std::vector<int>{3, 4, 5}));
    // One bad or empty item fails the whole list, so no shortened list comes back.
    EXPECT_EQ(ParseIntList("3,,5"), std::nullopt);
    EXPECT_TRUE(IsNone("-1"));
    // The -1 means "none" only when it is the entire cell, not as the first item of a list.
    EXPECT_FALSE(IsNone("-1,2"));
}

TEST(CellFormat, RewardStrings) {
    const struct {
        std::string text;
        // An empty list and no value differ: "-1" is a readable cell with no rewards, while
        // nullopt marks a malformed one. A trailing semicolon is harmless, but half a reward, as
        // in "1,5;2", loses the good one before it as well.
        std::optional<std::vector<Reward>> rewards;
    } cases[] = {
        {"1,500;11,2", std::vector<Reward>{{1, 500}, {11, 2}}},
        {"2,100,10", std::vector<Reward>{{2, 100}}},  // the video rewards' third field grants nothing
        {"-1", std::vector<Reward>{}},
        {"1,500;", std::vector<Reward>{{1, 500}}},
        {"1,x", std::nullopt},
        {"5", std::nullopt},
        {"1,5;2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseRewards(c.text), c.rewards) << c.text;
    EXPECT_EQ(ParsePropPair("13,1"), (Reward{13, 1}));
}

TEST(CellFormat, ConditionStringsTestTheLastFinishedOrder) {
    // The error log needs a running app, as malformed conditions are reported through it.
    engine::App app(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS));
    foundationtest::ErrorLog log(app);
    // Restaurant 1, level 1 has its first order finished; nothing else is.
    const auto finished = [](int shop, int level) { return shop == 1 && level == 1 ? 1 : 0; };
    // The third number is the order needed, and the last finished order must be at least that.
    // With 1 finished, orders 0 and 1 pass and 2 does not; level 2 has 0 finished, so "1,2,1"
    // fails.
    const struct {
        std::string text;
        bool passes;
    } cases[] = {
        {"-1", true},     {"", false},      {"1,1,1", true},
        {"1,1,2", false}, {"1,2,1", false}, {"1,1,1,50", true},  // a weight does not count
        {"1,1,0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConditionPasses(c.text, finished), c.passes) << c.text;
    // The empty text fails quietly: it is no pass, but no error either.
    EXPECT_TRUE(log.Take().empty());

    EXPECT_FALSE(ConditionPasses("1,a,1", finished));
    EXPECT_FALSE(ConditionPasses("1,1", finished));
    // One error for each of the two malformed texts, which also count as not passed.
    EXPECT_EQ(log.Take().size(), 2u);
    EXPECT_EQ(ParseCondition("3,4,5"), (Condition{3, 4, 5}));
}

TEST(CellFormat, WeightedConditionsCarryTheirWeightFourth) {
    // Without a readable fourth number there is no weight, although "1,6,1" is a complete
    // condition by itself.
    EXPECT_EQ(ParseConditionWeight("1,6,1,30"), 30);
    EXPECT_EQ(ParseConditionWeight("1,6,1"), std::nullopt);
    EXPECT_EQ(ParseConditionWeight("1,6,1,x"), std::nullopt);
}

TEST(CellFormat, RangesIncludeBothEnds) {
    EXPECT_EQ(ParseRange("1,3"), (Range{1, 3}));
    EXPECT_EQ(ParseRange("7"), std::nullopt);
    engine::Random random(5);
    // Equal ends are a valid range with a single outcome.
    EXPECT_EQ(DrawFromRange({2, 2}, random), 2);
    // A set shows both halves of the rule at once: each of the three values turns up, and nothing
    // outside them does.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(DrawFromRange({1, 3}, random));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(CellFormat, AdRateStrings) {
    // Underscores part the fields because the third holds commas of its own and is kept as text.
    // It may be left out, but the first two numbers may not, unless the whole cell is empty, which
    // gives a zero rate.
    const struct {
        std::string text;
        std::optional<AdRate> rate;
    } cases[] = {
        {"30_3_1,5,2", AdRate{30, 3, "1,5,2"}}, {"", AdRate{0, 0, ""}},      {"30_3", AdRate{30, 3, ""}},
        {"100_5_-1", AdRate{100, 5, "-1"}},     {"x_3_1,1,1", std::nullopt}, {"30", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAdRate(c.text), c.rate) << c.text;
}

TEST(CellFormat, PairsLevelsPatternsAndDates) {
    EXPECT_EQ(ParsePosition("12,-3.5"), engine::vec2(12, -3.5f));
    EXPECT_EQ(ParseMachineLevels("3,2;5,1"), (std::vector<GroupLevel>{{3, 2}, {5, 1}}));
    EXPECT_EQ(ParseMachineLevels("-1"), std::vector<GroupLevel>{});
    EXPECT_EQ(ParseMachineLevels("3"), std::nullopt);
    // Every {0} in the pattern is filled, not just the first.
    EXPECT_EQ(FillSpritePattern("Pot{0}_lid{0}", 3), "Pot3_lid3");
    EXPECT_EQ(FillSpritePattern("Plain", 3), "Plain");
    // Both date forms are compared through FormatIso. The slashed form puts the month first, and a
    // date without a time means midnight.
    EXPECT_EQ(ParseDateText("2027-10-25 08:00:00")->FormatIso(), "2027-10-25 08:00:00");
    EXPECT_EQ(ParseDateText("10/25/2027 08:00:00")->FormatIso(), "2027-10-25 08:00:00");
    EXPECT_EQ(ParseDateText("10/25/2027")->FormatIso(), "2027-10-25 00:00:00");
    EXPECT_EQ(ParseDateText("soon"), std::nullopt);
}

}  // namespace
