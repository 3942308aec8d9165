#pragma once
// Where each panel of the menu lives under the menu's UI manager, and the one rule by which every menu panel's
// static Instance() finds it: the cached panel while its object lives, else the component at its path under
// MenuUIManager::Instance(), cached; when there is none, the panel's error text is logged and null comes back.
// A panel class that is built adds `return MenuPanel(_instance, MenuPanels::Its);` as its accessor.

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "menu/MenuUIManager.h"

#include <string_view>

namespace ladle {

struct MenuPanelPath {
    /// Slash-separated object names under the menu's UI root.
    std::string_view path;
    /// The error when the panel is missing; empty for the common wording, which names the object.
    std::string_view missing = {};
};

namespace MenuPanels {
inline constexpr MenuPanelPath AchievementPanel{"AchievementPanel"};
inline constexpr MenuPanelPath ActivityShopPanel{"ActivityShopPanel"};
inline constexpr MenuPanelPath BeginnerPackagePanel{"BeginnerPackagePanel"};
inline constexpr MenuPanelPath ChefAndDaliyChangePanel{"ChefAndDaliyChangePanel"};
inline constexpr MenuPanelPath ChefTrialPanel{"ChefTrialPanel"};
inline constexpr MenuPanelPath CookingSprintPanel{"CookingSprintPanel"};
inline constexpr MenuPanelPath DailyTask{"MainMenuPanel/TopRightContainer/DailyTask"};
inline constexpr MenuPanelPath DailyTaskRefreshPanel{"DailyTaskRefreshPanel"};
inline constexpr MenuPanelPath DaliyRewardPanel{"DaliyRewardPanel"};
inline constexpr MenuPanelPath FirstEnterChallengePanel{"FirstEnterChallengePanel"};
inline constexpr MenuPanelPath FirstPurchPanel{"FirstPurchPanel"};
inline constexpr MenuPanelPath FreeGemCoinPanel{"FreeGemCoinPanel"};
inline constexpr MenuPanelPath GameGiftCode{"GameGiftCodePanel"};
inline constexpr MenuPanelPath GameMaskPanel{"GameMaskPanel", "Get GameMaskPanel Instance Is NULL"};
inline constexpr MenuPanelPath GameSettingPanel{"GameSettingPanel"};
inline constexpr MenuPanelPath GameStorePanel{"GameStorePanel"};
inline constexpr MenuPanelPath GrowthFundPanel{"GrowthFundPanel"};
inline constexpr MenuPanelPath Holiday_HalloweenPanel{"Holiday_HalloweenPanel"};
inline constexpr MenuPanelPath MainMenuPanel{"MainMenuPanel"};
inline constexpr MenuPanelPath Map{"Map", "Get Map Instance Is NULL"};
inline constexpr MenuPanelPath MessageDialog{"MessageDialog"};
inline constexpr MenuPanelPath PhysicalPanel{"PhysicalPanel"};
inline constexpr MenuPanelPath PiggyPanel{"PiggyPanel"};
inline constexpr MenuPanelPath PleaseExpectPanel{"PleaseExpectPanel", "Get PleaseExpectPanel Instance Is NULL"};
inline constexpr MenuPanelPath PrivacyPolicyPanel{"PrivacyPolicyPanel"};
inline constexpr MenuPanelPath RatePanel{"RatePanel"};
inline constexpr MenuPanelPath ReplacementChefPanel{"ReplacementChefPanel"};
/// In a level this panel comes from the level's HUD instead, with its own wording there.
inline constexpr MenuPanelPath RewardAnimPanel{"RewardAnimPanel"};
inline constexpr MenuPanelPath RewardPanel{"RewardPanel"};
inline constexpr MenuPanelPath ShopInfoPanel{"ShopInfoPanel", "Get Panel Instance Is Null: ShopInfo"};
inline constexpr MenuPanelPath TrophyAchievementPanel{"TrophyAchievementPanel"};
inline constexpr MenuPanelPath UIBuyGemPanel{"BuyGemPanel", "Get UIBuyGemPanel Panel Is Null"};
inline constexpr MenuPanelPath UIBuyPropPanel{"BuyPropPanel", "Get UI BuyProp Panel Is Null"};
inline constexpr MenuPanelPath UnlockChefPanel{"UnlockChefPanel"};
inline constexpr MenuPanelPath UnlockHintPanel{"UnlockHintPanel"};
inline constexpr MenuPanelPath UnlockShopPanel{"UnlockShopPanel"};
}  // namespace MenuPanels

/// Logs that the panel at `at` is missing, in its own wording.
void LogMissingMenuPanel(const MenuPanelPath& at);

template <class T>
T* MenuPanel(engine::Ref<T>& cache, const MenuPanelPath& at) {
    return CachedPanelWith(cache, MenuUIManager::Instance(), at.path, [&at] { LogMissingMenuPanel(at); });
}

}  // namespace ladle
