// The Halloween event's tables as shipped and as the build makes them from the holiday level recipes: the map's
// checkpoints each play a level of a holiday restaurant that has its streets and customers, the holiday runs on its
// days once restaurant 2 is under way, its points reach the trophies, and the sign-in, sprint, exchange, packs,
// chefs and boosters hold what the holiday screens read of them.
#include "foundation/services/LiveState.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ladle;

namespace {

// Halloween is both the holiday id and the checkpoint group id. Tickets and Points are prop ids,
// used below to look up amounts in the rewards a level gives.
constexpr int Halloween = 1;
constexpr int Tickets = 41;
constexpr int Points = 42;

// Loads the shipped and built tables as they are, so a failure here points at the data or at the
// recipes behind it. Each test starts with a fresh load and a silent log, then follows ids from
// one table to the next to prove that each target exists.
class HolidayTables : public ::testing::Test {
protected:
    HolidayTables() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        // Live() is shared by the whole process, so functions set by an earlier test are dropped
        // before this one sets its own.
        Live() = {};
        Live().game.languageType.Set([this] { return language_; });
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
    }
    // The functions set in Live() capture this fixture or locals of a test. They are cleared here
    // so that none is called after those objects are gone.
    ~HolidayTables() override { Live() = {}; }

    /// The text in both languages; a missing one fails the test.
    void ExpectText(int id) {
        // GetLanguage reads the language through `language_`, so changing the member is enough to
        // switch. English is put back afterwards because later checks expect it.
        for (LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
            language_ = language;
            EXPECT_FALSE(data_.GetLanguage(id).empty()) << "text " << id;
        }
        language_ = LanguageType::English;
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
    }
    /// A reward string whose every id is a prop, by id.
    std::map<int, int> Rewards(const std::string& cell) {
        // Counts of a prop named twice are added up, so the size of the result is the number of
        // different props, not of entries in the cell.
        std::map<int, int> counts;
        const auto rewards = ParseRewards(cell);
        EXPECT_TRUE(rewards && !rewards->empty()) << "reward '" << cell << "'";
        // A cell that cannot be parsed has already failed the check above; the empty fallback lets
        // the loop end quietly instead of reading an optional that holds nothing.
        for (const Reward& r : rewards.value_or(std::vector<Reward>{})) {
            EXPECT_NE(data_.GetProp(r.id), nullptr) << "no prop " << r.id << " in '" << cell << "'";
            EXPECT_GT(r.count, 0) << cell;
            counts[r.id] += r.count;
        }
        return counts;
    }

    // The order of these members matters: they are built from top to bottom, and `log_` needs a
    // finished `app_`. `data_` refers to the shared instance and does not own it.
    engine::App app_;
    foundationtest::ErrorLog log_;
    GameData& data_ = GameData::Instance();
    LanguageType language_ = LanguageType::English;
};

TEST_F(HolidayTables, EachOfTheTwentyFiveCheckpointsPlaysAHolidayLevel) {
    // The result is copied on purpose. The lookup refills one shared list, so a reference would
    // change if another group were fetched during the loop.
    const auto checkpoints = data_.GetHoliday_CheckpointDatasByGroupId(Halloween);
    ASSERT_EQ(checkpoints.size(), 25u);
    std::map<int, int> checkpointsOfShop;
    // The start values make the first row obey the same rule as the rest: for restaurant 202 the
    // expected level is 0 + 1.
    int lastShop = 202, lastLevel = 0;
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        const Holiday_CheckpointData& point = *checkpoints[i];
        SCOPED_TRACE(fmt::format("checkpoint {}", point.id));
        // The map puts the n-th row on its n-th point and plays the kitchens in order, each from its first level.
        EXPECT_EQ(point.id, static_cast<int>(i) + 1);
        // A row either stays in the same restaurant or moves to the next one at level 1. After 202
        // level 5, for example, only 202 level 6 or 203 level 1 would pass.
        EXPECT_TRUE(point.Chapter == lastShop || (point.Chapter == lastShop + 1 && point.Level == 1));
        EXPECT_EQ(point.Level, point.Chapter == lastShop ? lastLevel + 1 : 1);
        lastShop = point.Chapter;
        lastLevel = point.Level;
        // These counts are compared after the loop with the number of level rows of each
        // restaurant, so a level that no checkpoint plays is found as well.
        ++checkpointsOfShop[point.Chapter];

        const Chapter* level = data_.GetChapter(point.Chapter, point.Level);
        ASSERT_NE(level, nullptr);
        // The lookup above matches ID, while checkpoints speak of levels. It finds the right row
        // only as long as ID and Level are equal, and this check keeps them so.
        EXPECT_EQ((std::pair{level->ID, level->Orde}), (std::pair{level->Level, 1}));
        const auto booster = ParseInt(level->ItemRecommend);
        EXPECT_TRUE(booster && *booster >= 11 && *booster <= 14) << level->ItemRecommend;
        EXPECT_NE(data_.GetChefData(level->ChefRecommend), nullptr);
        const std::map<int, int> win = Rewards(level->reward_item);
        EXPECT_TRUE(win.contains(Tickets) && win.contains(Points)) << level->reward_item;

        const auto customers = data_.GetMissionS(point.Chapter, point.Level, 1);
        EXPECT_GE(customers.size(), 4u);
        // A customer has up to three dishes, with -1 for an unused place. Each real dish must be
        // on the food list of the same restaurant, not merely somewhere in the table.
        for (const Mission* m : customers)
            for (int dish : {m->food1, m->food2, m->food3})
                if (dish != -1) {
                    EXPECT_NE(data_.GetHolidayFoodDataBy(point.Chapter, dish), nullptr) << dish;
                }
        EXPECT_NE(data_.GetShopBgDataById(point.Chapter), nullptr);
        EXPECT_NE(data_.GetChapterGuests(point.Chapter), nullptr);
    }
    // The restaurant number rises by at most one per row, so ending on 206 also shows that none
    // between the first and the last was skipped.
    EXPECT_EQ(lastShop, 206);
    // No holiday level lies off the map.
    for (const auto& [shop, count] : checkpointsOfShop)
        EXPECT_EQ(data_.GetChapter(shop).size(), static_cast<size_t>(count)) << "holiday restaurant " << shop;
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(HolidayTables, TheHolidayRunsItsThreeWeeksOnceRestaurantTwoIsUnderWay) {
    // The holiday asks for 3 finished orders at level 2 of restaurant 2. The test starts just at
    // that number and later drops to 2, one short.
    int finished = 3;
    Live().player.GetFinishOrde.Set(
        [&finished](int shop, int level) { return shop == 2 && level == 2 ? finished : 0; });
    const engine::CivilTime start = engine::CivilTime::FromFields(2027, 10, 18);
    const HolidayData* running = data_.GetHolidayDataByCurDatatime(start.AddSeconds(1));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->id, Halloween);
    // The run covers 21 days from 18 October, so the last second of 7 November still returns the
    // same row and 8 November at midnight returns none.
    EXPECT_EQ(data_.GetHolidayDataByCurDatatime(start.AddDays(21).AddSeconds(-1)), running);
    EXPECT_EQ(data_.GetHolidayDataByCurDatatime(start.AddDays(21)), nullptr);
    EXPECT_EQ(data_.GetHolidayDataByCurDatatime(start.AddDays(365)), nullptr) << "the holiday does not come back";
    // One day after the start is well inside the dates, so the condition alone can hide the
    // holiday here.
    finished = 2;
    EXPECT_EQ(data_.GetHolidayDataByCurDatatime(start.AddDays(1)), nullptr);
}

TEST_F(HolidayTables, OneRoundOfTheMapEarnsTheTrophies) {
    int points = 0;
    // The loop walks the shared checkpoint list directly, so its body must not fetch another
    // group. A level without points adds 0, since indexing the returned map creates an empty
    // entry.
    for (const Holiday_CheckpointData* point : data_.GetHoliday_CheckpointDatasByGroupId(Halloween))
        points += Rewards(data_.GetChapter(point->Chapter, point->Level)->reward_item)[Points];
    const auto trophies = data_.GetTrophyDatasByHolidayId(Halloween);
    ASSERT_EQ(trophies.size(), 3u);
    int last = 0;
    for (const TrophyData* cup : trophies) {
        SCOPED_TRACE(fmt::format("trophy {}", cup->id));
        // Targets must rise strictly from above 0. That leaves the highest one in `last`, and the
        // points of one round are compared with that target, not with the sum of all three.
        EXPECT_GT(cup->currency_number, last);
        last = cup->currency_number;
        ExpectText(cup->trophyname);
    }
    EXPECT_GE(points, last);
}

TEST_F(HolidayTables, SignInSprintAndExchangeNameWhatTheyGive) {
    const auto days = data_.GetHoliday_SignIns();
    ASSERT_EQ(days.size(), 7u);
    for (size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(fmt::format("day {}", i + 1));
        EXPECT_EQ(days[i]->id, static_cast<int>(i) + 1);
        // Different props are counted here, so a reward that names the same prop twice is still
        // one entry.
        const size_t entries = Rewards(days[i]->reward).size();
        if (i < 6)
            EXPECT_EQ(entries, 1u) << "days 1 to 6 show one reward";
        else
            EXPECT_LE(entries, 3u);
    }

    // Three two-day goals, each with its three gifts in order of rising targets.
    std::map<int, std::vector<const Sprint*>> goals;
    for (const Sprint* row : data_.GetSprintDataByHoliday())
        goals[row->group].push_back(row);
    ASSERT_EQ(goals.size(), 3u);
    // The weekly sprint finds its group by a week day in `weeks`, and by -1 without the web clock.
    for (int day = -1; day <= 7; ++day) {
        const auto weekly = data_.GetCurrentGroupByWeeks(day);
        if (weekly && !weekly->empty()) {
            EXPECT_NE(weekly->front()->tasktype, 2) << "day " << day;
        }
    }
    for (int group : {4, 5, 6}) {
        SCOPED_TRACE(fmt::format("sprint group {}", group));
        // Indexing adds an empty list for a group that has no rows, and the size check then stops
        // the test before the steps are read.
        const auto& steps = goals[group];
        ASSERT_EQ(steps.size(), 3u);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i]->star, static_cast<int>(i) + 1);
            // The first step has nothing before it, and with an unsigned index 0 - 1 would wrap
            // around to a huge number.
            if (i > 0) {
                EXPECT_GT(steps[i]->target_Arg2, steps[i - 1]->target_Arg2);
            }
            EXPECT_TRUE(std::set<int>({18, 3, 2}).contains(steps[i]->type)) << steps[i]->type;
            // The returned map is not needed; the call is made for the checks inside it, that the
            // cell parses and that each id is a prop with a positive count.
            Rewards(steps[i]->reward);
            ExpectText(steps[i]->itemName_Id);
            ExpectText(steps[i]->helpDes);
        }
    }

    const auto offers = data_.GetHoliday_ExchangeDatas();
    // Without this check an empty table would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(offers.empty());
    for (const Holiday_ExchangeData* offer : offers) {
        SCOPED_TRACE(fmt::format("offer {}", offer->id));
        const PropData* item = data_.GetProp(offer->exchange_id);
        ASSERT_NE(item, nullptr);
        ExpectText(item->name_id);
        EXPECT_EQ(offer->currency_id, Tickets);
        EXPECT_GT(offer->exchange_number, 0);
        EXPECT_GT(offer->currency_number, 0);
    }
}

TEST_F(HolidayTables, ThePacksHoldOneChefAndTheirCellsFull) {
    auto setting = [this](const char* key) { return data_.GetHolidayGlableDateValue(key); };
    const auto rotating = ParseIntList(setting(GlableKey::HolidayPackagelist1));
    ASSERT_TRUE(rotating && rotating->size() >= 2) << "pack 1 turns between candidates";
    // Maps each voucher that a pack slot can show to the number of rewards it must hold besides
    // the chef: 4 for the rotating slot and 6 for the two fixed ones.
    std::map<int, size_t> cellsOf;
    for (int voucher : *rotating)
        cellsOf[voucher] = 4;
    for (const char* key : {GlableKey::HolidayPackagelist2, GlableKey::HolidayPackagelist3}) {
        const auto voucher = ParseInt(setting(key));
        ASSERT_TRUE(voucher) << key;
        cellsOf[*voucher] = 6;
    }
    EXPECT_TRUE(ParseInt(setting(GlableKey::HolidayPackagelist1Update)).value_or(0) > 0);
    // A cell that is no number becomes -1, which falls outside 0 to 100 and so fails the range
    // check like any other bad weight.
    const int weight = ParseInt(setting(GlableKey::HolidayPackageWeight)).value_or(-1);
    EXPECT_TRUE(weight >= 0 && weight <= 100) << weight;

    std::set<std::string> products;
    size_t packs = 0;
    for (const InAppPurchase* row : data_.GetAllAppPurchases()) {
        if (row->UiType != 6) continue;
        ++packs;
        SCOPED_TRACE(fmt::format("pack {}", row->voucher));
        EXPECT_NE(row->type, 2) << "the gem offers' walk must not count a holiday pack";
        ASSERT_TRUE(cellsOf.contains(row->voucher)) << "no pack slot shows it";
        int chefs = 0;
        size_t others = 0;
        for (const auto& [id, count] : Rewards(row->gem_Base)) {
            // Ids from 100 up are counted as chefs. They pass through Rewards first, so a chef in
            // a pack needs a prop row as well as a chef row.
            if (id >= 100) {
                ++chefs;
                EXPECT_NE(data_.GetChefData(id), nullptr) << id;
            } else {
                ++others;
            }
        }
        EXPECT_EQ(chefs, 1);
        // A rotating pack therefore names five different ids, one chef and four others, and a
        // fixed pack seven. A prop listed twice would fill just one cell and fail.
        EXPECT_EQ(others, cellsOf[row->voucher]);
        ExpectText(row->info_id);
        // The insert reports false for a product id already seen, so two packs cannot share one.
        EXPECT_TRUE(products.insert(row->Anroid_Product_Id).second) << row->Anroid_Product_Id;
    }
    // Each pack row was matched to a slot above; equal counts close the other direction, so a
    // voucher in the settings without a row is noticed.
    EXPECT_EQ(packs, cellsOf.size());
}

TEST_F(HolidayTables, ChefsCanBeHiredAndBoostersPickedInTheHoliday) {
    for (const ChefData* chef : data_.GetAllChefData()) {
        SCOPED_TRACE(fmt::format("chef {}", chef->id));
        EXPECT_NE(data_.GetSkillData(chef->chefSkill_holiday), nullptr);
        EXPECT_FALSE(chef->img_holiday.empty());
        EXPECT_FALSE(chef->Locked_icon.empty());
        // A size that cannot be read as a number turns into 0 and fails together with zero and
        // negative sizes.
        EXPECT_GT(ParseNumber(chef->cheficonsize_holiday).value_or(0), 0);
        // A chef may have no holiday price at all, but one that is given must be a pair whose
        // second number is above 0.
        if (!IsNone(chef->price_holiday)) {
            const auto price = ParseIntPair(chef->price_holiday);
            EXPECT_TRUE(price && price->second > 0) << chef->price_holiday;
        }
    }
    // These are the same four boosters that the holiday levels may recommend, so each has to exist
    // and have a condition that can be read.
    for (int booster : {11, 12, 13, 14}) {
        const PropData* prop = data_.GetProp(booster);
        ASSERT_NE(prop, nullptr);
        // An empty condition locks the booster for the whole holiday.
        EXPECT_TRUE(IsNone(prop->unlock_item_holiday) || ParseCondition(prop->unlock_item_holiday))
            << booster << ": '" << prop->unlock_item_holiday << "'";
    }
}

}  // namespace
