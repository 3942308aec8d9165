/*
 * Shows one pack on a card and carries a tap through to the granted rewards. Init binds the nodes
 * and fixes the number of cells, so it has to run before SetData, which fills those cells from the
 * pack's reward string. A tap starts the store purchase, and the reply grants what SumRewards
 * reads from the pack named in the reply, then has the panel and the hub's gem counter follow. The
 * bought state lives in the stamp node's active flag, not in a field.
 */
#include "holiday/HalloweenPackageItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/SpanText.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenPackagePanel.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

/// The crossed-out price's line reaches this far past each end of the text.
constexpr float StrikeOverhang = 6;

void SetSprite(engine::Image* image, int propId, bool nativeSize) {
    if (!image) return;
    const PropData* prop = GameData::Instance().GetProp(propId);
    // An unknown prop leaves the picture as it was.
    if (!prop) return engine::Log::Warning("No prop {} for a holiday pack's picture", propId);
    image->SetSprite(ResourcesManager::Instance().GetSprite(prop->icon_1));
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

// "3,5;101,10;3,2" gives {3, 7} and {101, 10}. An entry whose id or count is missing or not a
// number is skipped, and fields after the second are ignored. The search is linear, which keeps
// the order of first appearance.
std::vector<std::pair<int, int>> HalloweenPackageItem::SumRewards(std::string_view gemBase) {
    std::vector<std::pair<int, int>> sums;
    for (const std::string& entry : SplitCell(gemBase, ";")) {
        const std::vector<std::string> fields = SplitCell(entry, ",");
        const std::optional<int> id = fields.empty() ? std::nullopt : ParseInt(fields[0]);
        const std::optional<int> count = fields.size() < 2 ? std::nullopt : ParseInt(fields[1]);
        if (!id || !count) continue;
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == *id; });
        if (it == sums.end())
            sums.emplace_back(*id, *count);
        else
            it->second += *count;
    }
    return sums;
}

void HalloweenPackageItem::Init(int type) {
    cur_Type = type;
    engine::Node& root = GetNode();
    // Position 1 has the countdown and four cells; the others have a label and six cells.
    const int cells = type == 1 ? RotatingCells : FixedCells;
    if (type == 1)
        txt_TimeBack = Tools::Find<engine::Text>(&root, "TimeBackBg/txt_TimeBack");
    else
        obj_Lab = root.Find("Lab");
    img_ChefIcon = Tools::Find<engine::Image>(&root, "ChefIcon");
    txt_ChefNum = Tools::Find<engine::Text>(&root, "ChefIcon/txt_Num");
    // Emptied first, so that a second Init does not add its cells to the old ones and upset the
    // size check in SetData.
    items.clear();
    for (int i = 1; i <= cells; ++i)
        items.emplace_back(Tools::Find<engine::Image>(&root, fmt::format("ItemGroup/Item{}", i)));
    txt_OldPrice = Tools::Find<engine::Text>(&root, "txt_OldPrice");
    txt_PriceNow = Tools::Find<engine::Text>(&root, "txt_Price");
    obj_HadBuy = root.Find("txt_HadBuy");
    btn_Self = root.Get<engine::Button>();
    if (engine::Button* b = btn_Self.Get()) {
        // Handlers from an earlier Init are removed, so one tap does not start two purchases.
        b->onClick.Clear();
        b->onClick.Add(*this, [this] { OnBtnClick(); });
    }
}

void HalloweenPackageItem::SetData(const InAppPurchase* row) {
    // Stored even when null, so that a hidden card holds no earlier pack and its tap does nothing.
    cur_InAppPurchases_ = row;
    rewardDic.clear();
    GetNode().SetActive(row != nullptr);
    if (!row) return;
    rewardDic = SumRewards(row->gem_Base);
    // A pack is expected to have one id more than the card has cells, the extra one being the
    // chef's pieces: 5 ids for position 1 and 7 for the others. Any other number is logged and
    // leaves pictures and counts untouched, while prices and the bought state are still set.
    if (rewardDic.size() == items.size() + 1) {
        std::size_t cell = 0;
        for (const auto& [id, count] : rewardDic) {
            if (id >= ChefPiecesFrom) {
                SetSprite(img_ChefIcon.Get(), id, true);
                if (engine::Text* num = txt_ChefNum.Get()) num->SetText(fmt::format("{}", count));
                continue;
            }
            // A pack without a chef has one id too many for its cells; it shows what fits.
            if (cell >= items.size()) break;
            // The cell index advances only here, so the chef's entry may stand anywhere in the
            // list without leaving a gap.
            engine::Image* image = items[cell++].Get();
            SetSprite(image, id, false);
            if (engine::Text* num = image ? Tools::Find<engine::Text>(&image->GetNode(), "txt_Num") : nullptr)
                num->SetText(fmt::format("x{}", count));
        }
    } else {
        engine::Log::Error("数据不匹配==> id: {0}  ItemName: {1}", row->voucher, GetNode().Name());
    }
    ShowPrice(txt_OldPrice.Get(), row->ShowOldPriceStr());
    ShowPrice(txt_PriceNow.Get(), row->ShowPriceStr());
    // Has to follow the old price's text, whose width it measures.
    StrikeOldPrice();
    SetHadBuy(HalloweenPackagePanel::IsBought(row->voucher));
}

void HalloweenPackageItem::ShowPrice(engine::Text* text, const std::string& price) {
    if (text) text->SetText(price);
}

void HalloweenPackageItem::StrikeOldPrice() {
    engine::Text* old = txt_OldPrice.Get();
    engine::Node* strike = old ? old->GetNode().Find("Strike") : nullptr;
    if (!strike) return;
    // A text 80 wide gets a line of 80 + 2 * 6 = 92, but no wider than the text's node.
    const float width = old->MeasureWidth(old->GetText()) + 2 * StrikeOverhang;
    strike->SetWidth(std::min(width, old->GetNode().Size().x));
}

// Reads the stamp's own flag, which SetHadBuy sets; without a stamp node the answer is false.
bool HalloweenPackageItem::HadBuy() const {
    const engine::Node* mark = obj_HadBuy.Get();
    return mark && mark->ActiveSelf();
}

void HalloweenPackageItem::SetHadBuy(bool bought) {
    if (engine::Node* mark = obj_HadBuy.Get()) mark->SetActive(bought);
    for (engine::Text* price : {txt_OldPrice.Get(), txt_PriceNow.Get()})
        if (price) price->GetNode().SetActive(!bought);
    if (engine::Node* plate = GetNode().Find("PriceBg")) plate->SetActive(!bought);
    if (engine::Node* lab = obj_Lab.Get()) lab->SetActive(!bought);
    // A purchase hides the countdown, but passing false does not bring it back; that takes a
    // SetShowTimeBack call.
    if (cur_Type == 1 && bought) SetShowTimeBack(false);
}

// The text's parent is the plate behind it, so switching the parent shows or hides both together.
bool HalloweenPackageItem::ShowTimeBack() const {
    const engine::Node* text = txt_TimeBack.Get() ? &txt_TimeBack->GetNode() : nullptr;
    const engine::Node* bg = text ? text->Parent() : nullptr;
    return bg && bg->ActiveSelf();
}

void HalloweenPackageItem::SetShowTimeBack(bool shown) {
    engine::Node* text = txt_TimeBack.Get() ? &txt_TimeBack->GetNode() : nullptr;
    if (engine::Node* bg = text ? text->Parent() : nullptr) bg->SetActive(shown);
}

void HalloweenPackageItem::UpdateTime(int hour, int min) {
    engine::Text* text = txt_TimeBack.Get();
    if (!text) return;
    text->SetText(SpanText::HoursMinutes(TimeBackText, hour, min));
}

void HalloweenPackageItem::OnBtnClick() {
    HalloweenPackagePanel* panel = HalloweenPackagePanel::Instance();
    const InAppPurchase* row = cur_InAppPurchases_;
    // A card of a closing panel buys nothing.
    if (!row || (panel && !panel->IsOpen())) return;
    SoundManager::Instance().Click();
    if (HadBuy()) {
        TipsSystem::ShowTips(panel ? panel->GetNode() : GetNode(), GameData::Instance().GetLanguage(BoughtTipsText),
                             TipsLineSize);
        return;
    }
    // The reply may come after this card is gone, so the callback goes through a Ref and checks
    // it.
    engine::Ref<HalloweenPackageItem> self = *this;
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, row->product_Id(),
        [self] {
            if (HalloweenPackageItem* item = self.Get()) item->OnPurchaseComplete();
        },
        this);
}

void HalloweenPackageItem::OnPurchaseComplete() {
    const NimSDK& sdk = NimSDK::Instance();
    // Only a result of 0 for an in-app purchase goes on to the grant.
    if (sdk.result != 0 || sdk.type != NimSDK::INAPP) return;
    // The pack is the one the reply names: pack 1 may have turned to another pack while the store was open, and
    // the order is no longer pending by now, so this is its only delivery.
    HalloweenPackagePanel* panel = HalloweenPackagePanel::Instance();
    const InAppPurchase* row = panel ? panel->GetInAppPurchaseBySku(sdk.sku) : nullptr;
    if (!row) return;
    // A row can only have come from the panel, so panel is not null from here on.
    PlayerInfo& player = PlayerInfo::Instance();
    if (const HolidayData* running = HolidayManager::Instance().CurrentHolidayData)
        player.SetHolidayBuyPackageIdDic(running->id, row->voucher);
    // Granted as the pack lists it: a pack's gems are never doubled.
    for (const auto& [id, count] : SumRewards(row->gem_Base))
        player.ChangePropCount(id, count);
    // The card is not restamped here; the panel is given the pack that was bought, which may
    // differ from the one this card shows.
    panel->BuyPruchaseComplete(*row);
    // Comes after the grants, because the counter reads the balance at the moment of the call.
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
}

}  // namespace ladle
