#pragma once
// The settings pop-up of the menu: music, sound effects and vibration switches, the language chooser (Chinese
// or English; every text of the menu follows at once), the version, and the ways to the rating pop-up, the
// feedback form, the game's social page, the trophy wall and gift codes. Every switch is stored at once.

#include "engine/core/Ref.h"
#include "foundation/startup/LanguageType.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Image;
class Node;
class Sequence;
class Text;
class Toggle;
}  // namespace engine

namespace ladle {

class GameSettingPanel final : public Popup {
public:
    /// The settings panel of the menu scene, or null (with an error).
    static GameSettingPanel* Instance();
    /// Opens the panel with every switch showing its stored state.
    void InitSettingPanel();

    void OnFollowGameClick();
    void OnEvaluateGame();
    void OnFeedBackGame();
    void OnTrophyClick();
    void OnGiftCodeClick();
    void ChangeMusic();
    void ChangeSound();
    void ChangeShock();
    void ChangeLanguageClick();
    void OnLanguagePanelCloseClick();
    /// Moves the mask out of this panel, just below it, when the language chooser took it in.
    void TakeMaskBack();
    void ChangeChineseClick(engine::Toggle* toggle, bool isOn);
    void ChangeEngineClick(engine::Toggle* toggle, bool isOn);
    void OnCloseClick();

    /// The switches' looks: "Open" shown while on, "Close" while off (the argument is not read).
    void InitMusic(float = 0);
    void InitEffect(float = 0);
    void InitShock(float = 0);
    /// The toggles, the chooser's title and the language button's text for the stored language.
    void InitLanguage();

    engine::Ref<engine::Node> languagePanel;
    engine::Ref<engine::Image> languagePanelTitle;
    engine::Ref<engine::Button> btnLanguagePanelClose;
    engine::Ref<engine::Toggle> chineseLanguage;
    engine::Ref<engine::Toggle> engineLanguage;
    engine::Ref<engine::Button> btn_Facebook;
    engine::Ref<engine::Button> btn_RateGame;
    engine::Ref<engine::Button> btn_Feedback;
    engine::Ref<engine::Button> btn_Trophy;
    engine::Ref<engine::Button> btn_GiftCode;
    engine::Ref<engine::Button> btn_ChangeLanguage;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Node> obj_HadRate;
    engine::Ref<engine::Button> btn_EffectInfo;
    engine::Ref<engine::Button> btn_MusicInfo;
    engine::Ref<engine::Button> btn_ShockInfo;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> txt_Version;

    /// The back key, as every menu panel hears it: the chooser closes first, then the panel.
    void OnFrame(float dt) override;

protected:
    void OnBack() override;

private:
    void OnCreate() override;
    void SwitchLanguage(engine::Toggle* own, engine::Toggle* toggle, bool isOn, LanguageType language);

    static inline engine::Ref<GameSettingPanel> _instance;
    /// The chooser's pop-down while it runs: a chooser opened again meanwhile stops it, so that its end does not
    /// hide the chooser again and leave the mask inside this panel.
    engine::Ref<engine::Sequence> chooserDown_;
};

}  // namespace ladle
