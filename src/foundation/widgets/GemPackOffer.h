#pragma once
// The two real-money gem packs of a small gem shop: the first and the third gem pack (type 2) of the product
// table, each with its normal look and, while the pack's first-purchase doubling is open, its first-purchase
// look; offer 2 also names the minutes of unlimited lives it brings. The level's, the event's, the menu's and
// the holiday's gem shops all show their packs through it, under a node holding "GemItem1" and "GemItem2":
//
//     GemItem1/NormalPurchase/GemCount, GemItem1/FristPurchase/Price_Old, .../Price_New, GemItem1/btnBuyGem/Num
//     GemItem2/... the same, and GemItem2/PlusLove/Text
//
// It also accepts a store reply only for the pack being bought, works out the gems the reply brings, grants the
// pack and shows the purchase-complete box. The panel that owns it says where the store's reply goes.

#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class Object;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class GemPackOffer {
public:
    static constexpr int GemsId = 2;
    static constexpr int LivesMinutesId = 31;
    static constexpr int LivesText = 10133;
    static constexpr int OkText = 10109;

    /// A gem shop's close button ("btnClose") and its two buy buttons ("GemItem1/btnBuyGem", "GemItem2/...").
    struct Buttons {
        engine::Ref<engine::Button> close;
        engine::Ref<engine::Button> buy1;
        engine::Ref<engine::Button> buy2;
    };

    /// Finds the two items' parts under `root`.
    void Bind(engine::Node& root);
    /// Finds a shop's buttons under `root` and wires them for `owner`: the close button to `close`, each buy
    /// button to `buy` with the tapped button's node.
    static Buttons WireButtons(const engine::Object& owner, engine::Node& root, std::function<void()> close,
                               const std::function<void(engine::Node&)>& buy);
    /// Binds the offers under `root` and wires the shop's buttons to its OnBuyGemCloseClick and OnBuyGemClick,
    /// keeping them in its btnClose, btnBuyGem1 and btnBuyGem2.
    template <class Shop>
    void BindShop(Shop& shop, engine::Node& root) {
        Bind(root);
        const Buttons buttons = WireButtons(
            shop, root, [&shop] { shop.OnBuyGemCloseClick(); }, [&shop](engine::Node& n) { shop.OnBuyGemClick(n); });
        shop.btnClose = buttons.close;
        shop.btnBuyGem1 = buttons.buy1;
        shop.btnBuyGem2 = buttons.buy2;
    }
    /// Binds the two offers afresh (the count of gem packs starts at 0) and fills both items from the current
    /// first-purchase state. A row whose goods are "-1" is bound without filling its texts.
    void Fill();
    /// The offer of a buy button: the one whose parent's name contains "1" is offer 1, any other offer 2. It
    /// becomes the pack being bought.
    const InAppPurchase* Pick(const engine::Node& button);
    /// Picks the tapped button's offer and starts its store purchase; `reply` hears the store's answer while
    /// `owner` lives. Nothing is started for an offer without its row.
    void Buy(const engine::Node& button, std::function<void()> reply, const engine::Object& owner);

    /// A store reply for the pack being bought: result 0, kind "inapp" and its own product id. Then the pack's
    /// first-purchase look gives way to the normal one and the pack is granted; the answer is the gem count the
    /// box tells (doubled while the doubling was still open). Nothing for any other reply.
    std::optional<int> Complete(int result, std::string_view kind, std::string_view sku);
    /// A store reply for either offer (result 0, kind "inapp", its product id): that offer, whose first-purchase
    /// look gives way to the normal one; nothing is granted. Null for any other reply.
    const InAppPurchase* Accept(int result, std::string_view kind, std::string_view sku);
    /// Where the grant of an accepted pack flies from: offer 1's gem picture `gems1`, or offer 2's `gems2` and its
    /// lives line.
    std::vector<engine::Ref<engine::Node>> GrantOrigins(const InAppPurchase* pack,
                                                        const engine::Ref<engine::Node>& gems1,
                                                        const engine::Ref<engine::Node>& gems2) const;
    /// The gems a reply of this pack tells: its gem entries, doubled while its first purchase is.
    static int RewardGems(const InAppPurchase& pack);

    /// The purchase-complete box "BuyPruchaseComplete" beside the gem shop `shop`, just above it; only while the
    /// shop is open (a purchase that completes after it closed is granted without the box).
    static void ShowCompleteBoxBeside(engine::Node& shop, const InAppPurchase& pack, int gemNum);
    /// Shows the purchase-complete box (its "PropInfo" and "btnOk/Text"); its button closes it.
    static void ShowCompleteBox(engine::Node& box, const InAppPurchase& pack, int gemNum);
    /// The count of the first gem entry of a reward string, 0 without one.
    static int FirstGems(std::string_view gemBase);
    /// The count of the last unlimited-lives entry, 0 without one.
    static int LastLivesMinutes(std::string_view gemBase);
    /// A language text with "{0}" replaced by `value`.
    static std::string Format(int languageId, std::string_view value);

    const InAppPurchase* appPurchase1 = nullptr;
    const InAppPurchase* appPurchase2 = nullptr;
    /// The pack being bought.
    const InAppPurchase* mInAppPurechase = nullptr;
    int index = 0;
    int i1 = 1;
    int i2 = 3;

    /// Each offer's price on its buy button, its normal look (with "GemCount") and its first-purchase look (with
    /// "Price_Old" and "Price_New"); offer 2's unlimited-lives badge and its text.
    engine::Ref<engine::Text> gem1PriceNum;
    engine::Ref<engine::Text> gem2PriceNum;
    engine::Ref<engine::Node> firstPurchase_Item1;
    engine::Ref<engine::Node> normalPurchase_Item1;
    engine::Ref<engine::Node> firstPurchase_Item2;
    engine::Ref<engine::Node> normalPurchase_Item2;
    engine::Ref<engine::Node> gemPlusLove;
    engine::Ref<engine::Text> loveCount;

private:
    /// Fills one offer's looks and price from its pack.
    static void FillItem(const InAppPurchase& pack, engine::Node* normal, engine::Node* first, engine::Text* price);
    static void ShowFirstLook(engine::Node* normal, engine::Node* first, bool showFirst);
};

}  // namespace ladle
