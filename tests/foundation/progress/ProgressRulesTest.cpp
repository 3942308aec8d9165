// The rules of the saved progress beyond storing a value: keys, lists of ids, resets and best scores.
#include "ProgressFixture.h"
#include "foundation/progress/CommaList.h"
#include "foundation/tables/GameData.h"
#include "platform_bridge/NimSDK.h"

#include <gtest/gtest.h>

using ladle::HasCommaItem;
using ladle::ReplaceCommaItem;

// Init has already run on an empty store when a test body starts. A test writes through Player()
// and then looks at both sides: what the getter answers, and the decrypted text that Clear finds
// under the raw key. TearDown fails a test that leaves anything in `errors`.
class Rules : public progresstest::LoadedTest {};

// A key is the number with the restaurant's digit put after it, although the calls take the
// restaurant first: level 12 of restaurant 3 is "123", group 2 of restaurant 3 is "23".
TEST_F(Rules, LevelsAndGroupsAreKeyedByNumberThenRestaurant) {
    Player().SetFinishOrde(3, 12, 2);
    Player().SetGroupKey(3, 2, 7);
    EXPECT_EQ(Clear("FINISHORDERDIC"), R"({"123":2})");
    EXPECT_EQ(Clear("GROUPKEYDIC"), R"({"23":7})");
    EXPECT_EQ(Player().GetFinishOrde(3, 12), 2);
    // This looks up "112", which was never saved. With no separator, a two-digit restaurant would
    // make keys ambiguous: level 1 of a restaurant 23 would also be "123".
    EXPECT_EQ(Player().GetFinishOrde(2, 11), 0);  // restaurant ids are single digits
}

// The three groups hold 3, 4 and 9 keys. With one group unlocked the sum is 3, with two it is 3 +
// 4 = 7, and the 9 never counts.
TEST_F(Rules, KeysCountOnlyUpToTheUnlockedGroup) {
    Player().SetGroupKey(1, 1, 3);
    Player().SetGroupKey(1, 2, 4);
    Player().SetGroupKey(1, 3, 9);
    EXPECT_EQ(Player().GetAllKey(1), 3);  // one group unlocked when none is saved
    Player().SetUnLockGroup(1, 2);
    EXPECT_EQ(Player().GetAllKey(1), 7);
    // A saved 0 differs from no saved value: it unlocks no group, while an absent value counts as
    // one.
    Player().SetUnLockGroup(1, 0);
    EXPECT_EQ(Player().GetAllKey(1), 0);
}

TEST_F(Rules, FinishedOrdersAreSummedOverTheRestaurantsLevels) {
    // The fixture's restaurant 1 has levels 1 to 3.
    Player().SetFinishOrde(1, 1, 2);
    Player().SetFinishOrde(1, 3, 1);
    // The sum goes by the levels in the table, 2 + 0 + 1 = 3. Adding up whatever is saved could
    // give 8.
    Player().SetFinishOrde(1, 4, 5);  // no such level
    EXPECT_EQ(Player().GetAllFinishOrdeNum(1), 3);
    EXPECT_EQ(Player().GetAllFinishOrdeNum(2), 0);  // no table
}

TEST_F(Rules, FoodGroupLevelsOfTheThreeKindsOfPlay) {
    EXPECT_EQ(Player().GetHolidayMateriaLv(24), 1);  // nothing until a holiday level sets it
    Player().SetHolidayMateriaLv(24, 3);
    EXPECT_EQ(Player().GetHolidayMateriaLv(24), 3);
    EXPECT_EQ(Player().GetHolidayMateriaLv(25), 1);
    Player().SetActivityMateriaLv(27, 4);
    Player().ClearActivityMateriaLv(103);
    EXPECT_EQ(Player().GetActivityMateriaLv(27), 1);
    // Entry 27 is removed, not set to 1, so the 1 read above is the answer for a missing id. The
    // seven others stand at 2 though this test never wrote them.
    EXPECT_EQ(Clear("ACTIVITYMATERIALVDIC"), R"({"22":2,"23":2,"24":2,"25":2,"26":2,"28":2,"29":2})");
    // Unlike the id lists tested below, this one keeps a repeated id.
    Player().AddOpenFoodAnim(28);
    Player().AddOpenFoodAnim(28);
    EXPECT_EQ(Player().GetOpenFoodAnim(), (std::vector<int>{28, 28}));
}

TEST_F(Rules, AchievementsAndTheirHint) {
    Player().SaveAchFinishId(4);
    EXPECT_TRUE(Player().ShowAchievement);
    // Lowered by hand, so that a second save of the same id would show if it raised the hint
    // again.
    Player().ShowAchievement = false;
    Player().SaveAchFinishId(4);  // listed already: no new hint
    EXPECT_FALSE(Player().ShowAchievement);
    Player().SaveAchFinishId(9);
    Player().RemoveAchFinishId(4);
    Player().RemoveAchFinishId(77);
    EXPECT_EQ(Clear("ACHIEVEMENTFINISHIDS"), "[9]");
    // The new entry must land in the list the getter hands out, because the next call passes that
    // list on to be saved. With a getter that returned a copy, the entry would be lost.
    Player().GetAchievementData().push_back({12, 5, 0});
    Player().SaveAchievementData(Player().GetAchievementData());
    EXPECT_EQ(Clear("ACHIEVEMENTDATAS"), R"([{"Id":12,"Progress":5,"Status":0}])");
}

TEST_F(Rules, FirstPurchaseVouchersAreMatchedWhole) {
    ladle::GameData& data = ladle::GameData::Instance();
    // The digits 2 to 8 all occur inside the ids 23 to 28, so a search for part of the text would
    // find them. Each must count as absent, and marking it as bought must leave the list alone.
    for (int voucher = 2; voucher <= 8; ++voucher) {
        EXPECT_FALSE(data.IsFirstPurchased(voucher)) << voucher;
        data.FirstPurchasedId(voucher);
    }
    EXPECT_EQ(Player().UnpurchasedGemIapIds.Get(), "23,24,25,26,27,28");
    // True means that the id is still in the list, so its first purchase is yet to come.
    EXPECT_TRUE(data.IsFirstPurchased(23));
    data.FirstPurchasedId(23);
    // A bought id is replaced by 0 in its place, so the list keeps its length and the other ids
    // their positions.
    EXPECT_EQ(Player().UnpurchasedGemIapIds.Get(), "0,24,25,26,27,28");
    EXPECT_FALSE(data.IsFirstPurchased(23));
    EXPECT_TRUE(data.IsFirstPurchased(24));
}

TEST(CommaList, ItemsAreComparedWhole) {
    EXPECT_FALSE(HasCommaItem("12,23", "2"));
    EXPECT_TRUE(HasCommaItem("12,2", "2"));
    EXPECT_FALSE(HasCommaItem("", "2"));
    // Only the last item equals "3"; the 3 inside "23" stays.
    EXPECT_EQ(ReplaceCommaItem("23,2,3", "3", "0"), "23,2,0");
    // "12" contains a 2 but has no item "2", so the item is added. The next line finds it there
    // and adds nothing.
    EXPECT_EQ(ladle::AddCommaItem("12", "2"), "12,2");
    EXPECT_EQ(ladle::AddCommaItem("12,2", "2"), "12,2");
}

TEST_F(Rules, HolidayListsHoldEachIdOnce) {
    Player().SetHolidayTrophy(1, 12);
    Player().SetHolidayTrophy(1, 2);
    Player().SetHolidayTrophy(1, 12);
    EXPECT_EQ(Player().GetHolidayTrophy(1), "12,2");
    Player().SetHolidayBuyPackageIdDic(1, 61);
    Player().SetHolidayBuyPackageIdDic(1, 61);
    EXPECT_EQ(Player().GetHolidayBuyPackageIds(1), "61");
    EXPECT_EQ(Player().GetHolidayBuyPackageIds(2), "");
    // The size counts holidays, not trophies: 12 and 2 share the one entry of holiday 1.
    EXPECT_EQ(Player().GetTrophyReceiveDatas().Size(), 1u);
}

TEST_F(Rules, HolidayCountersAddAndSignInTimesRoundTrip) {
    Player().SetHolidaSprintProgess(1, 40);
    // The call adds to the saved value: 40 - 40 = 0. Setting it would leave -40.
    Player().SetHolidaSprintProgess(1, -40);
    EXPECT_EQ(Player().GetHolidaySprintProgess(1), 0);
    // No amount is passed: each call counts one more sign-in.
    Player().SetHolidaySignProgess(1);
    Player().SetHolidaySignProgess(1);
    EXPECT_EQ(Player().GetHoliDaySiginProgess(1), 2);
    const auto claimed = engine::CivilTime::FromFields(2024, 10, 31, 20, 0, 0);
    Player().SetHolidaySignRecivedDataTime(1, claimed);
    EXPECT_EQ(Clear("HOLIDAYSIGNRECIVEDDATATIMEDIC"), R"({"1":"10/31/2024 20:00:00"})");
    EXPECT_EQ(Player().GetHolidaySignRecivedDataTime(1), claimed);

    const auto web = engine::CivilTime::FromFields(2024, 11, 2, 9, 0, 0);
    SetWebTime(web);
    // Holiday 2 has no saved claim time, so the getter answers with the web time and logs one
    // error.
    EXPECT_EQ(Player().GetHolidaySignRecivedDataTime(2), web);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "不包含该节日签到奖励领取时间缓存==> holidayId: 2");
    // The error was expected, and TearDown would fail the test if it stayed in the list.
    errors.clear();
}

TEST_F(Rules, ChefsAnnouncedOnce) {
    Player().AddUnlockChefIds(101);
    Player().AddUnlockChefIds(101);
    EXPECT_EQ(Clear("UNLOCKCHEFIDS"), "[101]");
}

TEST_F(Rules, PendingPurchasesAndGiftCodes) {
    Player().AddPurchase("gem_pack_1", ladle::PURCHASETYPE::PURCHASETYPE_INAPP);
    // Two pending purchases of one product are kept apart, and completing the product takes away
    // just one. Gift codes, below, are listed once.
    Player().AddPurchase("gem_pack_1", ladle::PURCHASETYPE::PURCHASETYPE_INAPP);
    Player().CompletePurchase("gem_pack_1");
    Player().CompletePurchase("never_bought");
    EXPECT_EQ(Clear("HISTORYPURCHASEINFO"), R"(["gem_pack_1"])");
    Player().AddGameCode("CODE1");
    Player().AddGameCode("CODE1");
    Player().RemoveGameCode("CODE2");
    EXPECT_EQ(Player().GetGameCodeList(), (std::vector<std::string>{"CODE1"}));
    Player().RemoveGameCode("CODE1");
    EXPECT_EQ(Clear("GAMECODEDIC"), "[]");
}

TEST_F(Rules, FailureOffersAndTheGrowthFund) {
    EXPECT_TRUE(Player().SetOnlyFailureProcessId(11));
    // The first call stores the id under its own digits as the key, and a later call that finds it
    // returns false.
    EXPECT_FALSE(Player().SetOnlyFailureProcessId(11));
    EXPECT_EQ(Store().GetInt("11"), 11);  // a plain marker
    Player().SetShopFailureProcess(11);
    Player().SetShopFailureProcess(11);
    EXPECT_EQ(Player().GetShopFailureProcess(11), 2);
    EXPECT_FALSE(Player().GetFundGet(3));
    Player().SetFundGet(3, true);
    EXPECT_TRUE(Player().GetFundGet(3));
    // The id is part of the key, so each fund step has its own stored flag.
    EXPECT_EQ(Clear("FUNDGET3"), "True");
    Player().SetNumberPiggyHas(1, 40);
    Player().SetNumberPiggyHas(1, 25);  // sets, not adds
    EXPECT_EQ(Player().GetNumberPiggyHas(1), 25);
}

TEST_F(Rules, ResettingOneEventRestaurantLeavesTheOthers) {
    // The current restaurant is 103 while the resets name 102. A reset that used the current one
    // instead of its argument would wipe the values checked for 103.
    Player().ActivityShop = 103;
    for (int shop : {102, 103}) {
        Player().SetActivityShopProgess(shop, 6);
        Player().SetActivityShopAwardReceive(shop, 3);
        Player().SetActivityShopSkill(shop, {5, 9});
        Player().SetActivityShop_IsResurrection(shop, true);
    }
    Player().RestActivityShopProgess(102);
    Player().RestActivityShopAwardReceive(102);
    Player().SetActivityShopSkill(102, {});
    Player().SetActivityShop_IsResurrection(102, false);
    EXPECT_EQ(Player().GetActivityShopProgess(102), 1);
    EXPECT_FALSE(Player().ActivityShopAwardIsReceive(102, 3));
    EXPECT_TRUE(Player().GetActivityShopSkill(102).empty());
    EXPECT_FALSE(Player().GetActivityShop_IsResurrection(102));
    EXPECT_EQ(Player().GetActivityShopProgess(103), 6);
    EXPECT_TRUE(Player().ActivityShopAwardIsReceive(103, 3));
    EXPECT_EQ(Player().GetActivityShopSkill(103), (std::vector<int>{5, 9}));
    EXPECT_TRUE(Player().GetActivityShop_IsResurrection(103));
    // An emptied skill list keeps its entry with an empty text, and the flag below is kept as
    // "False"; neither entry is removed.
    EXPECT_EQ(Clear("ACTIVITYSHOPSKILLDIC"), R"({"102":"","103":"5,9"})");
    EXPECT_EQ(Clear("ACTIVITYISRESURRECTIONDIC"), R"({"102":"False","103":"True"})");
    EXPECT_EQ(Player().ActivityShop, 103);
}

TEST_F(Rules, ClaimedEventRewardsAreMatchedWhole) {
    Player().SetActivityShopAwardReceive(101, 3);
    Player().SetActivityShopAwardReceive(101, 3);
    Player().SetActivityShopAwardReceive(101, 13);
    // A repeated claim is appended again, so the stored list may hold duplicates; the lookup only
    // asks whether the id is there.
    EXPECT_EQ(Clear("ACTIVITYSHOPAWARDRECEIVEDIC"), R"({"101":"3,3,13"})");
    EXPECT_FALSE(Player().ActivityShopAwardIsReceive(101, 1));
    EXPECT_TRUE(Player().ActivityShopAwardIsReceive(101, 13));
    Player().RestActivityShopAwardReceive(101);
    // Resetting a restaurant that has an entry writes "0" in it, which matches none of the claimed
    // ids.
    EXPECT_EQ(Clear("ACTIVITYSHOPAWARDRECEIVEDIC"), R"({"101":"0"})");
    EXPECT_FALSE(Player().ActivityShopAwardIsReceive(101, 3));
}

// A reset only changes an entry that exists. Restaurant 104 has none, so both dictionaries stay
// empty and its progress reads as the default 1.
TEST_F(Rules, AnUnplayedEventRestaurantIsNotWrittenByAReset) {
    Player().RestActivityShopProgess(104);
    Player().RestActivityShopAwardReceive(104);
    EXPECT_EQ(Clear("ACTIVITYSHOPPROGESSDIC"), "{}");
    EXPECT_EQ(Clear("ACTIVITYSHOPAWARDRECEIVEDIC"), "{}");
    EXPECT_EQ(Player().GetActivityShopProgess(104), 1);
}

TEST_F(Rules, EventScoresKeepTheBest) {
    Player().SetActivityScore(101, 80);
    Player().SetActivityScore(101, 50);
    Player().SetActivityScore(108, 4);
    Player().SetActivityScore(109, 99);  // no such place: nothing
    EXPECT_EQ(Player().GetActivityScore(101), 80);
    // Places 101 to 108 fill eight slots in order: 101 is the first, 108 the last. The later 50
    // did not replace the 80, and 109 would need a ninth slot.
    EXPECT_EQ(Clear("ACTIVITYSHOPSCORE"), "[80,0,0,0,0,0,0,4]");
}
