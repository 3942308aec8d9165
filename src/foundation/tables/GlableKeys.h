#pragma once
// The keys of the global settings (GlableData) and of the holiday settings (Holiday_GlableData), named once.
// The comment gives each value's form; callers parse it where they use it.

#include <string>

namespace ladle::GlableKey {

inline constexpr const char* DevelopedMaxShops = "DevelopedMaxShops";  ///< integer: restaurants in the build
inline constexpr const char* BurnUpDur = "BurnUpDur";  ///< "restaurants,events": seconds before food spoils
inline constexpr const char* FailureGuideNumber = "failure_guide_number";  ///< integer
inline constexpr const char* VersionCode = "VersionCode";                  ///< the app's version text
inline constexpr const char* LoadingTips = "loadingTips";                  ///< range of text ids
inline constexpr const char* LoadingPrefix = "loading";                 ///< + restaurant id: the loading picture's rig
inline constexpr const char* AutoShopPanelOpen = "AutoShopPanelOpen";   ///< integer seconds of menu idling
inline constexpr const char* ChefTrialOpen = "ChefTrial_open";          ///< condition string
inline constexpr const char* ChefTrialTimer = "ChefTrial_Timer";        ///< integer seconds
inline constexpr const char* ChefTrialCD = "ChefTrial_CD";              ///< integer seconds
inline constexpr const char* ChefTrialNumber = "ChefTrial_number";      ///< integer per day
inline constexpr const char* ChefTrialList = "ChefTrial_list";          ///< integer list of chef ids
inline constexpr const char* FirstPurchaesOpen = "FirstPurchaes_open";  ///< weighted condition string
inline constexpr const char* GrowthFundOpen = "GrowthFund_open";        ///< weighted condition string
inline constexpr const char* NovicePackOpen = "NovicePack_open";        ///< weighted condition string
inline constexpr const char* RateOpen = "Rate_open";                    ///< weighted condition string
inline constexpr const char* RateConditions = "Rate_conditions";        ///< range string
inline constexpr const char* RateReward = "Rate_reward";                ///< prop pair
inline constexpr const char* TopupReward = "topup_reward";              ///< reward string
inline constexpr const char* UpgradeItem = "Upgrade_item";              ///< condition string
inline constexpr const char* Combo3Energy = "combo3_energy";            ///< integer
inline constexpr const char* Combo4Energy = "combo4_energy";            ///< integer
inline constexpr const char* Combo5Energy = "combo5_energy";            ///< integer
inline constexpr const char* OrdinaryGamblingCd = "ordinary_gambling_cd";                ///< integer seconds
inline constexpr const char* OrdinaryGamblingFreeAd = "ordinary_gambling_free_ad";       ///< integer per day
inline constexpr const char* SeniorGamblingCd = "senior_gambling_cd";                    ///< integer seconds
inline constexpr const char* SeniorGamblingConsumption = "senior_gambling_consumption";  ///< "n,gems"
inline constexpr const char* SeniorGamblingReward = "senior_gambling_reward";            ///< prop pair
inline constexpr const char* ActivityShopResurreGem = "ActivityShopResurreGem";          ///< integer gems
inline constexpr const char* UpdateActivitySkillGem = "UpdateActivitySkill_Gem";         ///< integer gems
inline constexpr const char* ShopPrefix = "Shop";                  ///< + 1..7: path of the idle hint's element
inline constexpr const char* ActivityShopPrefix = "AcitivtyShop";  ///< + 1..5, spelled so in the table

inline constexpr const char* HolidayPackagelist1 = "Holiday_packagelist1";               ///< integer list of vouchers
inline constexpr const char* HolidayPackagelist1Update = "Holiday_packagelist1_update";  ///< integer seconds
inline constexpr const char* HolidayPackagelist2 = "Holiday_packagelist2";               ///< voucher
inline constexpr const char* HolidayPackagelist3 = "Holiday_packagelist3";               ///< voucher
inline constexpr const char* HolidayPackageWeight = "HolidayPackageWeight";              ///< integer 0 to 100

/// "loading3", "Shop2", "AcitivtyShop1": a prefix and a restaurant number.
inline std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace ladle::GlableKey
