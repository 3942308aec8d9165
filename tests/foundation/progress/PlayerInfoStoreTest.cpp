// The start-up load of the saved progress: what a first start stores, what a damaged save starts with, and the
// order and contents of the saved dictionaries.
#include "ProgressFixture.h"
#include "foundation/progress/SavedJson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

using ladle::PlayerInfo;

namespace {

// Exercises the load of saved progress by planting text in the store, running Init and reading
// back through getters, collections and the stored text. A collection is either fresh, holding its
// defaults, or filled from its key. Those named here get no stored key on a first start and gain
// one at their first change, while the others are stored at once. Except for one test that uses
// the player before Init, the bodies start with the load already done. Damage has to stay within
// the collection it hits.
const std::set<std::string> MemoryOnlyKeys = {"MATERIALVDIC",      "CHEFDEBRISDIC", "ACTIVITYMATERIALVDIC",
                                              "ACTIVITYSHOPSCORE", "GAMEPROPDIC",   "CHEFSKILLS"};

// Init adds a version event to these two, so after a load they are neither empty nor fresh, and
// the checks below treat them apart.
const std::set<std::string> VersionLists = {"FIREBASEEVENTLIST", "GAEVENTLIST"};

std::vector<std::string> CollectionKeys(PlayerInfo& player) {
    std::vector<std::string> keys;
    player.ForEachCollection([&](auto& c) { keys.push_back(c.Key()); });
    return keys;
}

}  // namespace

class FirstStart : public progresstest::LoadedTest {};

TEST_F(FirstStart, StoresTheEmptyCollectionsAndKeepsTheFreshOnesInMemory) {
    int stored = 0;
    for (const std::string& key : CollectionKeys(Player())) {
        if (MemoryOnlyKeys.count(key)) {
            EXPECT_FALSE(Store().HasKey(key)) << key;
            continue;
        }
        // The version lists are counted too, as they are skipped only after this. Another
        // collection stored on a first start would change the total of 34 below.
        ++stored;
        if (VersionLists.count(key)) continue;  // filled by the version events, below
        const std::string json = Clear(key);
        EXPECT_TRUE(json == "{}" || json == "[]" || json == "[0,0,0]") << key << " holds " << json;
    }
    EXPECT_EQ(stored, 34);
    EXPECT_EQ(Clear("FINISHSTAR"), "[0,0,0]");
    EXPECT_FALSE(Store().HasKey("CHEFSKILLS"));

    // What a fresh save reads as.
    EXPECT_EQ(Player().GetPropNum(12), 3);
    EXPECT_EQ(Player().GetPropNum(41), 0);
    EXPECT_EQ(Player().GetMateriaLv(24), 2);
    EXPECT_EQ(Player().GetMateriaLv(27), 1);
    EXPECT_EQ(Player().GetActivityMateriaLv(29), 2);
    EXPECT_EQ(Player().GetChefSkill(100), 1001);  // the starting chef at its table skill
    EXPECT_EQ(Player().GetChefSkill(101), 0);
    EXPECT_EQ(Player().GetActivityScore(108), 0);

    // The version, and its once-only events.
    EXPECT_EQ(Player().VersionCode, "1.0.3");
    EXPECT_EQ(Clear("FIREBASEEVENTLIST"), R"(["Version_User_7"])");
    EXPECT_EQ(Clear("GAEVENTLIST"), R"(["Version_User_1.0.3"])");
    Player().Init();
    EXPECT_EQ(Clear("FIREBASEEVENTLIST"), R"(["Version_User_7"])");

    // The first change stores a memory-only collection whole.
    Player().SetChefSkill(101, 1101);
    // Entry 100 was not set in this test: it is a default held in memory, and it would be lost if
    // the first write stored the changed entry alone.
    EXPECT_EQ(Clear("CHEFSKILLS"), R"({"100":1001,"101":1101})");
}

TEST_F(FirstStart, ASaveWithAnyValueDamagedStillStarts) {
    // A full save: every collection holds something, the plain exit time is there.
    Player().SetPropNum(11, 2);
    // The six setters from SetPropNum to SetChefSkill give the memory-only collections a stored
    // key, so that they too have good text to restore and compare.
    Player().SetChefDebris(105, 4);
    Player().SetActivityMateriaLv(22, 5);
    Player().SetActivityScore(101, 9);
    Player().SetMateriaLv(23, 4);
    Player().SetChefSkill(101, 1101);
    Player().SetOpenedLv(1, 3);
    Player().SetFinishStar(1, 1);
    Player().SaveAchievementData({{7, 3, 1}});
    Player().SetHolidayTrophy(1, 12);
    SetOffline(progresstest::StartTime());
    std::map<std::string, std::string> good;
    for (const std::string& key : Store().Keys())
        good[key] = Store().GetString(key);

    std::vector<std::string> damaged = CollectionKeys(Player());
    damaged.push_back("OFFLINETIME");
    // Each garble fails at a later stage than the one before: it does not decrypt, it decrypts but
    // does not parse, or it parses but does not fit.
    const std::string garbles[] = {
        "%%% not a cipher %%%",
        ladle::EncryptHelper::AesEncrypt(R"({"1":[)"),         // cut short
        ladle::EncryptHelper::AesEncrypt(R"({"1":{"2":3}})"),  // no collection has this shape
    };
    for (const std::string& key : damaged) {
        for (const std::string& garble : garbles) {
            // Init itself stores collections, so without this the results of one round would be
            // left in the store for the next.
            Store().DeleteAll();
            for (const auto& [k, v] : good)
                Store().SetString(k, v);
            Store().SetString(key, garble);
            Player().Init();
            Player().ForEachCollection([&](auto& c) {
                const std::string loaded = ladle::SavedJson::Write(c.Value());
                if (c.Key() == key && VersionLists.count(key)) {
                    // Position 2 comes right after the opening bracket and quote, so the version
                    // event is the first entry and nothing from the damaged text precedes it.
                    EXPECT_EQ(loaded.find("Version_User"), 2u) << key;  // fresh, then the version event
                } else if (c.Key() == key) {
                    EXPECT_TRUE(c.IsFresh()) << key;
                } else if (good.count(c.Key())) {
                    EXPECT_EQ(loaded, ladle::EncryptHelper::AesDecrypt(good[c.Key()])) << c.Key() << " with " << key;
                }
            });
            EXPECT_EQ(Player().GetChefSkill(100), 1001) << key;
            // A damaged CHEFSKILLS falls back to its defaults, so 1101 is gone, while chef 100
            // above keeps 1001 because that is its default.
            EXPECT_EQ(Player().GetChefSkill(101), key == "CHEFSKILLS" ? 0 : 1101) << key;
            EXPECT_EQ(Player().GetFinishStar(2), 0) << key;
            EXPECT_EQ(Player().GetActivityScore(101), key == "ACTIVITYSHOPSCORE" ? 0 : 9) << key;
            // Holds in both cases: an intact exit time is StartTime, and a damaged one is replaced
            // by the device's time, which is StartTime as well.
            EXPECT_EQ(Player().OffLineTime, progresstest::StartTime()) << key;
        }
    }
}

TEST_F(FirstStart, AFixedArrayKeepsItsLength) {
    // One item for three places is filled up to [1,0,0], and ten items for eight places are cut.
    // So 108 reads the eighth number, 8, and 109 reads 0 although the text has a ninth.
    Put("FINISHSTAR", "[1]");
    Put("ACTIVITYSHOPSCORE", "[1,2,3,4,5,6,7,8,9,10]");
    Player().Init();
    EXPECT_EQ(Player().GetFinishStar(0), 1);
    EXPECT_EQ(Player().GetFinishStar(2), 0);
    EXPECT_EQ(Player().GetActivityScore(108), 8);
    EXPECT_EQ(Player().GetFinishStar(3), 0);  // outside: nothing
    EXPECT_EQ(Player().GetActivityScore(109), 0);
    Player().SetFinishStar(2, 1);
    EXPECT_EQ(Clear("FINISHSTAR"), "[1,0,1]");
}

TEST_F(FirstStart, DictionariesKeepTheOrderOfTheirEntries) {
    Player().SetOpenedLv(3, 1);
    Player().SetOpenedLv(1, 9);
    Player().SetOpenedLv(2, 5);
    Player().SetOpenedLv(3, 2);  // an update keeps its place
    EXPECT_EQ(Clear("FINISHSHOPDIC"), R"({"3":2,"1":9,"2":5})");
    Player().Init();
    Player().SetOpenedLv(4, 1);
    EXPECT_EQ(Clear("FINISHSHOPDIC"), R"({"3":2,"1":9,"2":5,"4":1})");

    // Here the saved order is not numeric: 23 has to stay in front, and 12, absent from the text,
    // goes to the end.
    Put("GAMEPROPDIC", R"({"23":1,"11":4})");
    Player().Init();
    Player().SetPropNum(12, 1);
    EXPECT_EQ(Clear("GAMEPROPDIC"), R"({"23":1,"11":4,"12":1})");
}

TEST_F(FirstStart, AReadAddsNothingToASavedDictionary) {
    // A getter that inserted its default on a miss would be caught here. The calls are kept in a
    // list so that they run after the stored text has been noted.
    const std::vector<std::function<void()>> reads = {
        [&] { Player().GetOpenedLv(5); },
        [&] { Player().GetFinishOrde(5, 3); },
        [&] { Player().GetGroupKey(5, 2); },
        [&] { Player().GetAllKey(6); },
        [&] { Player().GetUnLockGroup(6); },
        [&] { Player().GetAllFinishOrdeNum(1); },
        [&] { Player().GetMateriaLv(40); },
        [&] { Player().GetPropNum(42); },
        [&] { Player().GetChefDebris(7); },
        [&] { Player().GetChefSkill(102); },
        [&] { Player().GetNumberPiggyHas(2); },
        [&] { Player().GetShopFailureProcess(3); },
        [&] { Player().GetHolidayShopProgess(2); },
        [&] { Player().GetHolidayTrophy(2); },
        [&] { Player().GetHolidaySprintProgess(2); },
        [&] { Player().GetHoliDaySiginProgess(2); },
        [&] { Player().GetHolidayBuyPackageIds(2); },
        [&] { Player().GetActivityShopProgess(104); },
        [&] { Player().GetActivityShopSkill(104); },
        [&] { Player().GetActivityShop_IsResurrection(104); },
        [&] { Player().ActivityShopAwardIsReceive(104, 2); },
        [&] { Player().GetActivityShopResurrectionPlayerLevel(104); },
    };
    std::map<std::string, std::string> before;
    for (const std::string& key : CollectionKeys(Player()))
        before[key] = Clear(key);
    for (const auto& read : reads)
        read();
    for (const std::string& key : CollectionKeys(Player()))
        EXPECT_EQ(Clear(key), before[key]) << key;
    // The stored text cannot show an insertion that stays in memory, so freshness is checked as
    // well; the version lists are left out because Init has added to them.
    Player().ForEachCollection([](auto& c) {
        if (!VersionLists.count(c.Key())) {
            EXPECT_TRUE(c.IsFresh()) << c.Key();
        }
    });
}

class BeforeTheLoad : public progresstest::ProgressTest {};

TEST_F(BeforeTheLoad, AManagerStartedEarlierReadsTheSaveInsteadOfOverwritingIt) {
    // Both keys are planted before Init, so the collections have to load on first use. If
    // GAOnlyEvent began with an empty list, storing that list would wipe out Older_Event.
    Put("FINISHSHOPDIC", R"({"1":3})");
    Put("GAEVENTLIST", R"(["Older_Event"])");
    EXPECT_EQ(Player().GetOpenedLv(1), 3);
    Player().GAOnlyEvent("Early_Event");
    EXPECT_EQ(Clear("GAEVENTLIST"), R"(["Older_Event","Early_Event"])");
    Player().Init();
    EXPECT_EQ(Clear("GAEVENTLIST"), R"(["Older_Event","Early_Event","Version_User_1.0.3"])");
}

TEST_F(FirstStart, ALargeDictionaryLoadsInTimeInProportionToItsSize) {
    std::vector<double> seconds;
    for (const int entries : {10'000, 100'000}) {
        std::string json = "{";
        // Puts a 1 after the counter, which gives the distinct keys 01, 11, 21 and so on; the
        // comma is left out before the first entry.
        for (int i = 0; i < entries; ++i)
            json += (i ? ",\"" : "\"") + std::to_string(i) + "1\":" + std::to_string(i % 4);
        json += "}";
        Put("FINISHORDERDIC", json);
        const auto start = std::chrono::steady_clock::now();
        Player().FinishOrderDic.Load();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_EQ(Player().FinishOrderDic->Size(), static_cast<std::size_t>(entries));
        EXPECT_EQ(ladle::SavedJson::Write(Player().FinishOrderDic.Value()), json) << "the order of the entries";
    }
    std::printf("a saved dictionary of 10,000 entries loads in %.3f s, of 100,000 in %.3f s\n", seconds[0], seconds[1]);
    EXPECT_LT(seconds[1], 10.0) << "it took minutes when each entry was looked up among those before it";
    // The factor of 30 lies between linear growth, about 10, and quadratic growth, about 100, with
    // room for noise: a first load of 0.02 s allows 0.6 s for the second.
    EXPECT_LT(seconds[1], seconds[0] * 30) << "ten times the entries, not a hundred times the time";
}

TEST_F(FirstStart, OneBadEntryOfASavedDictionaryLeavesTheOthers) {
    // A key is the second argument of GetFinishOrde followed by the first, so GetFinishOrde(1, 3)
    // reads 31. Entry 21 holds text instead of a number and reads as 0.
    Put("FINISHORDERDIC", R"({"11":3,"21":"x","31":2})");
    Put("UNLOCKCHEFIDS", R"([101,"x",102])");
    Put("FINISHSTAR", R"([1,"x",1])");
    Player().Init();
    EXPECT_EQ(Player().GetFinishOrde(1, 1), 3) << "a returning player is not sent through the first tutorial";
    EXPECT_EQ(Player().GetFinishOrde(1, 3), 2);
    EXPECT_EQ(Player().GetFinishOrde(1, 2), 0);
    EXPECT_EQ(Player().GetUnlockChefIds(), (std::vector<int>{101, 102}));
    // The list above closes up over its bad item, but here the place has a meaning: closing up
    // would move the last 1 to place 1 and leave 0 at place 2.
    EXPECT_EQ(Player().GetFinishStar(2), 1) << "an array's items keep their places";
}
