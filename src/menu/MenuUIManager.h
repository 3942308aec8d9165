#pragma once
// The UI manager of the menu scene, on the scene's UI root. Its first two children are the permanent layers (the
// map and the menu bar); every panel of the menu follows them and is found by object path through it. It runs
// the menu start (the input-blocking mask, the consent gate, the start routine, the celebration of the level just
// played, the first pop-up), opens the current restaurant when the player leaves the menu untouched, hands the
// back key to the phone's exit prompt when nothing is open, shows the feature icons by their unlock rows and
// resolves the tutorial's menu targets.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/services/Tools.h"
#include "foundation/widgets/UIManagerBase.h"
#include "menu/DialogType.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class Rig;
}  // namespace engine

namespace ladle {

class MenuUIManager final : public UIManagerBase {
public:
    /// The first child position of a panel: 0 is the map, 1 the menu bar.
    static constexpr int FirstPanelIndex = 2;
    /// Idle seconds before the restaurant opens by itself, unless the global setting says otherwise.
    static constexpr int DefaultDelayTime = 10;
    static constexpr const char* DelayTimeSetting = "AutoShopPanelOpen";
    /// Unlock rows above this id never change an icon.
    static constexpr int LastIconRow = 30;
    /// The pause between one pop-up of the chain closing and the next opening.
    static constexpr float PopViewDelay = 0.3f;
    /// The restaurant info panel's pages.
    static constexpr int InfoLevels = 1;
    static constexpr int InfoDishes = 2;
    static constexpr int InfoMachines = 3;

    /// The menu's UI manager, or null outside the menu.
    static MenuUIManager* Instance();

    /// The component T on the object at `path` under the menu's root (the root itself for an empty path), or
    /// null; nothing is logged here, the panel accessors log in their own words.
    template <class T>
    T* GetPanelInstance(std::string_view path) const {
        if (path.empty()) return GetNode().Get<T>();
        return Tools::FindOptional<T>(&GetNode(), path);
    }

    // --- the menu start
    /// After the consent gate: the holiday background, the once-only analytics, then the start routine.
    void GameStart();
    engine::Routine _gameStart();
    /// The celebration of the level just played; runs `finishAction` when it is over.
    void OnShopReward(std::function<void()> finishAction);
    /// Whether this menu load celebrates a won restaurant level (the flyers of OnShopReward).
    static bool CelebratesReturn();
    /// What the bar's counters show when the menu opens: the amounts before the level while a win is
    /// celebrated (the flyers add the rest), else the saved ones.
    struct CounterAmounts {
        int coins = 0;
        int gems = 0;
    };
    static CounterAmounts StartAmounts();
    engine::Routine OnShopRewardRoutine(std::function<void()> finishAction);
    /// After the celebration: the heart of a lost level, or the after-level tutorials; then `finishAction`,
    /// unless a tutorial that takes over has started.
    void GameAnimOver(std::function<void()> finishAction);
    /// The coin icon's animation: 2 is its resting loop.
    void FreshGameGoldIcon_Anima(int animationType);
    /// The end of the menu start: opens the first pop-up, then lifts the start mask when nothing is open.
    void GameMenuStart();
    /// Goes on with the pop-up chain 0.3 s from now.
    void ShowGamePopView(bool isShieldUnlockChef);
    /// Goes on with the pop-up chain `timer` seconds from now: a new chef first (unless shielded), then the
    /// next queued pop-up, up to the visit's limit, else the restaurant again for an advised upgrade.
    engine::Routine _ShowGamePopView(bool isShieldUnlockChef, float timer);
    /// Adds the first-entry names to the pop-up queue: an invitation, the sign-in, one offer.
    void AddFirstEntryPopViews();
    /// The gate of a queued pop-up: its unlock row's condition is reached. No row, no pop-up.
    bool UnlockPopView(std::string_view popViewName) const;
    /// The unlock row that gates a queued pop-up, 0 for none.
    static int PopViewGate(std::string_view popViewName);
    /// The seven-day sign-in can be claimed today (by the web clock, which must be valid).
    bool CanSignin() const;
    /// Records the next chef to announce in GameManager::ChefId_CurrentUnlock (and as announced); false for none.
    bool GetCurrentChefId();

    // --- each frame
    /// The idle timer: the current restaurant opens after delayTime untouched seconds.
    void CheckNotOperation(float dt);
    /// The back key with nothing open asks the phone for its exit prompt.
    void MobilePhoneEscClick();
    /// The back key of this frame, for the menu panel `panel` (or a part of it): accepted by
    /// GameManager::CheckGameRevert only while no menu panel above it is open, so that one press closes the top
    /// panel alone and never one hidden under it. Outside the menu it is GameManager's test alone.
    static bool BackKeyFor(const engine::Node& panel);

    // --- panel state
    /// Some panel other than the one named `maskPanel` is open (the layers at 0 and 1 never count).
    bool CheckPanelHide(std::string_view maskPanel) const;
    /// No panel is open but the dimming mask and `except`; false for no `except`, true while the developer test
    /// panel exists. The chef and daily-task toast takes no input and uses no mask: it never counts.
    bool CheckPanelHide(const engine::Node* except) const;
    /// One of GameManager's watched panels is open.
    bool CheckAnimPanel() const;
    /// The topmost open one of GameManager's watched panels, `except` and panels popping down left out; null when
    /// none is open.
    engine::Node* TopOpenPanel(const engine::Node* except = nullptr);
    /// The daily-task card of the menu bar is unfolded.
    bool DailyTaskInfoOpen() const;

    // --- unlocks
    /// Shows or hides every feature icon of the menu by its unlock row.
    void UnlockMainIcon();
    /// The unlock test of chefs and icons, by unlock type (-1 always, 1 a condition, 2 to 4 icons shown).
    bool CheckUnlockIcon(int unlockType, std::string_view targetArg) const;
    /// Whether the way to chef fragments `sourceId` is open, and opening it.
    bool CheckGetUnlock(int sourceId) const;
    void ShowGetUnlock(int sourceId);
    /// The growth fund's badge: shown while a reached step of the owned fund waits to be collected.
    void RefreshGrowthFundHint();
    /// The free-gem video's unlock row is reached.
    bool CheckFreeGemVideo() const;
    /// The full test of a condition "shop,level,orders": opened restaurant, opened level and finished orders.
    static bool ConditionReached(std::string_view condition);

    // --- tutorial targets
    /// The menu element a tutorial rectangle highlights (ids 501 to 699), or null.
    engine::Node* GetUIMapTarget(int guideMapId);
    /// Where a tutorial circle goes in the menu; the zero point for an unknown id.
    engine::vec3 GetTargetPoint(int guideMapId);

    // --- the rest
    /// The holiday's map background and music, or the holiday button hidden.
    void ChangeMapBgByHoliday();
    /// Lets the map scroll (true) or holds it still.
    void EnableMapScroll(bool on);
    /// The menu's message dialog with this text and button layout, nothing to follow.
    void ShowDialog(DialogType type, const std::string& message);
    /// Asks whether to go on with an unfinished event-restaurant challenge; false when none is under way.
    bool CheckContinueChallenge();

    /// Popup panels of the menu dim through the menu's mask panel.
    void ShowMask(engine::Node& panel) override;
    void HideMask() override;

    int delayTime = DefaultDelayTime;
    bool isCheckAch = false;
    int checkAchievement = 1;
    float delyTimer = 0;
    engine::Ref<engine::Node> dailyTaskInfo;
    engine::Ref<engine::Image> mapImg;
    int showPopViewCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    /// The icon at `path` under the root is shown.
    bool Shown(std::string_view path) const;
    void SetShown(std::string_view path, bool shown);
    /// Takes queued names out until one opens its pop-up (names whose pop-up the menu lacks are passed over);
    /// false when none did.
    bool OpenNextPopView();
    /// Opens the pop-up of a queued name; false when the menu has none for it.
    bool OpenPopView(std::string_view popViewName);
    /// The new-chef pop-up for GameManager::ChefId_CurrentUnlock; false when the menu has none.
    bool ShowNewChef();
    /// The heart that leaves the lives counter after a lost level, then the first-loss tutorial or `finishAction`.
    void LoseHeart(std::function<void()> finishAction);
    /// Whether the new-chef pop-up is in the menu: until it is, chefs wait to be announced.
    bool CanAnnounceChefs() const;
    /// The restaurant info panel again after a level: at the menu start also for the loss guidance and after
    /// any level; in the chain only for an advised dish or machine upgrade.
    void ReopenInfoPanel(bool atMenuStart);

    engine::Ref<engine::Rig> goldIconRig_;
    static inline engine::Ref<MenuUIManager> _instance;
};

}  // namespace ladle
