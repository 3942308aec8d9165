// How saved values are written and read back: one form whatever the locale, defaults for what is absent or
// damaged, and defaults that freeze at the first read.
#include "ProgressFixture.h"
#include "foundation/progress/SavedCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

using engine::CivilTime;
using ladle::SavedCodec;

TEST(SavedCodec, IntegersAndFlags) {
    EXPECT_EQ(SavedCodec<int>::Format(-5), "-5");
    // Leading space and a plus sign are accepted on reading, though Format writes neither.
    EXPECT_EQ(SavedCodec<int>::Parse(" 42"), 42);
    EXPECT_EQ(SavedCodec<int>::Parse("+7"), 7);
    EXPECT_EQ(SavedCodec<int>::Parse("-2147483648"), INT_MIN);
    // Bad text is refused whole: "4x" does not read as 4, and 99999999999 is not cut down to
    // INT_MAX. The last entry has digits, but not ASCII ones.
    for (const char* bad : {"", "4x", "1.5", "99999999999", "--1", "١٢"})
        EXPECT_FALSE(SavedCodec<int>::Parse(bad)) << bad;

    EXPECT_EQ(SavedCodec<bool>::Format(true), "True");
    EXPECT_EQ(SavedCodec<bool>::Format(false), "False");
    EXPECT_EQ(SavedCodec<bool>::Parse("TRUE"), true);
    // The result must hold a value, and that value must be false. The empty result for the bad
    // texts below is something else.
    EXPECT_EQ(SavedCodec<bool>::Parse("false"), false);
    for (const char* bad : {"", "yes", "1", "Truee"})
        EXPECT_FALSE(SavedCodec<bool>::Parse(bad)) << bad;
}

TEST(SavedCodec, FloatsUseADecimalPointWhateverTheLocale) {
    // Where the host lacks this locale, the call changes nothing and the checks still hold, though
    // they then prove less.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale, where the host has one
    EXPECT_EQ(SavedCodec<float>::Format(12.5f), "12.5");
    EXPECT_EQ(SavedCodec<float>::Format(0.0f), "0");
    EXPECT_EQ(SavedCodec<float>::Parse("4.99"), 4.99f);
    // Seven digits have to survive the round trip; a format limited to six would bring back
    // 1234570.
    EXPECT_EQ(SavedCodec<float>::Parse(SavedCodec<float>::Format(1234567.0f)), 1234567.0f);
    for (const char* bad : {"", "4,99", "nan", "inf", "1e99"})
        EXPECT_FALSE(SavedCodec<float>::Parse(bad)) << bad;
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(SavedCodec, DatesAreMonthDayYearWithA24HourClock) {
    const CivilTime t = CivilTime::FromFields(2024, 5, 1, 13, 45, 9);
    // May 1, not January 5: the month comes first, and each field is padded to two digits.
    EXPECT_EQ(SavedCodec<CivilTime>::Format(t), "05/01/2024 13:45:09");
    EXPECT_EQ(SavedCodec<CivilTime>::Parse("05/01/2024 13:45:09"), t);
    // Other orders and clocks are refused rather than guessed at. "13/01/2024" has no such month,
    // and the last text has no time.
    for (const char* bad :
         {"", "2024-05-01 13:45:09", "5/1/2024 1:45:09 PM", "01.05.2024 13:45:09", "13/01/2024 00:00:00", "05/01/2024"})
        EXPECT_FALSE(SavedCodec<CivilTime>::Parse(bad)) << bad;
}

TEST(SavedCodec, IdListsEndEachIdWithAComma) {
    EXPECT_EQ(SavedCodec<std::vector<int>>::Format({3, 12}), "3,12,");
    // Empty items are skipped, so the doubled comma does no harm.
    EXPECT_EQ(SavedCodec<std::vector<int>>::Parse("3,,12,"), (std::vector<int>{3, 12}));
    // Empty text is a valid list with no ids, which differs from the failed parse on the next
    // line, where one bad item spoils the whole list.
    EXPECT_EQ(SavedCodec<std::vector<int>>::Parse(""), std::vector<int>());
    EXPECT_FALSE(SavedCodec<std::vector<int>>::Parse("3,x,"));
}

// A sum past either end of int stays at that end, since signed overflow would be undefined
// behaviour.
TEST(SavedCodec, SumsSaturate) {
    EXPECT_EQ(ladle::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(ladle::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(ladle::SaturatingAdd(5, -7), -2);
}

class SavedValues : public progresstest::LoadedTest {};

TEST_F(SavedValues, DefaultsAreStoredAndFrozenAtTheFirstRead) {
    const CivilTime now = progresstest::StartTime();
    // Loading the progress did not store this default; the read on the next line does.
    EXPECT_FALSE(Store().HasKey("NOVICESHOW"));
    // May 15, 14:30 plus 72 hours is May 18, 14:30.
    EXPECT_EQ(Player().NoviceShow.Get(), now.AddSeconds(72 * 3600));
    EXPECT_EQ(Clear("NOVICESHOW"), "05/18/2024 14:30:00");
    EXPECT_EQ(Player().DailytaskTimer.Get(), now.AddDays(-1));
    // Both defaults depend on the clock. Worked out anew at each read they would move with it, and
    // the offer would never end.
    app_.ShiftDeviceClock(60);
    EXPECT_EQ(Player().NoviceShow.Get(), now.AddSeconds(72 * 3600));
    EXPECT_EQ(Player().DailytaskTimer.Get(), now.AddDays(-1));
    EXPECT_EQ(Player().LastOnLineTimer.Get(), CivilTime::FromFields(1970, 1, 1));
    EXPECT_EQ(Clear("LASTONLINETIMER"), "01/01/1970 00:00:00");
    EXPECT_EQ(Player().NormalBoxNumAD, 5);  // the global setting
    EXPECT_EQ(Clear("NORMALBOXNUMAD"), "5");
    EXPECT_EQ(Player().HolidayBuyTimeHourLevel, -1);
    EXPECT_EQ(Player().HolidaLastOpenPackPanelDataTime.Get(), CivilTime{});  // the holiday's unset start
    EXPECT_EQ(Clear("HolidaLastOpenPackPanelDataTime"), "01/01/0001 00:00:00");
    EXPECT_TRUE(Player().FirstEnterChallenge);
    EXPECT_EQ(Clear("FIRSTENTERCHALLENGE"), "True");

    // Texts with the empty default are not written by a read.
    EXPECT_EQ(Player().DayWinDateTime.Get(), "");
    EXPECT_EQ(Player().HistoryDateTime.Get(), "");
    EXPECT_TRUE(Player().CurActivitySkill.Get().empty());
    for (const char* key : {"DAYWINDATETIME", "HISTORYDATETIME", "CURACTIVITYSKILL"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
}

// Assigning a start stores the end: December 31, 08:00 becomes January 3 of the next year. Reading
// the value back therefore does not return what was assigned.
TEST_F(SavedValues, TheNoviceOfferEndsThreeDaysAfterTheStartGiven) {
    const CivilTime start = CivilTime::FromFields(2024, 12, 31, 8, 0, 0);
    Player().NoviceShow = start;
    EXPECT_EQ(Clear("NOVICESHOW"), "01/03/2025 08:00:00");
}

TEST_F(SavedValues, EveryDateAndFloatIsWrittenInTheFixedForm) {
    const CivilTime t = CivilTime::FromFields(2024, 11, 3, 21, 5, 0);
    // These seven used to be written in the device's regional form.
    ladle::Saved<CivilTime>* dates[] = {
        &Player().LastOnLineTimer,       &Player().LastStroreBoxByAdTimer,    &Player().LuxBoxFreeTime,
        &Player().LastGetDaliyAwardTime, &Player().LastShowChefTrialTimeDate, &Player().ChefTrialTime,
        &Player().CookingSprintEndTime};
    // Going through pointers to the saved values lets Key() name the stored entry, so writing,
    // stored text and reading are checked alike for each date.
    for (auto* date : dates) {
        date->Set(t);
        EXPECT_EQ(Clear(date->Key()), "11/03/2024 21:05:00") << date->Key();
        EXPECT_EQ(date->Get(), t) << date->Key();
    }
    Player().SizeDeltaX = 1234.5f;
    Player().PurchaseHistory = 4.99f;
    EXPECT_EQ(Clear("SIZEDELTAX"), "1234.5");
    EXPECT_EQ(Clear("PURCHASEHISTORY"), "4.99");
    Player().isTaskKill = true;
    EXPECT_EQ(Clear("ISTASKKILL"), "True");
    Put("ISTASKKILL", "false");  // flags are read in any case
    EXPECT_FALSE(Player().isTaskKill);
}

// Absent and damaged values both read as the default, but only for an absent one may a read store
// it.
TEST_F(SavedValues, ADamagedValueReadsAsItsDefaultAndIsLeftAlone) {
    struct Case {
        const char* key;
        std::string stored;  // the raw stored text
    };
    // This text does not decrypt at all. The encrypted cases below do, and fail only when the
    // clear text is parsed.
    const std::string garbled = "@@not-a-cipher@@";
    const Case cases[] = {
        {"GEM", garbled},
        {"GEM", ladle::EncryptHelper::AesEncrypt("12abc")},
        {"ISTASKKILL", ladle::EncryptHelper::AesEncrypt("maybe")},
        {"SIZEDELTAX", ladle::EncryptHelper::AesEncrypt("12,5")},
        {"NOVICESTATE", garbled},
        {"DALIYWACTHVIDEOCOUNT", ladle::EncryptHelper::AesEncrypt("")},
        {"PIGGYHASTIME", ladle::EncryptHelper::AesEncrypt("13/45/2024 99:00:00")},
        {"CURACTIVITYSKILL", ladle::EncryptHelper::AesEncrypt("1,x,")},
    };
    // One value is damaged per round, yet all seven are read, so the damage must not spill over to
    // the others either.
    for (const Case& c : cases) {
        Store().SetString(c.key, c.stored);
        EXPECT_EQ(Player().PlayerGem, 0);
        EXPECT_FALSE(Player().isTaskKill);
        EXPECT_EQ(Player().SizeDeltaX, 0.0f);
        EXPECT_EQ(Player().NoviceState, -1);
        EXPECT_EQ(Player().DaliyWacthVideoCount, -1);
        EXPECT_EQ(Player().PiggyHasTime.Get(), progresstest::StartTime());
        EXPECT_TRUE(Player().CurActivitySkill.Get().empty());
        // The raw text is unchanged after the reads: a default written over it would destroy what
        // might still be recovered.
        EXPECT_EQ(Store().GetString(c.key), c.stored) << c.key;
        // Removed so that the next round starts with this value at its default again.
        Store().DeleteKey(c.key);
    }
}

// Two names share one stored counter. Writing through each and reading through the other shows
// that neither keeps a value of its own.
TEST_F(SavedValues, TheHolidayQuitCounterIsTheLoseCounter) {
    Player().InsertAd_HolidayGameQuitNum = 2;
    EXPECT_EQ(Player().InsertAd_HolidayLoseNum, 2);
    Player().InsertAd_HolidayLoseNum = 3;
    EXPECT_EQ(Player().InsertAd_HolidayGameQuitNum, 3);
}
