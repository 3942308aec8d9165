/*
 * Runs the daily task from choice to claim on state saved in PlayerInfo: the task id, its
 * progress, the stars earned and a claimed mark per star. Refresh either draws a new row or keeps
 * the saved one, and both ways end in SetData, which redraws the widget from that state. A star
 * earned but not marked claimed makes mIsFinish false, and the next tap on the widget then pays
 * instead of toggling the bubble. A new day clears stars and marks before drawing, because the
 * draw looks for a task of the star after those earned.
 */
#include "menu/DailyTask.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "menu/DailyTaskRefreshPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace ladle {

namespace {
constexpr int GoText = 8005;
constexpr int ClaimText = 8010;
constexpr int DoneText = 10103;
constexpr int DailyTaskRewardType = 3;
constexpr int DailyTaskClaimed = 5;
constexpr int InfoLevels = 1;

engine::Ref<DailyTask> _instance;

/// The tasks draw from the App's side stream, so that a draw in the menu leaves the levels' draws as they were.
engine::Random& TaskRandom() {
    return engine::app().SideRand();
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

// Puts the level in place of the first {0}: "bowl_{0}" at level 2 becomes "bowl_2". A name without
// the placeholder comes back unchanged.
std::string Formatted(const std::string& pattern, int level) {
    std::string out = pattern;
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, std::to_string(level));
    return out;
}

engine::Ref<engine::Sprite> Sprite(const std::string& name) {
    return ResourcesManager::Instance().GetSprite(name);
}

/// Halves or otherwise scales an image from its native size.
void NativeScaled(engine::Image& image, float factor) {
    // Starting from the native size keeps repeated calls from compounding: a 100 by 80 sprite at
    // 0.5 gives 50 by 40 each time. The sprite must therefore be set before this is called.
    image.SetNativeSize();
    engine::Node& node = image.GetNode();
    node.SetSize(node.Size() * factor);
}

}  // namespace

DailyTask* DailyTask::Instance() {
    return MenuPanel(_instance, MenuPanels::DailyTask);
}

// Any difference in date counts, in either direction, so a device clock set back to an earlier day
// also starts a new one.
bool DailyTask::IsNewDay(engine::CivilTime last, engine::CivilTime now) {
    return !Tools::IsSameDayByDataTime(last, now);
}

std::vector<const Daytask*> DailyTask::Candidates(int currentId, int star, int openedShop, int openedLevel) {
    std::vector<const Daytask*> out;
    for (const Daytask* row : GameData::Instance().GetDailyTask()) {
        if (!row || row->num == currentId || row->star != star) continue;
        // A zero restaurant opens the row to everyone and its level condition is then not looked
        // at. A row with conditions 3 and 10 needs restaurant 3 to be the highest opened one, at
        // level 10 or above; it drops out once restaurant 4 is opened.
        const bool anyShop = row->refresh_conditions1 == 0;
        const bool thisShop = row->refresh_conditions1 == openedShop && openedLevel >= row->refresh_conditions2;
        if (anyShop || thisShop) out.push_back(row);
    }
    return out;
}

// --- the first showing

void DailyTask::Bind() {
    // SetData also calls this, so a task can be shown before OnStart has run; the lookups happen
    // once.
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    auto node = [&root](std::string_view path) { return engine::Ref<engine::Node>(root.Find(path)); };
    mDailyTaskBtn = root.Get<engine::Button>();
    mDailyTaskRefush = Tools::Find<engine::Button>(&root, "DailyTask_Info/Refulsh");
    mDialyTaskGame = Tools::Find<engine::Button>(&root, "DailyTask_Info/Game");
    mDialyTaskGameTxt = Tools::Find<engine::Text>(&root, "DailyTask_Info/Game/Text");
    mDailyTaskInfo = node("DailyTask_Info");
    // The node names count from 1 while the array and the claimed marks count from 0: mStar[0] is
    // StarBG_1.
    for (int i = 0; i < 3; ++i)
        mStar[static_cast<std::size_t>(i)] = node(fmt::format("StarBG_{}/Star", i + 1));
    mDailyTaskInfoTxt = Tools::Find<engine::Text>(&root, "DailyTask_Info/Info");
    mDialyTaskNum = Tools::Find<engine::Text>(&root, "DailyTask_Info/Icon/Text");
    mDialyTaskIcon = Tools::Find<engine::Image>(&root, "DailyTask_Info/Icon");
    mFinished = node("Finished");
    dailyFinish = Tools::Find<engine::Text>(&root, "DailyTask_Info/DailyFinish");
    obj_NewTaskTips = node("NewTaskTips");
}

void DailyTask::OnStart() {
    mIsFinish = true;
    Bind();
    if (engine::Node* info = mDailyTaskInfo.Get()) {
        info->SetActive(false);
        // The folded state has zero width and full height, the same scale at which CloseBubble
        // ends, so the first opening unfolds like the later ones.
        info->SetLocalScale(engine::vec3(0, 1, 1));
    }
    isShowInfo = false;
    SetShown(mFinished, false);
    SetShown(obj_NewTaskTips, false);
    if (engine::Button* b = mDailyTaskBtn.Get()) b->onClick.Add(*this, [this] { OnClickShowInfo(); });
    if (engine::Button* b = mDailyTaskRefush.Get()) b->onClick.Add(*this, [this] { OnClickRefresh(); });
    if (engine::Button* b = mDialyTaskGame.Get()) b->onClick.Add(*this, [this] { OnClickGame(); });
    DailyFinish();

    PlayerInfo& player = PlayerInfo::Instance();
    const bool newDay = IsNewDay(player.DailytaskTimer.Get(), engine::app().DeviceNow());
    // The stars go back to 0 before Refresh, which draws for DailyTaskStar + 1; a new day
    // therefore begins with a star-1 task. The flag also forces the draw, as the saved task
    // belongs to the old day.
    if (newDay) {
        player.DailyTaskStar = 0;
        player.ResetFinishStarData();
    }
    Refresh(newDay);
    // SetData only lights stars, so this pass sets all three from the claimed marks, dark ones
    // included.
    ShowStars();
    const int d = player.DailyTaskStar;
    // Stars count from 1 and marks from 0: with 2 stars earned, mark 1 tells whether the second
    // was paid. This follows Refresh because SetData writes the task's own progress to the menu
    // bar, and a pending claim must show there as full, 1 of 1.
    if (d > 0 && player.GetFinishStar(d - 1) == 0) {
        SetShown(mFinished, true);
        mIsFinish = false;
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->RefreshDaliyTaskSchedule(1, 1);
        NimSDK::Instance().FireBaseEvent("Task_Finish", "");
    }
}

void DailyTask::ShowStars() {
    const PlayerInfo& player = PlayerInfo::Instance();
    for (int i = 0; i < 3; ++i)
        SetShown(mStar[static_cast<std::size_t>(i)], player.GetFinishStar(i) == 1);
}

void DailyTask::DailyFinish() {
    engine::Node* info = mDailyTaskInfo.Get();
    if (!info) return;
    // Mark 2 belongs to the third star. Once it is set, the done text replaces everything else in
    // the bubble; when it is not, the other children come back, which is how a new day restores
    // the bubble.
    const bool done = PlayerInfo::Instance().GetFinishStar(2) == 1;
    engine::Node* finish = dailyFinish.Get() ? &dailyFinish->GetNode() : nullptr;
    for (const auto& child : info->Children())
        if (child.get() != finish) child->SetActive(!done);
    if (finish) finish->SetActive(done);
    if (done && dailyFinish.Get()) dailyFinish->SetText(Language(DoneText));
}

// --- choosing and showing

bool DailyTask::Refresh(bool isManual) {
    PlayerInfo& player = PlayerInfo::Instance();
    const engine::CivilTime now = engine::app().DeviceNow();
    // An unforced call on the same day changes no saved data and only redraws, so taps on the
    // bubble can call it freely.
    if (!isManual && !IsNewDay(player.DailytaskTimer.Get(), now)) {
        SetData(player.DailyTaskId);
        return true;
    }
    GameManager& game = GameManager::Instance();
    const int shop = game.OpenedShop();
    // Leaving out the current id means that a forced choice yields a different task. The list
    // points into the GameData table and owns no rows.
    mCanRefreshDailyTask = Candidates(player.DailyTaskId, player.DailyTaskStar + 1, shop, player.GetOpenedLv(shop));
    int id = player.DailyTaskId;
    // An id of 0 means that no task was chosen yet, so a draw is needed even without force.
    const bool draw = id == 0 || isManual;
    if (draw) {
        if (mCanRefreshDailyTask.empty()) {
            // Nothing to draw from: the current task stays as it is, progress and all.
            engine::Log::Warning("No daily task to choose for star {} at restaurant {}", player.DailyTaskStar + 1,
                                 shop);
            SetData(player.DailyTaskId);
            return false;
        }
        const int pick = TaskRandom().Range(0, static_cast<int>(mCanRefreshDailyTask.size()));
        id = mCanRefreshDailyTask[static_cast<std::size_t>(pick)]->num;
        // Progress starts over only when a task is drawn. It is cleared before SetData below,
        // which prints the saved count.
        player.DialyTaskNum = 0;
    } else {
        // The day turned while the menu was open: the task stays until the next start draws the new day's.
        engine::Log::Info("Daily task {} kept on a new day", id);
    }
    player.DailyTaskId = id;
    player.DailytaskTimer = now;
    SetData(id);
    return true;
}

void DailyTask::SetData(int idx) {
    Bind();
    const PlayerInfo& player = PlayerInfo::Instance();
    const int s = player.DailyTaskStar;
    if (engine::Text* t = mDialyTaskGameTxt.Get()) t->SetText(Language(GoText));
    // With 2 stars earned and the second claimed, stars 0 and 1 light up. With the second still
    // unclaimed, only star 0 lights, the button offers the claim and mIsFinish turns false. The
    // bound of 3 keeps the index inside mStar whatever the saved count is.
    if (s > 0 && player.GetFinishStar(s - 1) != 0) {
        for (int i = 0; i < s && i < 3; ++i)
            SetShown(mStar[static_cast<std::size_t>(i)], true);
    } else if (s > 0) {
        mIsFinish = false;
        if (engine::Text* t = mDialyTaskGameTxt.Get()) t->SetText(Language(ClaimText));
        for (int i = 0; i < s - 1 && i < 3; ++i)
            SetShown(mStar[static_cast<std::size_t>(i)], true);
    }
    MainMenuPanel* bar = MainMenuPanel::Instance();
    const Daytask* row = GameData::Instance().GetDailyTaskBy(idx);
    // An id without a table row, which a claim can reach by stepping past the last task, empties
    // the bar and leaves the old text and picture standing.
    if (!row) {
        if (bar) bar->RefreshDaliyTaskSchedule(0, 1);
    } else {
        if (engine::Text* t = mDailyTaskInfoTxt.Get()) t->SetText(Language(row->itemName_Id));
        if (engine::Text* t = mDialyTaskNum.Get())
            t->SetText(fmt::format("{}/{}", player.DialyTaskNum.Get(), row->target_Arg2));
        // The target is raised to at least 1 so that the bar never gets a zero total.
        if (bar) bar->RefreshDaliyTaskSchedule(player.DialyTaskNum, std::max(1, row->target_Arg2));
        SetImg(*row);
    }
    // The new-task tip is for an untouched day: no claim pending, no star earned, no progress and
    // the widget not yet tapped. The first tap sets DaliyTaskButttonClick, so the redraw after it
    // hides the tip.
    const bool fresh = mIsFinish && s == 0 && player.DialyTaskNum == 0 && !player.DaliyTaskButttonClick;
    SetShown(obj_NewTaskTips, fresh);
}

void DailyTask::SetImg(const Daytask& task) {
    engine::Image* icon = mDialyTaskIcon.Get();
    if (!icon) return;
    // The count text sits under the icon, and the drawing clears the icon's children; passing its
    // name spares it.
    const std::string keep = mDialyTaskNum.Get() ? mDialyTaskNum->GetNode().Name() : std::string();
    DrawTaskPicture(*icon, task, keep);
    // The count stays over the layers.
    if (engine::Text* t = mDialyTaskNum.Get()) t->GetNode().SetAsLastSibling();
}

void DailyTask::DrawTaskPicture(engine::Image& icon, const Daytask& task, std::string_view keep) {
    engine::Node& holder = icon.GetNode();
    // Layers from an earlier dish go first, whichever picture follows. If no picture can be drawn
    // after this, the icon keeps its previous sprite.
    for (const auto& child : holder.Children())
        if (keep.empty() || child->Name() != keep) child->Destroy();

    if (task.icon == "-1" && task.target_Arg1 != -1) {
        const FoodData* food = GameData::Instance().GetFoodDataBy(task.target_Arg1);
        if (!food) return;
        // The container's images come first and the ingredients' after them, so the container is
        // drawn at the bottom. The entry "-1" stands for no container and adds no layer.
        std::vector<std::string> layers;
        for (const std::string& part : Tools::StringSplit(food->img_container, ","))
            if (part != "-1" && !part.empty()) layers.push_back(part);
        for (const std::string& part : Tools::StringSplit(food->needfoodImg, ","))
            if (!part.empty()) layers.push_back(part);
        if (layers.empty()) return;
        // The upgrade groups are listed in the same order as the layers, container first if there
        // is one, so that position i in one list matches position i in the other.
        const std::string groupText =
            food->group_container != "-1"
                ? food->group_container + "," + food->ingredients_group1 + "," + food->ingredients_group2
                : food->ingredients_group1 + "," + food->ingredients_group2;
        const std::vector<std::string> groups = Tools::StringSplit(groupText, ",");
        const PlayerInfo& player = PlayerInfo::Instance();
        std::vector<int> levels(layers.size(), 0);
        // Each layer takes the level of the group at its position, and layers beyond the groups
        // stay at 0. Group 4 also sets the last layer: four layers with groups "2,4,3" get the
        // levels of groups 2, 4, 3 and 4.
        for (std::size_t i = 0; i < groups.size() && i < levels.size(); ++i) {
            if (groups[i] == "-1") continue;
            levels[i] = player.GetMateriaLv(std::atoi(groups[i].c_str()));
            if (groups[i] == "4") levels.back() = player.GetMateriaLv(4);
        }
        // The first layer goes on the icon itself; the others become children of it, added in
        // order so that later ones cover earlier ones.
        icon.SetSprite(Sprite(Formatted(layers[0], levels[0])));
        NativeScaled(icon, 0.5f);
        for (std::size_t i = 1; i < layers.size(); ++i) {
            engine::Node& layer = holder.AddChild(fmt::format("subfood{}", food->id));
            layer.SetLocalPosition(engine::vec3(0, 0, 0));
            layer.SetLocalScale(engine::vec3(1, 1, 1));
            engine::Image& image = layer.Add<engine::Image>();
            // The layers are decoration and must not catch taps meant for the widget.
            image.SetRaycastTarget(false);
            image.SetSprite(Sprite(Formatted(layers[i], levels[i])));
            NativeScaled(image, 0.5f);
        }
        return;
    }
    if (task.icon != "-1") {
        icon.SetSprite(Sprite(task.icon));
        NativeScaled(icon, 0.7f);
    }
}

// --- taps

void DailyTask::OnClickShowInfo() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.DaliyTaskButttonClick = true;
    NimSDK::Instance().FireBaseEvent("Task_Click", "");
    // While a claim is pending the tap pays and returns, so the bubble neither opens nor closes.
    if (!mIsFinish) {
        const Daytask* row = GameData::Instance().GetDailyTaskBy(player.DailyTaskId);
        // A claim without a task row has nothing to pay: nothing happens.
        if (!row) return;
        // Cleared before the payout, so that a further tap toggles the bubble rather than paying
        // again.
        mIsFinish = true;
        SetShown(mFinished, false);
        if (RewardPanel* reward = RewardPanel::Instance())
            reward->OnShowPanel(1, DailyTaskRewardType, row->reward, {}, true);
        TaskManager::Instance().CheckAchievement(DailyTaskClaimed, -1, 1);
        if (engine::Text* t = mDialyTaskGameTxt.Get()) t->SetText(Language(GoText));
        // Marks the earned star as paid: with 1 star earned, mark 0 is set. The lower bound keeps
        // the index from going negative at 0 stars.
        player.SetFinishStar(std::max(player.DailyTaskStar - 1, 0), 1);
        // After a claim the next task is the following id, not a draw. The reward was read from
        // the finished task's row above, so the id may move on now; the progress is cleared before
        // SetData shows it.
        player.DailyTaskId = player.DailyTaskId + 1;
        player.DialyTaskNum = 0;
        SetData(player.DailyTaskId);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
        return;
    }
    engine::Node* info = mDailyTaskInfo.Get();
    if (!info) return;
    engine::Tw::Kill(*info);
    if (isShowInfo) {
        SoundManager::Instance().Close();
        CloseBubble(true);
    } else {
        SoundManager::Instance().Click();
        info->SetActive(true);
        engine::Tw::Scale(*info, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetOwner(*this);
        isShowInfo = true;
    }
    // Runs on opening and closing alike: first the done state, then the texts and progress, which
    // the levels may have changed in the meantime.
    DailyFinish();
    Refresh(false);
}

void DailyTask::CloseBubble(bool deactivate) {
    engine::Node* info = mDailyTaskInfo.Get();
    if (!info) return;
    // Stops an unfolding still under way, which would otherwise pull the scale the other way.
    engine::Tw::Kill(*info);
    engine::Tween& shrink =
        engine::Tw::Scale(*info, engine::vec3(0, 1, 1), 0.3f).SetEase(engine::Ease::InBack).SetOwner(*this);
    if (deactivate) {
        engine::Ref<engine::Node> ref = *info;
        // The node is held by reference and tested again, since it may be gone by the time the
        // fold ends.
        shrink.OnComplete([ref] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
    isShowInfo = false;
}

void DailyTask::OnClickGame() {
    SoundManager::Instance().Click();
    // With a claim pending the button only clicks; the reward has to be taken by a tap on the
    // widget first.
    if (!mIsFinish) return;
    const Daytask* row = GameData::Instance().GetDailyTaskBy(PlayerInfo::Instance().DailyTaskId);
    // Without a task row there is no restaurant to go to.
    if (!row) return;
    HideInfo();
    NimSDK::Instance().FireBaseEvent("Task_Play", "");
    GameManager& game = GameManager::Instance();
    // A task tied to a restaurant opens that one; a task open to all goes to the highest opened
    // restaurant.
    game.SetShopLevel(row->refresh_conditions1 != 0 ? row->refresh_conditions1 : game.OpenedShop());
    if (ShopInfoPanel* info = ShopInfoPanel::Instance())
        info->InitInfoPanel(InfoLevels, false, false, GameType::NormalGame, false);
}

void DailyTask::OnClickRefresh() {
    SoundManager::Instance().Click();
    HideInfo();
    if (DailyTaskRefreshPanel* panel = DailyTaskRefreshPanel::Instance()) panel->OnShowPanel({});
    NimSDK::Instance().FireBaseEvent("Task_refresh", "");
}

void DailyTask::ShowInfo() {
    engine::Node* info = mDailyTaskInfo.Get();
    // Does nothing when the bubble is already out, so a caller need not check.
    if (!info || isShowInfo) return;
    engine::Tw::Kill(*info);
    info->SetActive(true);
    engine::Tw::Scale(*info, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetOwner(*this);
    isShowInfo = true;
}

void DailyTask::HideInfo() {
    if (!isShowInfo) return;
    CloseBubble(false);
}

bool DailyTask::Finished() const {
    const engine::Node* badge = mFinished.Get();
    return badge && badge->ActiveSelf();
}

// --- the day change

void DailyTask::ChangeTwoDay() {
    // One waiting routine is enough; StartNewDay clears the flag so that the next midnight can be
    // awaited too.
    if (isChange) return;
    isChange = true;
    // Called in the last minutes before midnight: the day starts over once the date has changed, so that the new
    // day's stamp is the new date and the next showing does not start it again.
    const engine::CivilTime today = engine::app().DeviceNow().Date();
    // The widget and the date are passed as parameters, not captured: parameters live in the
    // coroutine's frame, while the lambda object is gone once this statement ends. Called at
    // 23:58, the routine sleeps until the date differs from the one taken here.
    StartRoutine([](engine::Ref<DailyTask> self, engine::CivilTime day) -> engine::Routine {
        co_await engine::Until{[day] { return engine::app().DeviceNow().Date() != day; }};
        if (DailyTask* widget = self.Get()) widget->StartNewDay();
    }(*this, today));
}

void DailyTask::StartNewDay() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.DailyTaskStar = 0;
    player.ResetFinishStarData();
    // The pending flag and the stars are reset before Refresh, because SetData reads the flag for
    // the new-task tip and never puts a star out.
    mIsFinish = true;
    SetShown(mFinished, false);
    for (const auto& star : mStar)
        SetShown(star, false);
    Refresh(true);
    DailyFinish();
    // The next day may end while the menu is still open.
    isChange = false;
}

void DailyTask::OnFrame(float) {
    // The back key matters here only while the bubble is out; CheckGameRevert must also agree
    // before the bubble folds.
    if (!isShowInfo) return;
    if (!engine::app().Events().BackPressed()) return;
    if (!GameManager::Instance().CheckGameRevert()) return;
    SoundManager::Instance().Close();
    CloseBubble(true);
}

}  // namespace ladle
