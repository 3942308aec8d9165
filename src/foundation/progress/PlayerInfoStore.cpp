// The store under the saved progress, the start-up load, the daily resets and the once-only analytics.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/RewardIds.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/startup/Persistent.h"
#include "platform_bridge/NimSDK.h"

#include <algorithm>

namespace ladle {

namespace {

constexpr double SecondsPerDay = 86400;
// 72 hours are 259200 seconds, or three days. The default end and the end computed from a given
// start both use this length, so they stay equal.
constexpr double NoviceOfferSeconds = 72 * 3600;

// Attribution tokens whose once-only markers are cleared every web day, so they go out once a day.
constexpr const char* ThirdEventRunToken = "w3mzcd";
constexpr const char* FirstPurchaseToken = "b3yd9t";
// Sent when the login streak reaches three days.
constexpr int LoginStreakDays = 3;
// Goes out each time the streak reaches three days, while the once token passes through
// SetAdjustOnlyEvent and is held back as long as its marker exists.
constexpr const char* LoginStreakToken = "7hv3pu";
constexpr const char* LoginStreakOnceToken = "fr8bw1";
constexpr const char* LoginStreakEvent = "Login3days_Event";
// The once-only checks test whether the key exists and do not read this value.
constexpr const char* OnceMarkerValue = "1";
// The text form of the chef id that StartingChefSkill looks up in the chef table; the two must
// change together.
constexpr const char* StartingChefKey = "100";

// Null when there is no current app or it has no store, so each caller tests the result before
// using it.
engine::PrefStore* Store() {
    engine::App* app = engine::App::Current();
    return app ? app->Prefs() : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// ------------------------------------------------------------------ the encrypted layer

std::string LoadSavedText(std::string_view key, std::string_view defaultValue) {
    engine::PrefStore* store = Store();
    if (!store) return {};
    // A missing key is first filled with the default and then read back through the same
    // decryption as an older entry. An empty default is not written, so HasSavedKey stays false
    // for that key.
    if (!defaultValue.empty() && !store->HasKey(key)) StoreSavedText(key, defaultValue);
    return EncryptHelper::AesDecrypt(store->GetString(key));
}

void StoreSavedText(std::string_view key, std::string_view value) {
    engine::PrefStore* store = Store();
    // Without an encryption key nothing is written and the previous entry stays as it was; the
    // value is not stored as plain text instead.
    if (!store || !EncryptHelper::HasDefaultKey()) return;
    store->SetString(key, EncryptHelper::AesEncrypt(value));
}

// Tells only that the key exists, not that its text can be decrypted.
bool HasSavedKey(std::string_view key) {
    engine::PrefStore* store = Store();
    return store && store->HasKey(key);
}

void DeleteSavedKey(std::string_view key) {
    if (engine::PrefStore* store = Store()) store->DeleteKey(key);
}

void RequestSaveCopy() {
    if (engine::PrefStore* store = Store()) store->RequestCopy();
}

// ------------------------------------------------------------------ instance and codec

PlayerInfo& PlayerInfo::Instance() {
    return PersistentInstance(instance_);
}

std::string PlayerInfo::GetString(std::string_view upperKey, std::string_view defaultValue) {
    return LoadSavedText(upperKey, defaultValue);
}

void PlayerInfo::SetString(std::string_view upperKey, std::string_view value) {
    StoreSavedText(upperKey, value);
}

// ------------------------------------------------------------------ defaults

engine::CivilTime PlayerInfo::DeviceNow() {
    return engine::app().DeviceNow();
}

engine::CivilTime PlayerInfo::YesterdayNow() {
    return DeviceNow().AddDays(-1);
}

engine::CivilTime PlayerInfo::WebNow() {
    return NetWorkTime::Instance().WebDateTime;
}

// Web time counts only while CheckWork reports true; otherwise the device clock stands in, so two
// calls may answer from different clocks.
engine::CivilTime PlayerInfo::TrustedNow() {
    return NetWorkTime::Instance().CheckWork() ? WebNow() : DeviceNow();
}

engine::CivilTime PlayerInfo::NoviceOfferEndFromNow() {
    return DeviceNow().AddSeconds(NoviceOfferSeconds);
}

engine::CivilTime PlayerInfo::HolidayStart() {
    return HolidayManager::Instance().HolidayStartDateTime();
}

engine::CivilTime PlayerInfo::Epoch() {
    return engine::CivilTime::FromFields(1970, 1, 1);
}

// A missing setting, or one that is not a number, gives no free boxes.
int PlayerInfo::FreeBoxesPerDay() {
    return SavedCodec<int>::Parse(GlobalSetting("ordinary_gambling_free_ad")).value_or(0);
}

PlayerInfo::IntDict PlayerInfo::FreshProps() {
    IntDict props;
    for (int id : Reward::StartingItems)
        props.Set(std::to_string(id), Reward::StartingItemCount);
    return props;
}

PlayerInfo::IntDict PlayerInfo::StartingChefSkills() {
    IntDict skills;
    // When the table names no skill the dictionary stays empty, rather than holding a skill of 0.
    if (const auto skill = StartingChefSkill()) skills.Set(StartingChefKey, *skill);
    return skills;
}

PlayerInfo::IntDict PlayerInfo::FreshFoodLevels() {
    IntDict levels;
    // Each listed group starts at level 2. The list skips 27, which gets no entry here.
    for (const char* group : {"22", "23", "24", "25", "26", "28", "29"})
        levels.Set(group, 2);
    return levels;
}

// The caller hands over the start, but the end is what gets stored: a start of 1 March 10:00 is
// saved as 4 March 10:00.
void PlayerInfo::SetNoviceOfferStart(const Saved<engine::CivilTime>& end, const engine::CivilTime& start) {
    end.Store(start.AddSeconds(NoviceOfferSeconds));
}

// ------------------------------------------------------------------ start-up load

void PlayerInfo::Init() {
    const engine::PrefStore* store = Store();
    // This time is read straight from the store, without the decryption that LoadSavedText
    // applies, so it has to be written unencrypted too.
    const std::string offline = store ? store->GetString(PlayerData::OffLineTime) : std::string();
    // Must come before ResetDataNextDay, which compares this day with today. A missing or
    // unreadable time becomes the current one.
    OffLineTime = SavedCodec<engine::CivilTime>::Parse(offline).value_or(TrustedNow());
    ResetDataNextDay();
    InitDataMuster();
    InitChefSkill();
    BringBackFutureTimes();
    // Set before the two events below, which both build their text from it. Each goes out once per
    // version, because the version is part of the recorded entry.
    VersionCode = GlobalSetting("VersionCode");
    FirebaseParamOnlyEvent("Version_User", std::to_string(VersionCodeId(VersionCode)), false);
    GAOnlyEvent("Version_User_" + VersionCode);
}

void PlayerInfo::InitDataMuster() {
    ForEachMusterCollection([](auto& collection) { collection.Load(); });
}

void PlayerInfo::InitChefSkill() {
    chefSkills.Load();
}

// ------------------------------------------------------------------ times from a clock that ran ahead

namespace {

/// A claim or a start stamped in the future (the clock once ran ahead) would hold its rule until then.
bool InFuture(const engine::CivilTime& stamped, const engine::CivilTime& now, std::string_view what) {
    // The difference is in seconds, and a stamp equal to now is not in the future.
    if (stamped - now <= 0) return false;
    engine::Log::Info("The saved time of {} ({}) is later than now ({}); it is read as now.", what, stamped.FormatUs(),
                      now.FormatUs());
    return true;
}

}  // namespace

void PlayerInfo::BringBackFutureTimes() {
    // One reading serves all the comparisons with the trusted clock. With RetentionCount at 3, the
    // cycle start moves to three days before it; the elapsed days then equal the count, and
    // RestDateNextDay restarts the cycle only when they exceed it.
    const engine::CivilTime trusted = TrustedNow();
    // The sign-in cycle opens one claim a day from its start: it restarts so that today's claim is open.
    if (InFuture(RetentionTime, trusted, PlayerData::RetentionTime))
        RetentionTime = trusted.AddDays(-static_cast<int>(RetentionCount));
    if (InFuture(LastGetDaliyAwardTime, trusted, PlayerData::LastGetDaliyAwardTime)) LastGetDaliyAwardTime = trusted;
    if (InFuture(LastStroreBoxByAdTimer, trusted, PlayerData::LastStroreBoxByAdTimer)) LastStroreBoxByAdTimer = trusted;
    // This stamp is compared with the device clock, not the trusted one, and is brought back to
    // that same clock.
    if (InFuture(LastShowChefTrialTimeDate, DeviceNow(), PlayerData::LastShowChefTrialTimeDate))
        LastShowChefTrialTimeDate = DeviceNow();
    bool signChanged = false;
    TextDict signs;
    // The entries are copied into a new dictionary in their old order, so the one being walked is
    // not changed during the loop. Text that does not parse is carried over as it is.
    for (const auto& [holiday, text] : HolidaySignRecivedDataTimeDic.Value()) {
        const auto stamped = SavedCodec<engine::CivilTime>::Parse(text);
        const bool ahead = stamped && InFuture(*stamped, trusted, PlayerData::HolidaySignRecivedDataTimeDic);
        signs.Append(holiday, ahead ? SavedCodec<engine::CivilTime>::Format(trusted) : text);
        signChanged = signChanged || ahead;
    }
    // With no stamp ahead of the clock the copy is dropped and nothing is written.
    if (!signChanged) return;
    HolidaySignRecivedDataTimeDic.Value() = std::move(signs);
    HolidaySignRecivedDataTimeDic.Save();
}

// ------------------------------------------------------------------ daily resets

void PlayerInfo::ResetDataNextDay() {
    // Calendar days are compared, not elapsed hours: 23:59 to 00:01 is a new day. Any difference
    // resets the counters, including a device clock set back to an earlier day.
    if (DeviceNow().DayNumber() == OffLineTime.DayNumber()) return;
    DoubleCoinTimes = 0;
    FreeCoinTimes = 0;
    FreeGemTimes = 0;
    SecretTimes = 0;
    ShowWinAd = 0;
    ShowAddLove = 0;
    DailyTaskTimes = 0;
    DaliyTaskButttonClick = false;
}

// Does not check the date before clearing, so every call empties the counters and the caller must
// limit it to a new day. OffLineTime must still hold the previous session's time, because the
// login streak is measured from it.
void PlayerInfo::RestDateNextDay() {
    const engine::CivilTime webNow = WebNow();
    NormalBoxNumAD = FreeBoxesPerDay();
    DeleteSavedKey(ThirdEventRunToken);
    PlayActivityShopCount = 0;
    DeleteSavedKey(FirstPurchaseToken);
    InsertAd_GameWinNum = 0;
    InsertAd_GameLoseNum = 0;
    InsertAd_GameQuitNum = 0;
    InsertAd_ActivityGameWintNum = 0;
    InsertAd_ActivityGameLosetNum = 0;
    InsertAd_ActivityGameQuittNum = 0;
    InsertAd_HolidayWinNum = 0;
    InsertAd_HolidayLoseNum = 0;
    InsertAd_HolidayGameQuitNum = 0;
    DaliyWacthVideoCount = 0;
    UsedChefTrialCount = 0;

    // The sign-in cycle restarts when days were missed, or when every reward of the cycle was claimed.
    const engine::CivilTime cycleStart = RetentionTime;
    // The cast drops the part of a day. With two claims made, 71 hours after the start give 2 and
    // the cycle goes on; 72 hours give 3, more than the claims, and it restarts.
    const auto days = static_cast<long long>((webNow - cycleStart) / SecondsPerDay);
    if (days > RetentionCount) {
        engine::Log::Info("登录距离上次登录时间超过：{0}天，刷新每日任务=====> 上次登录时间：{1} ====>  当前时间：{2} ",
                          days, cycleStart.FormatUs(), webNow.FormatUs());
        ResetRetentionLogins();
    }
    // The count is read again here, after the possible restart above. The length of the cycle is
    // the number of rows in the login table, so adding a row lengthens it.
    if (RetentionCount >= RetentionLoginCount()) {
        engine::Log::Info("已经领取完一轮奖励，刷新下一奖励=========> ");
        ResetRetentionLogins();
    }

    UpdateContinuousLogin(webNow);
    LastStroreBoxByAdTimer = Epoch();
}

void PlayerInfo::UpdateContinuousLogin(engine::CivilTime webNow) {
    const int days = ContinuousLoginDays;
    // Zero means no streak is running, so this login starts one at 1 whatever the last day was.
    if (days == 0) {
        ContinuousLoginDays = 1;
        return;
    }
    // With a streak of 2 and a last day of 100, day 101 makes it 3, day 100 leaves it at 2, and
    // day 103 sets it to 0. An earlier web day also counts as a break.
    const auto webDay = webNow.DayNumber();
    const auto lastDay = OffLineTime.DayNumber();
    if (webDay == lastDay) return;
    if (webDay != lastDay + 1) {
        ContinuousLoginDays = 0;
        engine::Log::Info("累计登录天数间隔超过一天，重置===> ");
        return;
    }
    ContinuousLoginDays = days + 1;
    // Exactly three is tested, so the fourth and later days send nothing; a broken streak that
    // climbs back to three passes here again.
    if (days + 1 != LoginStreakDays) return;
    engine::Log::Info("累计登录3天===> ");
    NimSDK::Instance().AdjustEvent(LoginStreakToken, "0");
    SetAdjustOnlyEvent(LoginStreakOnceToken);
    NimSDK::Instance().FireBaseEvent(LoginStreakEvent, "");
}

// ------------------------------------------------------------------ once-only analytics

void PlayerInfo::FirebaseParamOnlyEvent(const std::string& eventid, const std::string& par, bool isTriggerGA) {
    // The parameter is part of the record: "Version_User" with "7" is kept as "Version_User_7", so
    // the same event still goes out once for another parameter.
    const std::string entry = eventid + "_" + par;
    if (Contains(FirebaseEventList.Value(), entry)) return;
    // Recorded and saved before sending, so a stop in between loses the event rather than
    // repeating it.
    FirebaseEventList->push_back(entry);
    FirebaseEventList.Save();
    NimSDK::Instance().FireBaseParamEvent(eventid, par, isTriggerGA);
}

// Keeps its own list, so an id already sent through the Firebase path does not block it here.
void PlayerInfo::GAOnlyEvent(const std::string& eventid) {
    if (Contains(GAEventList.Value(), eventid)) return;
    GAEventList->push_back(eventid);
    GAEventList.Save();
    NimSDK::Instance().GACustomEvent(eventid);
}

// The event id itself is the key of the marker, so it must not match the key of any saved value.
void PlayerInfo::SetGuideFireBaseEvent(const std::string& eventId) {
    if (HasSavedKey(eventId)) return;
    SetString(eventId, OnceMarkerValue);
    NimSDK::Instance().FireBaseEvent(eventId, "");
}

// Each token has its own key instead of a place in a list, which lets RestDateNextDay re-arm one
// token by deleting its key.
void PlayerInfo::SetAdjustOnlyEvent(const std::string& token) {
    if (HasSavedKey(token)) return;
    SetString(token, OnceMarkerValue);
    NimSDK::Instance().AdjustEvent(token, "0");
}

}  // namespace ladle
