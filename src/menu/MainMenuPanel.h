#pragma once
// The menu bar over the restaurant map: lives, coins and gems with their plus buttons and the chef along the
// top, and four groups of feature buttons along the edges that slide out of the way while a pop-up is open.
// Other screens push counters, countdowns and badges into it. A feature button whose panel the menu does not
// have stays hidden, so no button leads nowhere.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/LanguageType.h"
#include "menu/HoldIsOn.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class DailyTask;
class JumpingNumber;

class MainMenuPanel final : public engine::Component {
public:
    /// Loads the holiday scene when the web clock works and has confirmed a running holiday; otherwise a toast
    /// over `toastOver` says which is missing. True when the scene loads.
    static bool EnterHoliday(engine::Node& toastOver);
    /// The menu bar of the menu scene, or null outside it.
    static MainMenuPanel* Instance();

    /// Slides the edge groups out while a pop-up is open, and back once none is. A call that comes during a
    /// slide is answered when the slide ends.
    void CheckHoldPanel();
    /// The same on the menu's bar, for the panels that open and close over it.
    static void RecheckHold();
    /// Moves the four edge groups in (true) or out; the bottom-left group's tween ends the slide.
    engine::Tween* ChangeHoldPanel(bool isShow);

    /// Lives, the next-life countdown and the unlimited-lives state.
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
    /// The coin and gem counters roll to the balances (the first call shows them at once).
    void ChangePlayerCoin();
    void ChangePlayerGem();
    /// The piggy bank's 72-hour window and its saved gems.
    void ChangePiggyHasGem();
    bool CheckPiggyHasFinish() const;
    /// The beginner pack's days and hours left; -1, -1 hides its button.
    void ChangeNoviceTime(int day, int hour);
    /// The beginner pack's countdown; its button hides once the pack is bought or over.
    void ChangeNoviceState();
    /// The time left of the daily tasks' day.
    void ChangeDailyTimer(const std::string& text);
    void RefreshDaliyTaskSchedule(int current, int target);
    /// The daily-task component of the menu bar, or null.
    DailyTask* GetDailyTask();
    void ChangeSprintBackTime(int hour, int min);
    void ShowCookingSprintEffect(bool show);
    /// The sprint countdown shows exactly while the web clock is trusted, whatever is written.
    void ShowCookingSprintDownTime(bool show);
    /// The store button's badges and where the member button sits.
    void ChangeStoreIcon();
    void CheckAchievementHint();
    void CheckSigninHint();
    /// Reloads the current chef's figure.
    void ChangeChefGraphic(bool showEffect);
    /// The chef figure's cheer for newly collected fragments.
    void ChangechefGraphicAnmimationState();
    /// Shows the chef button's badge when a chef can be acquired or advanced.
    void ChangeChefHint();
    bool ChefTrialTipsShown() const;
    void ShowChefTrialTips(bool show);
    /// The first-purchase button's look: its bubble until bought, its glow while the gift waits.
    void RefreshFirstPurchBtnShow();
    /// Starts the event-restaurant selection on later frames.
    void ShowActivityShop(bool triggerstatistics, bool shopFinshEnter);
    /// Shows the holiday button (playing its icon) or hides it.
    void ShowHoliday(bool show);
    /// Rewrites the bar's own texts in the current language.
    void ChangeLanguage();

    engine::Button* btn_Holiday() const { return btn_Holiday_.Get(); }
    engine::Rig* Anima_GoldIcon() const { return Anima_GoldIcon_.Get(); }
    /// Whether the menu has the panel a feature button opens; the button stays hidden without it.
    bool LeadsSomewhere(std::string_view panel) const;

    // Lives, coins, gems and the chef along the top.
    engine::Ref<engine::Text> loveCount;
    engine::Ref<engine::Node> loveIcon;
    engine::Ref<engine::Node> infiniteLove;
    engine::Ref<engine::Text> loveTime;
    engine::Ref<engine::Button> lovePlus;
    engine::Ref<engine::Node> coinPoint;
    engine::Ref<engine::Node> diamondsPoint;
    engine::Ref<JumpingNumber> coinNum;
    engine::Ref<JumpingNumber> diamondsNum;
    engine::Ref<engine::Button> diamondsPlus;
    // The top-right group.
    engine::Ref<engine::Button> achievement;
    engine::Ref<engine::Node> acHintObj;
    engine::Ref<engine::Button> gameSetting;
    engine::Ref<engine::Node> dailyTask;
    // The left and bottom groups.
    engine::Ref<engine::Button> piggyBank;
    engine::Ref<engine::Button> btnMenuVip;
    engine::Ref<engine::Button> btnGameStore;
    engine::Ref<engine::Node> storeDaily;
    engine::Ref<engine::Node> freeLottery;
    engine::Ref<engine::Node> freeDiamond;
    engine::Ref<engine::Node> mLeftPanel;
    engine::Ref<engine::Node> mRightPanel;
    engine::Ref<engine::Node> mBottomLeftPanel;
    engine::Ref<engine::Node> mBottomRightPanel;
    HoldIsOn isOnPanelHide = HoldIsOn::Shrinkage;
    engine::Ref<engine::Text> mDailyTaskTimer;
    engine::Ref<engine::Image> slider_Daliy;
    engine::Ref<engine::Text> mPiggyHasNum;
    engine::Ref<engine::Button> beginnersPackage;
    engine::Ref<engine::Text> txtBeginners;
    engine::Ref<engine::Button> btnActivityShop;
    engine::Ref<engine::Button> btnGrowthFund;
    engine::Ref<engine::Node> Hint_GrowthFund;
    engine::Ref<engine::Button> btnFirstPurch;
    engine::Ref<engine::Rig> anim_FirstPurch;
    engine::Ref<engine::Button> btnReplaceChef;
    engine::Ref<engine::Rig> chefGraphic;
    engine::Ref<engine::Node> hint_Chef;
    LanguageType languageType = LanguageType::English;
    engine::Ref<engine::Node> challengeObj;
    engine::Ref<engine::Node> effect_PiggyBack;
    engine::Ref<engine::Button> btn_CoinPlug;
    engine::Ref<engine::Button> Btn_Signin;
    engine::Ref<engine::Node> signin_hint;
    engine::Ref<engine::Node> ChefTrialTips;
    engine::Ref<engine::Rig> chefTrialTipsLight;
    engine::Ref<engine::Button> btn_CookingSprint;
    engine::Ref<engine::Rig> ani_CookingSprint;
    engine::Ref<engine::Node> effect_CookingSprint;
    engine::Ref<engine::Text> txt_CookingSprintTimeBack;
    engine::Ref<engine::Rig> anim_Holiday;
    /// A slide of the edge groups is under way.
    bool isAnim = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void Bind();
    void WireButtons();
    /// Hides the feature buttons whose panels the menu lacks.
    void HideButtonsWithoutPanel();
    void OnHolidayClick();
    void OnSlideDone();

    engine::Ref<engine::Button> btn_Holiday_;
    engine::Ref<engine::Rig> Anima_GoldIcon_;
    engine::Ref<engine::Tween> holidayBreath_;
    /// A CheckHoldPanel came while the groups were sliding.
    bool recheckHold_ = false;

    static inline engine::Ref<MainMenuPanel> _instance;
};

}  // namespace ladle
