/*
 * Runs the title screen from the scene's creation to the press of the start button. OnCreate looks
 * up the nodes, runs GameManager's start-up and, on success, connects the button and copies the
 * sound switches; on failure the reason goes on screen and started_ stays false, which makes
 * OnStart do nothing. OnStart plays the music and starts the PlayIntro routine, which waits for
 * the entrance, calls StartIdle and lets the button grow in. GameStart uses canEnter as a one-way
 * latch, shared with the routine's callback, then picks the menu or restaurant 1.
 */
#include "foundation/startup/GameMain.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"

namespace ladle {

namespace {

// What the scene names.
constexpr const char* StartPath = "Start";
constexpr const char* ButtonPath = "Start/Btn_Start";
constexpr const char* GlowPath = "Start/StartGlow";
constexpr const char* BackgroundRigPath = "BG";
constexpr const char* EffectPath = "Logo/Steam";
constexpr const char* TitleEnPath = "Start/Btn_Start/Title_EN";
constexpr const char* TitleCnPath = "Start/Btn_Start/Title_CN";
constexpr const char* VersionPath = "txt_VersionCode";
constexpr const char* LogoPath = "Logo";
constexpr const char* TitleMusic = "GameStart_BgSound";
constexpr const char* DebugConsoleTemplate = "DebugConsole";

// The intro and the idle motion.
constexpr float LogoDrop = 420;       // canvas pixels above its place where the logo starts
constexpr float IntroSeconds = 0.8f;  // the logo's drop
constexpr float ButtonAppear = 0.3f;
constexpr float PulseScale = 1.08f;
constexpr float PulseHalf = 1;  // seconds per half breath
constexpr float GlowLow = 0.45f;
constexpr float GlowHalf = 0.9f;
constexpr float CloudDrift = 60;  // canvas pixels each way
constexpr float CloudHalf = 9;
constexpr float BirdSpan = 900;  // the bird crosses the sky this far, then starts again
constexpr float BirdSeconds = 14;
constexpr float SteamRise = 46;
constexpr float SteamSeconds = 2.2f;

constexpr const char* StartErrorStyle = "body";

}  // namespace

// IsDebug needs its final value before OnCreate, which copies it into GameManager once; a later
// change here has no effect on the run.
void GameMain::Fields(engine::FieldVisitor& f) {
    f("IsDebug", IsDebug);
}

// Reads the same key as GameManager::languageType but needs no GameManager and writes nothing, so
// asking here does not turn the system's language into a stored choice.
LanguageType GameMain::languageType() {
    engine::App& app = engine::app();
    engine::PrefStore* store = app.Prefs();
    if (store && store->HasKey(PlainKey::Language))
        return store->GetInt(PlainKey::Language) == 1 ? LanguageType::English : LanguageType::Chinese;
    return GameManager::SystemIsChinese() ? LanguageType::Chinese : LanguageType::English;
}

void GameMain::OnCreate() {
    instance_ = this;
    const engine::Node* node = &GetNode();
    btn_Start = Tools::Find<engine::Button>(node, ButtonPath);
    skeleton_Bg = Tools::FindOptional<engine::Rig>(node, BackgroundRigPath);  // a drawn title drops its logo
    par = Tools::Find<engine::Particles>(node, EffectPath);
    trans_PlayTitle_EN = Find(TitleEnPath);
    trans_PlayTitle_CN = Find(TitleCnPath);
    txt_VersionCode = Tools::Find<engine::Text>(node, VersionPath);
    // Hidden until the intro ends.
    if (engine::Node* start = Find(StartPath)) start->SetLocalScale(0);

    GameManager& game = GameManager::Instance();
    // Set before Init so that the start-up steps already see the debug mode; either source alone
    // turns it on.
    game.IsDebug = IsDebug || engine::app().Config().debug;
    if (!game.Init()) return ShowStartError(game.StartError());
    started_ = true;

    if (engine::Button* button = btn_Start.Get()) button->onClick.Add(*this, [this] { GameStart(); });
    // Both switches are copied once, after start-up; a setting changed later does not reach this
    // title.
    playMusic = game.GameMusicIsOn();
    playSound = game.GameEffectIsOn();
    const bool english = game.languageType() == LanguageType::English;
    if (engine::Node* en = trans_PlayTitle_EN.Get()) en->SetActive(english);
    if (engine::Node* cn = trans_PlayTitle_CN.Get()) cn->SetActive(!english);
}

// Gives the message in both languages because the title's language has not been applied yet when
// start-up stops. The button keeps scale 0 and has no handler, so the text is all the player gets.
void GameMain::ShowStartError(const std::string& message) {
    engine::Log::Error("The game can not start: {}", message);
    engine::Node& box = GetNode().AddChild("StartError");
    box.SetSize({1100, 200});
    box.SetAnchoredPosition({0, -245});
    engine::Text& text = box.Add<engine::Text>();
    text.SetStyle(StartErrorStyle);
    text.SetWrap(true);
    text.SetText("The game can not start. 游戏无法启动。\n" + message);
}

void GameMain::OnStart() {
    if (!started_) return;
    if (playMusic) SoundManager::Instance().PlayBackSound(TitleMusic);
    StartRoutine(PlayIntro());
    if (engine::Text* version = txt_VersionCode.Get()) version->SetText("V " + PlayerInfo::Instance().VersionCode);
}

engine::Routine GameMain::PlayIntro() {
    // A rig without the "ruchang" clip falls through to the logo drop; with neither rig nor logo
    // the idle motion begins at once.
    if (engine::Rig* rig = skeleton_Bg.Get(); rig && rig->HasClip("ruchang")) {
        // Connected before the clip starts so that its end cannot be missed. The flag latches: the
        // end of another clip leaves a true value true.
        rig->Complete.Add(*this, [this](const std::string& clip) { introDone_ = introDone_ || clip == "ruchang"; });
        rig->SetAnimation(0, "ruchang", false);
        co_await engine::Until{[this] { return introDone_; }};
        rig->SetAnimation(0, "idle", true);
    } else if (engine::Node* logo = Find(LogoPath)) {
        // The logo drops onto the lane and settles.
        const engine::vec2 rest = logo->AnchoredPosition();
        // The resting place was read first, since this line overwrites it and the tween must end
        // there.
        logo->SetAnchoredPosition(rest + engine::vec2(0, LogoDrop));
        engine::Tw::AnchorPos(*logo, rest, IntroSeconds).SetEase(engine::Ease::OutBack);
        // The wait has the tween's own length, so the idle motion begins as the logo settles.
        co_await engine::Seconds{IntroSeconds};
    }
    StartIdle();
    if (engine::Node* start = Find(StartPath)) {
        engine::Tw::Scale(*start, 1, ButtonAppear).SetEase(engine::Ease::OutBack).OnComplete([this, start] {
            // A press while the button is still growing has already been through GameStart; a
            // pulse begun now would have nobody left to stop it.
            if (!canEnter) return;
            tweener_play = &engine::Tw::Scale(*start, PulseScale, PulseHalf)
                                .SetEase(engine::Ease::InOutSine)
                                .SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
}

// Meant to run once, after the entrance: the targets are computed from the current positions, so a
// second call would take the shifted bird and clouds as their resting places.
void GameMain::StartIdle() {
    if (engine::Particles* steam = par.Get()) steam->Play();
    if (auto* glow = Tools::Find<engine::Graphic>(&GetNode(), GlowPath))
        engine::Tw::Fade(*glow, GlowLow, GlowHalf)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (const char* path : {"Cloud1", "Cloud2"}) {
        engine::Node* cloud = Find(path);
        if (!cloud) continue;
        // Drifts towards x = 0 first: a cloud at -300 swings between -300 and -240, one at 300
        // between 300 and 240.
        const float direction = cloud->AnchoredPosition().x < 0 ? 1.0f : -1.0f;
        engine::Tw::AnchorPosX(*cloud, cloud->AnchoredPosition().x + direction * CloudDrift, CloudHalf)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Node* bird = Find("Bird")) {
        // Across the sky with a gentle rise and dip, then round again from the left.
        const engine::vec2 at = bird->AnchoredPosition();
        // The placed position is the middle of the flight: a bird placed at x = 100 flies from
        // -350 to 550.
        bird->SetAnchoredPosition({at.x - BirdSpan / 2, at.y});
        engine::Tw::AnchorPosX(*bird, at.x + BirdSpan / 2, BirdSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
        // One crossing holds six half swings of 14 / 6 = 2.33 s, an even number, so the height is
        // back at its start when the bird jumps to the left edge.
        engine::Tw::AnchorPosY(*bird, at.y + 24, BirdSeconds / 6)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Two puffs rise out of the bowl in turn.
    const std::pair<const char*, float> puffs[] = {{"Logo/Steam1", 0}, {"Logo/Steam2", SteamSeconds / 2}};
    for (const auto& [path, delay] : puffs) {
        engine::Node* puff = Find(path);
        auto* image = Tools::Find<engine::Graphic>(&GetNode(), path);
        if (!puff || !image) continue;
        const engine::vec2 at = puff->AnchoredPosition();
        engine::Tw::AnchorPosY(*puff, at.y + SteamRise, SteamSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
        // Shares delay, length and restart with the rise, so the puff has faded out completely
        // when it snaps back down to the bowl.
        engine::Tw::Fade(*image, 0, SteamSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::InQuad)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void GameMain::CreateDebugConsole() {
    // The log console outlives the title: it sits on the persistent scene, once per run.
    engine::App& app = engine::app();
    engine::Scene& persistent = app.Scenes().Persistent();
    // The check goes by root name, so it relies on the instantiated console being named like its
    // template.
    if (persistent.Find(DebugConsoleTemplate)) return;
    persistent.AdoptRoot(app.Builder().Instantiate(DebugConsoleTemplate));
}

void GameMain::GameStart() {
    if (!canEnter) return;
    canEnter = false;
    // Stops the endless pulse; the reference is null when the press came before the button had
    // finished growing.
    if (engine::Tween* pulse = tweener_play.Get()) pulse->Kill();
    tweener_play = nullptr;

    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    player.SetGuideFireBaseEvent("play_click_New");
    if (playSound) SoundManager::Instance().Click();
    if (game.IsDebug) CreateDebugConsole();
    // Debug mode goes to the menu even when nothing has been finished yet.
    if (player.GetFinishOrde(1, 1) > 0 || game.IsDebug) {
        SceneName::LoadGame(SceneName::GameMenu);
    } else {
        // The level is chosen before the load begins, because the loading scene picks its look by
        // where the player is going.
        game.SetShopLevel(1);
        game.Checkpoint = 1;
        player.SetOpenedLv(1, 1);
        SceneName::LoadGame(SceneName::GameShop1);
    }
    player.SetGuideFireBaseEvent("LoadingStart_Newuser");
}

}  // namespace ladle
