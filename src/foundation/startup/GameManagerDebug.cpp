// Debug mode's button at the right edge of every screen, which slides the developer test panel in and out.
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GameManager.h"

namespace ladle {

namespace {

constexpr const char* DebugRootName = "GameDebug";
constexpr const char* TestPanelTemplate = "GameTest/TestPanel";
constexpr const char* LevelCanvas = "UICanvas";
constexpr const char* SceneCanvas = "Canvas";
constexpr const char* ButtonLabel = "<size=40><color=FF0000>测试(Open/Close)</color></size>";
// The button's left edge is 50 px in from the right of the screen, its top at half the height.
constexpr float ButtonInset = 50;
const engine::vec2 ButtonSize{340, 100};
constexpr float PanelSlide = 0.3f;
constexpr float PanelMargin = 10;     // above the screen when hidden
constexpr float PanelOversize = 500;  // wider and higher than the screen

}  // namespace

void GameManager::CreateDebugButton() {
    engine::Scene& persistent = engine::app().Scenes().Persistent();
    if (persistent.Find(DebugRootName)) return;
    engine::Node& root = persistent.CreateRoot(DebugRootName);
    root.Add<engine::Canvas>();
    engine::Node& node = root.AddChild("Btn_Test");
    node.SetAnchors({1, 0.5f});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({-ButtonInset, 0});
    node.SetSize(ButtonSize);
    node.Add<engine::Image>().SetColor(engine::Color::Bytes(255, 255, 255, 220));
    node.Add<engine::Button>().onClick.Add(*this, [this] { ActiveGameText(); });
    engine::Node& label = node.AddChild("Label");
    label.SetAnchors({0, 0}, {1, 1});
    engine::Text& text = label.Add<engine::Text>();
    text.SetRich(true);
    text.SetText(ButtonLabel);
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
