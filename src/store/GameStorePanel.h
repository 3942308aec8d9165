#pragma once
// The menu's store: one full-screen panel with four tabs (packages, gems, boosters, the member page). It lists the
// product rows of each tab, shows the player's lives and gems in its own top bar, shows the purchase-complete box
// after a purchase made from one of its rows, pays the member's daily reward and, on closing, hands control back
// to whoever opened it. The Gem tab keeps the two treasure boxes of its template ("NormalBox", "LuxBox") in place
// before its columns; the booster dialog ("BuyStoreProp") is a child of the panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class ScrollView;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct InAppPurchase;
class StoreItem;

/// The store's tabs.
enum class ShopType { Package = 0, Gem = 1, Boost = 2, Membership = 3 };

class GameStorePanel final : public engine::Component {
public:
    /// The member's daily reward: an hour of unlimited lives and 100 gems.
    static constexpr const char* MemberReward = "31,60;2,100";
    /// The gem list's columns: two cells stacked.
    static constexpr float GemCellWidth = 280.3f;
    static constexpr float GemCellHeight = 289.4f;
    static constexpr float GemColumnWidth = 283.3f;
    static constexpr float GemColumnHeight = 578.8f;

    /// The panel in the menu scene, or null (logged) outside it.
    static GameStorePanel* Instance();

    /// Opens the store on `shopType`; `ispopviewEnter` when the menu's pop-up queue opened it,
    /// `isActishopViewEnter` from the event restaurants. Both decide where closing leads.
    void InitShopPanel(ShopType shopType, bool ispopviewEnter, bool isActishopViewEnter);
    /// Switches the open store to a tab and rebuilds that tab's list.
    void ShowShopPanel(ShopType shopType);
    /// The lives display: the count, the refill or unlimited timer, or "full".
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
    /// Rolls the gem counter to the saved gems.
    void ChangePlayerGem();
    /// Counts the gem counter up by the gem entries of a reward string, after a short delay.
    void ChangePlayerProp(const std::string& rewardStr);
    /// Counts the gem counter down by a gem price.
    void ChangePlayerProp(int consumeDia);
    /// The purchase-complete box for a product bought from a row; ignored while the store is closed.
    void PruchaseCompleteItem(const InAppPurchase& appPurchase, int GemNum);
    /// The same box with a message of the caller's.
    void ShowDialog(const std::string& info);
    /// The store's own dimming mask, used by its dialogs and the treasure boxes.
    void ChangeStoreMask(bool isActive);
    /// Opens the booster dialog for booster `storeId` on behalf of a row.
    void BuyStorePropId(int storeId, StoreItem* targetItem);
    /// Closes without routing, for a panel that takes the store's place.
    void PanelClose();
    /// Rebuilds the package list; the argument has no effect.
    void InitPackage(bool isAllShow);
    /// The close button and the back key: fades out, then hands control back.
    void OnClickClose();
    /// The member's daily reward button.
    void OnClickAward();
    /// Whether the member's daily reward is still to claim today (device clock).
    bool CanClaimVip() const;

    /// The gem list's rows by their position in the product list: columns of two, started at even positions.
    static std::vector<std::vector<const InAppPurchase*>> GemColumns(const std::vector<const InAppPurchase*>& rows);
    /// The booster rows in build order: for each voucher of `boostSorts`, the first booster row of it.
    std::vector<const InAppPurchase*> BoostRows() const;
    /// The package rows: packages, and the no-ads product while it is not owned.
    std::vector<const InAppPurchase*> PackageRows() const;

    std::vector<const InAppPurchase*> appPurchases;
    int diamondsNum = 0;
    int num = 0;
    engine::Ref<engine::Text> loveCount;
    engine::Ref<engine::Text> loveTime;
    engine::Ref<engine::Node> infiniteLove;
    engine::Ref<engine::Node> loveIcon;
    engine::Ref<engine::Text> diamondsTxt;
    engine::Ref<engine::Node> packageObj;
    engine::Ref<engine::Node> boostObj;
    engine::Ref<engine::Node> gemObj;
    engine::Ref<engine::Node> membershipObj;
    engine::Ref<engine::Button> btnPackage;
    engine::Ref<engine::Image> btnPackageSelect;
    engine::Ref<engine::ScrollView> packageRect;
    engine::Ref<engine::Node> packageContent;
    engine::Ref<engine::Button> btnBoost;
    engine::Ref<engine::Image> btnBoostSelect;
    engine::Ref<engine::Node> boostContent;
    engine::Ref<engine::Button> btnGem;
    engine::Ref<engine::Image> btnGemSelect;
    engine::Ref<engine::Node> gemContent;
    engine::Ref<engine::Button> btnMebership;
    engine::Ref<engine::Image> btnMebershipSelect;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Node> storeDiamonds;
    engine::Ref<engine::Node> storeLove;
    engine::Ref<engine::Button> btnLovePlus;
    engine::Ref<engine::Node> pruchaseComplete;
    engine::Ref<engine::Text> propInfo;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> pruchaseOk;
    engine::Ref<engine::Image> img_Bg;
    engine::Ref<engine::Rig> hit_Gem;
    float StayShopTime = 0;
    bool startDownTime = false;
    bool isStayTen = false;
    bool isStayTwenty = false;
    bool isPopviewEnter = false;
    bool IsActivityShopEnter = false;
    engine::Ref<engine::ScrollView> scrollRect_Gem;
    engine::Ref<engine::Image> img_Arrow;
    std::array<int, 7> boostSorts = {34, 33, 32, 31, 37, 35, 36};
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Node> BtnGetDisable;
    float maskAlpha = 0.4392157f;
    ShopType currentShop = ShopType::Package;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    /// Puts the store under the panels that open over it (the quick purchases, the lives panel, the grant).
    void PlaceBelowOverlays();
    void RefreshGemHint();
    /// Destroys a list's rows (the template's fixed entries stay), then makes the new ones after the frame.
    void Rebuild(const engine::Ref<engine::Node>& list, engine::RoutineHandle& handle,
                 std::vector<std::vector<const InAppPurchase*>> rows, bool columns);
    engine::Routine BuildRows(engine::Ref<engine::Node> list, std::vector<std::vector<const InAppPurchase*>> rows,
                              bool columns);
    void RollCounter(int from, int to, float delay);
    void OpenDialog(const std::string& message);
    void ConfirmDialog();
    void ShowVip();

    bool closing_ = false;
    bool dialogClosing_ = false;
    engine::RoutineHandle packageRebuild_;
    engine::RoutineHandle gemRebuild_;
    engine::RoutineHandle boostRebuild_;
    static inline engine::Ref<GameStorePanel> _instance;
};

}  // namespace ladle
