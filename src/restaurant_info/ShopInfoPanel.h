#pragma once
// The restaurant info panel of the menu: one restaurant (GameManager::ShopLevel) with its title, a close button
// and three tabs: the level path with its gift box and the chosen level's info, targets, boosters and start
// button; the dish upgrades; the machine upgrades. Hint marks on the two upgrade tabs point at the upgrade the
// levels reached so far ask for.
//
// Sources by topic: ShopInfoPanel.cpp (opening, tabs, hints, closing, back key), ShopInfoPath.cpp (the level
// path: groups, cursor, level buttons, centring, the challenge button), ShopInfoGift.cpp (gift boxes, the
// key-short window, the key flight, unlocking the next restaurant), ShopInfoLevel.cpp (the level info, target
// icons and the start of a level).

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/GameType.h"
#include "foundation/tables/GameData.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class ScrollView;
class Sequence;
class Text;
}  // namespace engine

namespace ladle {

class ButtonScaleTweener;
class FoodPanelControl;
class GameItemControl;
class GameTipsTween;
class LVItemControl;
class TargetItem;
struct Chapter;
struct ShopUpgradeData;

class ShopInfoPanel final : public engine::Component {
public:
    /// The panel of the menu scene, or null (with an error).
    static ShopInfoPanel* Instance();

    // ------------------------------------------------------------------ the panel (ShopInfoPanel.cpp)
    /// Opens the panel for GameManager::ShopLevel on tab `type` (1 levels, 2 dishes, 3 machines). `isGameFinish`
    /// has no effect; `iswindow` marks an automatic opening; `curGameType` is the kind a level started here
    /// gets; `isShopLoseShow` asks the tutorial for its failure tip. Ignored while the last opening still pops up.
    void InitInfoPanel(int type, bool isGameFinish, bool iswindow, GameType curGameType, bool isShopLoseShow);
    /// The panel is open (its object is active).
    bool IsOpen() const;

    /// A tab button was tapped; `clickName` is its object name.
    void OnTypeListClick(const std::string& clickName);
    void SetShopLevelPanel();
    void SetShopFoodPanel();
    void SetShopItemPanel();

    /// Recomputes both upgrade recommendations from the levels reached, then the hint marks.
    void GetShopUpgrade();
    /// The first entry of `target` ("group,level" pairs joined by ";") of the wanted kind (machines when
    /// `isUtensils`) whose group is below its level: `outstr` = that entry, true. A missing row ends the list.
    bool CheckShopUpgrade(const std::string& target, bool isUtensils, std::string& outstr);
    /// Shows the hint marks (or the list's marker) for the two recommendations.
    void ShowShopCommend();

    /// Closes the panel: the close button and the back key.
    void OnCloseClick();
    /// Pops the panel down and deactivates it, keeping the mask, the buttons and all state.
    void Hide();
    /// Brings a hidden panel back without rebuilding it.
    void Show();

    /// The unlock notice of a locked upgrade row: its name and where it unlocks. `isLock` has no effect.
    void UnlockPanel(bool isLock, const ShopUpgradeData& upgradeData);
    /// Moves the selected look among the upgrade rows to `go`.
    void ChangeSelectTarget(engine::Node* go);

    /// The upgrade tab that carries the hint: the dish tab while its mark shows, else the machine tab while
    /// its mark shows, else null. A tutorial target.
    engine::Node* HintedUpgradeTab() const;

    // ------------------------------------------------------------------ the level path (ShopInfoPath.cpp)
    /// Builds the path of the restaurant's levels; a build still under way is stopped first.
    void SetLevelData();
    void RunShowItem();
    /// The cursor (GameManager::Checkpoint, a level number or -1) and the key state of the current group.
    void GetCursorPosition();
    /// "finished orders/all orders" of the restaurant.
    void SetShopStarPro();
    /// A button for every level of the unlocked groups, in path order.
    void PopItem();
    /// A level button for `chapter` (its order-1 row) from the pool, after the newest one; null when none.
    engine::Node* CreateGO(const Chapter& chapter);
    /// Centres the path on a level, then plays the key reward.
    engine::Routine UpdateUIPosition(int targetLevel);
    void SetLevelPointCenter(int targetLevel);
    void SetLevelPointCenter(engine::Node* target);
    /// Places the level buttons and the gift box along the lane and sizes the content to hold them.
    void LayOutPath();
    /// At the end of the frame, centres the path on GameManager::Checkpoint.
    engine::Routine WaitNextTargt();
    /// The first button of level `targetLevel`, or null. A tutorial target (level 7).
    engine::Node* GetLevenTarget(int targetLevel);
    /// Hides the selection frame of every button.
    void SetLevelSelect();
    void ChangeLevelSelect(engine::Node* go);
    void OnChallengeClick();
    void GetChallengePoint();
    /// Puts every level button back into its pool.
    void ReturnLevelItems();

    // ------------------------------------------------------------------ gift boxes (ShopInfoGift.cpp)
    /// Draws the key counter and the box's look for the key state (part of GetCursorPosition).
    void DrawGiftBoxState();
    void OnGiftBoxClick();
    void OpenGiftBoxPackage();
    void SetUnlockLevelRewardInfo(const std::string& reward);
    void OnUnlockCollectClick();
    void OnUnlockLevelCloseClick();
    void UnlockLevelHide();
    /// The box skeleton's animation-complete event.
    void GiftGraphicComplete(const std::string& track);
    engine::Routine CreateGiftReward();
    engine::Routine RewaredKeyAnim();
    engine::Routine WaitJoinNextShop();

    // ------------------------------------------------------------------ level info and start (ShopInfoLevel.cpp)
    /// Shows the level of a button, or the full-score hint for null.
    void ShowInfo(LVItemControl* target);
    void SetTarget(const Chapter& chapter);
    /// Remembers the hint that is open now and closes the one open before.
    void OnTargetItemClick(engine::Node* clicktarget);
    /// True for the main target icon, the clock icon or one of the extra-target icons.
    bool IsClickTargt(const engine::Node* selectObj) const;
    void OnBeginButtonClick();

    /// The level button whose level the level info shows.
    LVItemControl* SelectedItemControl() const { return selectedItemControl_.Get(); }
    void SetSelectedItemControl(LVItemControl* control);

    /// Sizes of the target icons for 1 or 2, 3, and 4 or more icons.
    static constexpr float size_two = 1, size_three = 0.9f, size_four = 0.8f;

    // ------------------------------------------------------------------ fields, in the designer's order
    engine::Ref<engine::Image> titleShop;
    std::string targetUtensilsCommend;
    std::string targetIngredientsCommend;
    engine::Ref<engine::Text> shopStarProgress;
    engine::Ref<engine::Button> btnShopLevel, btnShopFood, btnShopItem;
    engine::Ref<GameTipsTween> hit_Food, hit_Tool;
    engine::Ref<engine::Node> lvPanel, foodPanel;
    engine::Ref<FoodPanelControl> foodPanelCtrl, itemPanelCtrl;
    engine::Ref<engine::Node> itemPanel;
    engine::Ref<engine::Button> beginBtn;
    engine::Ref<engine::ScrollView> levelView;
    engine::Ref<engine::Node> scrollRectContent;
    engine::Ref<engine::Node> giftBox;
    engine::Ref<engine::Button> giftBoxBtn;
    int giftLockGroup = 0;
    GameData::List<Chapter> chapterList;
    engine::Ref<GameItemControl> gameItemCtrl;
    std::array<engine::Ref<engine::Image>, 3> keys;
    std::array<engine::Ref<engine::Image>, 3> starts;
    std::array<engine::Ref<engine::Image>, 2> lines;
    engine::Ref<engine::Node> infoMask;
    engine::Ref<engine::Text> groupKey;
    engine::Ref<engine::Rig> giftGraphic;
    engine::Ref<engine::Node> targetSystemObj;
    engine::Ref<engine::Node> levelInfo;
    engine::Ref<engine::Node> fullScale;
    engine::Ref<engine::Image> fullPlayer;
    engine::Ref<engine::Image> ScaleTitle;
    engine::Ref<engine::Button> btnChallenge;
    engine::Ref<engine::Text> groupMaxKey;
    engine::Ref<engine::Text> levelTxt;
    bool ToggleLVOpen = false, ToggleFoodOpen = false, ToggleItemOpen = false;
    int groupkey = 0;
    int keyCount = 0;
    /// The restaurant's rows by group: groups in order of first appearance, rows in table order.
    std::vector<std::pair<int, GameData::List<Chapter>>> mItemLevel;
    engine::Ref<engine::Node> unlockLevel;
    engine::Ref<engine::Text> keyUnlockCount;
    engine::Ref<engine::Button> btnUnlockCollect, btnUnlockLevelClose;
    engine::Ref<engine::Node> selectTarget;
    engine::Ref<engine::Node> unlockObj;
    engine::Ref<engine::Text> unlockName, unlockInfo;
    engine::Ref<engine::Sequence> tweenSequence;
    std::vector<engine::Ref<LVItemControl>> levelItems;
    engine::Ref<engine::Node> trans_RewardContainer;
    std::vector<engine::Ref<engine::Node>> RewardItemList;
    engine::Ref<engine::Node> target_1, target_2;
    engine::Ref<TargetItem> TargetItem_1;
    std::vector<engine::Ref<TargetItem>> targetItem_2List;
    engine::Ref<TargetItem> TargetItem_Timer;
    std::vector<engine::Ref<ButtonScaleTweener>> TargetItemCurrenShowlist;
    bool iswindowShow = false;
    GameType curGameType = GameType::NormalGame;
    engine::Ref<engine::Node> selectLevel;
    engine::Ref<engine::Node> selectFoodGo;

    /// The rows of group `group` in table order, or null when the group is not on the path.
    const GameData::List<Chapter>* GroupRows(int group) const;

    void OnFrame(float dt) override;
    void OnFixedStep(float dt) override;

    /// The routine that adds buttons to the path (a gift box's new group); a rebuild stops it first.
    engine::RoutineHandle buildRoutine;

private:
    void OnCreate() override;
    void BindChildren();
    /// Wires a button to a handler once; a rebind replaces the last handler.
    void BindButton(engine::Button* button, std::function<void()> handler);
    void ShowTabCheckmark(const engine::Button* open);
    /// Shows the dimming mask one sibling below the panel.
    void PlaceMaskBelowPanel();
    /// Closes the chef and daily-task toast when one is open.
    void CloseChefToast();
    void FinishClose();
    /// u, the keys needed up to group u (groupkey) and the keys owned (keyCount), without drawing.
    void ComputeKeyState();
    /// After the pop-down of a start, waits and loads the restaurant's scene.
    engine::Routine LoadLevelScene();
    /// A pop-down or pop-up of the whole panel is under way.
    bool closing_ = false;
    /// The pop-down of Hide, which a Show before its end cancels.
    engine::Ref<engine::Sequence> hiding_;

    engine::Ref<LVItemControl> selectedItemControl_;
    engine::RoutineHandle centreRoutine_;

    static inline engine::Ref<ShopInfoPanel> _instance;
};

}  // namespace ladle
