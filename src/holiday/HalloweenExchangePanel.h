#pragma once
// The holiday exchange: every offer of the exchange table as a row, paid for with holiday tickets. An exchange
// is instant and has no limit: the price is taken, the item given and a toast tells what came.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct Holiday_ExchangeData;
struct PropData;

/// One offer of the exchange.
class HalloweenExchangeItem final : public engine::Component {
public:
    /// Fills the row from its table row; a row whose item has no prop stays blank and does nothing.
    void SetData(const Holiday_ExchangeData* holiday_Exchange);
    /// Pays the price and gives the item, or tells that the tickets are too few.
    void OnExchange();

    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> txt_Name;
    engine::Ref<engine::Text> txt_sellCount;
    engine::Ref<engine::Button> btn_Exchange;
    engine::Ref<engine::Text> txt_ExchangePrice;
    const PropData* cur_PropData = nullptr;
    const Holiday_ExchangeData* cur_Holiday_ExchangeData = nullptr;
    /// The toast of the last exchange.
    std::string tipsStr;

private:
    void OnCreate() override;
    void Bind();
    bool bound_ = false;
};

class HalloweenExchangePanel final : public engine::Component {
public:
    static constexpr int TooFewText = 12085;     // not enough tickets
    static constexpr int ExchangedText = 12086;  // "Exchanged: " before the item
    static constexpr const char* ItemTemplate = "HalloweenExchangeItem";

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenExchangePanel* Instance();
    /// What an offer holds of a reward id: coins, gems, a counted item or chef fragments.
    static int Held(int rewardId);

    /// Opens the panel (the hub's exchange button).
    void Show();
    /// The ticket count, whatever the offers are paid with.
    void FreshTicket();
    /// The cauldron's bounce after an exchange.
    void PlayExchanged();
    /// Its close is under way: the offers take no more taps.
    bool Closing() const { return window_.Closing(); }

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> txt_Ticket;
    engine::Ref<engine::Node> trans_Content;
    engine::Ref<engine::Node> trans_Backgroud;
    engine::Ref<engine::Rig> ske_Cauldron;

private:
    void OnCreate() override;
    void Bind();
    void BuildOffers();
    void OnClose();

    bool bound_ = false;
    bool built_ = false;
    HolidayPanelWindow window_;
    static inline engine::Ref<HalloweenExchangePanel> instance_;
};

}  // namespace ladle
