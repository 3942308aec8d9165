/*
 * Builds a list of offers from the exchange table and carries out the trades made on them. Each
 * row keeps its own table record and prop, and on a tap it checks the balance, moves the items in
 * PlayerInfo, then calls back into the panel for the ticket count, the toast and the cauldron. The
 * panel creates the rows once and reuses them at every opening. Rows find the panel through
 * Instance, and its Closing state stops trades while the window goes down.
 */
#include "holiday/HalloweenExchangePanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/RewardIds.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

namespace ladle {

namespace {

// The idle clip loops; the touch clip plays once for an exchange. Both are looked up by name and
// skipped if the rig lacks them.
constexpr const char* CauldronIdle = "idle";
constexpr const char* CauldronBounce = "touch";
/// The item and count in the toast: a deep candle gold that reads on the toast's cream.
constexpr const char* HighlightColor = "#E8730C";

}  // namespace

// --- one offer

void HalloweenExchangeItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    img_Icon = Tools::Find<engine::Image>(&root, "Icon");
    txt_Name = Tools::Find<engine::Text>(&root, "txt_Name");
    txt_sellCount = Tools::Find<engine::Text>(&root, "CountBg/txt_Count");
    btn_Exchange = Tools::Find<engine::Button>(&root, "Btn_Exchange");
    txt_ExchangePrice = Tools::Find<engine::Text>(&root, "Btn_Exchange/txt_Num");
}

void HalloweenExchangeItem::OnCreate() {
    Bind();
    if (engine::Button* b = btn_Exchange.Get()) b->onClick.Add(*this, [this] { OnExchange(); });
}

void HalloweenExchangeItem::SetData(const Holiday_ExchangeData* holiday_Exchange) {
    // The row may be filled before its OnCreate has run, so the references are made ready here
    // too.
    Bind();
    cur_Holiday_ExchangeData = holiday_Exchange;
    // A refilled row must not keep the toast text of its earlier offer.
    tipsStr.clear();
    cur_PropData = holiday_Exchange ? GameData::Instance().GetProp(holiday_Exchange->exchange_id) : nullptr;
    if (!cur_PropData) return;
    if (engine::Image* icon = img_Icon.Get())
        icon->SetSprite(ResourcesManager::Instance().GetSprite(cur_PropData->icon_1));
    if (engine::Text* name = txt_Name.Get()) name->SetText(GameData::Instance().GetLanguage(cur_PropData->name_id));
    if (engine::Text* count = txt_sellCount.Get()) count->SetText(std::to_string(holiday_Exchange->exchange_number));
    if (engine::Text* price = txt_ExchangePrice.Get())
        price->SetText(std::to_string(holiday_Exchange->currency_number));
}

void HalloweenExchangeItem::OnExchange() {
    const Holiday_ExchangeData* row = cur_Holiday_ExchangeData;
    HalloweenExchangePanel* panel = HalloweenExchangePanel::Instance();
    // Played before the checks, so even a tap on a blank row clicks.
    SoundManager::Instance().Click();
    // A blank offer names no item to give; a closing panel takes no more exchanges.
    if (!row || !cur_PropData || !panel || panel->Closing()) return;
    GameData& data = GameData::Instance();
    // The balance is that of the row's own currency, and an exact match is enough: 30 held against
    // a price of 30 goes through and leaves 0.
    if (HalloweenExchangePanel::Held(row->currency_id) < row->currency_number) {
        TipsSystem::ShowTips(panel->GetNode(), data.GetLanguage(HalloweenExchangePanel::TooFewText));
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    // Price and item are both moved through ChangePropCount, the price as a negative amount. This
    // must stay below the balance check, which is what keeps the count from going under zero.
    player.ChangePropCount(row->currency_id, -row->currency_number);
    player.ChangePropCount(row->exchange_id, row->exchange_number);
    // Comes after both changes, so the count is right whether the trade spent tickets or gave
    // them.
    panel->FreshTicket();

    player.SetGuideFireBaseEvent("FestivalBoosters_Claim1st");
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseParamEvent("FestivalBoosters_Claim", std::to_string(row->id), false);
    sdk.GACustomEvent(fmt::format("FestivalBoosters_Claim_{}", row->id));

    // Takes the name as the row shows it, and falls back to the language table if the row has no
    // name text.
    const std::string name = txt_Name.Get() ? txt_Name->GetText() : data.GetLanguage(cur_PropData->name_id);
    const std::string exchanged = data.GetLanguage(HalloweenExchangePanel::ExchangedText);
    // Placeholder 3 is the colour, used twice: once around the name and once around the count.
    tipsStr = fmt::format("{0}<color={3}>{1}</color> × <color={3}>{2}</color>", exchanged, name, row->exchange_number,
                          HighlightColor);
    // The toast sizes itself by the characters of its message, tags included; it is given the share of the
    // width that the words shown take, so that it wraps them and not the tags.
    float lineSize = TipsSystem::DefaultLineSize;
    if (const engine::Text* measure = txt_Name.Get()) {
        // Measures the message without its tags, with the row's name text as the ruler for both
        // lengths.
        const int shown =
            Tools::CalculateLengthOfText(fmt::format("{0}{1} × {2}", exchanged, name, row->exchange_number), *measure);
        const int written = Tools::CalculateLengthOfText(tipsStr, *measure);
        // If the visible words measure 200 and the tagged string 500, the line size shrinks to 0.4
        // of the default. Both lengths must be above zero, or the default stays: this avoids a
        // division by zero and a line of no width.
        if (shown > 0 && written > 0) lineSize *= static_cast<float>(shown) / static_cast<float>(written);
    }
    TipsSystem::ShowTips(panel->GetNode(), tipsStr, lineSize);
    panel->PlayExchanged();
    // An offer may be priced in gems or give them, so the hub's gem count is redrawn as well.
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
}

// --- the panel

HalloweenExchangePanel* HalloweenExchangePanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenExchangePanel", [] {});
}

// Coins and gems have counters of their own in PlayerInfo; any other id goes to GetPropNum.
int HalloweenExchangePanel::Held(int rewardId) {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (rewardId == Reward::Coins) return player.PlayerGold;
    if (rewardId == Reward::Gems) return player.PlayerGem;
    return player.GetPropNum(rewardId);
}

void HalloweenExchangePanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Backgroud = root.Find("Backgroud");
    btn_Close = Tools::Find<engine::Button>(&root, "Backgroud/Btn_Close");
    txt_Ticket = Tools::Find<engine::Text>(&root, "Backgroud/HalloweenTicket/txt_Count");
    trans_Content = root.Find("Backgroud/ExchangeScroll/Viewport/Content");
    ske_Cauldron = Tools::Find<engine::Rig>(&root, "Backgroud/Cauldron");
}

void HalloweenExchangePanel::OnCreate() {
    instance_ = *this;
    Bind();
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
    BuildOffers();
}

void HalloweenExchangePanel::BuildOffers() {
    // Both OnCreate and Show call this, and without the flag the second call would add every offer
    // again.
    if (built_) return;
    built_ = true;
    engine::Node* content = trans_Content.Get();
    if (!content) return;
    for (const Holiday_ExchangeData* row : GameData::Instance().GetHoliday_ExchangeDatas()) {
        engine::Node* node = ResourcesManager::Instance().GetObject(ItemTemplate);
        // A missing template ends the whole build, as each further row would need the same one.
        if (!node) return;
        node->SetParent(content);
        // Set after the parenting, so that position, scale and rotation are relative to the list.
        node->SetLocalPosition(engine::vec3(0, 0, 0));
        node->SetLocalScale(1);
        node->SetLocalRotation(0);
        if (HalloweenExchangeItem* item = node->Get<HalloweenExchangeItem>()) item->SetData(row);
    }
}

void HalloweenExchangePanel::Show() {
    Bind();
    BuildOffers();
    window_.Open(GetNode(), trans_Backgroud.Get());
    // Tickets may have changed since the last opening, and the rows themselves are not refilled
    // here.
    FreshTicket();
    if (engine::Rig* cauldron = ske_Cauldron.Get(); cauldron && cauldron->HasClip(CauldronIdle))
        cauldron->SetAnimation(0, CauldronIdle, true);
}

void HalloweenExchangePanel::FreshTicket() {
    Bind();
    if (engine::Text* text = txt_Ticket.Get())
        text->SetText(std::to_string(PlayerInfo::Instance().GetPropNum(HolidayManager::Halloween_Ticket)));
}

void HalloweenExchangePanel::PlayExchanged() {
    engine::Rig* cauldron = ske_Cauldron.Get();
    if (!cauldron || !cauldron->HasClip(CauldronBounce)) return;
    // The bounce replaces the idle on track 0, so another exchange during a bounce starts it over.
    // The idle is then queued behind it on the same track, to loop again once the bounce ends.
    cauldron->SetAnimation(0, CauldronBounce, false);
    if (cauldron->HasClip(CauldronIdle)) cauldron->AddAnimation(0, CauldronIdle, true, 0);
}

void HalloweenExchangePanel::OnClose() {
    // A second tap must not start the close again while the first is running.
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    window_.Close(GetNode(), trans_Backgroud.Get());
}

}  // namespace ladle
