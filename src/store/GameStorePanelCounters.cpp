// The store's top bar of lives and gems, and its purchase-complete box and mask.
#include "store/GameStorePanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "store/BuyStoreProp.h"
#include "store/StoreItem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ladle {

namespace {
constexpr int FullLivesText = 8016;
constexpr int OkText = 10109;
constexpr float CounterSeconds = 0.5f;
constexpr float CountUpDelay = 1.0f;

/// The shown number of a counter, when its text is a whole number.
std::optional<int> ShownNumber(const engine::Ref<engine::Text>& ref) {
    // A missing text and a text that is no whole number both give no value, so callers pick their
    // own fallback: ChangePlayerGem writes the balance at once, the reward form of
    // ChangePlayerProp starts from diamondsNum.
    const engine::Text* t = ref.Get();
    return t ? ParseInt(t->GetText()) : std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------- counters

void GameStorePanel::ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite) {
    PlayerInfo& player = PlayerInfo::Instance();
    // The two states share the same corner of the bar. Each branch sets the icon, the count and
    // the unlimited sign anew, because the last call may have left them in the other state.
    if (isInfinite) {
        SetText(loveTime, timer);
        SetShown(infiniteLove, true);
        SetShown(loveIcon, false);
        SetShown(btnLovePlus, false);
        SetShown(loveCount, false);
        return;
    }
    SetShown(loveIcon, true);
    SetShown(infiniteLove, false);
    SetShown(loveCount, true);
    SetText(loveCount, liftStr);
    // The saved Life decides between timer and "full", not the text passed in liftStr.
    if (player.Life < PlayerInfo::MaxLife) {
        SetText(loveTime, timer);
        SetShown(btnLovePlus, true);
    } else {
        SetShown(btnLovePlus, false);
        SetText(loveTime, GameData::Instance().GetLanguage(FullLivesText));
    }
}

// The roll is attached to the text itself, so Kill on that text stops it wherever a method needs
// to write the counter directly.
void GameStorePanel::RollCounter(int from, int to, float delay) {
    engine::Text* text = diamondsTxt.Get();
    if (!text) return;
    // Two rolls at once would write the same text in turn, so the earlier one goes first.
    engine::Tw::Kill(*text);
    num = from;
    engine::Ref<engine::Text> ref = *text;
    engine::Tw::Float(*text, float(from), float(to), CounterSeconds, [this, ref](float v) {
        // Rounded, not cut: a step at 99.6 shows 100, where a plain cast would show 99.
        num = static_cast<int>(std::lround(v));
        if (engine::Text* t = ref.Get()) t->SetText(std::to_string(num));
    }).SetDelay(delay);
}

void GameStorePanel::ChangePlayerGem() {
    const int gems = PlayerInfo::Instance().PlayerGem.Get();
    diamondsNum = gems;
    // Starting from the number on screen lets a call in the middle of a roll carry on without a
    // jump: with 140 shown on the way to 200 and a balance of 250, the counter runs from 140 to
    // 250.
    if (const std::optional<int> shown = ShownNumber(diamondsTxt))
        RollCounter(*shown, gems, 0);
    else
        SetText(diamondsTxt, std::to_string(gems));
}

void GameStorePanel::ChangePlayerProp(const std::string& rewardStr) {
    if (rewardStr.empty()) return;
    // The counter ends at the balance: the price already left it, so only what is truly owned shows.
    const int gems = PlayerInfo::Instance().PlayerGem.Get();
    const std::optional<std::vector<Reward>> entries = ParseRewards(rewardStr);
    if (!entries) return;
    // The entries only decide whether the counter moves; their counts are not added up. With 100
    // shown and 180 saved it runs from 100 to 180, whatever the string grants.
    const bool anyGems =
        std::any_of(entries->begin(), entries->end(), [](const Reward& r) { return r.id == StoreItem::GemsId; });
    if (!anyGems) return;
    const int from = ShownNumber(diamondsTxt).value_or(diamondsNum);
    RollCounter(from, gems, CountUpDelay);
    diamondsNum = gems;
}

void GameStorePanel::ChangePlayerProp(int consumeDia) {
    // Starts from the last known balance, not the text: 500 with a price of 60 rolls to 440.
    // diamondsNum then takes the saved gems, not the result of this sum.
    const int from = diamondsNum;
    RollCounter(from, from - consumeDia, 0);
    diamondsNum = PlayerInfo::Instance().PlayerGem.Get();
}

// ---------------------------------------------------------------------------------------------------- dialogs

void GameStorePanel::PruchaseCompleteItem(const InAppPurchase& appPurchase, int GemNum) {
    if (!IsActive()) return;
    std::string message = GameData::Instance().GetLanguage(appPurchase.info_id);
    // A GemNum of 0 means the message has no count to fill in and is shown as it stands.
    if (GemNum != 0) message = FillPlaceholder(message, "{0}", std::to_string(GemNum));
    OpenDialog(message);
    PlayerInfo& player = PlayerInfo::Instance();
    SetText(loveCount, std::to_string(player.Life));
    diamondsNum = player.PlayerGem.Get();
    // A roll still running would overwrite the balance written next.
    if (engine::Text* t = diamondsTxt.Get()) engine::Tw::Kill(*t);
    SetText(diamondsTxt, std::to_string(diamondsNum));
}

void GameStorePanel::ShowDialog(const std::string& info) {
    if (!IsActive()) return;
    OpenDialog(info);
}

void GameStorePanel::OpenDialog(const std::string& message) {
    engine::Node* box = pruchaseComplete.Get();
    if (!box) return;
    ChangeStoreMask(true);
    engine::Tw::Kill(*box);
    box->SetActive(true);
    box->SetAsLastSibling();
    AnimTween::WindowPopUp(*box);
    SetText(propInfo, message);
    SetText(pruchaseOk, GameData::Instance().GetLanguage(OkText));
}

void GameStorePanel::ConfirmDialog() {
    engine::Node* box = pruchaseComplete.Get();
    // Further presses while the box is popping down are ignored, so the sound and the mask's fade
    // happen once.
    if (!box || !box->ActiveSelf() || dialogClosing_) return;
    SoundManager::Instance().Click();
    dialogClosing_ = true;
    engine::Ref<engine::Node> ref = *box;
    // The box stays active until the animation ends, and is reached through a Ref because it may
    // be gone by then.
    AnimTween::WindowPopDown(*box, [this, ref] {
        dialogClosing_ = false;
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
    ChangeStoreMask(false);
}

void GameStorePanel::ChangeStoreMask(bool isActive) {
    engine::Image* mask = Tools::Find<engine::Image>(&GetNode(), "StoreMaskPanel");
    if (!mask) return;
    engine::Tw::Kill(*mask);
    engine::Node& node = mask->GetNode();
    if (isActive) {
        node.SetActive(true);
        engine::Tw::Fade(*mask, maskAlpha, AnimTween::WindowDuration);
        return;
    }
    // Hiding the mask also settles the gem counter: a roll is stopped and the saved gems are
    // written. A roll meant to be seen has to start after this call, not before it.
    if (engine::Text* t = diamondsTxt.Get()) engine::Tw::Kill(*t);
    diamondsNum = PlayerInfo::Instance().PlayerGem.Get();
    SetText(diamondsTxt, std::to_string(diamondsNum));
    engine::Ref<engine::Node> ref = node;
    // Switched off only once the fade has ended; doing it now would cut the fade short.
    engine::Tw::Fade(*mask, 0, AnimTween::WindowDuration).OnComplete([ref] {
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
}

void GameStorePanel::BuyStorePropId(int storeId, StoreItem* targetItem) {
    ChangeStoreMask(true);
    if (BuyStoreProp* dialog = Tools::Find<BuyStoreProp>(&GetNode(), "BuyStoreProp"))
        dialog->InitBuyProp(storeId, targetItem);
}

}  // namespace ladle
