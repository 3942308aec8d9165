// Debug mode's button at the right edge of every screen, which slides the developer test panel in and out.
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/DebugConsole.h"
#include "foundation/startup/GameManager.h"

namespace ladle {

namespace {

constexpr const char* TestPanelTemplate = "GameTest/TestPanel";
constexpr const char* LevelCanvas = "GameUI";  // the level HUD's canvas, above the kitchen
constexpr const char* SceneCanvas = "Canvas";
constexpr const char* ButtonLabel = "<size=40><color=FF0000>测试(Open/Close)</color></size>";
// The button's left edge is 50 window pixels in from the right of the screen, its top at half the height.
constexpr float ButtonInset = 50;
const engine::vec2 ButtonSize{340, 100};
constexpr float PanelSlide = 0.3f;
constexpr float PanelMargin = 10;     // above the screen when hidden
constexpr float PanelOversize = 500;  // wider and higher than the screen

}  // namespace

void GameManager::OnFrame(float) {
    if (!IsDebug) return;
    // Drawn afresh each frame, in window pixels from the top-left: its left edge just inside the right side.
    const engine::vec2 window = engine::app().GetScreen().WindowPixels();
    if (engine::DebugGui::Button(ButtonLabel, {window.x - ButtonInset, window.y / 2, ButtonSize.x, ButtonSize.y}))
        ActiveGameText();
}

void GameManager::ActiveGameText() {
    engine::App& app = engine::app();
    const engine::vec2 screen = app.GetScreen().CanvasSize();
    if (!gameTest) {
        engine::Node* parent = app.Scenes().Current().Find(CheckPlayGame() ? LevelCanvas : SceneCanvas);
        if (!parent || !app.Builder().HasTemplate(TestPanelTemplate)) {
            engine::Log::Warning("The developer test panel is not in this build");
            return;
        }
        engine::Node& panel = parent->Adopt(app.Builder().Instantiate(TestPanelTemplate));
        panel.SetLocalPosition(engine::vec3(0, screen.y + PanelMargin, 0));
        panel.SetLocalRotation(0);
        panel.SetLocalScale(1);
        panel.SetSize(screen + engine::vec2(PanelOversize));
        panel.SetActive(false);
        gameTest = &panel;
    }
    engine::Node& panel = *gameTest;
    if (panel.ActiveSelf()) {
        engine::Tw::LocalMoveY(panel, screen.y + PanelMargin, PanelSlide).OnComplete([this] {
            if (engine::Node* shown = gameTest.Get()) shown->SetActive(false);
        });
        return;
    }
    panel.SetActive(true);
    panel.SetAsLastSibling();
    engine::Tw::LocalMoveY(panel, 0, PanelSlide);
}

}  // namespace ladle
