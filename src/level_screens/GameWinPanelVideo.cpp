// The win's video extras: which one is offered, double coins, and the secret gift.
#include "level_screens/GameWinPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/Shop_RewardPanel.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"

#include <fmt/format.h>

#include <utility>

namespace ladle {

namespace {

constexpr int DoubleCoinAd = 1, SecretGiftAd = 4;
constexpr int SecretGiftChance = 3;  // in 10, when both extras are eligible
constexpr float ContinueSlideSeconds = 0.3f;

// The same remote key names both the switch read in DecideVideoExtra and the analytics event; only
// the stage suffix differs.
std::string AdEvent(const char* key, const char* stage) {
    return std::string(key) + stage;
}

void AdsEvent(const std::string& name) {
    NimSDK::Instance().FireBaseAdsEvent(name, true);
}

}  // namespace

// Hides both offers and the coins tag before the early return, so nothing carries over from an
// earlier win. After that at most one extra is shown. A holiday level, a compulsory ad or no
// available video leaves chosenExtra empty.
void GameWinPanel::DecideVideoExtra(bool isCompulsoryAd) {
    chosenExtra.clear();
    SetShown(adInfoObj.Get(), false);
    if (engine::Button* b = mDoubleCoin.Get()) b->GetNode().SetActive(false);
    SetShown(mScrect.Get(), false);
    NimSDK& sdk = NimSDK::Instance();
    if (IsHoliday() || isCompulsoryAd || !sdk.HasVideoAD(ADPAGE::MAIN)) return;

    PlayerInfo& player = PlayerInfo::Instance();
    const GameData& data = GameData::Instance();
    // An extra needs its table row, a met unlock condition and a count still below num_max: with
    // num_max 5 it is eligible at count 4 but not at 5.
    const AdData* doubleRow = data.GetAdDataBy(DoubleCoinAd);
    const bool doubleCoins =
        doubleRow && Tools::IsUnlockTargetChapter(doubleRow->condition) && player.DoubleCoinTimes < doubleRow->num_max;
    // The flag keeps the gift from following a gift while double coins could take its turn. When
    // double coins is not eligible there is no turn to wait for, so the flag must be dropped
    // before the gift is tested below.
    if (!doubleCoins) player.LastIsShowSecretVideo = false;
    const AdData* giftRow = data.GetAdDataBy(SecretGiftAd);
    const bool secret = giftRow && Tools::IsUnlockTargetChapter(giftRow->condition) &&
                        player.SecretTimes < giftRow->num_max && !player.LastIsShowSecretVideo;

    // With both eligible, a draw of 2 picks the gift and a draw of 3 the double coins. With only
    // one eligible there is no draw.
    if (doubleCoins && secret)
        chosenExtra = engine::app().Rand().Range(0, 10) < SecretGiftChance ? AdType::Screct : AdType::DoubleCoin;
    else if (doubleCoins)
        chosenExtra = AdType::DoubleCoin;
    else if (secret)
        chosenExtra = AdType::Screct;

    // The remote value has to be exactly "true". Otherwise nothing is shown, and the other extra
    // is not tried instead.
    if (chosenExtra == AdType::Screct && sdk.TrygetConfigValue(RemoteKey::SecretGift) == "true") {
        SetShown(mScrect.Get(), true);
        player.LastIsShowSecretVideo = true;
        SlideGiftStrip();
        AdsEvent(AdEvent(RemoteKey::SecretGift, AnalyticsEvent::AdStageAppear));
    } else if (chosenExtra == AdType::DoubleCoin && sdk.TrygetConfigValue(RemoteKey::DoubleCoins) == "true") {
        if (engine::Button* b = mDoubleCoin.Get()) b->GetNode().SetActive(true);
        player.LastIsShowSecretVideo = false;
        AdsEvent(AdEvent(RemoteKey::DoubleCoins, AnalyticsEvent::AdStageAppear));
    }
}

void GameWinPanel::SlideGiftStrip() {
    engine::Node* strip = mScrect.Get();
    if (!strip) return;
    // The target is relative to where the strip stands now: at y 100 with height 80 it ends at 20.
    // The node may be gone before the slide ends, so the callback holds a Ref and looks it up
    // again.
    const float height = strip->Size().y;
    engine::Ref<engine::Node> ref = *strip;
    engine::Tw::LocalMoveY(*strip, strip->LocalPosition().y - height, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref] {
            engine::Node* s = ref.Get();
            if (!s) return;
            for (const char* path : {"WinGiftPackage/Icon", "Light"})
                if (auto* rig = Tools::Find<engine::Rig>(s, path)) rig->SetAnimation(0, "animation", true);
        });
}

void GameWinPanel::OnDoubleCoin() {
    // The button goes and Continue takes its place before the video check, so the player can move
    // on even when no video is there.
    if (engine::Button* b = mDoubleCoin.Get()) b->GetNode().SetActive(false);
    PlaceContinue(ContinueSlideSeconds);
    AdsEvent(AdEvent(RemoteKey::DoubleCoins, AnalyticsEvent::AdStageClick));
    NimSDK& sdk = NimSDK::Instance();
    // Inside a level there is no message dialog to report a missing video: the offer is simply gone.
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return;
    AdsEvent(AdEvent(RemoteKey::DoubleCoins, AnalyticsEvent::AdStageShow));
    PlayerInfo& player = PlayerInfo::Instance();
    // Counted on request, so a video broken off uses up a try too. The waiting flag has to be set
    // before ShowVideoAD, because OnFinishVideo ignores a reply that arrives without it.
    player.DoubleCoinTimes = player.DoubleCoinTimes + 1;
    awaitingDouble_ = true;
    engine::Ref<GameWinPanel> self = *this;
    sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
        if (GameWinPanel* panel = self.Get()) panel->OnFinishVideo();
    });
    GameManager::Instance().IsVideoProtection = true;
}

void GameWinPanel::OnFinishVideo() {
    // One answer per video: a repeated reply pays nothing more.
    if (!std::exchange(awaitingDouble_, false)) return;
    if (NimSDK::Instance().isVideoPlayFinish) {
        const ShopManager* shop = ShopManager::Instance();
        const int earn = shop ? shop->GetEarn() : 0;
        mCoefficient = 2;
        PlayerInfo& player = PlayerInfo::Instance();
        // Only the added half goes into PlayerGold here, while EarnGold takes the doubled total:
        // an earn of 50 adds 50 to the gold and sets EarnGold to 100.
        player.PlayerGold = player.PlayerGold + earn;
        GameManager& game = GameManager::Instance();
        game.EarnGold = earn * mCoefficient;
        game.EarnGem = shop && shop->chapter ? shop->chapter->Gems : 0;
        // The coins card shows the new total; its tag says how much the video added.
        if (engine::Node* coins = GetNode().Find("WinReward/Rotate2"))
            if (auto* info = Tools::Find<engine::Text>(coins, "Reward/Info"))
                info->SetText(std::to_string(game.EarnGold));
        SetShown(adInfoObj.Get(), true);
        AdsEvent(AdEvent(RemoteKey::DoubleCoins, AnalyticsEvent::AdStageFinish));
    }
    if (engine::Button* b = mDoubleCoin.Get()) b->GetNode().SetActive(false);
}

void GameWinPanel::OnScrectClick() {
    AdsEvent(AdEvent(RemoteKey::SecretGift, AnalyticsEvent::AdStageClick));
    SetShown(mScrect.Get(), false);
    AdsEvent(AdEvent(RemoteKey::SecretGift, AnalyticsEvent::AdStageShow));
    PlayerInfo& player = PlayerInfo::Instance();
    player.SecretTimes = player.SecretTimes + 1;
    awaitingGift_ = true;
    engine::Ref<GameWinPanel> self = *this;
    NimSDK::Instance().ShowVideoAD(ADPAGE::MAIN, [self] {
        if (GameWinPanel* panel = self.Get()) panel->OnScrectVideoFinsh();
    });
    GameManager::Instance().IsVideoProtection = true;
}

// Builds "coins;gems", each part holding an id, the amount and a third number. A draw of 250 coins
// ends in "250,25", a draw of 5 gems in "5,5". A "-1" or a cell that does not parse leaves its
// part empty, but the semicolon stays, so a reader can tell the parts by position.
std::string GameWinPanel::SecretGiftReward(const std::string& goldRange, const std::string& gemRange) {
    engine::Random& random = engine::app().Rand();
    std::string gems, coins;
    if (gemRange != "-1")
        if (const std::optional<Range> range = ParseRange(gemRange)) {
            const int m = DrawFromRange(*range, random);
            gems = fmt::format("{},{},{}", PropGems, m, m);
        }
    if (goldRange != "-1")
        if (const std::optional<Range> range = ParseRange(goldRange)) {
            const int g = DrawFromRange(*range, random);
            coins = fmt::format("{},{},{}", PropCoins, g, g / 10);
        }
    return coins + ";" + gems;
}

void GameWinPanel::OnScrectVideoFinsh() {
    if (!std::exchange(awaitingGift_, false)) return;
    // The gift is given whether or not the video played to the end.
    AdsEvent(AdEvent(RemoteKey::SecretGift, AnalyticsEvent::AdStageFinish));
    const AdData* row = GameData::Instance().GetAdDataBy(SecretGiftAd);
    const std::string reward = row ? SecretGiftReward(row->rewardrandom_gold, row->rewardrandom_gem) : ";";
    if (GameUIManager* ui = GameUIManager::Instance()) ui->HideMask();
    engine::Ref<GameWinPanel> self = *this;
    // The windows run one after the other: this panel pops down and is deactivated, the reward
    // popup opens, and its callback brings this panel and the mask back. The panel may be
    // destroyed between steps, so each one checks the Ref again. The reward is drawn beforehand
    // and captured by value, so the popup shows that one draw.
    AnimTween::WindowPopDown(GetNode(), [self, reward] {
        GameWinPanel* panel = self.Get();
        if (!panel) return;
        panel->GetNode().SetActive(false);
        Shop_RewardPanel* popup = Shop_RewardPanel::Instance();
        if (!popup) return;
        popup->OnShowPanel(1, 4, reward, [self] {
            GameWinPanel* back = self.Get();
            if (!back) return;
            engine::Node& root = back->GetNode();
            root.SetActive(true);
            SetShown(root.Find("effect_yanhua"), false);
            if (GameUIManager* ui = GameUIManager::Instance()) {
                ui->ShowMask();
                if (engine::Node* title = ui->GetNode().Find("Title")) ui->SetSiblingIndex(title->SiblingIndex() + 1);
            }
            AnimTween::WindowPopUp(root);
        });
    });
}

}  // namespace ladle
