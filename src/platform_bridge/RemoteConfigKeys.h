#pragma once
// Keys of the remote configuration that the game reads (NimSDK::TrygetConfigValue). A switch is on only for the
// exact text "true"; a rate is a percentage, a daily maximum and an unlock condition joined by "_".

namespace ladle::RemoteKey {

// video offers (switches)
inline constexpr const char* FreeCoins = "Ad_Reward_FreeCoins";
inline constexpr const char* TwoFreeGems = "Ad_Reward_2FreeGems";
inline constexpr const char* GiftGems = "Ad_Reward_GiftGems";
inline constexpr const char* Normal = "Ad_Reward_Normal";
inline constexpr const char* FreeLife = "Ad_Reward_FreeLife";
inline constexpr const char* FreeTime = "Ad_Reward_FreeTime";
inline constexpr const char* FreeGuest = "Ad_Reward_FreeGuest";
inline constexpr const char* FreeChance = "Ad_Reward_FreeChance";
inline constexpr const char* DoubleCoins = "Ad_Reward_DoubleCoins";
inline constexpr const char* SecretGift = "Ad_Reward_SecretGift";
inline constexpr const char* FreeChef = "Ad_Reward_FreeChef";
inline constexpr const char* MagicRevive = "Ad_Reward_MagicRevive";
inline constexpr const char* SkillRefresh = "Ad_Reward_SkillRefresh";

// interstitials: stored with the rest, but no interstitial is ever shown, so nothing reads them
inline constexpr const char* InterWinLevel = "Ad_Inter_WinLeve";
inline constexpr const char* InterLoseLevel = "Ad_Inter_LoseLevel";
inline constexpr const char* InterQuitLevel = "Ad_Inter_QuitLevel";
inline constexpr const char* InterMagicLvWin = "Ad_Inter_MagicLvWin";
inline constexpr const char* InterMagicLvFail = "Ad_Inter_MagicLvFail";
inline constexpr const char* InterMagicLvQuit = "Ad_Inter_MagicLvQuit";
inline constexpr const char* InterHolidayLvWin = "Ad_Inter_HolidayLvWin";
inline constexpr const char* InterHolidayLvFail = "Ad_Inter_HolidayLvFail";
inline constexpr const char* InterHolidayLvQuit = "Ad_Inter_HolidayLvQuit";
/// Each interstitial key followed by this names its rate, as the first's:
inline constexpr const char* RateSuffix = "Rate";
inline constexpr const char* InterWinLevelRate = "Ad_Inter_WinLeveRate";

// the update prompt: versions for which an update is recommended or mandatory
inline constexpr const char* RecommendedVersion = "Build_new_S";
inline constexpr const char* MandatoryVersion = "Build_new_C";

}  // namespace ladle::RemoteKey
