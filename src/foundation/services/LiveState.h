#pragma once
// What the table rules and the Tools helpers read of the live game: the saved progress, the global state,
// the running holiday, the platform bridge, the kitchen being played and the string cipher. Each owning
// module connects its entries when it starts (each entry is named after the call it stands for); a test
// connects only what it needs. An entry that nobody connected logs an error and reads as empty.

#include "foundation/services/Hook.h"
#include "foundation/startup/GameType.h"
#include "foundation/startup/LanguageType.h"
#include "foundation/startup/PlatformType.h"

#include <optional>
#include <string>
#include <vector>

namespace ladle {

struct FoodData;
struct HolidayData;

struct LiveState {
    /// The saved progress.
    struct Player {
        Hook<int(int shop, int level)> GetFinishOrde{"PlayerInfo::GetFinishOrde"};
        Hook<int(int shop)> GetOpenedLv{"PlayerInfo::GetOpenedLv"};
        Hook<int(int shop)> GetAllKey{"PlayerInfo::GetAllKey"};
        Hook<int(int chefId)> GetChefSkill{"PlayerInfo::GetChefSkill"};
        Hook<int(int chefId)> GetChefDebris{"PlayerInfo::GetChefDebris"};
        Hook<std::string()> UnpurchasedGemIapIds{"PlayerInfo::UnpurchasedGemIapIds"};
        Hook<void(std::string)> SetUnpurchasedGemIapIds{"PlayerInfo::SetUnpurchasedGemIapIds"};
        Hook<int()> ActivityShop{"PlayerInfo::ActivityShop"};
        Hook<int()> ActivityLevel{"PlayerInfo::ActivityLevel"};
        Hook<int(int activityShop)> GetActivityScore{"PlayerInfo::GetActivityScore"};
        Hook<int(int holidayId)> GetHolidayShopProgess{"PlayerInfo::GetHolidayShopProgess"};
        Hook<int()> CookingSprintReceiveCount{"PlayerInfo::CookingSprintReceiveCount"};
        Hook<int(int holidayId)> GetHolidaySprintReceived{"PlayerInfo::GetHolidaySprintReceived"};
        Hook<int()> PlayerGold{"PlayerInfo::PlayerGold"};
    } player;

    /// The global state of the run.
    struct Game {
        Hook<LanguageType()> languageType{"GameManager::languageType"};
        Hook<GameType()> CurrentGameType{"GameManager::GameType"};
        Hook<int()> ShopLevel{"GameManager::ShopLevel"};
        Hook<int()> Checkpoint{"GameManager::Checkpoint"};
        Hook<int()> OpenedShop{"GameManager::OpenedShop"};
        Hook<int()> DevelopedShops{"GameManager::DevelopedShops"};
        Hook<bool()> UnlockAllActivity{"GameManager::UnlockAllActivity"};
    } game;

    /// The holiday that is running, if any.
    struct Holiday {
        Hook<const HolidayData*()> CurrentHolidayData{"HolidayManager::CurrentHolidayData"};
        Hook<int()> HolidayShopLevel{"HolidayManager::HolidayShopLevel"};
        Hook<int()> HolidayShopOrder{"HolidayManager::HolidayShopOrder"};
    } holiday;

    /// The platform bridge.
    struct Bridge {
        /// The remote value of a key; the empty text when the key is absent.
        Hook<std::string(const std::string& key)> TrygetConfigValue{"NimSDK::TrygetConfigValue"};
        Hook<PlatformType()> platformType{"NimSDK::platformType"};
    } bridge;

    /// The dishes of the level being played.
    struct Kitchen {
        Hook<std::vector<const FoodData*>()> ShopFoodDatas{"ShopManager::FoodDatas"};
        Hook<std::vector<const FoodData*>()> ActivityFoodDatas{"ActivityManager::FoodDatas"};
    } kitchen;

    /// The cipher of saved values and gift-code replies.
    struct Crypto {
        /// The clear text, or nothing when the text cannot be decrypted with the default key.
        Hook<std::optional<std::string>(const std::string& text)> AesDecrypt{"EncryptHelper::AesDecrypt"};
    } crypto;
};

/// The connections in use. Modules set their entries at start; tests replace the whole (Live() = {}).
LiveState& Live();

}  // namespace ladle
