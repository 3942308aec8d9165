/*
 * Draws one product row of the store and carries its tap through to payment. InitStoreItem hides
 * all layouts, then picks one by product type, fills it from the tables and the player's data and
 * wires its button. A tap spends gems on the spot, opens another panel, plays a rewarded video, or
 * orders from the platform, whose reply ends in PurchaseComplete. The methods share appPurchase,
 * the row's current product, and the booster code also reads the fields kept in strSplit, so a row
 * must be laid out before its taps mean anything.
 */
#include "store/StoreItem.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "level_screens/BoosterSlots.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "store/BuyStoreProp.h"
#include "store/GameStorePanel.h"
#include "store/PiggyPanel.h"
#include "store/ProductKind.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ladle {

namespace {
constexpr int OwnedText = 8015;
constexpr int MinutesText = 8033;
constexpr int DailyLimitText = 8994;
constexpr int FreeText = 8997;
// A package with this many goods or more uses the wide layout: six goods still get PackageItem1,
// seven get PackageItem2.
constexpr int PackageWideEntries = 7;
/// `purchaseType` of a product paid with gems.
constexpr int GemPrice = 2;
/// The reward pop-up's index and type for the free gems.
constexpr int FreeGemRewardIndex = 2;
constexpr int FreeGemRewardType = 3;
constexpr const char* FreeGemSwitch = RemoteKey::GiftGems;

// The child nodes that InitStoreItem hides before it shows one. A layout missing from this list
// would stay visible when the row is given another product.
constexpr std::array<const char*, 7> Layouts = {"PackageItem1", "PackageItem2", "PackageItemAD", "CoinItem",
                                                "StoreProp",    "FreeGem",      "Piggy"};

/// The size of a row in each list.
constexpr engine::vec2 PackageSize{330, 560};
constexpr engine::vec2 BoostSize{240, 560};

const engine::Color OnOutline = engine::Color::Bytes(50, 130, 20);
const engine::Color OffOutline = engine::Color::Bytes(125, 98, 87);

bool Chinese() {
    return Live().game.languageType() == LanguageType::Chinese;
}

// Any language other than Chinese gets the English pictures.
std::string LangSuffix() {
    return Chinese() ? "_CN" : "_EN";
}

// A path the layout does not have is passed over, so the same filling code can serve layouts with
// different labels.
void SetTextAt(engine::Node* root, std::string_view path, const std::string& text) {
    if (engine::Text* t = Tools::Find<engine::Text>(root, path)) t->SetText(text);
}

/// A picture by its table name, at its native size; "-1" (or an unknown name) leaves the image as it is.
void SetPicture(engine::Node* root, std::string_view path, const std::string& name, bool nativeSize = true) {
    engine::Image* image = Tools::Find<engine::Image>(root, path);
    if (!image || IsNone(name) || name.empty()) return;
    engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(name);
    if (!sprite.Get()) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

// Unlike SetPicture this keeps the image's own size, so prop pictures fit the frame the layout
// gives them. A prop without a sprite leaves the previous picture in place.
void SetPropPicture(engine::Node* root, std::string_view path, int propId) {
    if (engine::Image* image = Tools::Find<engine::Image>(root, path))
        if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetPropSprite(propId); sprite.Get())
            image->SetSprite(sprite);
}

void SetOutline(engine::Node* root, std::string_view path, engine::Color color) {
    if (engine::Text* t = Tools::Find<engine::Text>(root, path)) {
        t->SetOutline(true);
        t->SetOutlineColor(color);
    }
}

/// Wires a layout's button to `handler` after dropping what was wired before.
void Wire(engine::Component& owner, engine::Node* root, std::string_view path, std::function<void()> handler) {
    engine::Button* button = Tools::Find<engine::Button>(root, path);
    if (!button) return;
    // A row can be laid out more than once. Without this a single tap would run the handler once
    // for each time, and could buy the product repeatedly.
    button->onClick.Clear();
    button->onClick.Add(owner, std::move(handler));
}

// A cell that cannot be read gives an empty list, so callers check for emptiness before taking the
// first entry.
std::vector<Reward> Goods(const std::string& gemBase) {
    return ParseRewards(gemBase).value_or(std::vector<Reward>{});
}

/// A row's count under its prop's picture; while the first purchase doubles it, the count crossed out beside the
/// doubled one, with the first-purchase label.
void ShowCount(engine::Node* item, int count, int picture, bool first) {
    // Both looks are filled whichever one is shown: a count of 50 writes 50 to the plain label,
    // and 50 crossed out beside 100 to the other. PurchaseComplete can then return to the plain
    // look by switching visibility alone.
    SetShown(item->Find("Count"), !first);
    SetShown(item->Find("CountFirst"), first);
    SetShown(item->Find("Lab"), first);
    SetTextAt(item, "Count", std::to_string(count));
    SetPropPicture(item, "Count/Gem", picture);
    SetPropPicture(item, "CountFirst/Gem", picture);
    SetTextAt(item, "CountFirst/Price_Old", std::to_string(count));
    SetTextAt(item, "CountFirst/Price_New", std::to_string(count * 2));
}

}  // namespace

engine::Node* StoreItem::Layout(std::string_view name) const {
    return GetNode().Find(name);
}

// Can be called again on a row in use. The product is kept as a pointer, so it must outlive the
// row's use of it. A null product leaves the row with nothing shown.
void StoreItem::InitStoreItem(const InAppPurchase* product, float minSizeY) {
    appPurchase = product;
    // Only some layouts fill this again, so fields of an earlier product would otherwise linger.
    strSplit.clear();
    for (const char* name : Layouts)
        SetShown(Layout(name), false);
    if (!product) return;

    switch (product->type) {
        case ProductKind::Package:
        case ProductKind::NoAds:
            GetNode().SetSize(PackageSize);
            // The goods cell, not the type, decides between these two: a product with no goods
            // gets the no-ads layout, even if it is listed as a package.
            if (IsNone(product->gem_Base))
                LayOutNoAds();
            else
                LayOutPackage();
            break;
        case ProductKind::Gem:
            LayOutGemPack(minSizeY);
            break;
        case ProductKind::FreeGem:
            LayOutFreeGems(minSizeY);
            break;
        case ProductKind::Piggy:
            LayOutPiggy();
            break;
        case ProductKind::Boost:
            GetNode().SetSize(BoostSize);
            LayOutBooster(minSizeY);
            break;
        // A type not handled above leaves all layouts hidden.
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------- layouts

void StoreItem::LayOutPackage() {
    const InAppPurchase& product = *appPurchase;
    const std::vector<Reward> goods = Goods(product.gem_Base);
    const bool wide = goods.size() >= PackageWideEntries;
    engine::Node* item = Layout(wide ? "PackageItem2" : "PackageItem1");
    if (!item) return;
    item->SetActive(true);
    Wire(*this, item, "", [this] { OnPackageItemClick(); });
    SetPicture(item, "Head", product.Decorative_pic1);
    // The table value is tested before the suffix goes on, because "-1_EN" would no longer be
    // recognised as "no picture".
    if (!IsNone(product.name_pic)) SetPicture(item, "Title", fmt::format("{}{}", product.name_pic, LangSuffix()));
    // The first entry is the main good with the large picture. The remaining ones go to the
    // smaller panels below.
    if (!goods.empty()) {
        SetPropPicture(item, "Gem", goods[0].id);
        SetTextAt(item, "Gem/Text", std::to_string(goods[0].count));
    }
    // The wide layout has its second entry's count written and nothing for the entries after it.
    if (wide) {
        if (goods.size() > 1) SetTextAt(item, "Icon/Text", fmt::format("x{}", goods[1].count));
    } else if (engine::Node* icons = item->Find("Icon")) {
        // All panels are hidden first, since an earlier product may have used more of them than
        // this one does.
        const int panels = icons->ChildCount();
        for (int i = 1; i <= panels; ++i)
            SetShown(icons->Find(fmt::format("Panel{}", i)), false);
        // Entry i goes to the panel of the same number, because entry 0 is already shown as the
        // main good. Four goods fill Panel1 to Panel3. The first missing panel ends the loop, so
        // goods beyond the layout's panels are not drawn.
        for (std::size_t i = 1; i < goods.size(); ++i) {
            engine::Node* panel = icons->Find(fmt::format("Panel{}", i));
            if (!panel) break;
            panel->SetActive(true);
            SetPropPicture(panel, "Image", goods[i].id);
            SetTextAt(panel, "Text", fmt::format("x{}", goods[i].count));
        }
    }
    // A package sold for gems shows its gem price beside a gem.
    const bool forGems = product.purchaseType == GemPrice;
    SetShown(item->Find("Buy/Gem"), forGems);
    SetTextAt(item, "Buy/Text", forGems ? std::to_string(product.diamonds_Cost) : PriceText());
    ShowLogo(item);
}

// The logo node is switched back on when there is a logo, as an earlier product without one may
// have hidden it.
void StoreItem::ShowLogo(engine::Node* item) {
    engine::Image* logo = Tools::Find<engine::Image>(item, "logo_pic");
    if (!logo) return;
    const bool none = IsNone(appPurchase->logo_pic);
    logo->GetNode().SetActive(!none);
    if (!none) SetPicture(item, "logo_pic", fmt::format("{}{}", appPurchase->logo_pic, LangSuffix()));
}

void StoreItem::LayOutNoAds() {
    // Once ads are removed nothing is drawn, and the row stays as InitStoreItem left it, with its
    // layouts hidden.
    if (PlayerInfo::Instance().HasAd.Get() != 0) return;
    engine::Node* item = Layout("PackageItemAD");
    if (!item) return;
    item->SetAsFirstSibling();
    item->SetActive(true);
    Wire(*this, item, "", [this] { OnPackageItemNoAdClick(); });
    SetPicture(item, "Title", fmt::format("NoADTitle{}", LangSuffix()));
    SetPicture(item, "Icon", fmt::format("NoADIcon{}", LangSuffix()));
    SetTextAt(item, "Buy/Text", PriceText());
    // The chef in the frame is the one who cooks now.
    if (const ChefData* chef = ChefManager::Instance().curChefData()) SetPicture(item, "Head", chef->store_Head);
}

void StoreItem::LayOutGemPack(float minSizeY) {
    const InAppPurchase& product = *appPurchase;
    engine::Node* item = Layout("CoinItem");
    if (!item) return;
    item->SetActive(true);
    PlaceAt(item, minSizeY);
    Wire(*this, item, "", [this] { OnCoinItemClick(); });
    strSplit = SplitCell(product.gem_Base, ";");
    const std::vector<Reward> goods = Goods(product.gem_Base);
    SetPicture(item, "Icon", product.Decorative_pic1);
    // An entry of timed lives gets its own badge with the minutes, apart from the main count,
    // which comes from the first entry.
    bool lives = false;
    for (const Reward& r : goods)
        if (r.id == LivesMinutesId) {
            lives = true;
            SetTextAt(item, "Unlimited/Timer", fmt::format("{}{}", r.count, Language(MinutesText)));
        }
    SetShown(item->Find("Unlimited"), lives);
    // With no readable goods the row shows 0 beside a gem, so that the first entry is not read
    // from an empty list.
    const int count = goods.empty() ? 0 : goods[0].count;
    const int picture = goods.empty() ? GemsId : goods[0].id;
    // True here means that the first-purchase doubling still applies, not that the product has
    // already been bought. PurchaseComplete reads the same answer to double the gems.
    ShowCount(item, count, picture, GameData::Instance().IsFirstPurchased(product.voucher));
    // The free gems use this layout too and may have left the disabled button showing, so both are
    // set explicitly.
    SetShown(item->Find("BtnShoreBuy"), true);
    SetShown(item->Find("BtnShoreDisable"), false);
    if (product.purchaseType == 1) SetTextAt(item, "BtnShoreBuy/Text", PriceText());
}

void StoreItem::LayOutFreeGems(float minSizeY) {
    const InAppPurchase& product = *appPurchase;
    engine::Node* item = Layout("CoinItem");
    if (!item) return;
    item->SetActive(true);
    PlaceAt(item, minSizeY);
    Wire(*this, item, "", [this] { OnFreeItemClick(); });
    const std::vector<Reward> goods = Goods(product.gem_Base);
    // The first and last entries serve as the ends of the range, so counts of 5 and 20 read
    // "5~20". The amount paid is drawn from rewardrandom_gem in the ad table, not from this cell,
    // so the two tables have to be kept in agreement.
    const int low = goods.empty() ? 0 : goods.front().count;
    const int high = goods.empty() ? 0 : goods.back().count;
    SetShown(item->Find("Count"), true);
    SetShown(item->Find("CountFirst"), false);
    SetTextAt(item, "Count", fmt::format("{}~{}", low, high));
    SetPropPicture(item, "Count/Gem", GemsId);
    SetPicture(item, "Icon", Chinese() ? product.Decorative_pic1 : product.Decorative_pic2);
    if (engine::Node* icon = item->Find("Icon")) icon->SetLocalScale(0.85f);
    SetShown(item->Find("Lab"), false);
    SetShown(item->Find("Unlimited"), false);
    SetTextAt(item, "BtnShoreBuy/Text", Language(FreeText));
    SetTextAt(item, "BtnShoreDisable/Text", Language(FreeText));

    NimSDK& sdk = NimSDK::Instance();
    const AdData* ad = GameData::Instance().GetAdDataBy(FreeGemAdType);
    const MenuUIManager* menu = MenuUIManager::Instance();
    // The null tests on the ad row and the menu stand before their uses, so a missing one simply
    // makes the offer unavailable.
    const bool available = sdk.TrygetConfigValue(FreeGemSwitch) == "true" && sdk.HasVideoAD(ADPAGE::MAIN) && ad &&
                           PlayerInfo::Instance().FreeGemTimes.Get() < ad->num_max && menu && menu->CheckFreeGemVideo();
    SetShown(item->Find("BtnShoreBuy"), available);
    SetShown(item->Find("BtnShoreDisable"), !available);
    SetOutline(item, available ? "BtnShoreBuy/Text" : "BtnShoreDisable/Text", available ? OnOutline : OffOutline);
    // The tap itself checks only the daily limit. The switch, the loaded video and the menu's
    // consent are enforced by this line alone.
    if (engine::Button* b = Tools::Find<engine::Button>(item, "")) b->SetInteractable(available);
}

void StoreItem::LayOutPiggy() {
    engine::Node* item = Layout("Piggy");
    if (!item) return;
    item->SetActive(true);
    Wire(*this, item, "", [this] { OnPiggyClick(); });
    const PiggyBankData* bank = GameManager::Instance().currPiggyBank;
    PlayerInfo& player = PlayerInfo::Instance();
    // Without a piggy bank the ceiling is 0, which brings the amount shown and the bar to 0 as
    // well.
    const int ceiling = bank ? bank->ceiling_max : 0;
    // Savings above the ceiling are not shown: 520 saved with a ceiling of 500 reads "500/500".
    const int shown = std::min(player.GetNumberPiggyHas(player.FinishedId), ceiling);
    if (engine::Image* bar = Tools::Find<engine::Image>(item, "Icon/ProgressImg"))
        bar->SetFillAmount(ceiling > 0 ? float(shown) / float(ceiling) : 0);
    SetTextAt(item, "Icon/ProgressTxt", fmt::format("{}/{}", shown, ceiling));
    ShowCount(item, shown, GemsId, GameData::Instance().IsFirstPurchased(appPurchase->voucher));
    // A dollar cost of "0" marks a free bank. The language chooses which of the two price columns
    // is shown.
    std::string price = Language(FreeText);
    if (bank && bank->dollar_Cost != "0")
        price = Chinese() ? fmt::format("{} 元", bank->rmb_Cost) : fmt::format("$ {}", bank->dollar_Cost);
    SetTextAt(item, "BtnShoreBuy/Text", price);
    SetTextAt(item, "BtnShoreDisable/Text", price);
    // The bank opens at ceiling1, which can lie below the full amount: with ceiling1 at 300 and a
    // maximum of 500, 320 is enough though the bar is not full.
    const bool ready = bank && shown >= bank->ceiling1;
    SetShown(item->Find("BtnShoreBuy"), ready);
    SetShown(item->Find("BtnShoreDisable"), !ready);
    if (!ready) SetOutline(item, "BtnShoreDisable/Text", OffOutline);
    if (engine::Button* b = Tools::Find<engine::Button>(item, "")) b->SetInteractable(ready);
}

void StoreItem::LayOutBooster(float minSizeY) {
    const InAppPurchase& product = *appPurchase;
    engine::Node* item = Layout("StoreProp");
    if (!item) return;
    item->SetActive(true);
    PlaceAt(item, minSizeY);
    // The cell holds the prop id and the pack size, so "12,3" means three of prop 12. The fields
    // are kept because OnStoreProp reads the pack size from them when the player buys.
    strSplit = SplitCell(product.gem_Base, ",");
    const int propId = BoosterId();
    const int pack = strSplit.size() > 1 ? ParseInt(strSplit[1]).value_or(0) : 0;
    const PropData* prop = GameData::Instance().GetProp(propId);
    SetPropPicture(item, "Icon", propId);
    SetTextAt(item, "ProName", prop ? Language(prop->name_id) : std::string());
    SetTextAt(item, "PropCount/Num", std::to_string(pack));
    ShowOwned();
    if (product.purchaseType == GemPrice) {
        SetPropPicture(item, "BuyPrice/PriceType", GemsId);
        SetTextAt(item, "BuyPrice/PriceCount", std::to_string(product.diamonds_Cost));
    }
    // Brings back the parts that a locked look may have hidden on this row, and hides that look's
    // own parts.
    for (const char* shown : {"Icon", "BuyPrice", "PropCount"})
        SetShown(item->Find(shown), true);
    for (const char* hidden : {"UnlockIcon", "UnlockBtn"})
        SetShown(item->Find(hidden), false);

    if (BoosterAvailable(prop)) {
        // Puts an unlocked booster at the front of the list, ahead of the rows placed before it.
        // Among unlocked ones the last laid out comes first.
        GetNode().SetAsFirstSibling();
        for (const char* shown : {"ObtainType", "ProName", "Numtxt"})
            SetShown(item->Find(shown), true);
        // The row and its price button do different things: a tap on the row goes through the
        // store's booster panel, while the price button buys at once.
        Wire(*this, item, "", [this] { OnStorePropClick(); });
        Wire(*this, item, "BuyPrice", [this] { OnStoreProp(); });
        if (engine::Button* b = Tools::Find<engine::Button>(item, "")) b->SetInteractable(true);
        return;
    }
    // With the price button hidden and the row's own button switched off below, a locked booster
    // offers no way to buy it.
    for (const char* hidden : {"ObtainType", "Icon", "BuyPrice", "ProName", "Numtxt", "PropCount"})
        SetShown(item->Find(hidden), false);
    SetShown(item->Find("UnlockIcon"), true);
    SetShown(item->Find("UnlockBtn"), true);
    SetTextAt(item, "UnlockBtn/PriceCount", std::to_string(product.diamonds_Cost));
    // The locked look still says what the booster is and where it unlocks.
    SetPropPicture(item, "UnlockIcon/Picture", propId);
    SetTextAt(item, "UnlockIcon/Name", prop ? Language(prop->name_id) : std::string());
    SetTextAt(item, "UnlockIcon/Hint", BoosterSlots::UnlockHint(propId));
    if (engine::Button* b = Tools::Find<engine::Button>(item, "")) {
        b->onClick.Clear();
        b->SetInteractable(false);
    }
}

// A booster with no table row, no unlock condition or an unreadable one counts as available.
// Otherwise the cell names a shop and a level: for shop 2 and level 15, the player must have
// opened shop 2 or a later one, and reached level 15 in shop 2 itself.
bool StoreItem::BoosterAvailable(const PropData* prop) {
    if (!prop || IsNone(prop->unlock_item)) return true;
    int shop = 0, level = 0;
    if (!ParseIntPair(prop->unlock_item, shop, level)) return true;
    return GameManager::Instance().OpenedShop() >= shop && PlayerInfo::Instance().GetOpenedLv(shop) >= level;
}

// Despite its name minSizeY is used as the layout's vertical position. The other two coordinates
// stay as the layout has them.
void StoreItem::PlaceAt(engine::Node* item, float minSizeY) {
    const engine::vec3 at = item->LocalPosition();
    item->SetLocalPosition(engine::vec3(at.x, minSizeY, at.z));
}

// Reads the product's cell directly, so it does not depend on strSplit having been filled for this
// product. An id that cannot be read becomes 0.
int StoreItem::BoosterId() const {
    const std::vector<std::string> fields = appPurchase ? SplitCell(appPurchase->gem_Base, ",") : strSplit;
    return fields.empty() ? 0 : ParseInt(fields[0]).value_or(0);
}

std::string StoreItem::PriceText() const {
    return appPurchase ? appPurchase->ShowPriceStr() : std::string();
}

void StoreItem::ShowOwned() {
    const int owned = PlayerInfo::Instance().GetPropNum(BoosterId());
    SetTextAt(Layout("StoreProp"), "Numtxt", FillPlaceholder(Language(OwnedText), "{0}", std::to_string(owned)));
}

// Spends and grants nothing itself. The owned count is read from the player's data, so the
// purchase must be settled before this is called.
void StoreItem::ChangeShowProp() {
    ShowOwned();
    if (GameStorePanel* store = GameStorePanel::Instance(); store && appPurchase)
        store->ChangePlayerProp(appPurchase->diamonds_Cost);
}

// ---------------------------------------------------------------------------------------------------- taps

void StoreItem::OnPackageItemClick() {
    SoundManager::Instance().Click();
    BuyStoreItem();
}

void StoreItem::OnPackageItemNoAdClick() {
    SoundManager::Instance().Click();
    if (!appPurchase) return;
    // Bought once for good: not again once owned, nor while an order of it waits for the store's reply.
    const PlayerInfo& player = PlayerInfo::Instance();
    const std::vector<std::string>& pending = player.GetHistoryPurchaseInfos();
    const double now = engine::app().GetTime().realtime;
    // A negative time means that no order is out. The wait has a limit, so a reply that never
    // comes does not block the row for good; after that only ownership or a pending order does.
    const bool asked = noAdsAskedAt_ >= 0 && now - noAdsAskedAt_ < NoAdsReplyWait;
    if (asked || player.HasAd.Get() != 0 ||
        std::find(pending.begin(), pending.end(), appPurchase->product_Id()) != pending.end())
        return;
    // Set before the order goes out, so that a reply arriving within the call can still clear it.
    noAdsAskedAt_ = now;
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, appPurchase->product_Id(),
        [this] {
            // Cleared before the result is examined, so a refused order can be tried again without
            // sitting out the wait.
            noAdsAskedAt_ = -1;
            PurchaseComplete();
        },
        this);
}

void StoreItem::OnCoinItemClick() {
    SoundManager::Instance().Click();
    BuyStoreItem();
}

void StoreItem::OnStorePropClick() {
    SoundManager::Instance().Click();
    BuyStoreItem();
}

// Chooses how the product is paid for: boosters go to the store's own panel, a product without a
// platform id is paid with gems here, and the rest are ordered from the platform.
void StoreItem::BuyStoreItem() {
    if (!appPurchase) return;
    const InAppPurchase& product = *appPurchase;
    GameStorePanel* store = GameStorePanel::Instance();
    if (product.type == ProductKind::Boost) {
        if (store) store->BuyStorePropId(BoosterId(), this);
        return;
    }
    if (product.product_Id().empty()) {
        PlayerInfo& player = PlayerInfo::Instance();
        // A player short of gems is taken to the gem tab and nothing is spent.
        if (player.PlayerGem.Get() < product.diamonds_Cost) {
            if (store) store->ShowShopPanel(ShopType::Gem);
            return;
        }
        player.PlayerGem = player.PlayerGem.Get() - product.diamonds_Cost;
        if (RewardAnimPanel* grant = RewardAnimPanel::Instance())
            grant->ChangePropAnim({engine::Ref<engine::Node>(GetNode())}, product.gem_Base, {}, 0, true);
        if (store) store->ChangePlayerProp(product.gem_Base);
        return;
    }
    // Nothing is granted at this point; the goods wait for PurchaseComplete to accept the reply.
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, product.product_Id(), [this] { PurchaseComplete(); }, this);
}

// Buys the booster straight from its price button, without the panel that a tap on the row opens.
void StoreItem::OnStoreProp() {
    SoundManager::Instance().Click();
    if (!appPurchase) return;
    const InAppPurchase& product = *appPurchase;
    if (!product.product_Id().empty()) {
        NimSDK::Instance().Purchase(
            PURCHASETYPE::PURCHASETYPE_INAPP, product.product_Id(), [this] { PurchaseComplete(); }, this);
        return;
    }
    GameStorePanel* store = GameStorePanel::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.PlayerGem.Get() < product.diamonds_Cost) {
        if (store) store->ShowShopPanel(ShopType::Gem);
        return;
    }
    const int propId = BoosterId();
    // Must match what LayOutBooster showed, so it comes from the same fields; a missing or
    // unreadable size counts as 0.
    const int pack = strSplit.size() > 1 ? ParseInt(strSplit[1]).value_or(0) : 0;
    player.PlayerGem = player.PlayerGem.Get() - product.diamonds_Cost;
    if (store) store->ChangePlayerProp(product.diamonds_Cost);
    player.ChangePropCount(propId, pack);
    engine::Node* item = Layout("StoreProp");
    SetTextAt(item, "PropCount/Num", std::to_string(pack));
    // Has to follow ChangePropCount, because it reads the owned number back from the player's
    // data.
    ShowOwned();
    if (engine::Node* owned = item ? item->Find("Numtxt") : nullptr; owned && owned->ActiveSelf()) {
        // Quick repeated purchases would otherwise leave two animations pulling at the same scale.
        // The number then starts from nothing and grows back in 0.3 seconds.
        engine::Tw::Kill(*owned);
        owned->SetLocalScale(0);
        engine::Tw::Scale(*owned, 1, 0.3f).SetEase(engine::Ease::OutCubic);
    }
    // A booster with no event name of its own is not reported.
    if (const char* event = BuyStoreProp::BuyEvent(propId)) NimSDK::Instance().FireBaseEvent(event, "");
}

void StoreItem::OnFreeItemClick() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseAdsEvent("Ad_Reward_GiftGems_Click", true);
    PlayerInfo& player = PlayerInfo::Instance();
    const AdData* ad = GameData::Instance().GetAdDataBy(FreeGemAdType);
    // A missing ad row gives a limit of 0, so the tap is answered with the daily limit message and
    // not with a video.
    const int max = ad ? ad->num_max : 0;
    if (player.FreeGemTimes.Get() >= max) {
        if (MenuUIManager* menu = MenuUIManager::Instance())
            menu->ShowDialog(DialogType::TYPEONE, Language(DailyLimitText));
        return;
    }
    // Counted when the video starts, so one that is cut short still uses up a turn. With a limit
    // of 5, the fourth use leaves 4 and the fifth 5, after which the check above refuses.
    player.FreeGemTimes = std::min(max, player.FreeGemTimes.Get() + 1);
    sdk.FireBaseAdsEvent("Ad_Reward_GiftGems_Show", true);
    // Captures nothing of the row, because the reply may come after the row is gone. The services
    // and the ad row are looked up again inside.
    sdk.ShowVideoAD(ADPAGE::MAIN, [] {
        NimSDK& bridge = NimSDK::Instance();
        if (!bridge.isVideoPlayFinish) return;
        bridge.FireBaseAdsEvent("Ad_Reward_GiftGems_Finish", true);
        const AdData* row = GameData::Instance().GetAdDataBy(FreeGemAdType);
        std::string reward;
        if (row && !IsNone(row->rewardrandom_gem))
            if (const std::optional<Range> range = ParseRange(row->rewardrandom_gem)) {
                // The drawn number is written twice after the item id, so a draw of 15 gives
                // "2,15,15".
                const int n = DrawFromRange(*range, engine::app().Rand());
                reward = fmt::format("2,{0},{0}", n);
            }
        // A reply that comes once the player has left the menu (it was held behind a purchase's) finds no
        // pop-up to show the gems in: they are the player's all the same.
        if (!MenuUIManager::Instance()) {
            PlayerInfo::Instance().GrantReward(reward);
            return;
        }
        if (RewardPanel* panel = RewardPanel::Instance())
            panel->OnShowPanel(FreeGemRewardIndex, FreeGemRewardType, reward, {}, true);
    });
}

void StoreItem::OnPiggyClick() {
    SoundManager::Instance().Click();
    GameStorePanel* store = GameStorePanel::Instance();
    if (store) {
        engine::Node& node = store->GetNode();
        // The closing animation ends later and the store's node may be gone by then, so the
        // callback holds a reference it can test.
        engine::Ref<engine::Node> ref = node;
        // The node is switched off in the callback, since doing so at once would cut the animation
        // short.
        AnimTween::WindowPopDown(node, [ref] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    if (PiggyPanel* piggy = PiggyPanel::Instance()) piggy->Show(true);
}

// ---------------------------------------------------------------------------------------------------- purchase reply

void StoreItem::PurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    // The reply is read from the shared SDK object, which holds no hint of which row asked. Only a
    // successful in-app reply for this row's own product goes on; a failed one or one for another
    // product changes nothing here.
    if (!appPurchase || sdk.result != 0 || sdk.type != NimSDK::INAPP || sdk.sku != appPurchase->product_Id()) return;
    const InAppPurchase& product = *appPurchase;
    // Removing ads has no goods to pay out, so the flag is the whole purchase. It also keeps
    // LayOutNoAds from drawing the offer again.
    if (product.type == ProductKind::NoAds && IsNone(product.gem_Base)) {
        PlayerInfo::Instance().HasAd = 1;
        GetNode().SetActive(false);
        return;
    }
    // Read before the reward call below, which receives the same voucher and could change the
    // answer. Asked afterwards, the store might be told the plain amount for a doubled purchase.
    const bool doubled = GameData::Instance().IsFirstPurchased(product.voucher);
    int gems = 0;
    // This figure is only handed to the store panel: 50 gems count as 100 while the doubling
    // applies. The reward call gets the unchanged goods cell.
    for (const Reward& r : Goods(product.gem_Base))
        if (r.id == GemsId) gems = doubled ? r.count * 2 : r.count;
    GameManager::Instance().PruchaseCompleteReward(product.gem_Base, product.voucher, false);
    if (GameStorePanel* store = GameStorePanel::Instance()) store->PruchaseCompleteItem(product, gems);
    // The doubling has been used, so the row returns to its plain count. ShowCount already filled
    // that label, which is why no text is written here.
    if (engine::Node* coin = Layout("CoinItem"); coin && IsShown(coin->Find("Lab"))) {
        SetShown(coin->Find("Lab"), false);
        SetShown(coin->Find("CountFirst"), false);
        SetShown(coin->Find("Count"), true);
    }
}

}  // namespace ladle
