/*
 * Shows the gems saved in the current piggy-bank stage and pays them out, for free in the first
 * stage and through a store purchase in the second. Show opens the window and fills it through
 * Init, which picks the table row from FinishedId and shares it through GameManager's
 * currPiggyBank. ChangeHasGem and OnClickGet read the row back from there. A free claim goes
 * straight to PayOut, while a paid one waits for OnPurchaseComplete. PayOut grants the reward,
 * empties the stage, starts a new cycle and redraws. While a payout plays, mMask is shown and
 * OnBack does nothing.
 */
#include "store/PiggyPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/TextIds.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/ClauseLines.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace ladle {

namespace {
constexpr int HelpText = 8038;
constexpr int FreeClaimText = 8034;

/// The price words of a paid stage in the player's language.
std::string PriceOf(const PiggyBankData& row) {
    // English alone gets the dollar price, so "1.99" reads "$ 1.99"; every other language falls
    // through to the yuan price.
    if (GameManager::Instance().languageType() == LanguageType::English) return "$ " + row.dollar_Cost;
    return row.rmb_Cost + " 元";
}

}  // namespace

PiggyPanel* PiggyPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::PiggyPanel);
}

// Cuts to full minutes: 5430 seconds give 1 hour and 30 minutes, so 1.5. A start time ahead of the
// device clock by a minute or more gives a negative result, which UpdatePiggyTimer treats as a
// broken cycle.
double PiggyPanel::ElapsedHours() {
    const double seconds = engine::app().DeviceNow() - PlayerInfo::Instance().PiggyHasTime.Get();
    const double wholeHours = std::trunc(seconds / 3600);
    const double minutes = std::trunc((seconds - wholeHours * 3600) / 60);
    return wholeHours + minutes / 60;
}

std::string PiggyPanel::LeftText(double leftHours) {
    const double wholeHours = std::trunc(leftHours);
    // Rounds because the fraction of an hour rarely has an exact binary form: a remainder meant as
    // 29 minutes may arrive as 28.9999 and would lose a minute if cut.
    int minutes = static_cast<int>(std::lround((leftHours - wholeHours) * 60));
    int hours = static_cast<int>(wholeHours);
    // Rounding can reach a full 60. 70.9999 hours gives 70 hours and 60 minutes, which the carry
    // turns into 71 and 00.
    if (minutes >= 60) {
        ++hours;
        minutes -= 60;
    }
    const GameData& data = GameData::Instance();
    return fmt::format("{:02}{}{:02}{}", hours, data.GetLanguage(TextId::HoursUnit), minutes,
                       data.GetLanguage(TextId::MinutesUnit));
}

void PiggyPanel::OnCreate() {
    engine::Node& root = GetNode();
    mMainPanel = root.Find("Background");
    mHelpPanel = root.Find("Help");
    engine::Node* main = mMainPanel.Get();
    engine::Node* help = mHelpPanel.Get();
    mClose = Tools::Find<engine::Button>(main, "Close");
    mHelpBtn = Tools::Find<engine::Button>(main, "HelpBtn");
    mGetButtonEnable = Tools::Find<engine::Button>(main, "GetBtn");
    mGetButtonDisable = Tools::Find<engine::Button>(main, "DisableBtn");
    mGoon = Tools::Find<engine::Button>(help, "Goon");
    mGetGemProgress = Tools::Find<engine::Image>(main, "prog/progfc");
    mHasGem = Tools::Find<engine::Text>(main, "HasNumInf/HasNumImg/Num");
    // Guarded because these lookups go through the node directly, and Background itself may not
    // have been found.
    diaIcon = main ? main->Find("HasNumInf/HasNumImg/Icon") : nullptr;
    mLostGem = Tools::Find<engine::Text>(main, "LostNumInf/LostNumImg/Num");
    mTargetGemNum_1 = Tools::Find<engine::Text>(main, "GemImg_1/Num");
    mTargetGemNum_2 = Tools::Find<engine::Text>(main, "GemImg_2/Num");
    mTargetGemNum_3 = Tools::Find<engine::Text>(main, "GemImg_3/Num");
    mHasTimer = Tools::Find<engine::Text>(main, "HasTimr");
    mEnableBtnTxt = Tools::Find<engine::Text>(main, "GetBtn/Text");
    mDisableBtnTxt = Tools::Find<engine::Text>(main, "DisableBtn/Text");
    mHelpInfo = Tools::Find<engine::Text>(help, "Info");
    mIsFull = main ? main->Find("FullImg") : nullptr;
    mLostGemPanel = main ? main->Find("LostNumInf") : nullptr;
    mMask = root.Find("Mask");
    // The mask stands for a payout under way, so it starts hidden; left visible, it would make
    // OnBack ignore the back key.
    SetShown(mMask, false);
    Bind(mHelpBtn.Get(), [this] { ShowHelp(); });
    Bind(mGoon.Get(), [this] { ExitHelp(); });
    Bind(mGetButtonEnable.Get(), [this] { OnClickGet(); });
    Bind(mClose.Get(), [this] { OnCloseClick(); });
}

void PiggyPanel::Show(bool fromStore) {
    Open();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->ShowMask(MaskAlpha);
    MainMenuPanel::RecheckHold();
    // OnCloseClick reads this to decide whether closing leads back to the store.
    isGameStore = fromStore;
    // Comes before ChangeHasGem and UpdatePiggyTimer, which both work with the row chosen here.
    Init();
    if (engine::Node* main = mMainPanel.Get()) {
        // The last visit may have ended on the help page, so the main page is put back to full
        // size and shown before the help page is hidden.
        main->SetLocalScale(1);
        main->SetActive(true);
    }
    SetShown(mHelpPanel, false);
    SetShown(mMask, false);
    ChangeHasGem();
    UpdatePiggyTimer();
    NimSDK::Instance().FireBaseEvent("Bank_open", "");
}

void PiggyPanel::Init() {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    const int id = player.FinishedId;
    // The shared row has to be replaced whenever FinishedId changes, because ChangeHasGem and
    // OnClickGet take it from GameManager instead of looking it up. With no row for the stage, the
    // rest of the panel keeps what it showed.
    game.currPiggyBank = GameData::Instance().GetPiggyDataById(id);
    mPiggyData = game.currPiggyBank;
    const PiggyBankData* row = mPiggyData;
    if (!row) return;
    const GameData& data = GameData::Instance();
    ClauseLines::Set(mHelpInfo.Get(),
                     FillPlaceholder(FillPlaceholder(data.GetLanguage(HelpText), "{0}", std::to_string(row->ceiling1)),
                                     "{1}", std::to_string(row->ceiling_max)));
    const int saved = player.GetNumberPiggyHas(id);
    // 150 saved of a maximum of 600 fills a quarter. A maximum of 0 gives an empty bar instead of
    // a division by zero.
    if (engine::Image* bar = mGetGemProgress.Get())
        bar->SetFillAmount(row->ceiling_max > 0 ? static_cast<float>(saved) / row->ceiling_max : 0.0f);
    SetText(mTargetGemNum_1, "0");
    SetText(mTargetGemNum_2, std::to_string(row->ceiling1));
    SetText(mTargetGemNum_3, std::to_string(row->ceiling_max));
    // Reaching ceiling1 exactly opens the stage. One of the two buttons is shown at a time, and
    // both carry the same label, so the player sees the price or the claim word before it opens
    // too.
    const bool open = saved >= row->ceiling1;
    SetShown(mGetButtonEnable, open);
    SetShown(mGetButtonDisable, !open);
    SetShown(mIsFull, saved >= row->ceiling_max);
    if (engine::Image* full = mIsFull.Get() ? mIsFull->Get<engine::Image>() : nullptr)
        full->SetSprite(ResourcesManager::Instance().GetSprite(
            GameManager::Instance().languageType() == LanguageType::Chinese ? "Full_CN" : "Full_EN"));
    // Only gems beyond the maximum count as lost: 650 saved with a maximum of 600 shows 50 here,
    // while exactly 600 shows the full mark and no loss.
    SetShown(mLostGemPanel, saved > row->ceiling_max);
    if (saved > row->ceiling_max) SetText(mLostGem, std::to_string(saved - row->ceiling_max));
    const std::string label = row->id == FreeStage ? data.GetLanguage(FreeClaimText) : PriceOf(*row);
    SetText(mEnableBtnTxt, label);
    SetText(mDisableBtnTxt, label);
}

void PiggyPanel::ChangeHasGem() {
    mPiggyData = GameManager::Instance().currPiggyBank;
    const PlayerInfo& player = PlayerInfo::Instance();
    // Capped like the payout, so the player does not see more gems than a claim pays. The menu bar
    // is refreshed below even when there is no row.
    if (mPiggyData)
        SetText(mHasGem,
                std::to_string(std::min(player.GetNumberPiggyHas(player.FinishedId), mPiggyData->ceiling_max)));
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePiggyHasGem();
}

void PiggyPanel::UpdatePiggyTimer() {
    PlayerInfo& player = PlayerInfo::Instance();
    double elapsed = ElapsedHours();
    // A cycle measuring exactly 72 hours still stands; the next full minute ends it. A negative
    // age means the clock was set back to before the start, and that also restarts the cycle. Both
    // cases empty the current stage but leave FinishedId as it is.
    if (elapsed > CycleHours || elapsed < 0) {
        player.PiggyHasTime = engine::app().DeviceNow();
        player.SetNumberPiggyHas(player.FinishedId, 0);
        ChangeHasGem();
        elapsed = ElapsedHours();
    }
    // The countdown length comes from the row, not from CycleHours. With 72 in the row and 1.5
    // hours gone, 70 hours and 30 minutes are shown. Once the result is negative the last text
    // stays.
    const double left = (mPiggyData ? mPiggyData->countdown : 0) - elapsed;
    if (left >= 0) ChangeHasTimer(LeftText(left));
}

void PiggyPanel::ChangeHasTimer(const std::string& hasTimeStr) {
    SetText(mHasTimer, hasTimeStr);
}

// Takes the stage as a parameter because FinishedId changes on the way. Both the free claim and
// the purchase end here.
void PiggyPanel::PayOut(int id, const std::string& reward, engine::Node* from) {
    PlayerInfo& player = PlayerInfo::Instance();
    SetShown(mMask, true);
    // The animation may finish after the panel is gone, so the callback tests a reference before
    // it touches the mask.
    engine::Ref<PiggyPanel> self = *this;
    auto done = [self] {
        if (PiggyPanel* panel = self.Get()) SetShown(panel->mMask, false);
    };
    std::vector<engine::Ref<engine::Node>> points;
    if (from) points.emplace_back(*from);
    // The animation panel receives the reward together with the callback that lifts the mask.
    // Without that panel, the reward is granted directly and the mask lifted at once.
    if (RewardAnimPanel* anim = RewardAnimPanel::Instance())
        anim->ChangePropAnim(points, reward, done, 0, true);
    else {
        player.GrantReward(reward);
        done();
    }
    // The stage is emptied with the grant: a game left during the flight has nothing left to pay again.
    player.SetNumberPiggyHas(id, 0);
    // A free claim moves on to the paid stage; a paid one stays there, which is how that stage
    // repeats.
    player.FinishedId = PaidStage;
    player.PiggyHasTime = engine::app().DeviceNow();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
    // Must follow the change of FinishedId, since it loads the new stage's row; the two calls
    // after it then draw that stage's count and a fresh countdown.
    Init();
    ChangeHasGem();
    UpdatePiggyTimer();
}

void PiggyPanel::OnClickGet() {
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    const int id = player.FinishedId;
    mPiggyData = GameManager::Instance().currPiggyBank;
    const PiggyBankData* row = mPiggyData;
    if (!row) return;
    const int saved = player.GetNumberPiggyHas(id);
    if (row->id != FreeStage) {
        // Stored before the purchase starts, because the answer pays this number and not the count
        // at that later time. 650 saved with a maximum of 600 stores 600.
        purchasePaid_ = std::min(saved, row->ceiling_max);
        engine::Ref<PiggyPanel> self = *this;
        NimSDK::Instance().Purchase(
            PURCHASETYPE::PURCHASETYPE_INAPP, row->product_Id,
            [self] {
                if (PiggyPanel* panel = self.Get()) panel->OnPurchaseComplete();
            },
            this);
        return;
    }
    // Tests the saved count afresh instead of relying on which button is visible, since that was
    // decided when Init last ran.
    if (saved < row->ceiling1) return;
    NimSDK::Instance().FireBaseEvent("Bank_1st_claim", "");
    // Builds the reward text from the capped count: 650 saved with a maximum of 600 gives "2,600".
    PayOut(id, fmt::format("2,{}", std::min(saved, row->ceiling_max)), diaIcon.Get());
}

void PiggyPanel::OnPurchaseComplete() {
    const NimSDK& sdk = NimSDK::Instance();
    const PiggyBankData* row = mPiggyData;
    // Goes on only for a successful in-app result whose product matches the current row. Any other
    // answer returns before the stored count or the stage is touched.
    if (!row || sdk.result != 0 || sdk.type != "inapp" || sdk.sku != row->product_Id) return;
    const int id = PlayerInfo::Instance().FinishedId;
    // The count the player saw when paying, even if the cycle ended while the store answered.
    const int paid = purchasePaid_;
    // Cleared once taken, so the count belongs to one answer only.
    purchasePaid_ = 0;
    NimSDK::Instance().FireBaseEvent("Bank_claim", "");
    PayOut(id, fmt::format("2,{},{}", paid, paid), &GetNode());
}

void PiggyPanel::ShowHelp() {
    SoundManager::Instance().Click();
    // Turning the page needs both nodes; with either one missing, the current page stays up.
    if (engine::Node* main = mMainPanel.Get(); main && mHelpPanel) AnimTween::TurnPage(*main, *mHelpPanel);
}

void PiggyPanel::ExitHelp() {
    SoundManager::Instance().Close();
    if (engine::Node* help = mHelpPanel.Get(); help && mMainPanel) AnimTween::TurnPage(*help, *mMainPanel);
}

void PiggyPanel::OnBack() {
    // Nothing closes while the gems of a payout are in the air.
    if (IsShown(mMask)) return;
    // The back key on the help page returns to the main page first; a second press closes the
    // window.
    if (IsShown(mHelpPanel))
        ExitHelp();
    else
        OnCloseClick();
}

void PiggyPanel::OnCloseClick() {
    if (isGameStore) {
        OnClosePanel(
            [] {
                // Runs after the closing has finished, so the store opens on its gem page once
                // this panel is away. The bar recheck is skipped on this route by the false below.
                if (GameStorePanel* store = GameStorePanel::Instance())
                    store->InitShopPanel(ShopType::Gem, false, false);
            },
            false);
        return;
    }
    OnClosePanel({}, true);
}

void PiggyPanel::OnClosePanel(std::function<void()> action, bool isHoldPanel) {
    SoundManager::Instance().Close();
    // The action is moved into the callback because it runs after this method has returned. The
    // bar is rechecked before the action, and an empty action is allowed.
    Close([isHoldPanel, action = std::move(action)] {
        if (isHoldPanel) MainMenuPanel::RecheckHold();
        if (action) action();
    });
}

}  // namespace ladle
