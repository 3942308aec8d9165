// The instance, the state of the run, the plain settings and the small helpers.
#include "foundation/startup/GameManager.h"

#include "foundation/services/SoundManager.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/Persistent.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tutorial/GuideManager.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <algorithm>

namespace ladle {

namespace {

constexpr const char* True = "True";
constexpr const char* False = "False";

// Null when no App is running or it has no store; the readers below then fall back to their
// defaults and the writers do nothing.
engine::PrefStore* Store() {
    engine::App* app = engine::App::Current();
    return app ? app->Prefs() : nullptr;
}

// A missing key is written with its default on the first read, so the default becomes the stored
// value and changing it in code later does not affect that player. The match is exact: text other
// than "True" reads as off. Without a store the default is returned and nothing is kept.
bool ReadSwitch(const char* key, bool def) {
    engine::PrefStore* store = Store();
    if (!store) return def;
    if (!store->HasKey(key)) store->SetString(key, def ? True : False);
    return store->GetString(key) == True;
}

void WriteSwitch(const char* key, bool on) {
    if (engine::PrefStore* store = Store()) store->SetString(key, on ? True : False);
}

// Unlike a switch, a missing volume reads as 1 without being written.
float ReadVolume(const char* key) {
    engine::PrefStore* store = Store();
    return store ? store->GetFloat(key, 1) : 1;
}

// Stores the number as given; keeping it in range is up to the caller.
void WriteVolume(const char* key, float volume) {
    if (engine::PrefStore* store = Store()) store->SetFloat(key, volume);
}

const std::string& ActiveScene() {
    return engine::app().Scenes().Current().Name();
}

}  // namespace

// The size 30 is repeated in the header's declaration: one name more does not compile, one fewer
// leaves a null pointer at the end, so change both together.
const std::array<const char*, 30> GameManager::panelActiveNames = {"GameStorePanel",
                                                                   "BuyPropPanel",
                                                                   "BuyGemPanel",
                                                                   "MessageDialog",
                                                                   "ShopInfoPanel",
                                                                   "AchievementPanel",
                                                                   "GameSettingPanel",
                                                                   "RatePanel",
                                                                   "PhysicalPanel",
                                                                   "UnlockShopPanel",
                                                                   "RewardPanel",
                                                                   "DailyTaskRefreshPanel",
                                                                   "FreeGemCoinPanel",
                                                                   "PiggyPanel",
                                                                   "SecretPackagePanel",
                                                                   "UnlockHintPanel",
                                                                   "PleaseExpectPanel",
                                                                   "BeginnerPackagePanel",
                                                                   "GrowthFundPanel",
                                                                   "FirstPurchPanel",
                                                                   "ReplacementChefPanel",
                                                                   "FirstEnterChallengePanel",
                                                                   "UnlockChefPanel",
                                                                   "ChefTrialPanel",
                                                                   "PrivacyPolicyPanel",
                                                                   "DaliyRewardPanel",
                                                                   "CookingSprintPanel",
                                                                   "Holiday_HalloweenPanel",
                                                                   "TrophyAchievementPanel",
                                                                   "GameGiftCodePanel"};

GameManager& GameManager::Instance() {
    return PersistentInstance(instance_);
}

// The reference reads null once its App has ended, and the next call then fetches the root anew
// instead of returning a dead one.
engine::Node& GameManager::GetObject() {
    if (engine::Node* root = gameManagerObj.Get()) return *root;
    engine::Node& root = PersistentRoot();
    gameManagerObj = &root;
    return root;
}

void GameManager::OnCreate() {
    ConnectLiveState();
}

// The hooks capture nothing and ask Instance() at each call, so readers get the current value and
// no pointer to this component is held.
void GameManager::ConnectLiveState() {
    LiveState::Game& hooks = Live().game;
    hooks.languageType.Set([] { return Instance().languageType(); });
    hooks.CurrentGameType.Set([] { return Instance().GameType; });
    hooks.ShopLevel.Set([] { return Instance().ShopLevel(); });
    hooks.Checkpoint.Set([] { return Instance().Checkpoint; });
    hooks.OpenedShop.Set([] { return Instance().OpenedShop(); });
    hooks.DevelopedShops.Set([] { return Instance().DevelopedShops(); });
    hooks.UnlockAllActivity.Set([] { return Instance().UnlockAllActivity; });
}

// The comparison is exact, so the configuration has to hold the bare code "zh"; every other code
// gives English.
std::string GameManager::SystemLanguageName() {
    // The host reports a language code; Chinese ones name the simplified script, the only one shipped.
    return engine::app().Config().systemLanguage == "zh" ? "ChineseSimplified" : "English";
}

bool GameManager::SystemIsChinese() {
    const std::string name = SystemLanguageName();
    return name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
}

// ------------------------------------------------------------------ clamped state

int GameManager::ShopLevel() {
    // The getter writes the lowered value back, so it is not const, and a count raised later does
    // not bring the old choice back. With 5 restaurants developed, a stored 7 becomes 5 for good;
    // the initial -1 passes unchanged.
    if (shopLevel_ > developedShops_) shopLevel_ = developedShops_;
    return shopLevel_;
}

// Has only an upper limit. Call it after start-up has read the developed count: while that is
// still 0, restaurant 3 is cut to 0.
void GameManager::SetShopLevel(int shop) {
    shopLevel_ = std::min(shop, developedShops_);
}

int GameManager::OpenedShop() const {
    engine::PrefStore* store = Store();
    const int stored = store ? store->GetInt(PlainKey::OpenedShop, 1) : 1;
    // The cut applies to the result alone and the store keeps its number: a stored 6 reads as 4 in
    // a build with 4 restaurants and as 6 again once there are enough.
    return std::min(stored, developedShops_);
}

void GameManager::SetOpenedShop(int shop) {
    // Here the cut value is what gets stored, so the developed count must be known before the
    // call.
    if (engine::PrefStore* store = Store()) store->SetInt(PlainKey::OpenedShop, std::min(shop, developedShops_));
}

// ------------------------------------------------------------------ plain settings

LanguageType GameManager::languageType() const {
    engine::PrefStore* store = Store();
    if (!store) return SystemIsChinese() ? LanguageType::Chinese : LanguageType::English;
    // The first read fixes the system's language as the player's choice; a later change of the
    // system language is then ignored.
    if (!store->HasKey(PlainKey::Language)) store->SetInt(PlainKey::Language, SystemIsChinese() ? 0 : 1);
    // 1 is English; 0 and any other number read as Chinese.
    return store->GetInt(PlainKey::Language) == 1 ? LanguageType::English : LanguageType::Chinese;
}

void GameManager::SetLanguageType(LanguageType language) {
    // The comparison turns into 1 for English and 0 otherwise, the same coding languageType()
    // reads.
    if (engine::PrefStore* store = Store()) store->SetInt(PlainKey::Language, language == LanguageType::English);
}

bool GameManager::GameMusicIsOn() const {
    return ReadSwitch(PlainKey::MusicOn, true);
}

void GameManager::SetGameMusicIsOn(bool on) {
    // Stored before the sound manager is called, so that a read of the switch during the change
    // gives the new value.
    WriteSwitch(PlainKey::MusicOn, on);
    SoundManager::Instance().ChangeBackSound();  // fades the music in or out
}

float GameManager::GameMusicVolume() const {
    return ReadVolume(PlainKey::MusicVolume);
}

void GameManager::SetGameMusicVolume(float volume) {
    WriteVolume(PlainKey::MusicVolume, volume);
}

bool GameManager::GameEffectIsOn() const {
    return ReadSwitch(PlainKey::EffectOn, true);
}

void GameManager::SetGameEffectIsOn(bool on) {
    WriteSwitch(PlainKey::EffectOn, on);
}

float GameManager::GameEffectVolume() const {
    return ReadVolume(PlainKey::EffectVolume);
}

void GameManager::SetGameEffectVolume(float volume) {
    WriteVolume(PlainKey::EffectVolume, volume);
}

bool GameManager::GameShockIsOn() const {
    // Vibration is the one switch that starts off; music and effects start on.
    return ReadSwitch(PlainKey::ShockOn, false);
}

void GameManager::SetGameShockIsOn(bool on) {
    WriteSwitch(PlainKey::ShockOn, on);
}

// ------------------------------------------------------------------ scene checks

bool GameManager::CheckGameStart() const {
    return ActiveScene() == SceneName::GameStart;
}

bool GameManager::CheckMainScene() const {
    return ActiveScene() == SceneName::GameMenu;
}

bool GameManager::CheckPlayGame() const {
    return SceneName::IsGameShop(ActiveScene());
}

bool GameManager::CheckShop1() const {
    return ActiveScene() == SceneName::GameShop1;
}

bool GameManager::CheckActivityGame() const {
    return SceneName::IsActivityShop(ActiveScene());
}

bool GameManager::CheckHolidayHalloween() const {
    return ActiveScene() == SceneName::HolidayHolloween;
}

// ------------------------------------------------------------------ helpers

PlatformType GameManager::GetPlatformType() {
    return hostPlatform_;
}

void GameManager::SetHostPlatform(PlatformType platform) {
    // Static, so the program can set it before any instance exists; until then the platform reads
    // None.
    hostPlatform_ = platform;
}

bool GameManager::CheckGameRevert() {
    engine::App& app = engine::app();
    if (!app.Events().BackPressed() || GuideManager::Instance().CheckGuideNode()) return false;
    // One press closes one panel: the first asker of the frame records it, so the others see it too recent.
    const double now = app.GetTime().realtime;
    // A refused press is not recorded, so the wait runs from the last accepted one: after 10.0 s,
    // a press at 10.2 is refused and one at 10.35 accepted. The test for > 0 lets the first press
    // of a run through, however early it comes.
    if (revertTimer1 > 0 && now - revertTimer1 < doubleClickTimer) return false;
    revertTimer2 = revertTimer1;
    revertTimer1 = now;
    return true;
}

// The pointer is only compared, not followed, so the earlier object may be gone by now. Null never
// forms a pair.
bool GameManager::DoubleTouchClick(const engine::Object* clickObj) {
    const double now = engine::app().GetTime().realtime;
    if (clickObj && clickObj == oldObj && now - t1 < doubleClickTimer) {
        // Forgetting the object keeps a third quick tap from counting as another pair: taps at
        // 5.0, 5.2 and 5.3 s give false, true, false.
        oldObj = nullptr;
        t2 = now;
        return true;
    }
    oldObj = clickObj;
    t1 = now;
    return false;
}

void GameManager::GameShock() {
    if (GameShockIsOn()) NimSDK::Instance().SetVibrator();
}

// An empty selection gives false, and an id listed twice counts the same as once.
bool GameManager::CheckUseProp(int propId) const {
    return std::find(SelectPropIds.begin(), SelectPropIds.end(), propId) != SelectPropIds.end();
}

void GameManager::ActivityReturnCode(int returnType) {
    // Every answer but 1 leaves the game state untouched; without a menu instance nothing happens
    // at all.
    if (returnType != 1) {
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
        return;
    }
    // The member shares its name with the enum; before "::" the language looks up only types and
    // namespaces, so the right side still means the enum.
    GameType = GameType::ActivityGame;
    // Pop-ups still waiting belong to the menu being left; uncleared, they would remain queued in
    // this object, which outlives the scene.
    Que_GameShowPopView.clear();
    SceneName::LoadGame(Tools::GetActivitySceneName(PlayerInfo::Instance().ActivityShop));
}

}  // namespace ladle
