#pragma once
// One row of the store: a product of the product table in the layout of its kind ("PackageItem1",
// "PackageItem2", "PackageItemAD", "CoinItem", "StoreProp", "FreeGem", "Piggy"), and its sale: for gems, through
// the platform's store purchase, or for a rewarded video; the piggy bank only leads to its own panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

struct InAppPurchase;
struct PropData;

class StoreItem final : public engine::Component {
public:
    /// Minutes of unlimited lives in a reward string.
    static constexpr int LivesMinutesId = 31;
    static constexpr int GemsId = 2;
    /// The ad row of the free gems.
    static constexpr int FreeGemAdType = 3;

    /// Stores the product and lays the row out by its kind; null hides every layout. `minSizeY` is the local y
    /// of the shown gem-pack or booster element.
    void InitStoreItem(const InAppPurchase* appPurchase, float minSizeY);
    /// After the booster dialog sold this row's booster: the owned count and the store's gem counter.
    void ChangeShowProp();

    void OnPackageItemClick();
    void OnPackageItemNoAdClick();
    void OnCoinItemClick();
    void OnStorePropClick();
    /// The booster's price button.
    void OnStoreProp();
    void OnFreeItemClick();
    void OnPiggyClick();
    /// The purchase of a package, gem pack or booster row.
    void BuyStoreItem();
    /// The store's reply to a purchase started by this row.
    void PurchaseComplete();

    /// Whether a booster's unlock (restaurant and level, "-1" always) is reached.
    static bool BoosterAvailable(const PropData* prop);

    const InAppPurchase* appPurchase = nullptr;
    std::vector<std::string> strSplit;

private:
    /// When a no-ads purchase was last started from this row (real seconds), until its reply; a store that never
    /// answers (a cancel it keeps to itself) frees the row after a while.
    double noAdsAskedAt_ = -1;
    static constexpr double NoAdsReplyWait = 15;

    engine::Node* Layout(std::string_view name) const;
    void LayOutPackage();
    void LayOutNoAds();
    void LayOutGemPack(float minSizeY);
    void LayOutFreeGems(float minSizeY);
    void LayOutPiggy();
    void LayOutBooster(float minSizeY);
    void ShowLogo(engine::Node* item);
    static void PlaceAt(engine::Node* item, float minSizeY);
    /// The booster of a booster row: the first field of its goods.
    int BoosterId() const;
    std::string PriceText() const;
    /// The owned-count line of a booster row.
    void ShowOwned();
};

}  // namespace ladle
