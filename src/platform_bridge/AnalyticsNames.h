#pragma once
// The names of the analytics events and attribution tokens that the screens send through NimSDK, each named once
// here so that every sender uses the same text. Formats take the level values (restaurant, level, order) or the
// one number their comment names, through NimSDK::FireBaseEventByParam or fmt. A token pair is the event's
// token and the token of its once-only twin (PlayerInfo::SetAdjustOnlyEvent).

#include <array>
#include <string_view>

namespace ladle {

namespace AnalyticsEvent {
// start-up, title and loading (once)
inline constexpr const char* UserOpenNew = "UserOpen_New";
inline constexpr const char* PlayClickNew = "play_click_New";
inline constexpr const char* LoadingStartNewuser = "LoadingStart_Newuser";
inline constexpr const char* LoadingEndNewuser = "LoadingEnd_Newuser";
inline constexpr const char* EnterLobbyNew = "EnterLobby_New";
/// With the highest opened restaurant.
inline constexpr const char* HouseUser = "House_{0}_User";
inline constexpr const char* VersionUser = "Version_User";
inline constexpr const char* VersionUserGa = "Version_User_";

/// Tutorial steps that the screens report once (the overlay adds each step's own name).
inline constexpr std::array<const char*, 27> TutorialSteps = {
    "New_8_Finish",  "New_18_Finish", "New_19_Finish", "New_21_Finish", "New_22_Finish", "New_23_Finish",
    "New_30_Finish", "New_32_Finish", "New_40_Finish", "New_41_Finish", "New_42_Finish", "New_45_Finish",
    "New_48_Finish", "New_49_Finish", "New_50_Finish", "New_51_Finish", "New_52_Finish", "New_55_Finish",
    "New_58_Finish", "New_59_Finish", "New_60_Finish", "New_61_Finish", "New_62_Finish", "New_64_Finish",
    "New_65_Finish", "New_66_Finish", "New_68_Finish"};

// levels (formats of the level values)
inline constexpr const char* StartLevel = "StartLevel_{0}_{1}_{2}";
inline constexpr const char* WinLevel = "WinLevel_{0}_{1}_{2}";
inline constexpr const char* LoseLevel = "LoseLevel_{0}_{1}_{2}";
inline constexpr const char* PropsLevel = "PropsLevel_{0}_{1}_{2}";
inline constexpr const char* LevelCostGems = "Level_{0}_{1}_{2}_CostGems";
inline constexpr const char* LevelCostCoins = "Level_{0}_{1}_{2}_CostCoins";
inline constexpr const char* LevelPayUsers = "Level_{0}_{1}_{2}_payusers";
inline constexpr const char* LevelFirstPay = "Level_{0}_{1}_{2}_firstpay";
/// With a restaurant id.
inline constexpr const char* StartHouse = "StartHouse_{0}";
inline constexpr const char* FinishHouse = "FinishHouse_{0}";

// rewarded videos: "Ad_Reward_" + place + stage
inline constexpr const char* AdRewardPrefix = "Ad_Reward_";
inline constexpr std::array<const char*, 14> AdRewardPlaces = {
    "2FreeGems", "DoubleCoins", "FreeChance", "FreeChef",    "FreeCoins", "FreeGems",   "FreeGuest",
    "FreeLife",  "FreeTime",    "GiftGems",   "MagicRevive", "Normal",    "SecretGift", "SkillRefresh"};
inline constexpr const char* AdStageAppear = "_Appear";
inline constexpr const char* AdStageClick = "_Click";
inline constexpr const char* AdStageShow = "_Show";
inline constexpr const char* AdStageFinish = "_Finish";
inline constexpr const char* AdRewardTaskRefreshFinish = "Ad_Reward_TaskRefresh_Finish";
inline constexpr const char* GuideUser = "Guide_user";
inline constexpr const char* RewardAdsEvent = "RewardAds_Event";

// store and offers
inline constexpr const char* ShopOpen = "Shop_open";
inline constexpr const char* ShopStay10s = "Shop_stay10s";
inline constexpr const char* ShopStay20s = "Shop_stay20s";
inline constexpr const char* PackageClick = "Package_click";
inline constexpr const char* GemClick = "Gem_click";
inline constexpr const char* BoosterClick = "Booster_click";
inline constexpr const char* VipButtonClick = "VIPBotton_click";
inline constexpr const char* ChestShow = "Chest_show";
inline constexpr const char* VipOpen = "VIP_open";
/// By the item's number: item 23 -> 1, 22 -> 2, 21 -> 3, 11 -> 4, 12 -> 5, 13 -> 6, 14 -> 7.
inline constexpr std::array<const char*, 7> PropShopBuy = {"prop1_shop_buy", "prop2_shop_buy", "prop3_shop_buy",
                                                           "prop4_shop_buy", "prop5_shop_buy", "prop6_shop_buy",
                                                           "prop7_shop_buy"};
inline constexpr std::array<const char*, 7> PropGameBuy = {"prop1_game_buy", "prop2_game_buy", "prop3_game_buy",
                                                           "prop4_game_buy", "prop5_game_buy", "prop6_game_buy",
                                                           "prop7_game_buy"};
inline constexpr const char* DeluxeFreeClick = "Deluxe_free_click";
inline constexpr const char* DeluxeGemsClick = "Deluxe_gems_click";
inline constexpr const char* LivesShopOpen = "LivesShop_open";
inline constexpr const char* LivesShopUseGems = "LivesShop_UseGems";
inline constexpr const char* BankOpen = "Bank_open";
inline constexpr const char* Bank1stClaim = "Bank_1st_claim";
inline constexpr const char* BankClaim = "Bank_claim";
inline constexpr const char* NovaPackageOpen = "NovaPackage_open";
inline constexpr const char* FundOpen = "Fund_Open";
inline constexpr const char* NovicePackageOpen = "NovicePackage_open";
inline constexpr const char* NovicePackageClick = "NovicePackage_click";
inline constexpr const char* IapEvent = "IAP_Event";

// daily features
inline constexpr const char* TaskFinish = "Task_Finish";
inline constexpr const char* TaskClick = "Task_Click";
inline constexpr const char* TaskRefresh = "Task_refresh";
inline constexpr const char* TaskPlay = "Task_Play";
inline constexpr const char* DailySignInOpen = "DailySignIn_Open";
inline constexpr const char* DailySignInClaim = "DailySignIn_Claim";
/// With the day.
inline constexpr const char* DailySignInClaimDay = "DailySignIn_Claim_{0}";
/// Parameter "2", "3" or "1" for sprint types 2, 18 and 3; the claim's is the number of gifts claimed.
inline constexpr const char* FoodRushOpen = "FoodRush_Open";
inline constexpr const char* FoodRushClick = "FoodRush_Click";
inline constexpr const char* FoodRushGiftClaim = "FoodRush_GiftClaim";

// event restaurants
inline constexpr const char* MagicOpen = "Magic_open";
inline constexpr const char* MagicClick = "Magic_click";
inline constexpr const char* MagicShow = "Magic_Show";
inline constexpr const char* MagicHelp = "Magic_help";
inline constexpr const char* MagicBuyGems = "Magic_BuyGems";
inline constexpr const char* MagicProps = "Magic_Props";
inline constexpr const char* MagicStartHouse = "Magic_StartHouse";
inline constexpr const char* MagicWindowClick = "Magic_WindownClick";
inline constexpr const char* MagicReward1 = "Magic_Reward1";
inline constexpr const char* MagicReward2 = "Magic_Reward2";
inline constexpr const char* MagicReward3 = "Magic_Reward3";
inline constexpr std::array<const char*, 3> MagicFinish = {"Magic_Finish1", "Magic_Finish2", "Magic_Finish3"};
inline constexpr const char* Complete3MagicEvent = "complete_3magic_Event";

// chefs: "Chef_" + chef name + one of the endings
inline constexpr const char* ChefPrefix = "Chef_";
inline constexpr const char* ChefUsed = "_used";
inline constexpr const char* ChefClick = "_Click";
inline constexpr const char* ChefOwned = "_owned";
inline constexpr const char* ChefTake = "_Take";
inline constexpr const char* ChefAdvance = "_Advance";

// the holiday
inline constexpr const char* FestivalChefChoose = "FestivalChef_Choose";
/// GA: "Festival" + chef name + "_Choose".
inline constexpr const char* FestivalPrefix = "Festival";
inline constexpr const char* ChooseSuffix = "_Choose";
inline constexpr const char* StartLevelFestivals = "StartLevel_festivals";
inline constexpr const char* FinishLevelFestivals = "FinishLevel_festivals";
inline constexpr const char* FestivalSignIn = "FestivalSignIn";
inline constexpr const char* FestivalRushClick = "FestivalRush_Click";
inline constexpr const char* FestivalRushClaim = "FestivalRush_Claim";
inline constexpr const char* FestivalCupClaim = "FestivalCup_Claim";
inline constexpr const char* FestivalBoostersClaim = "FestivalBoosters_Claim";
inline constexpr const char* FestivalBoostersClaim1st = "FestivalBoosters_Claim1st";
// GA twins of the holiday events, with the number
inline constexpr const char* StartLevelFestivalsGa = "StartLevel_festivals_{0}";
inline constexpr const char* FinishLevelFestivalsGa = "FinishLevel_festivals_{0}";
inline constexpr const char* FestivalSignInGa = "FestivalSignIn_{0}";
inline constexpr const char* FestivalRushClickGa = "FestivalRush_Click_{0}";
inline constexpr const char* FestivalRushClaimGa = "FestivalRush_Claim_{0}";
/// The GA twin of the cup and booster claims: the name followed by this and the number.
inline constexpr const char* NumberSuffix = "_{0}";

// menu, settings, level info and lose panel
inline constexpr const char* FbClickLink = "FB_clicklink";
inline constexpr const char* RateSubmit = "RateSubmit";
inline constexpr const char* AgreePrivacyPolicy = "agree_privacy_policy";
inline constexpr const char* WindowShow = "Window_Show";
inline constexpr const char* WindowCloseClick = "Window_CloseClick";
inline constexpr const char* LoseCloseClick = "LoseClose_Click";
inline constexpr const char* LevelUpClick = "LevelUp_Click";
inline constexpr const char* ReplayClick = "Replay_Click";

// progress milestones
inline constexpr const char* Login3DaysEvent = "Login3days_Event";
inline constexpr const char* UseGemsUser = "Usegems_User";
inline constexpr std::array<const char*, 5> CompleteKeysEvents = {"complete_20keys_Event", "complete_50keys_Event",
                                                                  "complete_90keys_Event", "complete_130keys_Event",
                                                                  "complete_151keys_Event"};
}  // namespace AnalyticsEvent

namespace AdjustToken {
struct Pair {
    const char* event;
    const char* once;
};
inline constexpr Pair LoginThreeDays{"7hv3pu", "fr8bw1"};
inline constexpr Pair UseGems{"ug5cy3", "9kx2mo"};
inline constexpr Pair ThirdEventRestaurant{"k5tvqe", "w3mzcd"};
/// At 20, 50, 90, 130 and past 150 keys.
inline constexpr std::array<Pair, 5> KeysReached = {
    {{"f7ma3r", "u6hc9z"}, {"k3wb5n", "v8pz2d"}, {"j4ns7c", "b9xe4w"}, {"s5gk8q", "o7tm2f"}, {"y3rh6p", "i8qd5u"}}};
/// Every order of restaurant 1 to 5 cleared.
inline constexpr std::array<Pair, 5> OrderCleared = {
    {{"q7tz2p", "w5nd8e"}, {"h2cx7b", "p4ke9v"}, {"d6ry5g", "z3uf8m"}, {"c9wq4s", "t8bn3h"}, {"e5vj7k", "n2dp6x"}}};
/// Restaurant 2 to 5 unlocked.
inline constexpr std::array<Pair, 4> RestaurantUnlocked = {
    {{"qv7tnr", "mh4kwe"}, {"tb3yuf", "cw9rpa"}, {"ju2nvo", "ry8egk"}, {"dk6hiw", "ap4fqu"}}};
}  // namespace AdjustToken

/// The chef names of the chef events, and the chef number of FestivalChef_Choose; other chefs send nothing.
struct AnalyticsChef {
    int chefId;
    const char* name;
    int number;
};
inline constexpr std::array<AnalyticsChef, 9> AnalyticsChefs = {{{100, "Steve", 1},
                                                                 {101, "Amy", 5},
                                                                 {102, "Peter", 6},
                                                                 {103, "Justin", 7},
                                                                 {104, "Anthony", 8},
                                                                 {105, "Green", 9},
                                                                 {200, "Charlotte", 2},
                                                                 {201, "Jojo", 3},
                                                                 {202, "Robot", 4}}};

}  // namespace ladle
