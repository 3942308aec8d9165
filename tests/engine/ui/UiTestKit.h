#pragma once
// A headless App with a canvas and the test sprite sheets, and taps in canvas pixels.

#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {

/// The small sheets of the engine's tests. Named by the build, as __FILE__ is relative under ccache's base_dir.
inline std::filesystem::path TestAssets() {
    return LADLE_TEST_RENDER_DATA;
}

class UiTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override { Start(1280, 720); }
    void TearDown() override {
        if (app) {
            EXPECT_EQ(app->Log().ErrorCount(), expectedErrors) << "errors logged";
        }
        app.reset();
    }

    void Start(int width, int height) {
        app.reset();
        AppConfig config;
        config.headless = true;
        config.width = width;
        config.height = height;
        config.assetsDir = TestAssets();
        app = std::make_unique<App>(config);
        app->Log().SetEcho(false);
        canvas = &app->Scenes().Current().CreateRoot("Canvas");
        canvas->Add<Canvas>();
    }

    /// A child with an image, centred at `at` (canvas pixels from the parent's pivot).
    Image& Box(Node& parent, const std::string& name, vec2 at, vec2 size, const std::string& sprite = "") {
        Node& n = parent.AddChild(name);
        n.SetAnchoredPosition(at);
        n.SetSize(size);
        Image& image = n.Add<Image>();
        image.SetSprite(sprite);
        return image;
    }

    /// A canvas point (origin at the centre, y up) in window pixels.
    vec2 ToWindow(vec2 canvasPoint) const {
        return app->GetScreen().WorldToWindow(canvasPoint / Screen::PixelsPerUnit);
    }

    /// The front-most node hit at a canvas point, or "".
    std::string HitAt(vec2 canvasPoint) const {
        auto hits = app->Events().RaycastAll(ToWindow(canvasPoint));
        return hits.empty() ? "" : hits.front()->Name();
    }

    void Down(vec2 p) { app->Events().InjectPointerDown(ToWindow(p)); }
    void Move(vec2 p) { app->Events().InjectPointerMove(ToWindow(p)); }
    void Up(vec2 p) { app->Events().InjectPointerUp(ToWindow(p)); }
    void Step() { app->Frame(Frame); }
    /// Press and release at one point, within one frame.
    void Tap(vec2 p) {
        Down(p);
        Up(p);
        Step();
    }

    std::unique_ptr<App> app;
    Node* canvas = nullptr;
    int expectedErrors = 0;
};

}  // namespace engine::test
