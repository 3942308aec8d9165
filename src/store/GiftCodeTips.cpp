/*
 * Shows the outcome of a gift code in a small box with one button. SetData picks the message for
 * the result code, opens the box and fills in the texts; a code without a message leaves the
 * template's text in place. The flag TipsSystem::isShowGiftCodeTip is only read and cleared here,
 * so whoever makes the tip has to set it before calling SetData. The tip remembers in holdsFlag_
 * that it owes the clearing, and Release pays it once, from OnDisable or OnDestroy, whichever runs
 * first.
 */
#include "store/GiftCodeTips.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/Multilingual.h"

#include <array>
#include <charconv>
#include <utility>

namespace ladle {

namespace {

constexpr int GemType = 2;

/// The error codes with a message of their own.
constexpr std::array<std::pair<std::string_view, int>, 5> ErrorTexts{{
    {"1", 12206},
    {"2", 12211},
    {"6001", 12207},
    {"6002", 12208},
    {"6003", 12209},
}};

// The whole text must be a number: an empty text, "12a", " 5" and a value too large for an int all
// give 0.
int ToInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void GiftCodeTips::OnCreate() {
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    txt_Info = Tools::Find<engine::Text>(&root, "Background/PropInfo");
    btn_Next = Tools::Find<engine::Button>(&root, "Background/btnOk");
    txt_BtnNext = Tools::Find<engine::Text>(&root, "Background/btnOk/Text");
    Bind(btn_Next.Get(), [this] { OnOk(); });
}

engine::Node& GiftCodeTips::PopTarget() {
    // A template without the inner box falls back to the whole tip, since a reference has to be
    // returned.
    if (engine::Node* box = trans_Background.Get()) return *box;
    return GetNode();
}

int GiftCodeTips::GemsOf(const InAppPurchase& purchase) {
    int gems = 0;
    for (const std::string& entry : Tools::StringSplit(purchase.gem_Base, ";")) {
        // Entries are "type,count". "31,60;2,100" gives 100; "2,100;2,50" gives 50, as a later gem
        // entry replaces the earlier one.
        const std::vector<std::string> fields = Tools::StringSplit(entry, ",");
        if (fields.size() >= 2 && ToInt(fields[0]) == GemType) gems = ToInt(fields[1]);
    }
    return gems;
}

std::string GiftCodeTips::MessageOf(const std::string& errcode, const InAppPurchase* purchase) {
    const GameData& data = GameData::Instance();
    // "0" is success, and the text then comes from the product; without a product there is nothing
    // to say.
    if (errcode == "0") {
        if (!purchase) return {};
        const std::string text = data.GetLanguage(purchase->info_id);
        const int gems = GemsOf(*purchase);
        return gems > 0 ? FillPlaceholder(text, "{0}", std::to_string(gems)) : text;
    }
    for (const auto& [code, id] : ErrorTexts)
        if (errcode == code) return data.GetLanguage(id);
    return {};
}

void GiftCodeTips::SetData(const std::string& errcode, const InAppPurchase* purchase) {
    cur_ErrCode = errcode;
    holdsFlag_ = TipsSystem::isShowGiftCodeTip;
    Open();
    if (std::string message = MessageOf(errcode, purchase); !message.empty())
        if (engine::Text* info = txt_Info.Get()) {
            // The template's own message gives way to this one for good.
            if (auto* own = info->GetNode().Get<Multilingual>()) own->mID = -1;
            info->SetText(std::move(message));
        }
    if (engine::Text* label = txt_BtnNext.Get()) label->SetText(GameData::Instance().GetLanguage(OkText));
}

void GiftCodeTips::OnOk() {
    SoundManager::Instance().Close();
    Close();
}

void GiftCodeTips::Release() {
    // Runs from both OnDisable and OnDestroy. The second call must not clear the flag, which may
    // by then belong to the next tip.
    if (!holdsFlag_) return;
    holdsFlag_ = false;
    TipsSystem::isShowGiftCodeTip = false;
}

void GiftCodeTips::OnDisable() {
    // Closed, or taken away with the panel it shows over: either way it is done with and not reused.
    Release();
    // Still active itself means that a parent was switched off; without this the tip would come
    // back when the parent is shown again.
    if (GetNode().ActiveSelf() && !GetNode().IsDestroying()) GetNode().Destroy();
}

void GiftCodeTips::OnDestroy() {
    Release();
}

}  // namespace ladle
