#pragma once
// What every reward pop-up shares: up to three reward items that come in one after another, a claim button or a
// claim button beside a doubling video, and the claim itself. The reward on show is kept in the saved progress
// (PlayerInfo::PendingReward) from the moment it is shown until it is claimed, so quitting or killing the game
// with the pop-up open still pays it, once. The pop-ups of the level, the menu and the holiday derive from it
// and say how they dim the screen, what a claim does after the grant, and what a missing or aborted video does.
//
// The template's children: "Background/Close", "Background/TitleBg/Info", "Background/Canvas/RewardMask",
// "Background/Canvas/ButtonGroup/GetRewardOne", ".../GetRewardTwo", ".../Video", and the items
// "Background/Canvas/ItemGroup/Item1" to "Item3", each with "Icon" and "Num".

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace ladle {

class RewardPopup : public engine::Component {
public:
    static constexpr int MaxItems = 3;
    /// The reward kind whose count shows as minutes ("60 min") rather than "X60".
    static constexpr int UnlimitedLives = 31;
    static constexpr int MinutesText = 10102;
    /// Asks for the doubling video.
    static constexpr int IndexDoubling = 2;

    struct Entry {
        int id = 0;
        int count = 0;
        /// The third number of an entry, kept as written; absent when the entry has none.
        std::optional<std::string> extra;
    };
    /// The non-empty entries of a reward text, in order; an entry without a readable id and count is dropped.
    static std::vector<Entry> ParseReward(std::string_view reward);
    /// Every entry with its count doubled and its third number kept, joined by ";" with none at the end.
    static std::string DoubleReward(std::string_view reward);
    /// The text under an item: "X30", or "60 min" for unlimited lives.
    static std::string CountText(const Entry& entry);

    /// Fills the items and buttons and starts the entrance. An empty reward changes nothing.
    void ShowRewardItem(const std::string& reward, int index);
    /// The claim: blocks taps, grants the reward once and closes.
    void OnClickGetReward();
    /// The doubling video.
    void OnClickVideo();
    /// The doubling video's answer.
    void OnFinishVideo();
    /// Closes; the caller's finish action runs once the pop-up is hidden.
    void OnClosePanel(bool isHoldPanel);

    /// The reward on show is still unclaimed.
    bool HasPendingReward() const { return pending_; }
    /// Popping down after a claim or a close: still shown, but on its way out.
    bool IsClosing() const { return closing_; }

    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> mGetRewardTwo;
    engine::Ref<engine::Button> mVideo;
    engine::Ref<engine::Button> mGetRewardOne;
    engine::Ref<engine::Image> mTitle;
    engine::Ref<engine::Node> rewardMask;
    std::string mReward;
    int mType = 0;
    std::vector<engine::Ref<engine::Node>> mRewardItem;
    std::vector<engine::Ref<engine::Node>> rewardIcons;
    std::function<void()> finishAction;

protected:
    void OnCreate() override;
    void OnQuit() override;

    /// Opens with a reward: activates, pops up, keeps the reward as pending and shows it.
    void Open(int index, int type, const std::string& reward, std::function<void()> onFinish);
    /// What a pop-up does beside the shared steps.
    virtual void DimForOpening(int index, int type) = 0;
    virtual void UndimForClosing(bool isHoldPanel) = 0;
    /// Whether the doubling video is offered beside the claim (index 2 with a video ready, by default).
    virtual bool OffersVideo(int index) const;
    /// The claim's grant; the base grants each entry to the saved progress at once.
    virtual void GameRewardAnim(const std::string& reward);
    /// No video ready at the video click: the pop-up stays with the claim button alone.
    virtual void OnNoVideo();
    /// The doubling video did not play to the end: the reward is forfeited and the pop-up closes.
    virtual void OnVideoAborted();
    /// Whether a claim also lifts the dimming (true by default).
    virtual bool HoldOnClaim() { return true; }
    /// Whether the video button shows beside the second claim button when the video is offered.
    virtual bool ShowsVideoButton() const { return true; }
    /// The doubling video's steps ("Click", "Show", "Finish"), for the pop-ups that report them.
    virtual void VideoEvent(std::string_view) {}
    /// The pop-up has gone down; by default the caller's finish action runs now.
    virtual void OnClosed();
    /// The title picture's path, followed by "_EN" or "_CN".
    virtual std::string_view TitlePath() const { return "win/RewardPanelTitle"; }
    /// What pops up and down: the whole pop-up by default, or the window inside it.
    virtual engine::Node& PopNode() { return GetNode(); }

    void ShowButtons(bool video);
    /// Forgets the pending reward without granting it.
    void ForfeitPending();

private:
    engine::Routine RewardAnim(int itemNum);
    /// Grants the pending reward now and clears it, at most once.
    void SettlePending();

    bool pending_ = false;
    bool closing_ = false;
    bool awaitingVideo_ = false;
    engine::RoutineHandle entrance_;
};

}  // namespace ladle
