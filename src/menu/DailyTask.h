#pragma once
// The daily tasks on the menu bar: three stars a day, each one task of the Daytask table. The widget chooses the
// tasks, shows their progress in its bubble, pays a star's reward on a tap and starts each new day; the levels
// count the events through TaskManager::CheckDailyTask.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct Daytask;

class DailyTask final : public engine::Component {
public:
    /// The widget on the menu bar, or null (logged).
    static DailyTask* Instance();

    /// Another day has begun since `last`: the whole dates differ, whatever the months.
    static bool IsNewDay(engine::CivilTime last, engine::CivilTime now);
    /// The rows a choice may draw from: another row than `currentId`, of star `star`, open to every restaurant or
    /// to the highest opened one (`openedShop`, whose opened level is `openedLevel`), in table order.
    static std::vector<const Daytask*> Candidates(int currentId, int star, int openedShop, int openedLevel);

    /// Chooses a task (forced: another one of the same star, progress 0) or shows the saved one. False when a
    /// forced choice had nothing to draw from: the current task stays.
    bool Refresh(bool isManual);
    /// Shows task `idx` with its stars and badges.
    void SetData(int idx);
    /// Builds the task's picture.
    void SetImg(const Daytask& task);
    /// Draws a task's picture on `icon`: its own sprite, or the dish of its food in layers at the player's upgrade
    /// levels. Every child of `icon` but the one named `keep` goes first. The daily-task toast draws with it too.
    static void DrawTaskPicture(engine::Image& icon, const Daytask& task, std::string_view keep = {});
    /// The bubble's done state once the third star is claimed.
    void DailyFinish();
    void OnClickShowInfo();
    void OnClickRefresh();
    void OnClickGame();
    /// Opens the bubble without a sound.
    void ShowInfo();
    /// Folds the bubble away; the object stays active.
    void HideInfo();
    /// Starts the new day while the menu stays open across midnight, once per widget.
    void ChangeTwoDay();
    /// An earned star waits to be claimed: the finished badge shows.
    bool Finished() const;
    /// A claim is pending (the next tap on the widget claims).
    bool ClaimPending() const { return !mIsFinish; }

    engine::Ref<engine::Button> mDailyTaskBtn;
    engine::Ref<engine::Button> mDailyTaskRefush;
    engine::Ref<engine::Button> mDialyTaskGame;
    engine::Ref<engine::Text> mDialyTaskGameTxt;
    engine::Ref<engine::Node> mDailyTaskInfo;
    std::array<engine::Ref<engine::Node>, 3> mStar;
    engine::Ref<engine::Text> mDailyTaskInfoTxt;
    engine::Ref<engine::Text> mDialyTaskNum;
    engine::Ref<engine::Image> mDialyTaskIcon;
    engine::Ref<engine::Node> mFinished;
    std::vector<const Daytask*> mCanRefreshDailyTask;
    bool mIsFinish = true;
    bool isShowInfo = false;
    engine::Ref<engine::Text> dailyFinish;
    engine::Ref<engine::Node> obj_NewTaskTips;
    bool isChange = false;

private:
    void OnStart() override;
    void OnFrame(float dt) override;
    void Bind();
    /// The day's reset: no stars, no claimed marks, no pending claim, a new star-1 task stamped with `now`.
    void StartNewDay();
    void ShowStars();
    void CloseBubble(bool deactivate);
    bool bound_ = false;
};

}  // namespace ladle
