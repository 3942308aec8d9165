// Loading the tables, what a bad table says, and the lookups over the rows.
#include "foundation/services/LiveState.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/GameData.h"
#include "tests/foundation/TableFixture.h"
#include "tests/foundation/TableRows.h"

#include <gtest/gtest.h>

using namespace ladle;
using foundationtest::Json;
using foundationtest::Row;
using foundationtest::Rows;

namespace {

// Writes small tables as text, loads them through the one GameData instance and checks rows,
// pointers and log lines. The fixture adds nothing to TableTest, which supplies Write, Remove,
// Loaded and `log_`. A test writes its tables before it loads, because rows come from the text
// present at that moment, and it sets the Live() functions before calling the lookups that depend
// on the player, language or platform.
class GameDataTest : public foundationtest::TableTest {};

TEST_F(GameDataTest, ABadTableStopsTheStartWithOneMessageNamingFileAndRow) {
    const struct {
        std::string table, text, message;
    } cases[] = {
        {"ShopUpgradeData", Rows({Row<ShopUpgradeData>(), Row<ShopUpgradeData>({{"price", "12"}})}),
         "Table/ShopUpgradeData.json row 2: `price` is not an integer"},
        {"ShopUpgradeData", Rows({Row<ShopUpgradeData>({{"price", 1.5}})}),
         "Table/ShopUpgradeData.json row 1: `price` is not an integer"},
        {"ShopUpgradeData", Rows({Row<ShopUpgradeData>({{"price", 3000000000LL}})}),
         "Table/ShopUpgradeData.json row 1: `price` is out of range"},
        {"FoodData", Rows({Row<FoodData>({{"size", 1}})}), "Table/FoodData.json row 1: `size` is not a text"},
        {"FoodData",
         "[\n" +
             [] {
                 // The row starts complete and loses one field, so the missing `size` is the one
                 // thing the loader can complain about.
                 Json row = Row<FoodData>();
                 row.erase("size");
                 return row.dump();
             }() +
             "\n]",
         "Table/FoodData.json row 1: `size` is missing"},
        {"FoodData",
         "[\n" +
             [] {
                 // An unknown name is refused rather than skipped, so a misspelt column cannot
                 // pass unnoticed while its real field keeps some other value.
                 Json row = Row<FoodData>();
                 row["prize"] = 3;
                 return row.dump();
             }() +
             "\n]",
         "Table/FoodData.json row 1: `prize` is not a field of FoodData"},
        {"FoodData", "[\n" + Row<FoodData>().dump() + ",\n{\"id\": 2,\n]",
         "Table/FoodData.json line 4: syntax error while parsing object key - unexpected ']'; expected string literal"},
        {"FoodData", "{}", "Table/FoodData.json: not a list of rows"},
        {"FoodData", "[\n" + Row<FoodData>().dump() + ",\n7\n]", "Table/FoodData.json row 2: not an object"},
        {"GlableData", Rows({Row<GlableData>({{"key", "BurnUpDur"}}), Row<GlableData>({{"key", "BurnUpDur"}})}),
         "Table/GlableData.json row 2: the key \"BurnUpDur\" repeats"},
        {"AudioClipResDate",
         Rows({Row<AudioClipResDate>({{"ClipName", "Click"}}), Row<AudioClipResDate>({{"ClipName", "Click"}})}),
         "Table/AudioClipResDate.json row 2: the sound name \"Click\" repeats"},
        {"AdData",
         Rows({Row<AdData>({{"PointSwitch", "-1"}, {"ParameterSwitch", "Rate"}, {"percentage_ordinary", "lots"}})}),
         "Table/AdData.json row 1: `percentage_ordinary` is not a number"},
    };
    for (const auto& c : cases) {
        Write(c.table, c.text);
        // The same instance is initialised again for each case, so a failed Init must not keep the
        // next one from running or leave its old message in LoadError.
        GameData& data = GameData::Instance();
        EXPECT_FALSE(data.Init()) << c.table;
        EXPECT_EQ(data.LoadError(), c.message);
        // Take hands over the collected lines and empties the log, so this comparison also proves
        // that the failure was logged once and that no other table complained.
        EXPECT_EQ(log_.Take(), std::vector<std::string>{c.message});
        // An empty list is a valid table. Without this reset the bad ShopUpgradeData text would
        // still be there when the FoodData cases run, and its message could appear in place of
        // theirs.
        Write(c.table, "[]");
    }
}

TEST_F(GameDataTest, OneInstanceLivesOnThePersistentRoot) {
    GameData& data = Loaded();
    // Addresses are compared, not contents: a second instance with equal rows would fail here.
    EXPECT_EQ(&GameData::Instance(), &data);
    EXPECT_EQ(data.GetNode().Name(), "GameManager");
    EXPECT_EQ(&data.GetNode(), &PersistentRoot());
}

TEST_F(GameDataTest, AMissingTableIsNamed) {
    // Taking the table away is a different failure from leaving it empty: `[]` loads, while an
    // absent table stops Init with a message that gives both the table's name and its path.
    Remove("PropData");
    GameData& data = GameData::Instance();
    EXPECT_FALSE(data.Init());
    EXPECT_EQ(data.LoadError(), "Can not PropData Data: Table/PropData.json is missing");
    EXPECT_EQ(log_.Take().size(), 1u);
}

TEST_F(GameDataTest, GroupingsKeepFirstSeenKeyOrderAndHoldEveryRow) {
    // Rows 1 and 3 share chapter 3 and activity -1, while row 2 stands between them in another
    // group. The groups must therefore collect rows that are not neighbours and still keep them in
    // table order.
    Write("FoodData",
          Rows({Row<FoodData>({{"id", 1}, {"chapter", 3}, {"chapter_activity", -1}, {"chapter_holiday", 203}}),
                Row<FoodData>({{"id", 2}, {"chapter", 2}, {"chapter_activity", 102}, {"chapter_holiday", -1}}),
                Row<FoodData>({{"id", 3}, {"chapter", 3}, {"chapter_activity", -1}, {"chapter_holiday", -1}})}));
    GameData& data = Loaded();
    // Reduces a list of row pointers to their ids without sorting, so the comparisons below check
    // the order as well as the members.
    const auto ids = [](const std::vector<const FoodData*>& list) {
        std::vector<int> out;
        for (const FoodData* row : list)
            out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(ids(data.GetAllFoodData(3)), (std::vector<int>{1, 3}));
    // In this lookup -1 is a key like any other: it returns the rows whose chapter_activity is -1,
    // here 1 and 3.
    EXPECT_EQ(ids(data.GetActivityFoodDatas(-1)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(data.GetHolidayFoodDatas(203)), (std::vector<int>{1}));
    // A chapter that no row names gives an empty list, so callers can loop over the result without
    // a check.
    EXPECT_EQ(ids(data.GetAllFoodData(9)), std::vector<int>{});
    // One shared row, wherever it is found.
    EXPECT_EQ(data.GetFoodDataBy(1), data.GetHolidayFoodDatas(203).front());
    // The two-argument lookups take the group first and the row id second. Both calls must return
    // the same pointer, which shows that the groupings refer to one stored row and do not hold
    // copies.
    EXPECT_EQ(data.GetFoodDataBy(3, 1), data.GetActivityFoodBy(-1, 1));
    EXPECT_EQ(data.GetFoodDataBy(2), data.GetActivityFoodBy(102, 2));
}

TEST_F(GameDataTest, MissesLogTheirOwnWords) {
    Write("FoodData", Rows({Row<FoodData>({{"id", 1}, {"chapter", 3}})}));
    Write("ShopUpgradeData",
          Rows({Row<ShopUpgradeData>({{"id", 1}, {"chapter_id", 3}, {"group_id", 4}, {"level", 1}}),
                Row<ShopUpgradeData>({{"id", 2}, {"chapter_id", 3}, {"group_id", 4}, {"level", 2}})}));
    GameData& data = Loaded();

    EXPECT_EQ(data.GetFoodDataBy(99), nullptr);
    // Id 99 is absent from chapter 3 as well, and the message is the same as for the one-argument
    // lookup: it names the id but not the chapter.
    EXPECT_EQ(data.GetFoodDataBy(3, 99), nullptr);
    EXPECT_EQ(log_.Take(),
              (std::vector<std::string>{"Get FoodData By ID：99 is Null", "Get FoodData By ID：99 is Null"}));

    // The arguments are chapter, group and level. Rows 1 and 2 differ only in id and level, so
    // getting id 2 proves that the level takes part in the match.
    EXPECT_EQ(data.GetShopUpgradeData(3, 4, 2)->id, 2);
    EXPECT_EQ(data.GetShopUpgradeData(3, 4, 3), nullptr);  // never a row of another level
    EXPECT_EQ(data.GetShopUpgradeData(8, 4, 1), nullptr);
    // The second line comes from chapter 8, yet the text names just the group and level. The
    // strings must match byte for byte, including the full-width colon after "Group" and the plain
    // one after "Level".
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"Get Shop Upgrade Data Group：4 And Level:3 is Null",
                                                     "Get Shop Upgrade Data Group：4 And Level:1 is Null"}));

    // These lookups answer a miss quietly with an empty text, a null pointer or 0, depending on
    // their return type. The empty log at the end of the test holds them to that, unlike the food
    // and shop lookups above.
    EXPECT_EQ(data.GetGlableDateValue("NoSuchKey"), "");
    EXPECT_EQ(data.GetGlableDataByKey("NoSuchKey"), nullptr);
    EXPECT_EQ(data.GetHolidayGlableDateValue("NoSuchKey"), "");
    EXPECT_EQ(data.GetVersionCodeIdByKey("9.9.9"), 0);
    EXPECT_EQ(data.GetProp(9999), nullptr);
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(GameDataTest, TextsFollowTheLanguage) {
    // Id 7 appears twice and the table still loads, unlike GlableData, where a repeated key stops
    // the start. The lookup then has to settle which of the rows wins.
    Write("LanguageInfo", Rows({Row<LanguageInfo>({{"id", 7}, {"chinese", "汤"}, {"english", "Soup"}}),
                                Row<LanguageInfo>({{"id", 7}, {"chinese", "第二"}, {"english", "Second"}})}));
    GameData& data = Loaded();
    LanguageType language = LanguageType::English;
    // The function captures the variable by reference, so assigning `language` later changes what
    // the next GetLanguage call sees. The test needs no reload, which shows that the language is
    // read at the time of the call.
    Live().game.languageType.Set([&language] { return language; });
    EXPECT_EQ(data.GetLanguage(7), "Soup");  // the first row of an id
    language = LanguageType::Chinese;
    EXPECT_EQ(data.GetLanguage(7), "汤");
    EXPECT_EQ(data.GetLanguage(5), "");
    // One entry in the log means that the three successful lookups wrote nothing and that the
    // unknown id 5 wrote a single line besides returning an empty text.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"Get Language Id is Null:5"});
}

TEST_F(GameDataTest, RestaurantTablesLoadOnceAndKeepTheirRowsInPlace) {
    // The rows are chosen so that ID, Level and Orde disagree: ID 2 is level 1 with order 2, and
    // ID 3 is level 2 with order 1. A lookup that matched the wrong column would return a
    // different row.
    Write("Chapter_7", Rows({Row<Chapter>({{"ID", 1}, {"Level", 1}, {"Orde", 1}, {"Group", 1}}),
                             Row<Chapter>({{"ID", 2}, {"Level", 1}, {"Orde", 2}, {"Group", 1}}),
                             Row<Chapter>({{"ID", 3}, {"Level", 2}, {"Orde", 1}, {"Group", 2}})}));
    Write("Chapter_3", Rows({Row<Chapter>({{"ID", 1}, {"Level", 1}})}));
    Write("Mission_7", Rows({Row<Mission>({{"id", 1}, {"orde", 1}, {"food1", 10}}),
                             Row<Mission>({{"id", 1}, {"orde", 2}, {"food1", 11}}),
                             Row<Mission>({{"id", 1}, {"orde", 1}, {"food1", 12}})}));
    GameData& data = Loaded();

    // The address of the list and of one row are kept across the loads below. Callers may hold
    // such pointers, so the cache must not move its lists when it grows.
    const auto* list = &data.GetChapter(7);
    // The second argument is matched against ID. It finds the row of level 1 and order 2, which
    // the three-argument call below must also return; matching Level 2 would have given ID 3
    // instead.
    const Chapter* second = data.GetChapter(7, 2);
    ASSERT_EQ(list->size(), 3u);
    data.GetChapter(3);        // another restaurant joins the cache
    // The text on disk is now empty, so the unchanged address, row and size checks can hold only
    // if the rows read earlier are still being used.
    Write("Chapter_7", "[]");  // not read again
    EXPECT_EQ(&data.GetChapter(7), list);
    EXPECT_EQ(data.GetChapter(7, 2), second);
    EXPECT_EQ(data.GetChapter(7, 1, 2), second);
    EXPECT_EQ(data.GetMaxChapterId(7), 3);
    EXPECT_EQ(data.GetChapterByLv(7, 1).size(), 2u);
    EXPECT_EQ(data.GetLastChapter(7, 1).size(), 2u);
    EXPECT_EQ(data.GetChapterList(7, 2).front()->ID, 3);

    // The arguments are the restaurant, the mission id and the order. The first and third rows
    // match, with dishes 10 and 12, and the row with dish 11 is left out because its order is 2.
    // The result keeps table order.
    const auto customers = data.GetMissionS(7, 1, 1);
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(customers[0]->food1, 10);
    EXPECT_EQ(customers[1]->food1, 12);

    // A missing restaurant table is logged once and stays empty.
    EXPECT_TRUE(data.GetChapter(9).empty());
    // The second call repeats the miss on purpose. The failed load must be remembered as an empty
    // list, or each call would try the file again and log again.
    EXPECT_TRUE(data.GetChapter(9).empty());
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"Can not Table/Chapter_9 Data: Table/Chapter_9.json is missing"});
    EXPECT_TRUE(log_.Take().empty());
}

TEST_F(GameDataTest, HolidayCheckpointsComeInOneReusedList) {
    Write("Holiday_CheckpointData",
          Rows({Row<Holiday_CheckpointData>({{"id", 1}, {"groupid", 1}, {"Chapter", 202}, {"Level", 1}}),
                Row<Holiday_CheckpointData>({{"id", 2}, {"groupid", 1}, {"Chapter", 203}, {"Level", 1}}),
                Row<Holiday_CheckpointData>({{"id", 1}, {"groupid", 2}, {"Chapter", 204}, {"Level", 3}})}));
    GameData& data = Loaded();
    // Both results are bound as references, not copied. That is what lets the test see the second
    // call replace the contents of the first result: `first` goes from two rows to one. A caller
    // that needs two groups at once has to copy the first list before asking for the next.
    const auto& first = data.GetHoliday_CheckpointDatasByGroupId(1);
    EXPECT_EQ(first.size(), 2u);
    const auto& second = data.GetHoliday_CheckpointDatasByGroupId(2);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front()->Chapter, 204);

    // With two arguments the lookup takes group and row id, so group 1 and id 2 give Chapter 203.
    // The id alone would not be enough, since id 1 occurs in both groups.
    EXPECT_EQ(data.GetHoliday_CheckpointDatasByGroupId(1, 2)->Chapter, 203);
    // Here the arguments are group, Chapter and Level, and all must match: level 3 finds the row,
    // while level 1 of the same group and Chapter gives null.
    EXPECT_EQ(data.GetHoliday_CheckpointData(2, 204, 3)->id, 1);
    EXPECT_EQ(data.GetHoliday_CheckpointData(2, 204, 1), nullptr);
}

TEST_F(GameDataTest, TrophyHolidaysAreRunsOfEqualIds) {
    // A new entry starts whenever the id differs from the row before. Thus 1, 1, 2, 2 gives 1, 2,
    // but 1, 2, 1 gives 1, 2, 1, so a holiday is listed once only if its rows stand together.
    const struct {
        std::vector<int> holidays, groups;
    } cases[] = {{{1, 1, 2, 2}, {1, 2}}, {{1, 2, 1}, {1, 2, 1}}, {{}, {}}};
    for (const auto& c : cases) {
        std::vector<Json> rows;
        // The row id is worked out before the push, so the first row sees size 0 and gets id 1,
        // the next gets 2, and so on.
        for (int holiday : c.holidays)
            rows.push_back(Row<TrophyData>({{"id", static_cast<int>(rows.size()) + 1}, {"holiday_id", holiday}}));
        Write("TrophyData", Rows(rows));
        // Loaded runs again for each case on the same instance, so the groups must be rebuilt and
        // not added to. The last case, with no rows, would show any left over from the one before.
        EXPECT_EQ(Loaded().TrophyDataGroupIds(), c.groups);
    }
}

TEST_F(GameDataTest, RemoteDefaultsComeFromTheAdRows) {
    // A row with a PointSwitch gives that name its DefValue. A row with a ParameterSwitch joins
    // percentage, num_max and condition with underscores, so "30.0", 3 and "1,5,2" become
    // "30_3_1,5,2". The -1 in either switch column adds no entry.
    Write("AdData", Rows({Row<AdData>({{"type", 3},
                                       {"PointSwitch", "Ad_Reward_2FreeGems"},
                                       {"DefValue", "true"},
                                       {"ParameterSwitch", "-1"}}),
                          Row<AdData>({{"type", 9},
                                       {"PointSwitch", "-1"},
                                       {"ParameterSwitch", "Ad_Inter_WinLeve"},
                                       {"percentage_ordinary", "30.0"},
                                       {"num_max", 3},
                                       {"condition", "1,5,2"}}),
                          Row<AdData>({{"type", 10},
                                       {"PointSwitch", "-1"},
                                       {"ParameterSwitch", "Ad_Inter_WinLeve"},
                                       {"percentage_ordinary", "50"},
                                       {"num_max", 9},
                                       {"condition", "-1"}}),
                          Row<AdData>({{"type", 11},
                                       {"PointSwitch", "-1"},
                                       {"ParameterSwitch", "Ad_Inter_QuitLevel"},
                                       {"percentage_ordinary", "12.5"},
                                       {"num_max", 2},
                                       {"condition", "-1"}})}));
    GameData& data = Loaded();
    // The entries are copied into a vector so that their order is compared too: they follow the
    // rows. Types 9 and 10 share a switch name, and the first row's value stays.
    std::vector<std::pair<std::string, std::string>> defaults(data.GetRemoteConfigetgDefValueDic().begin(),
                                                              data.GetRemoteConfigetgDefValueDic().end());
    EXPECT_EQ(defaults, (std::vector<std::pair<std::string, std::string>>{{"Ad_Reward_2FreeGems", "true"},
                                                                          {"Ad_Inter_WinLeve", "30_3_1,5,2"},
                                                                          {"Ad_Inter_QuitLevel", "12.5_2_-1"}}));
    // Type 10 lost its place among the defaults but is still a row of its own, found by type.
    EXPECT_EQ(data.GetAdDataBy(10)->num_max, 9);
}

TEST_F(GameDataTest, AHolidayRunsStrictlyInsideItsDays) {
    // The first start is written month first and the second year first, and both must load. The
    // condition -1 asks nothing of the player, while "1,9,1" does.
    Write("HolidayData",
          Rows({Row<HolidayData>(
                    {{"id", 1}, {"Holiday_starttime", "10/25/2027 00:00:00"}, {"days", 7}, {"condition", "-1"}}),
                Row<HolidayData>(
                    {{"id", 2}, {"Holiday_starttime", "2027-12-20 00:00:00"}, {"days", 3}, {"condition", "1,9,1"}})}));
    GameData& data = Loaded();
    // The player has finished nothing. The -1 holiday still runs, but the December one must stay
    // hidden on a day inside its three-day span.
    Live().player.GetFinishOrde.Set([](int, int) { return 0; });
    const engine::CivilTime start = engine::CivilTime::FromFields(2027, 10, 25);
    // Both ends are excluded. The first instant of 25 October gives nothing and one second later
    // gives the holiday; with 7 days, the last second before 1 November still counts and midnight
    // does not.
    EXPECT_EQ(data.GetHolidayDataByCurDatatime(start), nullptr);
    EXPECT_EQ(data.GetHolidayDataByCurDatatime(start.AddSeconds(1))->id, 1);
    EXPECT_EQ(data.GetHolidayDataByCurDatatime(start.AddDays(7).AddSeconds(-1))->id, 1);
    EXPECT_EQ(data.GetHolidayDataByCurDatatime(start.AddDays(7)), nullptr);
    // A holiday whose condition the player has not met is not running for them.
    EXPECT_EQ(data.GetHolidayDataByCurDatatime(engine::CivilTime::FromFields(2027, 12, 21)), nullptr);
}

TEST_F(GameDataTest, TheSprintOfAWeekdayIsFoundByItsWeeksText) {
    Write("Sprint", Rows({Row<Sprint>({{"num", 1}, {"group", 1}, {"star", 1}, {"weeks", "1,3,7"}}),
                          Row<Sprint>({{"num", 2}, {"group", 1}, {"star", 2}, {"weeks", "1,3,7"}}),
                          Row<Sprint>({{"num", 3}, {"group", -1}, {"weeks", "2"}}),
                          Row<Sprint>({{"num", 4}, {"group", 4}, {"tasktype", 2}, {"weeks", "-1"}})}));
    GameData& data = Loaded();
    // The result is optional, so it is asserted before the next line dereferences it. Day 7
    // matches the list "1,3,7" and yields the whole group, both rows of it.
    ASSERT_TRUE(data.GetCurrentGroupByWeeks(7));
    EXPECT_EQ(data.GetCurrentGroupByWeeks(7)->size(), 2u);
    EXPECT_EQ(data.GetCurrentGroupByWeeks(2), std::nullopt);  // group -1: no contest that day
    EXPECT_EQ(data.GetCurrentGroupByWeeks(5), std::nullopt);
    // Only the row with tasktype 2 belongs to the holiday sprint; its weeks text plays no part in
    // this lookup.
    EXPECT_EQ(data.GetSprintDataByHoliday().size(), 1u);
    EXPECT_EQ(data.GetSprintGroup(4).front()->num, 4);
}

TEST_F(GameDataTest, TheFirstPurchaseBonusComparesWholeVouchers) {
    GameData& data = Loaded();
    // The list holds vouchers whose first-purchase bonus is still open. The digits 2 and 3 occur
    // within 23 to 28 but are not entries, so a plain substring search would wrongly accept them.
    std::string saved = "23,24,25,26,27,28";
    Live().player.UnpurchasedGemIapIds.Set([&saved] { return saved; });
    // The setter writes to the same variable the getter reads, so each FirstPurchasedId call works
    // on the list left by the one before.
    Live().player.SetUnpurchasedGemIapIds.Set([&saved](std::string list) { saved = std::move(list); });

    EXPECT_TRUE(data.IsFirstPurchased(23));
    EXPECT_FALSE(data.IsFirstPurchased(2));
    EXPECT_FALSE(data.IsFirstPurchased(3));
    data.FirstPurchasedId(3);
    EXPECT_EQ(saved, "23,24,25,26,27,28");
    // The entry is overwritten with 0 rather than removed, so the list keeps its six places and
    // the other vouchers stay as they were.
    data.FirstPurchasedId(23);
    EXPECT_EQ(saved, "0,24,25,26,27,28");
    EXPECT_FALSE(data.IsFirstPurchased(23));
    EXPECT_TRUE(data.IsFirstPurchased(24));
}

TEST_F(GameDataTest, ChefsPropsAndEventSkills) {
    // "2,5" asks for level 5 to be open in restaurant 2: with 5 opened the prop is unlocked, with
    // 4 it is not. The -1 of prop 12 asks for nothing, and an unknown prop counts as locked.
    Write("PropData", Rows({Row<PropData>({{"id", 11}, {"unlock_item", "2,5"}}),
                            Row<PropData>({{"id", 12}, {"unlock_item", "-1"}})}));
    Write("ChefData", Rows({Row<ChefData>({{"id", 100}, {"chefSkill", 1001}, {"chef_debris_number", 0}}),
                            Row<ChefData>({{"id", 101}, {"chef_debris_number", 40}}),
                            Row<ChefData>({{"id", 102}, {"chef_debris_number", 60}})}));
    Write("SkillData", Rows({Row<SkillData>({{"id", 1001}, {"skill_upgrade", "1,30"}}),
                             Row<SkillData>({{"id", 1002}, {"skill_upgrade", "-1"}})}));
    Write("SkillChooseData",
          Rows({Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 5}, {"skillchoose_list", "3,x,5"}}),
                Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 5}, {"skillchoose_list", "8"}}),
                Row<SkillChooseData>({{"activityShopId", 102}, {"Level", 5}, {"skillchoose_list", "9"}})}));
    Write("LevelActivityData", Rows({Row<LevelActivityData>({{"activityShopId", 101}, {"level", 4}}),
                                     Row<LevelActivityData>({{"activityShopId", 101}, {"level", 9}}),
                                     Row<LevelActivityData>({{"activityShopId", 102}, {"level", 12}})}));
    Write("GlableData", Rows({Row<GlableData>({{"key", "ChefTrial_list"}, {"value", "100,101,102"}})}));
    GameData& data = Loaded();

    int opened = 5;
    Live().player.GetOpenedLv.Set([&opened](int shop) { return shop == 2 ? opened : 0; });
    EXPECT_TRUE(data.CheckPropUnlock(11));
    opened = 4;
    EXPECT_FALSE(data.CheckPropUnlock(11));
    EXPECT_TRUE(data.CheckPropUnlock(12));
    EXPECT_FALSE(data.CheckPropUnlock(99));

    std::map<int, int> skills{{100, 1001}};
    // The contains check matters because operator[] would add the chef to the map. A skill of 0
    // stands for a chef the player does not own.
    Live().player.GetChefSkill.Set([&skills](int chef) { return skills.contains(chef) ? skills[chef] : 0; });
    Live().player.GetChefDebris.Set([](int chef) { return chef == 101 ? 7 : 0; });
    // Both start at -1, a value none of the checks expect, so an output that was never written
    // cannot pass by chance.
    int current = -1, max = -1;
    data.GetChefCurrentAndMaxDebris(100, current, max);
    EXPECT_EQ(max, 30);  // owned: what advancing its skill costs
    data.GetChefCurrentAndMaxDebris(101, current, max);
    EXPECT_EQ(std::make_pair(current, max), std::make_pair(7, 40));  // not owned: what acquiring it costs
    // Skill 1002 has -1 for its upgrade, so there is no next step and the maximum is 0. An unknown
    // chef also ends with 0, which means a caller cannot tell these two apart by the maximum.
    skills[100] = 1002;
    data.GetChefCurrentAndMaxDebris(100, current, max);
    EXPECT_EQ(max, 0);  // top level
    data.GetChefCurrentAndMaxDebris(999, current, max);
    EXPECT_EQ(max, 0);

    EXPECT_TRUE(data.HasTrialRanmdoChef());
    // The pick varies, so it is drawn twenty times. Chef 100 is on the trial list but owned, and
    // must not come up in any draw.
    for (int i = 0; i < 20; ++i) {
        const int chef = data.GetChefTrialId();
        EXPECT_TRUE(chef == 101 || chef == 102) << chef;
    }
    // Any skill other than 0 makes a chef owned; 1 need not be a row of SkillData. With all three
    // owned there is nobody left to try, and the pick returns 0.
    skills[101] = skills[102] = 1;
    EXPECT_FALSE(data.HasTrialRanmdoChef());
    EXPECT_EQ(data.GetChefTrialId(), 0);

    // Both rows of shop 101 at level 5 are joined and the "x" is left out without losing the 3 and
    // 5 around it. The 9 belongs to shop 102.
    EXPECT_EQ(data.GetActivitySkill(101, 5), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(log_.Take().size(), 1u);  // the piece that is no skill id
    // The highest of levels 4 and 9 counts; level 12 is another shop's, and a shop without rows
    // gives 0.
    EXPECT_EQ(data.GetActivityMaxLevel(101), 9);
    EXPECT_EQ(data.GetActivityMaxLevel(105), 0);
}

TEST_F(GameDataTest, StoreItemsShowThePriceAndProductOfTheLanguageAndPlatform) {
    Write("InAppPurchase", Rows({Row<InAppPurchase>({{"voucher", 23},
                                                     {"rmb_Cost", "6"},
                                                     {"dollar_Cost", "0.99"},
                                                     {"rmb_Cost1", "12"},
                                                     {"dollar_Cost1", "1.99"},
                                                     {"Anroid_Product_Id", "ladle.gems1"},
                                                     {"IOS_Product_Id", "ios.gems1"}}),
                                 Row<InAppPurchase>({{"voucher", 24}})}));
    GameData& data = Loaded();
    // The row is kept by reference and asks for the language and platform each time it is read, so
    // one row gives different texts below without being fetched again.
    const InAppPurchase& gems = *data.GetAppPurchaseBy(23);
    LanguageType language = LanguageType::Chinese;
    PlatformType platform = PlatformType::iOS;
    Live().game.languageType.Set([&language] { return language; });
    Live().bridge.platformType.Set([&platform] { return platform; });

    EXPECT_EQ(gems.ShowPriceStr(), "6 元");
    EXPECT_EQ(gems.ShowOldPriceStr(), "12 元");
    language = LanguageType::English;
    EXPECT_EQ(gems.ShowPriceStr(), "$ 0.99");
    EXPECT_EQ(gems.ShowOldPriceStr(), "$ 1.99");

    EXPECT_EQ(gems.product_Id(), "ios.gems1");
    EXPECT_EQ(data.GetInAppPurchaseDataBySku("ios.gems1"), &gems);
    // The search compares the product id of the current platform alone. On iOS the Android id of
    // the same row finds nothing.
    EXPECT_EQ(data.GetInAppPurchaseDataBySku("ladle.gems1"), nullptr);
    // The Android id is used when the platform is None, so a build without a store still has a
    // product id to show.
    platform = PlatformType::None;
    EXPECT_EQ(gems.product_Id(), "ladle.gems1");
    // Voucher 24 was added without product ids, so a blank search has a row it could wrongly
    // match.
    EXPECT_EQ(data.GetInAppPurchaseDataBySku(""), nullptr);  // a row without a product id is never bought
}

}  // namespace
