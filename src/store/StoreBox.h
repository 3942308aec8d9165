#pragma once
// A treasure box of the store's Gem tab ("NormalBox" or "LuxBox"). The normal box opens for a rewarded video, a
// few times a day with a cooldown between openings; the luxury box opens free whenever its free time has come
// (the very first free opening pays a fixed prize) and otherwise for gems. An opening plays the box figure's
// "reward" clip on a copy over the store, then shows the prize in the reward pop-up, which grants it on claim.
//
// What an opening costs and what it pays are settled together at the tap: the gems or the day's video are spent,
// the next free time is stamped, and the prize is drawn and kept as the saved pending reward, which the start-up
// pays should the game end before the pop-up shows it. The store cannot close while an opening runs, and the
// normal box takes no second watch until its video has replied: one opening of a box runs at a time.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <climits>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct GamblingData;

class StoreBox final : public engine::Component {
public:
    enum class BoxType { Normal = 0, Luxury = 1 };
    enum class RewardType { REWARDTYPEMIN = INT_MIN, FREENORMAL = 1, FREELUX = 2, PAYLUX = 3, FISTFREELUX = 4 };

    static constexpr const char* Idle = "idle";
    static constexpr const char* Open = "open";
    static constexpr const char* Reward = "reward";

    /// An opening runs somewhere in the store: from the tap until the prize is on show.
    static bool IsOpening() { return openings_ > 0; }

    /// Refreshes the box's controls from the saved state.
    void UpdateInfo();
    /// The luxury part of it: free, priced, or without a web clock.
    void UpdateLux();
    void NormalClick();
    void LuxClick();
    /// Starts an opening of this kind.
    void Awarding(RewardType kind);
    /// A prize row of this kind by weight, or null when the table has none.
    static const struct ladle::GamblingData* RandomReward(RewardType kind);
    /// Shows the prize in the reward pop-up; -1 takes it from the drawn row.
    void ShowDialog(int itemID, int rewardNum);
    /// Shrinks the box figure away.
    void CloseItem();
    /// The cooldown as minutes and seconds, each of at least two digits; minutes are not capped at 59.
    static std::string DownTimeText(double seconds);

    void Fields(engine::FieldVisitor& f) override;

    BoxType Boxtype = BoxType::Normal;
    engine::Ref<engine::Image> Title;
    engine::Ref<engine::Image> Info;
    engine::Ref<engine::Text> FreeNumber;
    engine::Ref<engine::Text> NotifyTxt;
    engine::Ref<engine::Text> txt_NormalBtnFree;
    engine::Ref<engine::Button> NormalBtn;
    engine::Ref<engine::Button> btn_Normal_Dis;
    engine::Ref<engine::Text> FreeTimer;
    engine::Ref<engine::Text> BuyBtnTxt;
    engine::Ref<engine::Text> txt_LuxBtnFree;
    engine::Ref<engine::Image> FreeTimeImg;
    engine::Ref<engine::Image> LuxBtnGemImg;
    engine::Ref<engine::Node> LuxBtnRedNotify;
    engine::Ref<engine::Button> LuxBtn;
    engine::Ref<engine::Rig> SkeletonGraphicBox;
    const struct ladle::GamblingData* GamblingData = nullptr;
    bool IsFreeLux = false;
    engine::Ref<engine::Text> txt_NormalDownTime;
    double allSecond = 0;
    int limitTimer = 0;
    engine::Ref<engine::Node> obj_DownTime;
    float timer = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

    bool IsNormal() const { return Boxtype == BoxType::Normal; }
    /// Cooldown seconds left by the web clock.
    double CooldownLeft() const;
    void ShowNormalAvailable();
    void ShowNormalOffline();
    void OnGreyClick();
    /// A video's reply that comes once the store has closed (it was held behind a purchase's) finds no box to
    /// open: the opening it spent is the player's all the same, its prize drawn and granted unseen.
    static void GrantUnopened();
    /// The ordinary box's wait for its next video starts now.
    static void StartVideoCooldown();
    void OnVideoAnswer();
    void SetButtonsInteractable(bool on);
    /// Draws the box's own figure again once no copy of it is opening.
    void ShowOwnBox();
    /// The copy's clip has ended: the prize is shown and the store lifts its dimming.
    void OnOpened(const std::string& clip);
    void EndOpening();

    /// The prize settled at the tap of the opening under way.
    int prizeId_ = -1;
    int prizeCount_ = 0;
    bool opening_ = false;
    engine::Ref<engine::Node> copy_;
    static inline int openings_ = 0;
};

}  // namespace ladle
