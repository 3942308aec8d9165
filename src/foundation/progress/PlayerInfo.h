#pragma once
// The player's saved progress, a single instance on the persistent root. Every scalar is a property backed by one
// key of PlayerData (read and written through the cipher on every access); lists and dictionaries are loaded
// once by Init and written back whole, as JSON, by the operation that changes them. Nothing here commits the
// store: the store commits each frame's changes itself.
//
// A damaged value never stops a caller: a number, flag or date that does not parse reads as its key's default,
// a collection that does not parse starts fresh.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/progress/OrderedDict.h"
#include "foundation/progress/PlayerData.h"
#include "foundation/progress/Saved.h"
#include "foundation/progress/SavedCollection.h"
#include "foundation/tables/AchievementData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

enum class PURCHASETYPE : int;

class PlayerInfo final : public engine::Component {
public:
    using IntDict = OrderedDict<int>;
    using TextDict = OrderedDict<std::string>;

    static PlayerInfo& Instance();

    // ------------------------------------------------------------------ store, start-up and daily resets
    // PlayerInfoStore.cpp

    /// The start-up load: the last exit time, the start-up daily reset, every collection, the chefs' skills and
    /// the version. Called once by the start-up sequence.
    void Init();
    /// The decrypted text of `upperKey`. A non-empty default is first stored when the key is absent.
    static std::string GetString(std::string_view upperKey, std::string_view defaultValue = {});
    static void SetString(std::string_view upperKey, std::string_view value);

    /// The device's day has changed since the last exit: the day counters go back to 0.
    void ResetDataNextDay();
    /// A new web day: day counters, interstitial counters, the sign-in cycle and the login streak.
    void RestDateNextDay();

    /// Once-only analytics: each sends its event the first time only; the marker is written before the event.
    void FirebaseParamOnlyEvent(const std::string& eventid, const std::string& par, bool isTriggerGA);
    void GAOnlyEvent(const std::string& eventid);
    void SetGuideFireBaseEvent(const std::string& eventId);
    void SetAdjustOnlyEvent(const std::string& token);

    /// Calls `visit` with every saved collection, in the order the start-up load reads them.
    template <class Visit>
    void ForEachCollection(Visit&& visit);

    /// The last time the game was left, read once at start from the plain key "OFFLINETIME".
    engine::CivilTime OffLineTime;
    /// The app version text, from the global setting "VersionCode".
    std::string VersionCode;

    // ------------------------------------------------------------------ items and rewards
    // PlayerInfoItems.cpp

    /// Grants (a positive count) or spends (a negative one) one reward entry: 1 coins, 2 gems, 11-14 and 21-23
    /// items, 31 minutes of unlimited lives, 41-42 holiday currencies, any other id fragments of that chef.
    void ChangePropCount(int propType, int propCount);
    /// The count of item `id`, 0 when absent.
    int GetPropNum(int id) const;
    /// Adds `num` to item `id`, never below 0, and stores.
    void SetPropNum(int id, int num);
    int GetChefDebris(int chefDataId) const;
    /// Adds fragments (no lower bound), stores, and points the menu's chef hint at the chef.
    void SetChefDebris(int chefDataId, int debrisCount);
    /// Grants every entry of a reward text ("id,count[,extra];..."); empty and unreadable entries are skipped.
    void GrantReward(std::string_view reward);
    /// Grants the reward a pop-up left unclaimed (the app quit or was killed while it showed) and clears it.
    void GrantPendingReward();

    /// Coins: stored as given; callers check before they spend.
    Saved<int> PlayerGold{PlayerData::Gold, 0};
    /// Gems: never below 0; every spending is reported.
    Saved<int> PlayerGem{PlayerData::Gem, 0, &SetGemsReported};

    SavedCollection<IntDict> GamePropDic{PlayerData::GamePropDic, FreshStore::MemoryOnly, &FreshProps};
    SavedCollection<IntDict> ChefDebrisDic{PlayerData::ChefDebrisDic, FreshStore::MemoryOnly};

    // The lives state: kept in memory here, saved by the lives code in its own plain keys.
    static constexpr int MaxLife = 8;
    int Life = 0;
    double Timer = 0;  ///< seconds until the next life (a long countdown: a double, so fixed steps do not drift)
    int LifeRecoveryMinute = 30;
    int LifeRecoverySecond = 0;
    double InfiniteStrength = 0;  ///< seconds of unlimited lives left
    std::string ExitDateTime;     ///< the last life change or exit, MM/dd/yyyy HH:mm:ss

    // ------------------------------------------------------------------ restaurant progress
    // PlayerInfoShops.cpp

    void SetOpenedLv(int shopLv, int finishId);
    /// The highest opened level of a restaurant; 0 not opened.
    int GetOpenedLv(int shopLv) const;
    void SetFinishOrde(int shopLv, int level, int finishId);
    /// The last finished order of a level; 0 none.
    int GetFinishOrde(int shopLv, int level) const;
    /// Sets the keys of a level group (the new total).
    void SetGroupKey(int shopLv, int group, int key);
    int GetGroupKey(int shopLv, int group) const;
    /// The keys of the groups up to the unlocked one; keys of groups above it do not count.
    int GetAllKey(int shopLv) const;
    void SetUnLockGroup(int shopLv, int value);
    /// The highest unlocked level group; 1 when none is saved.
    int GetUnLockGroup(int shopLv) const;
    /// The finished orders of every level of the restaurant.
    int GetAllFinishOrdeNum(int shopLv) const;

    // Food-group levels: the restaurants (saved), the event run (saved) and the holiday level (memory only).
    // A group that is not held is at level 1.
    void SetMateriaLv(int groupId, int level);
    int GetMateriaLv(int groupId) const;
    void SetActivityMateriaLv(int groupId, int level);
    int GetActivityMateriaLv(int groupId) const;
    /// Back to the fresh levels, stored. One store serves every event restaurant, so the id is not used.
    void ClearActivityMateriaLv(int activityShopId);
    void SetHolidayMateriaLv(int groupId, int level);
    int GetHolidayMateriaLv(int groupId) const;

    /// Food groups whose unlock animation has been shown.
    const std::vector<int>& GetOpenFoodAnim() const;
    /// Appends (duplicates too) and stores.
    void AddOpenFoodAnim(int target);

    SavedCollection<IntDict> MateriaLvDic{PlayerData::MateriaLvDic, FreshStore::MemoryOnly, &FreshFoodLevels};
    SavedCollection<IntDict> GroupKeyDic{PlayerData::GroupKeyDic, FreshStore::Stored};
    SavedCollection<IntDict> UnlockGroupDic{PlayerData::UnlockGroupDic, FreshStore::Stored};
    SavedCollection<std::vector<int>> OpenFoodAnims{PlayerData::OpenFoodAnims, FreshStore::Stored};
    SavedCollection<IntDict> FinishShopDic{PlayerData::FinishShopDic, FreshStore::Stored};
    SavedCollection<IntDict> FinishOrderDic{PlayerData::FinishOrderDic, FreshStore::Stored};
    SavedCollection<IntDict> ActivityMateriaLvDic{PlayerData::ActivityMateriaLvDic, FreshStore::MemoryOnly,
                                                  &FreshFoodLevels};
    /// Food-group levels inside a holiday level; none until the first set.
    std::optional<IntDict> HolidayMateriaLvDic;

    Saved<int> ShopMaxLevel{PlayerData::ShopMaxLevel, 0};
    /// A restaurant level has started and not ended; found set at start it costs a life.
    Saved<bool> isTaskKill{PlayerData::IsTaskKill, false};
    Saved<float> SizeDeltaX{PlayerData::SizeDeltaX, 0.0f};

    // ------------------------------------------------------------------ tasks, achievements and login
    // PlayerInfoTasks.cpp

    /// The three star rewards of the daily tasks back to unclaimed, stored.
    void ResetFinishStarData();
    /// Entry `idx` (0 to 2) of the star rewards; 0 outside.
    int GetFinishStar(int idx) const;
    void SetFinishStar(int idx, int val);
    /// The achievement records themselves: callers change them and hand them back.
    std::vector<AchievementData>& GetAchievementData();
    void SaveAchievementData(std::vector<AchievementData> achievements);
    const std::vector<int>& GetAchFinishId() const;
    /// Lists a reached achievement (once) and raises the menu's achievement hint.
    void SaveAchFinishId(int achievementId);
    void RemoveAchFinishId(int id);
    const std::vector<int>& GetGuideAchievement() const;
    void AddGuideAchievement(int target);
    const std::vector<int>& GetGuideReleaseSkillIdList() const;
    void AddGuideReleaseSkillIdList(int SkillId);
    /// Restarts the sign-in cycle now (by the web clock when it is trusted).
    void ResetRetentionLogins();

    Saved<int> DailyTaskId{PlayerData::DailyTaskId, 0};
    Saved<int> DialyTaskNum{PlayerData::DialyTaskCount, 0};
    Saved<int> DailyTaskStar{PlayerData::DailyTaskStar, 0};
    Saved<engine::CivilTime> DailytaskTimer{PlayerData::DailyTaskTimer, &YesterdayNow};
    Saved<bool> CheckDailyStarting{PlayerData::CheckDailyStarting, false};
    Saved<bool> DaliyTaskButttonClick{PlayerData::DaliyTaskButttonClick, false};
    Saved<int> FirstRefreshDailyTask{PlayerData::FirstRefreshDailyTask, 0};
    Saved<int> DailyTaskTimes{PlayerData::DailyTaskTimes, 0};
    Saved<bool> ShowAchievement{PlayerData::IsShowAchievement, false};
    Saved<int> GameRunGuest{PlayerData::GameRunGuest, 0};
    Saved<int> NotBurnFood{PlayerData::NotBurnFood, 0};
    Saved<int> NotDiscard{PlayerData::NotDiscard, 0};
    Saved<int> ContinuousWin{PlayerData::ContinuousWin, 0};
    Saved<int> DayContinuousWin{PlayerData::DayContinuousWin, 0};
    Saved<std::string> DayWinDateTime{PlayerData::DayWinDateTime, std::string()};
    Saved<int> LoginDay_Achievement{PlayerData::LoginDay_Achievement, 0};
    Saved<engine::CivilTime> RetentionTime{PlayerData::RetentionTime, &DeviceNow};
    Saved<int> RetentionCount{PlayerData::RetentionCount, 0};
    Saved<engine::CivilTime> LastGetDaliyAwardTime{PlayerData::LastGetDaliyAwardTime, Epoch()};
    Saved<engine::CivilTime> LastOnLineTimer{PlayerData::LastOnLineTimer, Epoch()};
    Saved<int> ContinuousLoginDays{PlayerData::ContinuousLoginDays, 0};
    Saved<int> FailureGuideCount{PlayerData::FailureGuideCount, 0};
    Saved<int> Rate{PlayerData::GameIsRate, 0};
    Saved<int> RateShowConditions{PlayerData::RateShowConditions, 0};
    Saved<bool> IsAgreenPrivacyPolicy{PlayerData::IsAgreenPrivacyPolicy, false};

    SavedCollection<std::vector<int>> GuideAchievements{PlayerData::GuideAchievements, FreshStore::Stored};
    SavedCollection<std::vector<int>> GuideReleaseSkillIdList{PlayerData::GuideReleaseSkillIds, FreshStore::Stored};
    SavedCollection<std::vector<AchievementData>> AchievementDatas{PlayerData::AchievementDatas, FreshStore::Stored};
    SavedCollection<std::vector<int>> AchievementFinishIds{PlayerData::AchievementFinishIds, FreshStore::Stored};
    SavedCollection<std::array<int, 3>> FinishStar{PlayerData::FinishStar, FreshStore::Stored};

    // ------------------------------------------------------------------ offers, purchases and ad counters
    // PlayerInfoOffers.cpp

    /// Growth-fund reward `_id` has been collected (key "FUNDGET" followed by the id).
    bool GetFundGet(int _id) const;
    void SetFundGet(int _id, bool _isGet);
    int GetNumberPiggyHas(int id) const;
    /// Sets (not adds) the gems of a piggy bank, stored.
    void SetNumberPiggyHas(int id, int num);
    /// Product ids reported paid and not yet delivered.
    const std::vector<std::string>& GetHistoryPurchaseInfos() const;
    /// Lists a paid product (twice if paid twice). Every product is an in-app good, so the kind is not kept.
    void AddPurchase(const std::string& sku, PURCHASETYPE type);
    /// Removes one listing of `sku`; stores the list in every case.
    void CompletePurchase(const std::string& sku);
    /// Gift codes accepted and waiting for their activation reply.
    const std::vector<std::string>& GetGameCodeList() const;
    void AddGameCode(const std::string& gamecode);
    void RemoveGameCode(const std::string& gameCode);
    /// Counts one use of an in-level failure offer.
    void SetShopFailureProcess(int failureProcessid);
    int GetShopFailureProcess(int failureProcessid) const;
    /// True the first time for an offer id, false ever after (a plain integer key named by the id).
    bool SetOnlyFailureProcessId(int id);

    /// -1 not yet offered, 0 running until NoviceShow, 1 over.
    Saved<int> NoviceState{PlayerData::NoviceState, -1};
    /// The end of the beginner-pack offer: setting it to the start stores the start plus 72 hours.
    Saved<engine::CivilTime> NoviceShow{PlayerData::NoviceShow, &NoviceOfferEndFromNow, &SetNoviceOfferStart};
    Saved<bool> IsGetFirst{PlayerData::GetFirst, false};
    Saved<bool> IsFirstPurch{PlayerData::FirstPurch, false};
    Saved<bool> FirstPurInShop{PlayerData::FirstPurInShop, true};
    /// Gem-pack vouchers whose first-purchase bonus is still open, joined by ","; a used one reads "0".
    Saved<std::string> UnpurchasedGemIapIds{PlayerData::FirstBuyGem, std::string("23,24,25,26,27,28")};
    Saved<bool> IsBuyFund{PlayerData::IsBuyFund, false};
    Saved<bool> GrowthFundOpen{PlayerData::GrowthFundOpen, false};
    Saved<int> FinishedId{PlayerData::FinishedId, 1};
    Saved<engine::CivilTime> PiggyHasTime{PlayerData::PiggyHasTime, &DeviceNow};
    Saved<bool> CheckPiggyStarting{PlayerData::CheckPiggyStarting, false};
    Saved<int> HasAd{PlayerData::GameHasAd, 0};
    /// Ordinary store boxes still to open by video today; starts at the global "ordinary_gambling_free_ad".
    Saved<int> NormalBoxNumAD{PlayerData::NormalBoxNumAd, &FreeBoxesPerDay};
    Saved<engine::CivilTime> LastStroreBoxByAdTimer{PlayerData::LastStroreBoxByAdTimer, Epoch()};
    Saved<engine::CivilTime> LuxBoxFreeTime{PlayerData::LuxBoxFreeTime, Epoch()};
    Saved<bool> LuxBoxFreeFirst{PlayerData::LuxBoxFreeFirst, true};
    Saved<engine::CivilTime> ReceiveVip{PlayerData::ReceiveVip, &YesterdayNow};
    /// The dollar total of completed purchases.
    Saved<float> PurchaseHistory{PlayerData::PurchaseHistory, 0.0f};
    Saved<int> FreeCoinTimes{PlayerData::FreeCoinTimes, 0};
    Saved<int> FreeGemTimes{PlayerData::FreeGemTimes, 0};
    Saved<int> DoubleCoinTimes{PlayerData::DoubleCoinTimes, 0};
    Saved<int> SecretTimes{PlayerData::SecretTimes, 0};
    Saved<int> ShowAddLove{PlayerData::ShowAddLove, 0};
    Saved<int> ShowWinAd{PlayerData::ShowWinAd, 0};
    Saved<bool> LastIsShowSecretVideo{PlayerData::LastIsShowSecretVideo, false};
    /// The reward shown by an open reward pop-up, kept until it is claimed or forfeited; "-1" none.
    Saved<std::string> PendingReward{PlayerData::PendingReward, std::string(NoPendingReward)};
    static constexpr const char* NoPendingReward = "-1";
    Saved<int> FirstPower{PlayerData::FirstPower, 0};
    /// Rewarded videos finished today; -1 until the first web-day reset.
    Saved<int> DaliyWacthVideoCount{PlayerData::DaliyWacthVideoCount, -1};
    Saved<int> InsertAd_GameWinNum{PlayerData::InsertAd_GameWinNum, 0};
    Saved<int> InsertAd_GameLoseNum{PlayerData::InsertAd_GameLoseNum, 0};
    Saved<int> InsertAd_GameQuitNum{PlayerData::InsertAd_GameQuitNum, 0};
    Saved<int> InsertAd_ActivityGameWintNum{PlayerData::InsertAd_ActivityGameWintNum, 0};
    Saved<int> InsertAd_ActivityGameLosetNum{PlayerData::InsertAd_ActivityGameLosetNum, 0};
    Saved<int> InsertAd_ActivityGameQuittNum{PlayerData::InsertAd_ActivityGameQuittNum, 0};
    Saved<int> InsertAd_HolidayWinNum{PlayerData::InsertAd_HolidayWinNum, 0};
    Saved<int> InsertAd_HolidayLoseNum{PlayerData::InsertAd_HolidayLoseNum, 0};
    /// Meant: one stored value with InsertAd_HolidayLoseNum.
    Saved<int> InsertAd_HolidayGameQuitNum{PlayerData::InsertAd_HolidayGameQuitNum, 0};
    Saved<bool> AdjustEvent_Key_20{PlayerData::AdjustEvent_Key_20, false};
    Saved<bool> AdjustEvent_Key_50{PlayerData::AdjustEvent_Key_50, false};
    Saved<bool> AdjustEvent_Key_90{PlayerData::AdjustEvent_Key_90, false};
    Saved<bool> AdjustEvent_Key_130{PlayerData::AdjustEvent_Key_130, false};
    Saved<bool> AdjustEvent_Key_151{PlayerData::AdjustEvent_Key_151, false};
    Saved<int> FirstDoubleCoin{PlayerData::FirstDoubleCoin, 0};
    Saved<int> FirstFreeCoin{PlayerData::FirstFreeCoin, 0};
    Saved<int> FirstFreeGem{PlayerData::FirstFreeGem, 0};
    Saved<int> FirstSecret{PlayerData::FirstSecret, 0};
    Saved<int> FirstAd{PlayerData::FirstAd, 0};

    SavedCollection<std::vector<std::string>> HistoryPurchaseInfos{PlayerData::HistoryPurchaseInfo, FreshStore::Stored};
    SavedCollection<IntDict> NumberPiggyHas{PlayerData::NumberPiggyHas, FreshStore::Stored};
    SavedCollection<IntDict> ShopFailureProcessDic{PlayerData::ShopFailureProcessDic, FreshStore::Stored};
    SavedCollection<std::vector<std::string>> GameCodeList{PlayerData::GameCodeDic, FreshStore::Stored};

    // ------------------------------------------------------------------ chefs, cooking sprint and holidays
    // PlayerInfoChefs.cpp

    /// Acquires or advances a chef, stored.
    void SetChefSkill(int chefDataId, int skillId);
    /// The skill id a chef has reached; 0 not owned.
    int GetChefSkill(int chefDataId) const;
    /// Chefs whose unlock the menu has announced.
    const std::vector<int>& GetUnlockChefIds() const;
    void AddUnlockChefIds(int chefId);

    void SetHolidayShopProgess(int holidayId, int level);
    int GetHolidayShopProgess(int holidayId) const;
    /// Adds a trophy id to the holiday's list unless it is listed already.
    void SetHolidayTrophy(int holidayId, int trophyid);
    std::string GetHolidayTrophy(int holidayId) const;
    const TextDict& GetTrophyReceiveDatas() const;
    /// Adds to the holiday's sprint points; callers clear with the negated value.
    void SetHolidaSprintProgess(int holidayId, int progess);
    int GetHolidaySprintProgess(int holidaId) const;
    void SetHolidaySprintReceived(int holidayId, int recivednum);
    int GetHolidaySprintReceived(int holidayId) const;
    /// One more holiday sign-in claimed.
    void SetHolidaySignProgess(int holidayId);
    int GetHoliDaySiginProgess(int holidayId) const;
    void SetHolidaySignRecivedDataTime(int holidayId, engine::CivilTime time);
    /// The last holiday sign-in claim; the web time (with an error) when there is none.
    engine::CivilTime GetHolidaySignRecivedDataTime(int holidayId) const;
    /// Adds a bought pack's voucher to the holiday's list unless it is listed already.
    void SetHolidayBuyPackageIdDic(int holidayId, int purchaseId);
    std::string GetHolidayBuyPackageIds(int holidaId) const;

    Saved<int> ChefId{PlayerData::GameChefId, 100};
    Saved<int> ChefTrialId{PlayerData::ChefTrialId, 0};
    Saved<engine::CivilTime> ChefTrialTime{PlayerData::ChefTrialTime, &DeviceNow};
    Saved<int> LastChooseChefId{PlayerData::LastChooseChefId, 0};
    Saved<int> UsedChefTrialCount{PlayerData::UsedChefTrialCount, 0};
    Saved<engine::CivilTime> LastShowChefTrialTimeDate{PlayerData::LastShowChefTrialTimeDate, Epoch()};
    Saved<bool> ShowTrailChef{PlayerData::ShowTrailChef, true};
    Saved<int> ChefTrialShowConditions{PlayerData::ChefTrialShowConditions, 0};
    Saved<int> CookingSprintProgess{PlayerData::CookingSprintProgess, 0};
    Saved<int> CookingSprintReceiveCount{PlayerData::CookingSprintReceiveCount, 0};
    Saved<engine::CivilTime> CookingSprintEndTime{PlayerData::CookingSprintEndTime, &DeviceNow};
    Saved<engine::CivilTime> HolidaySprintEndTime{PlayerData::HolidaySprintEndTime, &WebNow};
    Saved<int> HoliDayBuyPackage1CurShowId{PlayerData::HoliDayBuyPackage1CurShowId, 0};
    Saved<int> HolidayBuyTimeHourLevel{PlayerData::HolidayBuyTimeHourLevel, -1};
    Saved<engine::CivilTime> HolidaLastOpenPackPanelDataTime{PlayerData::HolidaLastOpenPackPanelDataTime,
                                                             &HolidayStart};

    SavedCollection<std::vector<int>> UnlockChefIdList{PlayerData::UnLockChefIds, FreshStore::Stored};
    /// A fresh save owns the starting chef at its table skill.
    SavedCollection<IntDict> chefSkills{PlayerData::ChefSkills, FreshStore::MemoryOnly, &StartingChefSkills};
    SavedCollection<IntDict> HolidayShopProgessDic{PlayerData::HolidayShopProgessDic, FreshStore::Stored};
    SavedCollection<TextDict> HolidayTrophyDic{PlayerData::HolidayTrophyDic, FreshStore::Stored};
    SavedCollection<IntDict> HolidaSprintProgessDic{PlayerData::HolidaSprintProgessDic, FreshStore::Stored};
    SavedCollection<IntDict> HolidaySprintReceivedDic{PlayerData::HolidaySprintReceivedDic, FreshStore::Stored};
    SavedCollection<IntDict> HolidaySignDic{PlayerData::HolidaySignDic, FreshStore::Stored};
    SavedCollection<TextDict> HolidaySignRecivedDataTimeDic{PlayerData::HolidaySignRecivedDataTimeDic,
                                                            FreshStore::Stored};
    SavedCollection<TextDict> HolidayBuyPackageIdDic{PlayerData::HolidayBuyPackageIdDic, FreshStore::Stored};

    // ------------------------------------------------------------------ event restaurants
    // PlayerInfoActivity.cpp

    // The run of each event restaurant: the checkpoint it continues from and the revive checkpoint.
    void SetActivityShopProgess(int activityShop, int level);
    int GetActivityShopProgess(int activityShop) const;
    void SetActivityPlayerEnterExp(int activityShop, int exp);
    int GetActivityPlayerEnterExp(int activityShop) const;
    void SetActivityPlayerEnterPlayerLevel(int activityShop, int playerLevel);
    int GetActivityPlayerEnterPlayerLevel(int activityShop) const;
    void SetActivityShopSkill(int activirtShop, const std::vector<int>& skills);
    std::vector<int> GetActivityShopSkill(int activirtShop) const;
    void SetActivityShop_Resurrection_Level(int activirtShop, int level);
    int GetActivityShop_Resurrection_Level(int activirtShop) const;
    void SetActivityShop_Resurrection_Exp(int activirtShop, int exp);
    int GetActivityShop_Resurrection_Exp(int activirtShop) const;
    void SetActivityShopResurrectionPlayerLevel(int activirtShop, int level);
    int GetActivityShopResurrectionPlayerLevel(int activirtShop) const;
    void SetActivityShop_Resurrection_Skill(int activirtShop, const std::vector<int>& skills);
    std::vector<int> GetActivityShop_Resurrection_Skill(int activirtShop) const;
    void SetActivityShop_IsResurrection(int activirtShop, bool isResurrection);
    bool GetActivityShop_IsResurrection(int activirtShop) const;
    /// Marks the progress reward of a level as claimed.
    void SetActivityShopAwardReceive(int activityShop, int level);
    void RestActivityShopAwardReceive(int activityShop);
    bool ActivityShopAwardIsReceive(int activityShop, int level) const;
    /// The run's checkpoint back to level 1, when the restaurant has one.
    void RestActivityShopProgess(int activityShop);
    /// The best score of event restaurant 101 to 108; 0 outside.
    int GetActivityScore(int shopId) const;
    /// Keeps the higher of the stored and the new score.
    void SetActivityScore(int shopId, int score);

    Saved<int> ActivityShop{PlayerData::ActivityShop, 101};
    Saved<int> ActivityLevel{PlayerData::ActivityLevel, 1};
    Saved<int> CurActivityExp{PlayerData::CurActivityExp, 0};
    Saved<int> ActivityPlayerCurrentLevel{PlayerData::ActivityPlayerCurrentLevel, 1};
    Saved<bool> HadUsedSkill_118{PlayerData::HadUsedSkill_118, false};
    Saved<bool> ActivityChallenge{PlayerData::ActivityChallenge, false};
    Saved<bool> FirstEnterChallenge{PlayerData::FirstEnterChallenge, true};
    Saved<int> CurrentPlayActivityShopId{PlayerData::CurrentPlayActivityShopId, 0};
    Saved<int> RestActivityShopByReceive{PlayerData::RestActivityShopByReceive, 0};
    Saved<int> PlayActivityShopCount{PlayerData::PlayActivityShopCount, 0};
    Saved<std::string> HistoryDateTime{PlayerData::HistoryDateTime, std::string()};
    Saved<int> ContinuouslyPlay{PlayerData::ContinuouslyPlay, 0};
    Saved<int> ActivityPlayerLevel{PlayerData::ActivityPlayerLevel, 1};
    Saved<int> ActivityShopEnterExp{PlayerData::ActivityShopEnterExp, 0};
    Saved<int> ActivityShopEnterPlayerLevel{PlayerData::ActivityShopEnterPlayerLevel, 1};
    Saved<int> PreviousChallengeTime{PlayerData::PreviousChallengeTime, -1};
    Saved<std::vector<int>> CurActivitySkill{PlayerData::CurActivitySkill, std::vector<int>()};

    SavedCollection<IntDict> ActivityShopProgessDic{PlayerData::ActivityShopProgessDic, FreshStore::Stored};
    SavedCollection<TextDict> ActivityShopAwardReceiveDic{PlayerData::ActivityShopAwardReceiveDic, FreshStore::Stored};
    SavedCollection<TextDict> ActivityShopResurrectionSkillDic{PlayerData::ActivityShopResurrectionSkillDic,
                                                               FreshStore::Stored};
    SavedCollection<TextDict> ActivityIsResurrectionDic{PlayerData::ActivityIsResurrectionDic, FreshStore::Stored};
    SavedCollection<IntDict> ActivityShopResurrectionExpDic{PlayerData::ActivityShopResurrectionExpDic,
                                                            FreshStore::Stored};
    SavedCollection<IntDict> ActivityShopResurrectionLevelDic{PlayerData::ActivityShopResurrectionLevelDic,
                                                              FreshStore::Stored};
    SavedCollection<IntDict> ActivityShopResurrectionPlayerLevelDic{PlayerData::ActivityShopResurrectionPlayerLevelDic,
                                                                    FreshStore::Stored};
    SavedCollection<TextDict> ActivityShopSkillDic{PlayerData::ActivityShopSkillDic, FreshStore::Stored};
    SavedCollection<IntDict> ActivityPlayerEnterExpDic{PlayerData::ActivityPlayerEnterExpDic, FreshStore::Stored};
    SavedCollection<IntDict> ActivityPlayerEnterPlayerLevelDic{PlayerData::ActivityPlayerEnterPlayerLevelDic,
                                                               FreshStore::Stored};
    /// Index = event restaurant id − 101.
    SavedCollection<std::array<int, 8>> activityScores{PlayerData::ActivityShopScore, FreshStore::MemoryOnly};

    // ------------------------------------------------------------------ once-only analytics lists
    SavedCollection<std::vector<std::string>> FirebaseEventList{PlayerData::FirebaseEventList, FreshStore::Stored};
    SavedCollection<std::vector<std::string>> GAEventList{PlayerData::GAEventList, FreshStore::Stored};

private:
    /// Connects what the table rules read of the progress.
    void OnCreate() override;
    void InitDataMuster();
    void InitChefSkill();
    /// Every collection but the chefs' skills, which InitChefSkill loads after them.
    template <class Visit>
    void ForEachMusterCollection(Visit&& visit);
    void UpdateContinuousLogin(engine::CivilTime webNow);
    /// Claims and starts stamped later than now read as now (logged), so that no once-a-day rule waits for them.
    void BringBackFutureTimes();

    // Defaults that depend on the clock or a table, evaluated at the read.
    static engine::CivilTime DeviceNow();
    static engine::CivilTime YesterdayNow();
    static engine::CivilTime WebNow();
    static engine::CivilTime NoviceOfferEndFromNow();
    static engine::CivilTime HolidayStart();
    static engine::CivilTime Epoch();
    static int FreeBoxesPerDay();
    static IntDict FreshProps();
    static IntDict FreshFoodLevels();
    static IntDict StartingChefSkills();
    /// The web time when it is trusted, else the device's.
    static engine::CivilTime TrustedNow();

    // Setters with a rule of their own.
    static void SetGemsReported(const Saved<int>& gems, const int& value);
    static void SetNoviceOfferStart(const Saved<engine::CivilTime>& end, const engine::CivilTime& start);

    // What the progress reads of the configuration tables (PlayerInfoTables.cpp).
    static std::string GlobalSetting(std::string_view key);
    static int VersionCodeId(const std::string& version);
    static std::optional<int> StartingChefSkill();
    static int RetentionLoginCount();
    static int LastChapterLevel(int shopLv);

    static inline engine::Ref<PlayerInfo> instance_;
};

/// The saved progress of the running game.
inline PlayerInfo& player() {
    return PlayerInfo::Instance();
}

template <class Visit>
void PlayerInfo::ForEachCollection(Visit&& visit) {
    ForEachMusterCollection(visit);
    visit(chefSkills);
}

template <class Visit>
void PlayerInfo::ForEachMusterCollection(Visit&& visit) {
    // The order of the start-up load.
    visit(MateriaLvDic);
    visit(ChefDebrisDic);
    visit(ActivityMateriaLvDic);
    visit(activityScores);
    visit(GroupKeyDic);
    visit(UnlockGroupDic);
    visit(GuideAchievements);
    visit(HistoryPurchaseInfos);
    visit(OpenFoodAnims);
    visit(FinishShopDic);
    visit(FinishOrderDic);
    visit(UnlockChefIdList);
    visit(GuideReleaseSkillIdList);
    visit(GamePropDic);
    visit(AchievementDatas);
    visit(AchievementFinishIds);
    visit(NumberPiggyHas);
    visit(FinishStar);
    visit(ActivityShopProgessDic);
    visit(ActivityPlayerEnterExpDic);
    visit(ActivityPlayerEnterPlayerLevelDic);
    visit(ActivityShopSkillDic);
    visit(ActivityShopResurrectionSkillDic);
    visit(ActivityShopResurrectionExpDic);
    visit(ActivityShopResurrectionLevelDic);
    visit(ActivityShopResurrectionPlayerLevelDic);
    visit(ActivityIsResurrectionDic);
    visit(ActivityShopAwardReceiveDic);
    visit(ShopFailureProcessDic);
    visit(HolidayShopProgessDic);
    visit(HolidayTrophyDic);
    visit(HolidaSprintProgessDic);
    visit(HolidaySprintReceivedDic);
    visit(HolidaySignDic);
    visit(HolidaySignRecivedDataTimeDic);
    visit(HolidayBuyPackageIdDic);
    visit(GameCodeList);
    visit(FirebaseEventList);
    visit(GAEventList);
}

}  // namespace ladle
