/*
 * Fills a shop's two gem packs from the product table, starts their purchase and matches the
 * store's replies to them. Bind must come before Fill, which needs the nodes it finds, and Fill
 * before Buy, Complete or Accept, which need the rows it keeps. Buy records the chosen pack;
 * Complete checks a reply against that pack and grants it, while Accept checks against both offers
 * and leaves the grant to its caller. First-purchase doubling is looked up by the pack's voucher,
 * both for the look shown and for the gems told.
 */
#include "foundation/widgets/GemPackOffer.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Layers.h"
#include "platform_bridge/NimSDK.h"

#include <utility>

namespace ladle {

namespace {
constexpr int GemPackType = 2;

void SetText(engine::Node* root, std::string_view path, const std::string& text) {
    if (auto* t = Tools::Find<engine::Text>(root, path)) t->SetText(text);
}
}  // namespace

std::string GemPackOffer::Format(int languageId, std::string_view value) {
    return FillPlaceholder(GameData::Instance().GetLanguage(languageId), "{0}", value);
}

// Stops at the first gem entry; a string that does not parse also gives 0.
int GemPackOffer::FirstGems(std::string_view gemBase) {
    if (const auto rewards = ParseRewards(gemBase))
        for (const Reward& r : *rewards)
            if (r.id == GemsId) return r.count;
    return 0;
}

// Later entries overwrite earlier ones: 30 followed by 60 gives 60.
int GemPackOffer::LastLivesMinutes(std::string_view gemBase) {
    int minutes = 0;
    if (const auto rewards = ParseRewards(gemBase))
        for (const Reward& r : *rewards)
            if (r.id == LivesMinutesId) minutes = r.count;
    return minutes;
}

// A part that is not found leaves its reference empty, and the methods that use it skip it.
void GemPackOffer::Bind(engine::Node& root) {
    gem1PriceNum = Tools::Find<engine::Text>(&root, "GemItem1/btnBuyGem/Num");
    gem2PriceNum = Tools::Find<engine::Text>(&root, "GemItem2/btnBuyGem/Num");
    firstPurchase_Item1 = root.Find("GemItem1/FristPurchase");
    normalPurchase_Item1 = root.Find("GemItem1/NormalPurchase");
    firstPurchase_Item2 = root.Find("GemItem2/FristPurchase");
    normalPurchase_Item2 = root.Find("GemItem2/NormalPurchase");
    gemPlusLove = root.Find("GemItem2/PlusLove");
    loveCount = Tools::Find<engine::Text>(&root, "GemItem2/PlusLove/Text");
}

void GemPackOffer::ShowFirstLook(engine::Node* normal, engine::Node* first, bool showFirst) {
    if (normal) normal->SetActive(!showFirst);
    if (first) first->SetActive(showFirst);
}

// Goods of "-1" leave looks and price as they were. Otherwise the normal count is set even when
// the first-purchase look covers it, so it is ready when the looks switch after a purchase. With
// 100 gems and the doubling open, the old figure reads 100 and the new one 200.
void GemPackOffer::FillItem(const InAppPurchase& pack, engine::Node* normal, engine::Node* first, engine::Text* price) {
    if (pack.gem_Base == "-1") return;
    const int gems = FirstGems(pack.gem_Base);
    SetText(normal, "GemCount", std::to_string(gems));
    const bool firstLook = GameData::Instance().IsFirstPurchased(pack.voucher);
    ShowFirstLook(normal, first, firstLook);
    if (firstLook) {
        SetText(first, "Price_Old", std::to_string(gems));
        SetText(first, "Price_New", std::to_string(gems * 2));
    }
    if (price) price->SetText(pack.ShowPriceStr());
}

void GemPackOffer::Fill() {
    index = 0;
    for (const InAppPurchase* row : GameData::Instance().GetAllAppPurchases()) {
        if (row->type != GemPackType) continue;
        // Only gem packs are counted, so with i1 = 1 and i2 = 3 the second pack is passed over,
        // and rows of other types between them do not shift the positions. The offers point at the
        // table's own rows and must not outlive them.
        ++index;
        if (index == i1) {
            appPurchase1 = row;
            FillItem(*row, normalPurchase_Item1.Get(), firstPurchase_Item1.Get(), gem1PriceNum.Get());
        } else if (index == i2) {
            appPurchase2 = row;
            FillItem(*row, normalPurchase_Item2.Get(), firstPurchase_Item2.Get(), gem2PriceNum.Get());
            if (engine::Text* t = loveCount.Get(); t && row->gem_Base != "-1")
                t->SetText(Format(LivesText, std::to_string(LastLivesMinutes(row->gem_Base))));
        }
    }
}

// The button's own name plays no part: "GemItem1" as the parent selects offer 1, and a button
// without a parent counts as offer 2.
const InAppPurchase* GemPackOffer::Pick(const engine::Node& button) {
    const engine::Node* parent = button.Parent();
    const bool first = parent && parent->Name().find('1') != std::string::npos;
    mInAppPurechase = first ? appPurchase1 : appPurchase2;
    return mInAppPurechase;
}

// The pick stays in mInAppPurechase, where Complete looks for it when the store answers.
void GemPackOffer::Buy(const engine::Node& button, std::function<void()> reply, const engine::Object& owner) {
    const InAppPurchase* pack = Pick(button);
    if (!pack) return;
    NimSDK::Instance().Purchase(PURCHASETYPE::PURCHASETYPE_INAPP, pack->product_Id(), std::move(reply), &owner);
}

GemPackOffer::Buttons GemPackOffer::WireButtons(const engine::Object& owner, engine::Node& root,
                                                std::function<void()> close,
                                                const std::function<void(engine::Node&)>& buy) {
    Buttons buttons{Tools::Find<engine::Button>(&root, "btnClose"),
                    Tools::Find<engine::Button>(&root, "GemItem1/btnBuyGem"),
                    Tools::Find<engine::Button>(&root, "GemItem2/btnBuyGem")};
    if (engine::Button* b = buttons.close.Get()) b->onClick.Add(owner, std::move(close));
    for (engine::Button* b : {buttons.buy1.Get(), buttons.buy2.Get()}) {
        if (!b) continue;
        engine::Ref<engine::Node> node = b->GetNode();
        // Each handler keeps its own copy of `buy`, so the caller's function need not outlive this
        // call, and a reference to the node, so a tap on a destroyed one does nothing.
        b->onClick.Add(owner, [buy, node] {
            if (engine::Node* n = node.Get()) buy(*n);
        });
    }
    return buttons;
}

// Needs an earlier Pick or Buy: without a pack being bought, no reply matches. An engaged result
// can still hold 0, for a pack that brings no gems, so test the optional and not its number.
std::optional<int> GemPackOffer::Complete(int result, std::string_view kind, std::string_view sku) {
    const InAppPurchase* pack = mInAppPurechase;
    if (!pack || result != 0 || kind != "inapp" || sku != pack->product_Id()) return std::nullopt;
    if (pack == appPurchase1) ShowFirstLook(normalPurchase_Item1.Get(), firstPurchase_Item1.Get(), false);
    if (pack == appPurchase2) ShowFirstLook(normalPurchase_Item2.Get(), firstPurchase_Item2.Get(), false);
    // Worked out before the grant, so the count reflects the first-purchase state as it stood when
    // the reply came.
    const int gemNum = RewardGems(*pack);
    GameManager::Instance().PruchaseCompleteReward(pack->gem_Base, pack->voucher, false);
    return gemNum;
}

// The last gem entry decides, where FirstGems takes the first. An entry of 100 gives 200 while the
// doubling is open and 100 after it; goods of "-1" give 0.
int GemPackOffer::RewardGems(const InAppPurchase& pack) {
    int gemNum = 0;
    const bool doubled = GameData::Instance().IsFirstPurchased(pack.voucher);
    if (pack.gem_Base != "-1")
        if (const auto rewards = ParseRewards(pack.gem_Base))
            for (const Reward& r : *rewards)
                if (r.id == GemsId) gemNum = doubled ? r.count * 2 : r.count;
    return gemNum;
}

// Every pack other than offer 1's gets offer 2's origins. The lives line comes from Bind, the gem
// pictures from the caller.
std::vector<engine::Ref<engine::Node>> GemPackOffer::GrantOrigins(const InAppPurchase* pack,
                                                                  const engine::Ref<engine::Node>& gems1,
                                                                  const engine::Ref<engine::Node>& gems2) const {
    if (pack == appPurchase1) return {gems1};
    return {gems2, gemPlusLove};
}

// The pack last picked is not consulted, so a reply can match without a Buy made through this
// object. An offer whose row is still null is skipped.
const InAppPurchase* GemPackOffer::Accept(int result, std::string_view kind, std::string_view sku) {
    if (result != 0 || kind != "inapp") return nullptr;
    for (const InAppPurchase* pack : {appPurchase1, appPurchase2}) {
        if (!pack || sku != pack->product_Id()) continue;
        if (pack == appPurchase1) ShowFirstLook(normalPurchase_Item1.Get(), firstPurchase_Item1.Get(), false);
        if (pack == appPurchase2) ShowFirstLook(normalPurchase_Item2.Get(), firstPurchase_Item2.Get(), false);
        return pack;
    }
    return nullptr;
}

void GemPackOffer::ShowCompleteBoxBeside(engine::Node& shop, const InAppPurchase& pack, int gemNum) {
    if (!shop.ActiveInHierarchy()) return;
    engine::Node* parent = shop.Parent();
    // The box is looked up under the shop's parent; without it nothing is shown.
    engine::Node* box = parent ? parent->Find("BuyPruchaseComplete") : nullptr;
    if (!box) return;
    Layers::MovePanel(*box, shop.SiblingIndex() + 1);
    ShowCompleteBox(*box, pack, gemNum);
}

void GemPackOffer::ShowCompleteBox(engine::Node& box, const InAppPurchase& pack, int gemNum) {
    if (auto* ok = Tools::Find<engine::Button>(&box, "btnOk")) {
        // The box is reused, so the handler of the last showing is cleared first; otherwise one
        // more would pile up each time.
        ok->onClick.Clear();
        engine::Ref<engine::Node> self = box;
        ok->onClick.Add(box, [self] {
            if (engine::Node* b = self.Get()) b->SetActive(false);
        });
    }
    box.SetActive(true);
    AnimTween::WindowPopUp(box);
    // With no gems to tell, the language text is shown as it stands, its placeholder unfilled.
    const std::string info =
        gemNum != 0 ? Format(pack.info_id, std::to_string(gemNum)) : GameData::Instance().GetLanguage(pack.info_id);
    SetText(&box, "PropInfo", info);
    SetText(&box, "btnOk/Text", GameData::Instance().GetLanguage(OkText));
}

}  // namespace ladle
