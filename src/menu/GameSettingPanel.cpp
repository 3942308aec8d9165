/*
 * Runs the settings window: the switches, the language chooser inside it and the buttons that lead
 * to other panels. The settings live in GameManager; a handler changes the value there, and the
 * matching Init method repaints the controls from it. While the chooser is open the menu's shared
 * mask is a child of this panel, so each way out calls TakeMaskBack before the pop-down starts.
 * The back key goes through OnFrame to OnBack, which closes the chooser first and the whole panel
 * on a later press.
 */
#include "menu/GameSettingPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RatePanel.h"
#include "menu/TrophyAchievementPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameGiftCode.h"

namespace ladle {

namespace {

constexpr int EnglishName = 10139;  // the language button's text while English is in use
constexpr int ChineseName = 10111;  // and while Chinese is
constexpr const char* LanguageTitle = "SettingLanguageTitle";
constexpr float EnglishTitleScale = 0.75f;
// Used both to ask the menu bar whether the wall exists and to find its node among this panel's
// siblings in OnFrame, so it must match the node's name.
constexpr const char* TrophyPanel = "TrophyAchievementPanel";
constexpr const char* GiftCodePanel = "GameGiftCodePanel";

/// A switch shows its child "Open" while on and "Close" while off.
void ShowSwitch(const engine::Ref<engine::Button>& button, bool on) {
    engine::Button* b = button.Get();
    if (!b) return;
    if (engine::Node* open = b->GetNode().Find("Open")) open->SetActive(on);
    if (engine::Node* close = b->GetNode().Find("Close")) close->SetActive(!on);
}

}  // namespace

GameSettingPanel* GameSettingPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GameSettingPanel);
}

void GameSettingPanel::OnCreate() {
    engine::Node& root = GetNode();
    languagePanel = root.Find("LanguagePanel");
    languagePanelTitle = Tools::Find<engine::Image>(&root, "LanguagePanel/Title");
    btnLanguagePanelClose = Tools::Find<engine::Button>(&root, "LanguagePanel/BtnClose");
    chineseLanguage = Tools::Find<engine::Toggle>(&root, "LanguagePanel/LanguageGroup/ChineseLanguage");
    engineLanguage = Tools::Find<engine::Toggle>(&root, "LanguagePanel/LanguageGroup/EngineLanguage");
    btn_Facebook = Tools::Find<engine::Button>(&root, "btnFacebookGame");
    btn_RateGame = Tools::Find<engine::Button>(&root, "btnRateGame");
    btn_Feedback = Tools::Find<engine::Button>(&root, "btnFeedback");
    btn_Trophy = Tools::Find<engine::Button>(&root, "btnTrophy");
    btn_GiftCode = Tools::Find<engine::Button>(&root, "btnGiftCode");
    btn_ChangeLanguage = Tools::Find<engine::Button>(&root, "ChangeLanguage");
    languageText = Tools::Find<engine::Text>(&root, "ChangeLanguage/Text");
    obj_HadRate = root.Find("btnHadRateGame");
    btn_EffectInfo = Tools::Find<engine::Button>(&root, "EffectInfo");
    btn_MusicInfo = Tools::Find<engine::Button>(&root, "MusicInfo");
    btn_ShockInfo = Tools::Find<engine::Button>(&root, "ShockInfo");
    btn_Close = Tools::Find<engine::Button>(&root, "BtnClose");
    txt_Version = Tools::Find<engine::Text>(&root, "txt_VersionCode");

    Bind(btnLanguagePanelClose.Get(), [this] { OnLanguagePanelCloseClick(); });
    // Each toggle hands itself to its handler, and SwitchLanguage compares it with the toggle that
    // belongs to the language.
    if (engine::Toggle* chinese = chineseLanguage.Get())
        chinese->onValueChanged.Add(*this, [this, chinese](bool on) { ChangeChineseClick(chinese, on); });
    if (engine::Toggle* english = engineLanguage.Get())
        english->onValueChanged.Add(*this, [this, english](bool on) { ChangeEngineClick(english, on); });
    Bind(btn_Facebook.Get(), [this] { OnFollowGameClick(); });
    Bind(btn_RateGame.Get(), [this] { OnEvaluateGame(); });
    Bind(btn_Feedback.Get(), [this] { OnFeedBackGame(); });
    Bind(btn_ChangeLanguage.Get(), [this] { ChangeLanguageClick(); });
    Bind(btn_Trophy.Get(), [this] { OnTrophyClick(); });
    Bind(btn_GiftCode.Get(), [this] { OnGiftCodeClick(); });
    Bind(btn_EffectInfo.Get(), [this] { ChangeSound(); });
    Bind(btn_MusicInfo.Get(), [this] { ChangeMusic(); });
    Bind(btn_ShockInfo.Get(), [this] { ChangeShock(); });
    Bind(btn_Close.Get(), [this] { OnCloseClick(); });
}

// --- opening

void GameSettingPanel::InitSettingPanel() {
    Open();
    MainMenuPanel::RecheckHold();
    // The chooser starts hidden, in whatever state the last visit left it.
    if (engine::Node* chooser = languagePanel.Get()) chooser->SetActive(false);
    InitLanguage();
    InitMusic();
    InitEffect();
    InitShock();
    if (engine::Text* version = txt_Version.Get())
        version->SetText(GameData::Instance().GetGlableDateValue("VersionCode"));
    // One of the two is shown at a time: the rate button until Rate is 1, btnHadRateGame from then
    // on.
    const bool rated = PlayerInfo::Instance().Rate == 1;
    if (engine::Button* rate = btn_RateGame.Get()) rate->GetNode().SetActive(!rated);
    if (engine::Node* had = obj_HadRate.Get()) had->SetActive(rated);
    // The trophy wall and gift codes show only once the menu has their panels.
    const MainMenuPanel* bar = MainMenuPanel::Instance();
    if (engine::Button* trophy = btn_Trophy.Get()) trophy->GetNode().SetActive(bar && bar->LeadsSomewhere(TrophyPanel));
    if (engine::Button* code = btn_GiftCode.Get()) code->GetNode().SetActive(bar && bar->LeadsSomewhere(GiftCodePanel));
}

void GameSettingPanel::InitLanguage() {
    const bool chinese = GameManager::Instance().languageType() == LanguageType::Chinese;
    engine::Toggle* zh = chineseLanguage.Get();
    engine::Toggle* en = engineLanguage.Get();
    // The toggle of the language in use cannot be pressed.
    if (zh) zh->SetInteractable(!chinese);
    if (en) en->SetInteractable(chinese);
    if (zh) zh->SetIsOn(chinese);
    if (en) en->SetIsOn(!chinese);
    if (engine::Image* title = languagePanelTitle.Get()) {
        title->SetSprite(
            ResourcesManager::Instance().GetSprite(std::string(LanguageTitle) + (chinese ? "_CN" : "_EN")));
        // The native size is restored before the English scale is applied, because this method
        // runs again on each opening and language change. A title 400 wide becomes 300 every time;
        // without the reset the second run would make it 225.
        title->SetNativeSize();
        if (!chinese) title->GetNode().SetSizeDelta(title->GetNode().SizeDelta() * EnglishTitleScale);
    }
    if (engine::Text* text = languageText.Get())
        text->SetText(GameData::Instance().GetLanguage(chinese ? ChineseName : EnglishName));
}

// The argument is unnamed and has no effect; the switch is drawn from the value GameManager holds.
// InitEffect and InitShock work the same way.
void GameSettingPanel::InitMusic(float) {
    ShowSwitch(btn_MusicInfo, GameManager::Instance().GameMusicIsOn());
}

void GameSettingPanel::InitEffect(float) {
    ShowSwitch(btn_EffectInfo, GameManager::Instance().GameEffectIsOn());
}

void GameSettingPanel::InitShock(float) {
    ShowSwitch(btn_ShockInfo, GameManager::Instance().GameShockIsOn());
}

// --- the buttons

void GameSettingPanel::OnFollowGameClick() {
    SoundManager::Instance().Click();
    NimSDK::Instance().FireBaseEvent("FB_clicklink", "");
    NimSDK::Instance().GotoFacebook();
}

void GameSettingPanel::OnEvaluateGame() {
    SoundManager::Instance().Click();
    // The rating pop-up takes the mask over as this panel shrinks away.
    TakeMaskBack();
    // Unlike in OnCloseClick, no RecheckHold is passed to run afterwards; the rating pop-up is
    // opened straight after this call.
    Close();
    if (RatePanel* rate = RatePanel::Instance()) rate->InitRatePanel(true);
}

void GameSettingPanel::OnFeedBackGame() {
    SoundManager::Instance().Click();
    NimSDK::Instance().FeedBackGame();
}

void GameSettingPanel::OnTrophyClick() {
    SoundManager::Instance().Click();
    // This panel stays open underneath, and OnFrame ignores the back key for as long as the wall
    // is active.
    if (TrophyAchievementPanel* wall = TrophyAchievementPanel::Instance()) wall->Show();
}

void GameSettingPanel::OnGiftCodeClick() {
    SoundManager::Instance().Click();
    if (GameGiftCode* codes = GameGiftCode::Instance()) codes->Show();
}

void GameSettingPanel::ChangeMusic() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    // The value is flipped first and the switch then drawn from it, so what is shown follows the
    // stored setting.
    game.SetGameMusicIsOn(!game.GameMusicIsOn());
    InitMusic();
}

void GameSettingPanel::ChangeShock() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    game.SetGameShockIsOn(!game.GameShockIsOn());
    InitShock();
}

void GameSettingPanel::ChangeSound() {
    GameManager& game = GameManager::Instance();
    game.SetGameEffectIsOn(!game.GameEffectIsOn());
    // Heard only when effects have just come on.
    if (game.GameEffectIsOn()) SoundManager::Instance().Click();
    InitEffect();
}

// --- the language chooser

void GameSettingPanel::ChangeLanguageClick() {
    SoundManager::Instance().Click();
    engine::Node* chooser = languagePanel.Get();
    if (!chooser) return;
    // A pop-down still running would hide the chooser at its end, just after it was reopened.
    // Clearing chooserDown_ matters too: while it is set, OnLanguagePanelCloseClick returns
    // without closing anything.
    if (engine::Sequence* down = chooserDown_.Get()) down->Kill();
    chooserDown_ = nullptr;
    chooser->SetActive(true);
    AnimTween::WindowPopUp(*chooser);
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        // The mask can lie only between siblings, so it has to become a child of this panel to dim
        // the settings while staying under the chooser.
        mask->SetMaskParent(&GetNode());
        mask->PlaceBelow(*chooser);
    }
}

void GameSettingPanel::TakeMaskBack() {
    GameMaskPanel* mask = GameMaskPanel::Instance();
    // Does nothing unless the mask is inside this panel, so the closing paths can call it whether
    // or not the chooser was opened.
    if (!mask || mask->GetNode().Parent() != &GetNode()) return;
    mask->SetMaskParent(GetNode().Parent());
    // While the mask had another parent, its Prune could drop this panel from the holders.
    // PlaceBelow records the panel again at the current darkness if the mask is on show, so that a
    // later HideMask finds it.
    mask->PlaceBelow(GetNode());
}

void GameSettingPanel::OnLanguagePanelCloseClick() {
    SoundManager::Instance().Close();
    TakeMaskBack();
    engine::Node* chooser = languagePanel.Get();
    // The mask has gone back already, at the start of the pop-down. A chooser that is hidden or on
    // its way down is left alone, so a second tap starts no second animation.
    if (!chooser || !chooser->ActiveSelf() || chooserDown_.Get()) return;
    // The handle is cleared at the end so that the chooser can be closed again after its next
    // opening.
    chooserDown_ = &AnimTween::WindowPopDown(*chooser, [this, ref = engine::Ref<engine::Node>(*chooser)] {
        chooserDown_ = nullptr;
        if (engine::Node* node = ref.Get()) node->SetActive(false);
    });
}

void GameSettingPanel::ChangeChineseClick(engine::Toggle* toggle, bool isOn) {
    SwitchLanguage(chineseLanguage.Get(), toggle, isOn, LanguageType::Chinese);
}

void GameSettingPanel::ChangeEngineClick(engine::Toggle* toggle, bool isOn) {
    SwitchLanguage(engineLanguage.Get(), toggle, isOn, LanguageType::English);
}

void GameSettingPanel::SwitchLanguage(engine::Toggle* own, engine::Toggle* toggle, bool isOn, LanguageType language) {
    SoundManager::Instance().Click();
    // A change of language moves two toggles, one off and one on; the one going off stops here,
    // and the one going on does the switch.
    if (!own || toggle != own || !isOn) return;
    engine::Toggle* other = own == chineseLanguage.Get() ? engineLanguage.Get() : chineseLanguage.Get();
    own->SetInteractable(false);
    if (other) other->SetInteractable(true);
    GameManager& game = GameManager::Instance();
    // The language must be set before InitLanguage, which reads it back to choose the toggles, the
    // title sprite and the button text.
    if (game.languageType() != language) game.SetLanguageType(language);
    InitLanguage();
}

// --- closing

void GameSettingPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    // Closed with the language chooser open (its close beside the chooser): the mask leaves this panel with it.
    TakeMaskBack();
    Close([] { MainMenuPanel::RecheckHold(); });
}

void GameSettingPanel::OnFrame(float) {
    // A press of the back key during the pop-down must not start the closing again.
    if (IsClosing()) return;
    // The trophy wall over this panel takes no back key, and neither does this panel while the wall is open.
    if (const engine::Node* wall = GetNode().Parent() ? GetNode().Parent()->Find(TrophyPanel) : nullptr;
        wall && wall->ActiveSelf())
        return;
    if (MenuUIManager::BackKeyFor(GetNode())) OnBack();
}

void GameSettingPanel::OnBack() {
    // The back key closes the chooser alone while it is open.
    if (engine::Node* chooser = languagePanel.Get(); chooser && chooser->ActiveSelf()) {
        // The chooser stays active until its pop-down ends, so a back press in that time also
        // lands here and is swallowed by the chooserDown_ check. The panel itself closes on a
        // press after the chooser is hidden.
        OnLanguagePanelCloseClick();
        return;
    }
    OnCloseClick();
}

}  // namespace ladle
