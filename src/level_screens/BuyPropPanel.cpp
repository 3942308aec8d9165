/*
 * Offers a way to continue a lost level, or sells a booster, and carries out the player's choice.
 * InitBuyProp picks the table row and the layout, the layout or the selected option leaves its
 * action in CurOkType, and OnOkClick acts on that value. For a lost level an owned item, gems and
 * a video all end in FailureUseProps, which applies the continue through RestaurantContinue and
 * closes the window. A booster sale leaves the window open and shows the new stock. Row, opener
 * and action stay in fields, so the panel can return from the gem purchase without a new
 * InitBuyProp.
 */
#include "level_screens/BuyPropPanel.h"
#include "foundation/widgets/Shown.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyGemPanel.h"
#include "level_screens/GameLosePanel.h"
#include "level_screens/PauseGamePanel.h"
#include "level_screens/QuickStartPanel.h"
#include "platform_bridge/NimSDK.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace ladle {

namespace {

/// The video placement of a failure: its remote switch, its video row and the analytics word.
struct VideoPlacement {
    // Completes "Ad_Reward_" both for the remote switch and for the event names, so changing a
    // word changes both.
    const char* word;
    int adRow;
};

// Keyed by the failure-process id, whereas VideoWord below is keyed by the item's prop_id. The
// words of the two must agree, or the Appear event and the Click and Show events of one video
// would carry different names. An id without a placement gets no video.
std::optional<VideoPlacement> PlacementOf(int failureId) {
    switch (failureId) {
        case 11:
            return VideoPlacement{"FreeTime", 26};
        case 12:
            return VideoPlacement{"FreeGuest", 25};
        case 13:
        case 14:
        case 15:
            return VideoPlacement{"FreeChance", 27};
        default:
            return std::nullopt;
    }
}

/// The analytics word of a continue item's video.
const char* VideoWord(int propId) {
    switch (propId) {
        case ContinueOffer::SecondChance:
            return "FreeChance";
        case ContinueOffer::MoreCustomers:
            return "FreeGuest";
        case ContinueOffer::MoreTime:
            return "FreeTime";
        default:
            return nullptr;
    }
}

void LevelEvent(const char* format) {
    ShopManager* shop = ShopManager::Instance();
    // Without a loaded chapter there are no numbers to report, so the event is dropped.
    if (!shop || !shop->chapter) return;
    NimSDK::Instance().FireBaseEventByParam(
        format, {GameManager::Instance().ShopLevel(), shop->chapter->Level, shop->chapter->Orde});
}

/// The restaurant level as a continue sees it.
class RestaurantContinue final : public ContinueLevel {
public:
    // The three objects are looked up once, at construction, so an instance is meant for one
    // continue and not for keeping; FailureUseProps makes a local one each time. Each method
    // checks its pointer, so a missing object skips that step and leaves the others working.
    RestaurantContinue()
        : shop_(ShopManager::Instance()),
          guests_(engine::app().Scenes().Current().FindOfType<GuestManager>(true)),
          hud_(GameUIManager::Instance()) {}
    bool TargetReached() const override {
        // Meeting the target exactly counts: 10 of 10 is reached. Without a shop or chapter the
        // answer is no.
        return shop_ && shop_->chapter && shop_->targetNum >= shop_->chapter->Target_1_Num;
    }
    int ClockNumber() const override {
        // The time comes from the text on the HUD, not from a timer value. A missing clock or a
        // text that is no number counts as 0, the same as time up.
        engine::Text* clock = hud_ ? hud_->timerNum.Get() : nullptr;
        return clock ? ParseInt(clock->GetText()).value_or(0) : 0;
    }
    void RefillPatience() override {
        if (guests_) guests_->CanntLeave();
    }
    void ResetBurntFood() override {
        if (shop_) shop_->RetryBurnUp();
    }
    void Resume() override {
        if (!shop_) return;
        shop_->ChangeGameStatus(false);
        shop_->GamePauseRestart(false);
    }
    void CheckGameWin() override {
        if (shop_) shop_->CheckGameWin();
    }
    void AddTime(float seconds) override {
        if (shop_) shop_->AddGameRestTime(seconds);
    }
    void AddCustomers(int count) override {
        if (guests_) guests_->IncreaseCustomer(count);
    }
    void HideMask() override {
        if (hud_) hud_->HideMask();
    }

private:
    ShopManager* shop_;
    GuestManager* guests_;
    GameUIManager* hud_;
};

}  // namespace

BuyPropPanel* BuyPropPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "BuyPropPanel", "Get BuyProp Panel Is Null");
}

int BuyPropPanel::VideoPercent(const AdData& row, int taken) {
    const std::optional<double> percent = ParseNumber(taken == 0 ? row.percentage_first : row.percentage_ordinary);
    // The value is narrowed to float before it is rounded up: 33.2 gives 34, while a tiny excess
    // such as 30.00000001 is lost in the narrowing and gives 30, not 31.
    return percent ? static_cast<int>(std::ceil(static_cast<float>(*percent))) : 0;
}

void BuyPropPanel::OnCreate() {
    engine::Node& root = GetNode();
    btnBuyGem = Tools::Find<engine::Button>(&root, "GameDiamonds/BtnPlus");
    btnOk = root.Find("btnOk");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    titleInfo = Tools::Find<engine::Text>(&root, "Title/Info");
    diamonds = root.Find("GameDiamonds");
    diamondsNum = Tools::Find<engine::Text>(&root, "GameDiamonds/Num");
    priceCount = Tools::Find<engine::Text>(&root, "btnOk/PriceCount");
    trans_One_Options = root.Find("Options_One");
    trans_Two_Options = root.Find("Options_Two");
    btn_Video_Options = Tools::Find<engine::Button>(&root, "Options_Two/Video");
    btn_Prop_Options = Tools::Find<engine::Button>(&root, "Options_Two/Prop");
    obj_OKText = root.Find("btnOk/OKText");

    if (engine::Button* b = btnBuyGem.Get()) window_.Bind(b, *this, [this] { OnBuyGemClick(); });
    if (engine::Button* b = btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
    // btnOk is kept as a node, because the price and the text under it are switched through it;
    // its button is needed just for this binding.
    if (auto* b = Tools::Find<engine::Button>(&root, "btnOk")) window_.Bind(b, *this, [this] { OnOkClick(); });
    if (engine::Button* b = btn_Video_Options.Get()) window_.Bind(b, *this, [this] { SetCurrentSelectType(true); });
    if (engine::Button* b = btn_Prop_Options.Get()) window_.Bind(b, *this, [this] { SetCurrentSelectType(false); });
}

void BuyPropPanel::OnFrame(float) {
    // Once the window is closing a revert must not count, since OnCloseClick would open the
    // opener's next panel a second time.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

void BuyPropPanel::InitBuyProp(int id, ReferenceType opener) {
    propId = id;
    referenceType = opener;
    // Leftovers of the previous opening are cleared before the row is looked up. If the lookup
    // fails, the confirm button then has neither a row nor an action.
    CurOkType = Nothing;
    AdData_Current = nullptr;
    propNum = 0;
    const GameData& data = GameData::Instance();
    // The same number means different things by opener: 11 is the time-up failure for a lost
    // level, but a booster for the pause and quick restart panels. The opener therefore chooses
    // the lookup, not the id.
    failureProcess = opener == ReferenceType::GameLose ? data.GetFailureProcessById(id) : data.GetFailureProcess(id, 1);
    if (!failureProcess) {
        engine::Log::Error("The booster offer has no row for {}", id);
        return;
    }

    engine::Node& root = GetNode();
    engine::Ref<engine::Node> counter = diamonds;
    // The callback holds a Ref and asks it again when it runs, so a counter destroyed in the
    // meantime is skipped.
    window_.Open(root, [counter] {
        if (engine::Node* n = counter.Get()) {
            n->SetActive(true);
            AnimTween::WindowPopUp(*n);
        }
    });
    if (engine::Node* n = trans_One_Options.Get()) n->SetActive(false);
    if (engine::Node* n = trans_Two_Options.Get()) n->SetActive(false);
    // The gem counter stays hidden until the callback given to Open pops it up, so that callback
    // has to run after this line.
    if (engine::Node* n = diamonds.Get()) n->SetActive(false);
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
        ui->ShowMask();
    }

    if (opener != ReferenceType::GameLose) {
        FillOneOption(true);
    } else {
        // The stock at opening. Both layouts of a lost level read this copy, so it must be set
        // before DecideVideo leads to either of them.
        propNum = PlayerInfo::Instance().GetPropNum(failureProcess->prop_id);
        if (DecideVideo()) {
            FillTwoOptions();
            // Selecting comes after filling: filling puts the price on the confirm button, and
            // selecting the video then hides it in favour of the plain text.
            SetCurrentSelectType(true);
            // PlacementOf has a value here, because DecideVideo refuses an id without one.
            NimSDK::Instance().FireBaseAdsEvent(fmt::format("Ad_Reward_{}_Appear", PlacementOf(id)->word), true);
        } else {
            FillOneOption(false);
        }
    }
    if (engine::Text* t = diamondsNum.Get()) t->SetText(std::to_string(PlayerInfo::Instance().PlayerGem.Get()));
    if (engine::Text* t = titleInfo.Get()) t->SetText(data.GetLanguage(failureProcess->title_id));
}

// Each test can refuse the video, and the random draw comes last, so chance matters only when a
// video could really be offered. AdData_Current may stay set after a refusal; that has no effect,
// because the one-option layout never leads to OnVideoFinished.
bool BuyPropPanel::DecideVideo() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The first time-up on this installation is the tutorial's: it teaches the paid continue.
    if (propId == 11 && player.SetOnlyFailureProcessId(11)) return false;
    const std::optional<VideoPlacement> placement = PlacementOf(propId);
    if (!placement) return false;
    NimSDK& sdk = NimSDK::Instance();
    if (sdk.TrygetConfigValue(std::string("Ad_Reward_") + placement->word) != "true") return false;
    ShopManager* shop = ShopManager::Instance();
    // OnOkClick sets this flag when a video is started, so a second loss under the same
    // ShopManager gets the paid offer.
    if (!shop || shop->IsUsedAdChanse) return false;
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return false;
    AdData_Current = GameData::Instance().GetAdDataBy(placement->adRow);
    if (!AdData_Current || !Tools::IsUnlockTargetChapter(AdData_Current->condition)) return false;
    const int taken = player.GetShopFailureProcess(AdData_Current->type);
    // The limit is exclusive: with num_max 3, a player who has taken 3 gets no more.
    if (taken >= AdData_Current->num_max) return false;
    // The draw starts at 1, so 0 percent can never pass; at 40 percent the draws 1 to 40 do.
    return VideoPercent(*AdData_Current, taken) >= engine::app().Rand().Range(1, 101);
}

void BuyPropPanel::FillOneOption(bool buyMode) {
    engine::Node* layout = trans_One_Options.Get();
    engine::Node* ok = btnOk.Get();
    if (!layout || !failureProcess) return;
    if (engine::Node* two = trans_Two_Options.Get()) two->SetActive(false);
    layout->SetActive(true);
    const FailureProcess& row = *failureProcess;
    // A booster sale reads the stock here, because InitBuyProp fills propNum only for a lost
    // level.
    const int owned = buyMode ? PlayerInfo::Instance().GetPropNum(row.prop_id) : propNum;
    // In a sale, stock never replaces the price. With 3 owned, a sale still asks for gems, while a
    // continue offers one of the 3.
    const bool useOwned = !buyMode && propNum > 0;
    CurOkType = buyMode ? BuyBooster : ItemOrGems;
    ContinueOffer::FillItem(*layout, row, row.use_id, owned, !useOwned);
    if (ok) ContinueOffer::ShowPrice(*ok, row, useOwned);
    obj_CurUserCount = Tools::Find<engine::Text>(layout, "UseCount");
}

// Leaves CurOkType alone, so the caller has to select an option afterwards; until then the confirm
// button would do nothing.
void BuyPropPanel::FillTwoOptions() {
    engine::Node* layout = trans_Two_Options.Get();
    if (!layout || !failureProcess) return;
    layout->SetActive(true);
    const FailureProcess& row = *failureProcess;
    const GameData& data = GameData::Instance();
    if (engine::Button* video = btn_Video_Options.Get()) {
        engine::Node& v = video->GetNode();
        if (auto* info = Tools::Find<engine::Text>(&v, "PropInfo")) info->SetText(data.GetLanguage(row.use_id3));
        if (auto* icon = Tools::Find<engine::Rig>(&v, "SpineIcon")) {
            icon->SetSkin(GameManager::Instance().languageType() == LanguageType::Chinese ? "cn" : "en");
            icon->Initialize(true);
        }
    }
    if (engine::Button* item = btn_Prop_Options.Get()) {
        engine::Node& p = item->GetNode();
        ContinueOffer::FillItem(p, row, row.use_id2, propNum, propNum <= 0);
        obj_CurUserCount = Tools::Find<engine::Text>(&p, "UseCount");
    }
    if (engine::Node* ok = btnOk.Get()) ContinueOffer::ShowPrice(*ok, row, propNum > 0);
}

void BuyPropPanel::SetCurrentSelectType(bool isAd) {
    engine::Node* video = btn_Video_Options ? &btn_Video_Options->GetNode() : nullptr;
    engine::Node* item = btn_Prop_Options ? &btn_Prop_Options->GetNode() : nullptr;
    // The two options get opposite values, so exactly one of them is marked.
    for (const char* mark : {"Light", "Select"}) {
        SetShownAt(video, mark, isAd);
        SetShownAt(item, mark, !isAd);
    }
    engine::Node* ok = btnOk.Get();
    if (isAd) {
        CurOkType = Video;
        SetShownAt(ok, "OKText", true);
        SetShownAt(ok, "PriceCount", false);
        if (auto* icon = Tools::Find<engine::Rig>(video, "SpineIcon")) icon->SetAnimation(0, "animation", false);
        return;
    }
    CurOkType = ItemOrGems;
    if (auto* icon = Tools::Find<engine::Rig>(item, "SpineIcon")) icon->SetAnimation(0, "idle1", false);
    // The stock is read again instead of using propNum, so the button matches what the player owns
    // at this tap.
    if (ok && failureProcess)
        ContinueOffer::ShowPrice(*ok, *failureProcess, PlayerInfo::Instance().GetPropNum(failureProcess->prop_id) >= 1);
}

void BuyPropPanel::OnOkClick() {
    if (!debounce.Take(*this) || !failureProcess) return;
    if (CurOkType == ItemOrGems && referenceType == ReferenceType::GameLose) {
        SoundManager::Instance().Click();
        // An owned item goes before gems, and the stock is checked at the tap. With 1 in stock no
        // gems are spent; with 0 the row's price is due.
        const FailureProcess* row = GameData::Instance().GetFailureProcessById(propId);
        if (row && PlayerInfo::Instance().GetPropNum(row->prop_id) >= 1) return FailureUseProps(false);
        return PayWithGems();
    }
    if (CurOkType == Video) {
        // Spent before the video starts, so breaking it off does not earn another offer.
        if (ShopManager* shop = ShopManager::Instance()) shop->IsUsedAdChanse = true;
        NimSDK& sdk = NimSDK::Instance();
        if (const char* word = VideoWord(failureProcess->prop_id)) {
            sdk.FireBaseAdsEvent(fmt::format("Ad_Reward_{}_Click", word), true);
            sdk.FireBaseAdsEvent(fmt::format("Ad_Reward_{}_Show", word), true);
        }
        // A player who comes back without the reward still finds the paid option.
        FillOneOption(false);
        // CurOkType is now ItemOrGems, so a further tap on the confirm button leads to the paid
        // continue and not to a second video.
        SetCurrentSelectType(false);
        // The video may outlast the panel, so the callback holds a Ref and does nothing when the
        // panel is gone.
        engine::Ref<BuyPropPanel> self = *this;
        sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
            if (BuyPropPanel* panel = self.Get()) panel->OnVideoFinished();
        });
        return;
    }
    // A booster sale goes straight to the gems, whatever the stock; Nothing matches no branch and
    // the tap has no effect.
    if (CurOkType == BuyBooster || CurOkType == ItemOrGems) PayWithGems();
}

// Needs a row; OnOkClick has checked it.
void BuyPropPanel::PayWithGems() {
    const FailureProcess& row = *failureProcess;
    PlayerInfo& player = PlayerInfo::Instance();
    // Having exactly the price is enough: 20 gems pay for 20, while 19 lead to the gem purchase
    // before anything is charged or logged.
    if (player.PlayerGem < row.price_item) return BuyGem();
    SoundManager::Instance().Click();
    // Must be read before PayGems, to keep the count from before the payment.
    gemAnimNum = player.PlayerGem;
    ContinueOffer::PayGems(row, diamondsNum.Get(), *this);
    ContinueOffer::SendBuyEvent(row.prop_id);
    if (referenceType == ReferenceType::PausePanel)
        if (PauseGamePanel* pause = PauseGamePanel::Instance()) {
            // A booster bought from the pause panel is also picked there, and the search keeps a
            // second purchase from listing it twice.
            std::vector<int>& picks = pause->readyUseProp;
            if (std::find(picks.begin(), picks.end(), row.prop_id) == picks.end()) picks.push_back(row.prop_id);
        }
    LevelEvent("Level_{0}_{1}_{2}_CostGems");
    // On a lost level the purchase is used at once and the window closes; for the other openers it
    // stays open with the new stock.
    if (referenceType == ReferenceType::GameLose) return FailureUseProps(false);
    if (engine::Node* layout = trans_One_Options.Get())
        ContinueOffer::PopOwned(*layout, player.GetPropNum(row.prop_id));
}

// Records the video under the row's type, the same key DecideVideo reads to choose the percentage
// and test the limit.
void BuyPropPanel::OnVideoFinished() {
    // The continue is granted whether or not the video was watched to the end.
    if (AdData_Current) PlayerInfo::Instance().SetShopFailureProcess(AdData_Current->type);
    FailureUseProps(true);
}

void BuyPropPanel::FailureUseProps(bool isAd) {
    if (!failureProcess) return;
    LevelEvent("PropsLevel_{0}_{1}_{2}");
    RestaurantContinue level;
    const int item = failureProcess->prop_id;
    // Both ids are passed: propId says how the level was lost, item what is used to continue it.
    ContinueOffer::Apply(level, propId, item, isAd);
    // The item is captured by value, so the step after closing does not depend on the panel's
    // fields, which a new opening may have changed. It matters for SecondChance alone: with the
    // clock at "0" CheckNext is called, with "12" nothing more happens.
    PopDown([item] {
        if (item != ContinueOffer::SecondChance) return;
        GameUIManager* hud = GameUIManager::Instance();
        engine::Text* clock = hud ? hud->timerNum.Get() : nullptr;
        if (clock && ParseInt(clock->GetText()).value_or(0) <= 0)
            if (ShopManager* shop = ShopManager::Instance()) shop->CheckNext();
    });
}

void BuyPropPanel::PopDown(std::function<void()> done) {
    window_.Close(GetNode(), std::move(done));
}

void BuyPropPanel::OnBuyGemClick() {
    BuyGem();
}

void BuyPropPanel::BuyGem() {
    SoundManager::Instance().Click();
    // Closes directly and not through OnCloseClick, which would also bring up the opener's next
    // panel beside the gem shop.
    PopDown({});
    if (BuyGemPanel* gems = BuyGemPanel::Instance()) gems->InitBuyGem(BuyGemPanel::Opener::BuyProp);
}

void BuyPropPanel::PopUpAgain() {
    engine::Node& root = GetNode();
    window_.Open(root);
    // Only the gem count is written again, as the purchase may have raised it; the row, the layout
    // and CurOkType still hold from before.
    if (engine::Text* t = diamondsNum.Get()) t->SetText(std::to_string(PlayerInfo::Instance().PlayerGem.Get()));
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);
}

void BuyPropPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    PopDown({});
    // A lost level goes on to the lose panel, so closing the offer means declining the continue;
    // the other two openers are opened again.
    switch (referenceType) {
        case ReferenceType::PausePanel:
            if (PauseGamePanel* pause = PauseGamePanel::Instance()) pause->InitGamePause(false);
            break;
        case ReferenceType::GameLose:
            if (GameLosePanel* lose = GameLosePanel::Instance()) lose->InitGameLose();
            break;
        case ReferenceType::QuickStart:
            if (QuickStartPanel* quick = QuickStartPanel::Instance()) quick->InitQuickStart();
            break;
    }
}

}  // namespace ladle
