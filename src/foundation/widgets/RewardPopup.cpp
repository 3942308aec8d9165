/*
 * Shows a reward written as text, records it as pending in the saved progress and pays it once.
 * Open stores the text and ShowRewardItem lays out its items and buttons. While pending_ is set
 * the reward is still owed: a claim, a replacing Open and a quit pay it through SettlePending, and
 * an aborted video drops it through ForfeitPending. A finished video swaps mReward for its doubled
 * form before the claim. Payment does not wait for the closing animation; closing_ blocks taps
 * until that ends and OnClosed runs finishAction.
 */
#include "foundation/widgets/RewardPopup.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>
#include <charconv>
#include <utility>

namespace ladle {

namespace {

constexpr const char* ItemPath = "Background/Canvas/ItemGroup/Item";
constexpr const char* OpenSound = "Common_RewardPanel";
// Items enter enlarged and faint, then settle to scale 1 and full alpha.
constexpr float StartScale = 1.5f;
constexpr float StartAlpha = 0.3f;
constexpr float FadeSeconds = 0.5f;
constexpr float GrowSeconds = 0.3f;
constexpr float NextItemSeconds = 0.2f;

// Where an item sits in its layout and how far it is tilted.
struct Place {
    engine::vec2 at;
    float rotation;
};
// Item layouts by the number of items: one centred, two tilted apart, three in a fan with the middle raised.
constexpr Place OneItem[] = {{{0, 0}, 0}};
constexpr Place TwoItems[] = {{{-150, 0}, 10}, {{150, 0}, -10}};
constexpr Place ThreeItems[] = {{{-200, 0}, 10}, {{0, 20}, 0}, {{200, 0}, -10}};

std::optional<int> Whole(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The entire field must be a number that fits an int: "12x", " 5", "+5" and an empty field all
    // give nullopt.
    if (field.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

/// The image of an item, of its icon and the text of its count.
std::vector<engine::Graphic*> ItemGraphics(engine::Node& item) {
    // Graphics the item lacks are left out, so callers can use the pointers unchecked.
    std::vector<engine::Graphic*> out;
    if (auto* image = item.Get<engine::Image>()) out.push_back(image);
    if (auto* icon = Tools::Find<engine::Image>(&item, "Icon")) out.push_back(icon);
    if (auto* num = Tools::Find<engine::Text>(&item, "Num")) out.push_back(num);
    return out;
}

}  // namespace

// Entries are "id,count" with an optional third field, separated by semicolons. A malformed entry
// is dropped without affecting the others: "1,5;3,x;7" yields only id 1 with count 5.
std::vector<RewardPopup::Entry> RewardPopup::ParseReward(std::string_view reward) {
    std::vector<Entry> entries;
    for (const std::string& part : Tools::StringSplitEx(reward, ";")) {
        const std::vector<std::string> fields = Tools::StringSplit(part, ",");
        if (fields.size() < 2) continue;
        const std::optional<int> id = Whole(fields[0]);
        const std::optional<int> count = Whole(fields[1]);
        if (!id || !count) continue;
        Entry entry{*id, *count, std::nullopt};
        // Kept as text, so that DoubleReward can write it back unchanged.
        if (fields.size() >= 3) entry.extra = fields[2];
        entries.push_back(std::move(entry));
    }
    return entries;
}

// "2,3;5,10,1" becomes "2,6;5,20,1". The text is rebuilt from the parsed entries, so malformed
// ones do not come back. The product is taken in long long because doubling a large int could
// overflow.
std::string RewardPopup::DoubleReward(std::string_view reward) {
    std::string out;
    for (const Entry& e : ParseReward(reward)) {
        if (!out.empty()) out += ';';
        out += fmt::format("{},{}", e.id, static_cast<long long>(e.count) * 2);
        // An entry without a third number keeps none, rather than gaining an empty one.
        if (e.extra) out += "," + *e.extra;
    }
    return out;
}

std::string RewardPopup::CountText(const Entry& entry) {
    if (entry.id == UnlimitedLives)
        return fmt::format("{} {}", entry.count, GameData::Instance().GetLanguage(MinutesText));
    return fmt::format("X{}", entry.count);
}

void RewardPopup::OnCreate() {
    engine::Node& root = GetNode();
    mClose = Tools::Find<engine::Button>(&root, "Background/Close");
    mGetRewardTwo = Tools::Find<engine::Button>(&root, "Background/Canvas/ButtonGroup/GetRewardTwo");
    mVideo = Tools::Find<engine::Button>(&root, "Background/Canvas/ButtonGroup/Video");
    mGetRewardOne = Tools::Find<engine::Button>(&root, "Background/Canvas/ButtonGroup/GetRewardOne");
    mTitle = Tools::Find<engine::Image>(&root, "Background/TitleBg/Info");
    rewardMask = root.Find("Background/Canvas/RewardMask");
    // The pop-up closes only by a claim or a forfeited video.
    if (engine::Button* b = mClose.Get()) b->GetNode().SetActive(false);
    if (engine::Button* b = mVideo.Get()) b->GetNode().SetActive(false);
    mRewardItem.clear();
    rewardIcons.clear();
    for (int i = 1; i <= MaxItems; ++i) {
        engine::Node* item = root.Find(ItemPath + std::to_string(i));
        // A missing item still gets an empty slot, so that slot i keeps matching entry i of the
        // reward.
        mRewardItem.emplace_back(item);
        rewardIcons.emplace_back(item ? item->Find("Icon") : nullptr);
    }
    if (engine::Image* title = mTitle.Get()) {
        title->SetSprite(ResourcesManager::Instance().GetSpriteByLang(TitlePath()));
        title->SetNativeSize();
    }
    // Both claim buttons do the same; ShowButtons decides which of them is on view.
    for (engine::Button* b : {mGetRewardOne.Get(), mGetRewardTwo.Get()})
        if (b) b->onClick.Add(*this, [this] { OnClickGetReward(); });
    if (engine::Button* b = mVideo.Get()) b->onClick.Add(*this, [this] { OnClickVideo(); });
    if (engine::Button* b = mClose.Get()) b->onClick.Add(*this, [this] { OnClosePanel(true); });
}

// Replaces whatever is on show and starts over. The old reward must be settled first, while
// mReward still holds it, and the window's running tweens are ended before the new pop-up starts,
// so that an earlier pop-down cannot work against it.
void RewardPopup::Open(int index, int type, const std::string& reward, std::function<void()> onFinish) {
    // A reward still on show when another replaces it is paid rather than lost.
    SettlePending();
    engine::Node& root = GetNode();
    engine::Node& window = PopNode();
    engine::Tw::Kill(window);
    closing_ = false;
    root.SetActive(true);
    AnimTween::WindowPopUp(window);
    finishAction = std::move(onFinish);
    DimForOpening(index, type);
    mType = type;
    mReward = reward;
    // Kept in the saved progress until it is claimed, so that leaving the game here cannot lose it.
    pending_ = !ParseReward(reward).empty();
    // A text without one valid entry is not pending: the marker for no reward is saved, and
    // SettlePending will have nothing to pay.
    PlayerInfo::Instance().PendingReward = pending_ ? reward : std::string(PlayerInfo::NoPendingReward);
    SoundManager::Instance().PlayEffectSound(OpenSound);
    if (engine::Node* mask = rewardMask.Get()) mask->SetActive(false);
    ShowRewardItem(mReward, index);
}

void RewardPopup::ShowRewardItem(const std::string& reward, int index) {
    if (reward.empty()) return;
    if (engine::Node* mask = rewardMask.Get()) mask->SetActive(false);
    const std::vector<Entry> entries = ParseReward(reward);
    ResourcesManager& resources = ResourcesManager::Instance();
    for (size_t i = 0; i < mRewardItem.size(); ++i) {
        engine::Node* item = mRewardItem[i].Get();
        if (!item) continue;
        // Slots beyond the entries are hidden, since an earlier reward may have filled them.
        // Entries beyond the slots are not drawn, but they stay in mReward.
        if (i >= entries.size()) {
            item->SetActive(false);
            continue;
        }
        item->SetActive(true);
        if (auto* icon = Tools::Find<engine::Image>(item, "Icon"))
            icon->SetSprite(resources.GetPropSprite(entries[i].id));
        if (auto* num = Tools::Find<engine::Text>(item, "Num")) num->SetText(CountText(entries[i]));
    }
    // A doubled reward comes through here again; an entrance still running would otherwise hide
    // and place the same items as the new one.
    StopRoutine(entrance_);
    entrance_ = StartRoutine(RewardAnim(static_cast<int>(std::min<size_t>(entries.size(), MaxItems))));
    ShowButtons(OffersVideo(index));
}

bool RewardPopup::OffersVideo(int index) const {
    return index == IndexDoubling && NimSDK::Instance().HasVideoAD(ADPAGE::MAIN);
}

// With a video on offer the second claim button shows, joined by the video button if
// ShowsVideoButton allows it; without one only the first claim button remains.
void RewardPopup::ShowButtons(bool video) {
    if (engine::Button* b = mGetRewardOne.Get()) b->GetNode().SetActive(!video);
    if (engine::Button* b = mVideo.Get()) b->GetNode().SetActive(video && ShowsVideoButton());
    if (engine::Button* b = mGetRewardTwo.Get()) b->GetNode().SetActive(video);
}

engine::Routine RewardPopup::RewardAnim(int itemNum) {
    co_await engine::EndOfFrame{};
    const int count = std::min<int>(itemNum, static_cast<int>(mRewardItem.size()));
    // The tables hold exactly as many places as their count. Any other count takes the one-item
    // table, so MaxItems must not grow past three without a new layout, or the loop would read
    // beyond its end.
    const Place* layout = count == 3 ? ThreeItems : count == 2 ? TwoItems : OneItem;
    for (int i = 0; i < count; ++i) {
        engine::Node* item = mRewardItem[i].Get();
        if (!item) continue;
        item->SetLocalScale(StartScale);
        for (engine::Graphic* g : ItemGraphics(*item))
            g->SetAlpha(StartAlpha);
        // Hidden again until its turn in the second loop, once its starting look and place are
        // set.
        item->SetActive(false);
        item->SetAnchoredPosition(layout[i].at);
        item->SetLocalRotation(layout[i].rotation);
    }
    for (int i = 0; i < count; ++i) {
        // Fetched again through the reference, as the node may have gone during the waits between
        // items.
        engine::Node* item = mRewardItem[i].Get();
        if (!item) continue;
        item->SetActive(true);
        for (engine::Graphic* g : ItemGraphics(*item))
            engine::Tw::Fade(*g, 1, FadeSeconds).SetEase(engine::Ease::OutBack);
        engine::Tw::Scale(*item, 1, GrowSeconds).SetEase(engine::Ease::OutBack);
        // Shorter than the fade, so entrances overlap: the third item appears 0.4 s after the
        // first, while the second is still fading in.
        co_await engine::Seconds{NextItemSeconds};
    }
}

void RewardPopup::OnClickGetReward() {
    // The mask takes every later tap: a claim happens once.
    if (closing_) return;
    if (engine::Node* mask = rewardMask.Get()) mask->SetActive(true);
    // Closing starts first and sets closing_, so a further tap returns early; the payment follows
    // at once rather than at the end of the animation.
    OnClosePanel(HoldOnClaim());
    SettlePending();
}

void RewardPopup::SettlePending() {
    if (!pending_) return;
    // Cleared before the grant, so a second call, from OnQuit for instance, pays nothing.
    pending_ = false;
    // A copy, so the text being granted stays intact even if mReward is replaced meanwhile.
    const std::string reward = mReward;
    // Cleared in the frame of the grant: the saved progress never holds the reward both granted and pending.
    PlayerInfo::Instance().PendingReward = std::string(PlayerInfo::NoPendingReward);
    GameRewardAnim(reward);
}

// Clears the same two records as SettlePending but grants nothing; later calls to SettlePending or
// OnQuit then find no reward.
void RewardPopup::ForfeitPending() {
    pending_ = false;
    PlayerInfo::Instance().PendingReward = std::string(PlayerInfo::NoPendingReward);
}

void RewardPopup::GameRewardAnim(const std::string& reward) {
    PlayerInfo::Instance().GrantReward(reward);
}

void RewardPopup::OnClosePanel(bool isHoldPanel) {
    if (closing_) return;
    closing_ = true;
    SoundManager::Instance().Close();
    UndimForClosing(isHoldPanel);
    // The animation's callback holds a reference instead of `this`, as the pop-up may be destroyed
    // before it ends.
    engine::Ref<RewardPopup> self = *this;
    AnimTween::WindowPopDown(PopNode(), [self] {
        RewardPopup* popup = self.Get();
        if (!popup) return;
        // The flag and the node are reset before OnClosed, whose action may reopen the pop-up;
        // done afterwards, they would hide the new reward.
        popup->closing_ = false;
        popup->GetNode().SetActive(false);
        popup->OnClosed();
    });
}

void RewardPopup::OnClosed() {
    // Copied first: the action may open this pop-up again with a new one.
    const std::function<void()> then = finishAction;
    if (then) then();
}

void RewardPopup::OnClickVideo() {
    if (closing_) return;
    NimSDK& sdk = NimSDK::Instance();
    VideoEvent("Click");
    // Asked again at the tap, since an ad available when the buttons were laid out may be gone by
    // now. OnNoVideo then falls back to the plain claim button and the reward stays pending.
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return OnNoVideo();
    VideoEvent("Show");
    // Set before the call, so that an answer arriving at once is accepted.
    awaitingVideo_ = true;
    engine::Ref<RewardPopup> self = *this;
    sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
        if (RewardPopup* popup = self.Get()) popup->OnFinishVideo();
    });
}

void RewardPopup::OnNoVideo() {
    ShowButtons(false);
}

void RewardPopup::OnVideoAborted() {
    // Forfeited before the close, so nothing is left to pay while the panel pops down.
    ForfeitPending();
    OnClosePanel(true);
}

void RewardPopup::OnFinishVideo() {
    // One answer per video, and none for a pop-up already claimed or closing.
    if (!std::exchange(awaitingVideo_, false) || closing_) return;
    if (!NimSDK::Instance().isVideoPlayFinish) return OnVideoAborted();
    VideoEvent("Finish");
    if (mReward.empty()) return;
    mReward = DoubleReward(mReward);
    // Saved before the new items are shown. pending_ is still set, so the next claim or a quit
    // pays the doubled text.
    PlayerInfo::Instance().PendingReward = mReward;
    // The index is 1 here whatever Open received, and through OffersVideo it decides which buttons
    // come back.
    ShowRewardItem(mReward, 1);
}

void RewardPopup::OnQuit() {
    // The game is closing with the pop-up open: the reward shown is paid now, once.
    if (!pending_) return;
    engine::Log::Info("Reward pop-up left open at quit: granting {}", mReward);
    SettlePending();
}

}  // namespace ladle
