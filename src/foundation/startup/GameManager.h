#pragma once
// The global state of a run, a component of the persistent root "GameManager": what is being played, how the
// last level ended, the plain settings, lives, the global timers and the reaction to the app's pause. Fields are
// not saved, except through the plain settings and the lives keys; every run starts from the initial values.
//
// Sources by topic: GameManager.cpp (instance, state, settings, helpers), GameManagerInit.cpp (the start-up
// sequence), GameManagerLives.cpp, GameManagerTimers.cpp (timers and app pause), GameManagerServices.cpp
// (purchase rewards, the cooking sprint, the event-restaurant reset).

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/GameType.h"
#include "foundation/startup/LanguageType.h"
#include "foundation/startup/PlatformType.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ladle {

struct PiggyBankData;
struct Sprint;

/// How the last level was left; cleared by the scene flow.
enum class InsertAdType {
    None = 0,
    GameWin = 1,
    GameLose = 2,
    GameQuite = 3,
    ActivityWin = 4,
    ActivityLose = 5,
    ActivityQuite = 6,
    HolidayWin = 7,
    HolidayLose = 8,
    HolidayQuite = 9
};

/// The pop-ups the menu opens one at a time from `Que_GameShowPopView`.
namespace PopViewType {
inline constexpr const char* FirstPurchaes_open = "FirstPurchaes_open";
inline constexpr const char* NovicePack_open = "NovicePack_open";
inline constexpr const char* GrowthFund_open = "GrowthFund_open";
inline constexpr const char* Rate_open = "Rate_open";
inline constexpr const char* FirstEnterActivityShop_open = "FirstEnterActivityShop_open";
inline constexpr const char* ActivityShopChallageTips_open = "ActivityShopChallageTips_open";
inline constexpr const char* Store_Package_open = "Store_Package_open";
inline constexpr const char* Store_Gem_open = "Store_Gem_open";
inline constexpr const char* ChefTrial_open = "ChefTrial_open";
inline constexpr const char* UnlockChef = "UnlockChef";
inline constexpr const char* Signin = "Signin_Open";
inline constexpr const char* Holiday_Halloween = "Holiday_Halloween";
}  // namespace PopViewType

/// The plain (unencrypted) keys of the settings, the lives and the leaving times.
namespace PlainKey {
inline constexpr const char* Language = "GAME_LANGUAGETYPE";
inline constexpr const char* MusicOn = "GAMEMUSICISON";
inline constexpr const char* MusicVolume = "GAMEMUSICVOLUME";
inline constexpr const char* EffectOn = "GAMEEFFECTISON";
inline constexpr const char* EffectVolume = "GAMEEFFECTVOLUME";
inline constexpr const char* ShockOn = "GAMESHOCKISON";
inline constexpr const char* OpenedShop = "GAMEOPENEDSHOP";
inline constexpr const char* Life = "STRING_LIFE";
inline constexpr const char* Timer = "STRING_TIMER";
inline constexpr const char* Strength = "STRING_STRENGTH";
inline constexpr const char* ExitDateTime = "STRING_EXIT_DATE_TIME";
inline constexpr const char* OfflineTime = "OFFLINETIME";
inline constexpr const char* OutlineTime = "OUTLINETIME";
}  // namespace PlainKey

class GameManager final : public engine::Component {
public:
    static GameManager& Instance();
    /// The persistent root object that carries the single instances; made on first use.
    static engine::Node& GetObject();
    /// That object, once made; reads null after the App that made it has ended.
    static inline engine::Ref<engine::Node> gameManagerObj;

    // ------------------------------------------------------------------ start-up (GameManagerInit.cpp)

    /// The start-up sequence of the run: every persistent manager in a fixed order, then the once-per-start
    /// repairs of what the last run left behind. False when the tables could not be loaded: StartError() then
    /// says why and the game goes no further.
    bool Init();
    const std::string& StartError() const { return startError_; }

    // ------------------------------------------------------------------ state (GameManager.cpp)

    static constexpr int MaxOpenedShop = 8;
    /// Restaurants the build offers ("DevelopedMaxShops"); 0 until start-up reads it.
    int DevelopedShops() const { return developedShops_; }
    void SetDevelopedShops(int shops) { developedShops_ = shops; }

    /// The restaurant (1..8) of the level being chosen or played, never above DevelopedShops.
    int ShopLevel();
    void SetShopLevel(int shop);
    /// The id of the chosen Chapter row of that restaurant.
    int Checkpoint = -1;
    int CollectionShop = 0, CollectionKey = 0;
    int EarnGold = 0, EarnGem = 0;
    bool ChackUpgradeFood = false, ChackUpgradeTool = false;
    bool GameContinue = false;
    bool IsDebug = false;
    float gameBurnUpDur = 0, activityBurnUpDur = 0;
    bool mIsNotEnoughCoin = false;
    bool GameIsWin = true;
    bool IsAchievementPanel = false;
    int SelectOrde = 0, SelectLevel = 0;
    /// Pending menu pop-ups (PopViewType values).
    std::deque<std::string> Que_GameShowPopView;
    /// True until the menu is entered for the first time in this run; the first loads wait longer.
    bool IsFirstEnterGame = true;
    bool automaticPlaying = false;
    float automaticCDTimer = 0, automaticSkillTimer = 0;
    bool skillStartDownTimer = false, isFirstEnterautomaticSkill = true;
    bool ActivitySettlementShowActivityShop = false;
    const PiggyBankData* currPiggyBank = nullptr;
    ladle::GameType GameType = GameType::NormalGame;
    bool UnlockAllActivity = false;
    static const std::array<const char*, 30> panelActiveNames;
    int ChefId_CurrentTips = 0;
    bool DaliyHadChanged = false;
    InsertAdType LoadingInsertAdType = InsertAdType::None;
    bool IsVideoProtection = false;
    int ChefId_CurrentUnlock = 0;
    std::map<int, std::map<int, int>> ActivityShopAwardDic;
    bool IsActivityShopFinsh = false;
    int SprintTargetNum = 0;
    int PopViewLimitCount = 3;
    bool IsHolidayEnterMap = false;
    bool IsMapEnterHoliday = false;
    int ShowGameCodeTips_InAppId = 0;
    int Failure_Guide_number = 0;
    bool isClear = false;
    /// Boosters (ids 11 to 14) chosen for the next level.
    std::vector<int> SelectPropIds;

    /// The system language by name: "English", "Chinese", "ChineseSimplified", "ChineseTraditional".
    static std::string SystemLanguageName();
    static bool SystemIsChinese();
    /// The plain settings: read from the store on every access, written on every set.
    LanguageType languageType() const;
    void SetLanguageType(LanguageType language);
    bool GameMusicIsOn() const;
    void SetGameMusicIsOn(bool on);
    float GameMusicVolume() const;
    void SetGameMusicVolume(float volume);
    bool GameEffectIsOn() const;
    void SetGameEffectIsOn(bool on);
    float GameEffectVolume() const;
    void SetGameEffectVolume(float volume);
    bool GameShockIsOn() const;
    void SetGameShockIsOn(bool on);
    /// The highest restaurant opened, never above DevelopedShops.
    int OpenedShop() const;
    void SetOpenedShop(int shop);

    /// Which scene is active.
    bool CheckGameStart() const;
    bool CheckMainScene() const;
    bool CheckPlayGame() const;
    bool CheckShop1() const;
    bool CheckActivityGame() const;
    bool CheckHolidayHalloween() const;

    /// The phone platform the game runs on (None on the desktop), as the start of the program chose it.
    static PlatformType GetPlatformType();
    static void SetHostPlatform(PlatformType platform);
    /// The back key went down this frame, outside tutorial steps, at least doubleClickTimer after the last
    /// accepted press. The first asker of a frame takes the press.
    bool CheckGameRevert();
    /// The same object tapped again within doubleClickTimer; the pair is then forgotten.
    bool DoubleTouchClick(const engine::Object* clickObj);
    void GameShock();
    bool CheckUseProp(int propId) const;
    /// The answer of the menu's event dialog: 1 enters the chosen event restaurant.
    void ActivityReturnCode(int returnType);

    static constexpr float doubleClickTimer = 0.3f;

    // ------------------------------------------------------------------ lives (GameManagerLives.cpp)

    void InitLift();
    /// Takes lives (none while unlimited lives run) and stores the state at once.
    void ReduceLife(int count);
    /// Adds lives up to MaxLife and stores the state.
    void AddLife(int count);
    /// One regeneration step of dt seconds; runs each fixed step once the first scene load has ended.
    void RenewPlayerLift(float dt);
    /// The catch-up of the time since the exit time: false when it refilled every life.
    bool CheckRecoveryTime();
    /// Moves the next-life countdown on by `duration` seconds, granting the lives it completes.
    void CalculateTimer(double duration);
    /// The lives state and the leaving times, at a pause or quit.
    void SaveLifeInfo();
    /// The lives state alone: after a grant, so that a kill cannot take it back.
    void SaveLifeState();
    /// Reloads the lives state from the store (the app came back).
    void ResumeLifeInfo();
    /// Shows lives, countdown and the unlimited state in the menu bar and the open store.
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);

    /// Seconds per life.
    double oneLifeRecoveryTime = 1800;
    bool runTimer = false;
    bool isSubExitTime = true;
    double exitGameDur = 0;
    /// Set at the end of the first scene load; lives regenerate only from then on.
    bool StartRenewPlayerLift = false;

    // ------------------------------------------------------------------ timers and app pause (GameManagerTimers.cpp)

    void InitNoviceTime();
    void CheckNoviceTime();
    void CheckDailyTask();
    void CheckPiggyTime();
    void CheckCanDownChefTrialShowTime();
    void ChefTrialDownTimeZero();
    void ChangeSprintBackTime(int hour, int min, int seconds);
    /// Slides the developer test panel in, or out again (GameManagerDebug.cpp).
    void ActiveGameText();

    float mTimerSixSecond = 0;
    int ChefTrialTimer = 0;
    float trialTimer = 0;
    int ChefTrialShow_CDTimer = 0;
    float cd_Timer = 0;
    bool chefTrialStarCD = false;
    double time_Background = 0;
    bool IsEnterMap = false;
    float MissingOrderTimer = 0;
    /// The store has been asked for missing orders in this run.
    bool MissingOrdersAsked = false;
    bool IsRerequestRemoteConfig = false;
    float requestRemoteConfigTimer = 0;
    float requestRemoteConfigTimerLimit = 900;
    float SprintBackTime = 0;
    float sprintTimer = 0.8f;
    int sprint_Hour = 0, sprint_Min = 0, sprint_Scenced = 0;
    /// The developer test panel, once made.
    engine::Ref<engine::Node> gameTest;

    // ------------------------------------------------------------------ global services (GameManagerServices.cpp)

    /// Grants a bought reward text; the first gem entry is doubled while its pack's first-purchase bonus is open.
    void PruchaseCompleteReward(const std::string& gemBase, int iapId, bool isGameCode);
    /// Recomputes the cooking-sprint period from the web clock.
    void GetCurrentSprintData();
    /// Wipes the saved run of an event restaurant.
    void RestActivityShopProgess(int ActivityShop);
    /// Kept for the event screens; they do nothing.
    void ResetActivityData();
    /// Fills ActivityShopAwardDic with the milestone awards of the event restaurant in play.
    void GetCurrentActivityShopAward();

    const Sprint* CurSprintData = nullptr;
    std::vector<const Sprint*> CurSprintList;

    void OnFixedStep(float dt) override;
    /// In debug mode, the on-screen button that opens the developer test panel (GameManagerDebug.cpp).
    void OnFrame(float dt) override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

private:
    void OnCreate() override;
    void ConnectLiveState();

    // Start-up steps after the managers (GameManagerInit.cpp).
    void ChargeKilledLevel();
    void CatchUpChefTrial();
    void ResetInterruptedActivityShop();
    void CatchUpOpenedShops();
    void ReadBurnTimes();

    // Lives helpers (GameManagerLives.cpp).
    /// The first regeneration step's work on the time spent away: done once per run, before any life is taken.
    void CatchUpLives();
    void ShowLives();

    // Timers (GameManagerTimers.cpp).
    void StepChefTrial(float dt);
    void StepChefTrialCooldown(float dt);
    void StepMissingOrders(float dt);
    void StepRemoteConfig(float dt);
    void StepSprint(float dt);
    /// The app went to the background in a level: its pause panel opens.
    void PauseLevel();

    int shopLevel_ = -1;
    int developedShops_ = 0;
    std::string startError_;
    /// The stored exit time has been used for the catch-up; until then a save keeps it.
    bool livesCaughtUp_ = false;
    double revertTimer1 = 0, revertTimer2 = 0;
    const engine::Object* oldObj = nullptr;
    double t1 = 0, t2 = 0;

    static inline PlatformType hostPlatform_ = PlatformType::None;
    static inline engine::Ref<GameManager> instance_;
};

}  // namespace ladle
