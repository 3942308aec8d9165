#pragma once
// The developer test panel of debug mode: forces the level's result, opens levels and restaurants in the saved
// progress, adds coins, gems, sprint points and items, and tries the platform's ads. The debug button creates it
// hidden above the screen and slides it in and out (GameManager::ActiveGameText). Nothing depends on it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace ladle {

class GameTests final : public engine::Component {
public:
    /// Wins the level being played: the target reached, 10 coins earned.
    void OnGameWinClick();
    /// Loses the level being played: the target missed.
    void OnGameLoseClick();
    /// Every event restaurant and menu icon counts as unlocked until the game restarts.
    void OnUnlickAllActivityShop();
    /// Opens a restaurant, a level and an order in the saved progress (a holiday's progress in its scene).
    void OnGameUnlockClick();
    /// Adds the typed coins and gems; sets or adds the sprint points.
    void OnGameEarnClick();
    /// Adds the typed count of an item.
    void OnPropChangeOkClick();
    /// Close or the back key: slides the panel out.
    void OnCloseClick();
    /// Pops a message up over the panel for a moment; a second one replaces it.
    void ShowMessageError(const std::string& messageStr);

    engine::Ref<engine::Text> messageError;
    engine::Ref<engine::InputField> unlockShopLevel;
    engine::Ref<engine::InputField> unockLevel;
    engine::Ref<engine::InputField> unlockGroup;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::InputField> earnGold;
    engine::Ref<engine::InputField> earnGem;
    engine::Ref<engine::InputField> CookingSprint;
    engine::Ref<engine::Button> btnEarnOk;
    engine::Ref<engine::InputField> propIndex;
    engine::Ref<engine::InputField> propCount;
    engine::Ref<engine::Button> btnPropChangeOk;
    engine::Ref<engine::Button> btnFreeCoin;
    engine::Ref<engine::Button> btnFreeGem;
    engine::Ref<engine::Button> btnHasVideo;
    engine::Ref<engine::Button> btnShowVideo;
    engine::Ref<engine::Button> btnHasInsert;
    engine::Ref<engine::Button> btnShowInsert;

private:
    void OnEnable() override;
    void OnFrame(float) override;
    /// The first showing: the panel fills the screen, its controls are bound and the ad tests shown.
    void Bind();
    /// After a forced result: the panel slides up out of sight and hides.
    void Leave();
    /// The holiday scene's unlock: the running holiday's checkpoint progress.
    void UnlockHolidayProgress();
    /// Opens the level and order of a restaurant, finishing the levels before it.
    void UnlockShopLevel(int shop, int level, int order);

    static std::optional<int> WholeNumber(const engine::Ref<engine::InputField>& field);

    bool bound_ = false;
};

}  // namespace ladle
