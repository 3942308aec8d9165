#pragma once
// The title component of "001-GameStart": brings the global state into being, runs the start-up sequence once,
// shows the title with its animation, music and version, and sends the player on when the start button is
// pressed: a new player straight into the first level of restaurant 1, everybody else into the menu.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/LanguageType.h"

namespace engine {
class Button;
class Particles;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class GameMain final : public engine::Component {
public:
    /// The title component, while the title scene lives.
    static GameMain* Instance() { return instance_.Get(); }

    /// Debug mode, copied into GameManager before start-up; --debug also sets it.
    bool IsDebug = true;

    /// The language the title shows: the stored choice, or the system's when none is stored (nothing stored).
    static LanguageType languageType();
    /// The start button's handler; one press only.
    void GameStart();

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnCreate() override;
    void OnStart() override;
    /// The start-up sequence stopped: the title says why and offers no start.
    void ShowStartError(const std::string& message);
    engine::Routine PlayIntro();
    void StartIdle();
    /// Debug mode's log console, on the persistent scene.
    void CreateDebugConsole();

    engine::Ref<engine::Rig> skeleton_Bg;
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Tween> tweener_play;
    engine::Ref<engine::Particles> par;
    bool playMusic = true;
    bool playSound = true;
    engine::Ref<engine::Node> trans_PlayTitle_EN, trans_PlayTitle_CN;
    engine::Ref<engine::Text> txt_VersionCode;
    bool canEnter = true;
    bool started_ = false;
    bool introDone_ = false;

    static inline engine::Ref<GameMain> instance_;
};

}  // namespace ladle
