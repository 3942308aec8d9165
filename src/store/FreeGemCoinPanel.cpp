/*
 * Offers free gems or coins for watching a video, up to a limit for each kind. mCallClass names
 * the screen that opened the offer and must be right before OnShowPanel, since it decides what is
 * hidden, which events are sent and what is restored. A tap goes through OnClickWatchVideo, which
 * counts the video and starts it, to OnVideoAnswer, which closes the offer and shows the reward,
 * and then to AfterClaim. If the panel has gone by the time the video answers, GrantUnseen pays
 * the reward directly.
 */
#include "store/FreeGemCoinPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>
#include <algorithm>

namespace ladle {

namespace {
constexpr int NoVideoText = 8993;
constexpr int GemLimitText = 8994;
constexpr int CoinLimitText = 8995;
constexpr int VideosLeftText = 12016;
constexpr int CoinDescribeText = 12017;
constexpr int GemDescribeText = 12018;
constexpr float CloseDelay = 2;
constexpr float CloseGrow = 0.3f;

const AdData* RowOf(int type) {
    return GameData::Instance().GetAdDataBy(type);
}

// Returns a reference, so that an assignment by the caller changes the player's own counter. Any
// type other than GemType uses the coin counter.
Saved<int>& CounterOf(int type) {
    PlayerInfo& player = PlayerInfo::Instance();
    return type == FreeGemCoinPanel::GemType ? player.FreeGemTimes : player.FreeCoinTimes;
}

void Dialog(int text) {
    if (MenuUIManager* menu = MenuUIManager::Instance())
        menu->ShowDialog(DialogType::TYPEONE, GameData::Instance().GetLanguage(text));
}

// The table writes a range with a comma, so "5,10" is shown as "5-10".
std::string RangeLabel(const std::string& range) {
    std::string label = range;
    std::replace(label.begin(), label.end(), ',', '-');
    return label;
}

}  // namespace

FreeGemCoinPanel* FreeGemCoinPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::FreeGemCoinPanel);
}

void FreeGemCoinPanel::OnCreate() {
    engine::Node& root = GetNode();
    mClose = Tools::Find<engine::Button>(&root, "Background/Close");
    mGetReward = Tools::Find<engine::Button>(&root, "Background/GetBtn");
    mTitle = Tools::Find<engine::Image>(&root, "Background/TitleBg/Info");
    mCoin = root.Find("Background/Coin");
    mGem = root.Find("Background/Gem");
    icon_Gold = root.Find("Background/AwardBg/Gold");
    icon_Gem = root.Find("Background/AwardBg/Gem");
    txt_AwardCount = Tools::Find<engine::Text>(&root, "Background/AwardBg/Count");
    txt_Describe = Tools::Find<engine::Text>(&root, "Background/Describe");
    txt_RemainingAd = Tools::Find<engine::Text>(&root, "Background/txt_RemainingAd");
    btn_GetBtnDisable = Tools::Find<engine::Button>(&root, "Background/GetBtnDisable");
    Bind(mGetReward.Get(), [this] { OnClickWatchVideo(); });
    Bind(mClose.Get(), [this] { OnCloseClick(); });
}

// With a limit of 5 and 2 videos counted, 3 are left. The floor of 0 covers a missing row and a
// counter above the limit.
int FreeGemCoinPanel::VideosLeft(int type) {
    const AdData* row = RowOf(type);
    return std::max(0, (row ? row->num_max : 0) - CounterOf(type).Get());
}

void FreeGemCoinPanel::OnShowPanel(int type) {
    Open();
    MainMenuPanel::RecheckHold();
    // The offer cannot be closed during its first two seconds.
    if (engine::Button* close = mClose.Get()) {
        engine::Node& node = close->GetNode();
        // A tween left from an earlier showing would go on scaling the same node, so it is ended
        // before the scale is reset. The button then stays at scale 0 for the delay and grows to
        // full size in 0.3 seconds.
        engine::Tw::Kill(node);
        node.SetActive(true);
        node.SetLocalScale(0);
        engine::Tw::Scale(node, 1, CloseGrow).SetEase(engine::Ease::OutBack).SetDelay(CloseDelay);
    }
    // The calling screen is put away while the offer is up. AfterClaim or OnCloseClick brings it
    // back where that is needed.
    if (mCallClass == CallClass::FoodPanel) {
        if (ShopInfoPanel* info = ShopInfoPanel::Instance()) info->Hide();
    } else if (mCallClass == CallClass::Store) {
        if (GameStorePanel* store = GameStorePanel::Instance()) store->PanelClose();
    }
    // Settles any unknown type as coins. It must come before RefreshAdCount, which reads mType.
    mType = type == GemType ? GemType : CoinType;
    RefreshAdCount();
    const bool gems = mType == GemType;
    SetShown(mCoin, !gems);
    SetShown(mGem, gems);
    SetShown(icon_Gold, !gems);
    SetShown(icon_Gem, gems);
    const AdData* row = RowOf(mType);
    if (engine::Image* title = mTitle.Get()) {
        title->SetSprite(ResourcesManager::Instance().GetSpriteByLang(gems ? "GameMenu/FreeGemCoin/FreeGemTitle"
                                                                           : "GameMenu/FreeGemCoin/FreeCoinTitle"));
        title->SetNativeSize();
    }
    if (engine::Text* count = txt_AwardCount.Get())
        count->SetText(row ? RangeLabel(gems ? row->rewardrandom_gem : row->rewardrandom_gold) : std::string());
    if (engine::Text* describe = txt_Describe.Get())
        describe->SetText(GameData::Instance().GetLanguage(gems ? GemDescribeText : CoinDescribeText));
    // Shows exactly one of the two buttons. Availability is read once here and can change while
    // the panel is open, so OnClickWatchVideo asks again.
    const bool ready = NimSDK::Instance().HasVideoAD(ADPAGE::MAIN);
    SetShown(mGetReward, ready);
    SetShown(btn_GetBtnDisable, !ready);
}

void FreeGemCoinPanel::RefreshAdCount() {
    if (engine::Text* t = txt_RemainingAd.Get())
        t->SetText(FillPlaceholder(GameData::Instance().GetLanguage(VideosLeftText), "{0}",
                                   std::to_string(VideosLeft(mType))));
}

void FreeGemCoinPanel::OnClickWatchVideo() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    const bool store = mCallClass == CallClass::Store;
    const bool gems = mType == GemType;
    // Gems offered from the store send no click event; the other cases each have their own.
    if (!gems)
        sdk.FireBaseAdsEvent("Ad_Reward_FreeCoins_Click", true);
    else if (!store)
        sdk.FireBaseAdsEvent("Ad_Reward_FreeGems_Click", true);
    const AdData* row = RowOf(mType);
    Saved<int>& counter = CounterOf(mType);
    const int limit = row ? row->num_max : 0;
    // The limit is tested before availability, so a player who has used up the videos is told so
    // even when none is loaded. A missing row gives a limit of 0 and ends here too.
    if (counter.Get() >= limit) return Dialog(gems ? GemLimitText : CoinLimitText);
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return Dialog(NoVideoText);
    // Counted when the video starts, watched to the end or not.
    counter = std::min(counter.Get() + 1, limit);
    sdk.FireBaseAdsEvent(
        gems ? (store ? "Ad_Reward_GiftGems_Show" : "Ad_Reward_FreeGems_Show") : "Ad_Reward_FreeCoins_Show", true);
    RefreshAdCount();
    engine::Ref<FreeGemCoinPanel> self = *this;
    // Copied into the callback, because mType can no longer be read if the panel has gone when the
    // video answers.
    const int type = mType;
    sdk.ShowVideoAD(ADPAGE::MAIN, [self, type] {
        if (FreeGemCoinPanel* panel = self.Get())
            panel->OnVideoAnswer();
        else
            GrantUnseen(type);
    });
}

// Used when no panel is left to show a reward: the amounts go straight to the player, and only for
// a video that was played to its end.
void FreeGemCoinPanel::GrantUnseen(int type) {
    if (!NimSDK::Instance().isVideoPlayFinish) return;
    if (const AdData* row = RowOf(type))
        PlayerInfo::Instance().GrantReward(BuildReward(row->rewardrandom_gold, row->rewardrandom_gem));
}

// Draws an amount from each usable range and writes reward entries joined by ";". Drawing 255
// coins gives "1,255,25", the last field being 255 / 10 rounded down; drawing 3 gems gives
// "2,3,3", and both together "1,255,25;2,3,3". A range that is none or does not parse adds
// nothing, so the result can be empty. Gems are drawn before coins although coins are written
// first; swapping the two would change the results of a given random sequence.
std::string FreeGemCoinPanel::BuildReward(const std::string& goldRange, const std::string& gemRange) {
    engine::Random& random = engine::app().Rand();
    std::string coins;
    std::string gems;
    if (!IsNone(gemRange))
        if (const std::optional<Range> range = ParseRange(gemRange)) {
            const int n = DrawFromRange(*range, random);
            gems = fmt::format("2,{},{}", n, n);
        }
    if (!IsNone(goldRange))
        if (const std::optional<Range> range = ParseRange(goldRange)) {
            const int n = DrawFromRange(*range, random);
            coins = fmt::format("1,{},{}", n, n / 10);
        }
    if (!coins.empty() && !gems.empty()) return coins + ";" + gems;
    return coins.empty() ? gems : coins;
}

void FreeGemCoinPanel::OnVideoAnswer() {
    NimSDK& sdk = NimSDK::Instance();
    // Type and caller are copied because `after` runs later, when the panel may have been opened
    // again with other values.
    const int type = mType;
    const CallClass caller = mCallClass;
    if (!sdk.isVideoPlayFinish) {
        OnClosePanel({}, true);
    } else {
        // Closes without the menu's hold check, since the reward pop-up comes next; a video that
        // was not finished takes the other branch, which includes the check.
        OnHidePanel({});
        const AdData* row = RowOf(type);
        const std::string reward = row ? BuildReward(row->rewardrandom_gold, row->rewardrandom_gem) : std::string();
        engine::Ref<FreeGemCoinPanel> self = *this;
        auto after = [self, type, caller] {
            if (FreeGemCoinPanel* panel = self.Get()) panel->AfterClaim(type, caller);
        };
        RewardPanel* popup = RewardPanel::Instance();
        if (type == GemType) {
            if (popup) popup->OnShowPanel(2, RewardPanel::TypeFreeGems, reward, after, true);
            sdk.FireBaseAdsEvent(caller == CallClass::Store ? "Ad_Reward_GiftGems_Finish" : "Ad_Reward_FreeGems_Finish",
                                 true);
        } else {
            if (popup) popup->OnShowPanel(1, CoinType, reward, after, true);
            sdk.FireBaseAdsEvent("Ad_Reward_FreeCoins_Finish", true);
        }
    }
    // Runs for finished and unfinished videos alike.
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangeStoreIcon();
}

// Refreshes the counts on the screen that opened the offer: gems claimed from the store update the
// store's own display, otherwise the menu bar's. Coins update both counts on the bar.
void FreeGemCoinPanel::AfterClaim(int type, CallClass caller) {
    MainMenuPanel* bar = MainMenuPanel::Instance();
    if (type == GemType) {
        if (caller == CallClass::Store) {
            if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangePlayerGem();
        } else if (bar) {
            bar->ChangePlayerGem();
        }
        return;
    }
    if (bar) {
        bar->ChangePlayerGem();
        bar->ChangePlayerCoin();
    }
    if (caller == CallClass::None) {
        MainMenuPanel::RecheckHold();
    } else if (caller == CallClass::FoodPanel) {
        // OnShowPanel hid the dish information for this caller, so it is opened again after the
        // claim.
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(MenuUIManager::InfoDishes, false, false, GameType::NormalGame, false);
    }
}

void FreeGemCoinPanel::OnCloseClick() {
    if (mCallClass == CallClass::Store) {
        // The store was closed when the offer opened, so it is reopened on its Gem tab. The hold
        // check is left out here because the player returns to the store and not to the bare menu.
        OnClosePanel({}, false);
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, false);
        return;
    }
    // Both offers close alike: the mask goes and the bar slides back, so nothing is left slid away over a bare
    // menu.
    OnClosePanel({}, true);
}

// `action` may be empty. It runs once the panel has closed, after the hold check if one was asked
// for.
void FreeGemCoinPanel::OnClosePanel(std::function<void()> action, bool isHoldPanel) {
    SoundManager::Instance().Close();
    Close([isHoldPanel, action = std::move(action)] {
        if (isHoldPanel) MainMenuPanel::RecheckHold();
        if (action) action();
    });
}

// Closes without the closing sound or a hold check, unlike OnClosePanel.
void FreeGemCoinPanel::OnHidePanel(std::function<void()> onComplete) {
    Close(std::move(onComplete));
}

}  // namespace ladle
