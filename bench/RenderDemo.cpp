// A small windowed scene for checking input and drawing by hand or by script: a nine-slice button that fills a
// bar, a toggle and a slider, over a dialog. What happens is printed, one line an event.

#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <memory>

using namespace engine;

namespace {

// Counted from 1. A frame limit below 30 asks to quit before the screenshot is due.
constexpr int ScreenshotFrame = 30;

// The flush after each line lets a script reading stdout through a pipe see an event as it
// happens, since a pipe is otherwise buffered in blocks.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// Reports resizes, pause and quit, takes the screenshot, and ends the run after a number of frames.
class Watcher final : public Component {
public:
    // Set from the command line between Build and Run; an empty path means no screenshot, and zero
    // frames means no limit.
    std::string screenshot;
    int frames = 0;

    void OnFrame(float) override {
        ++frame_;
        // The size is compared on each frame, and window_ starts at 0x0, so the first frame with a
        // real size prints it too.
        const vec2 window = app().GetScreen().WindowPixels();
        if (window != window_) {
            window_ = window;
            const vec2 canvas = app().GetScreen().CanvasSize();
            Say(fmt::format("window {}x{} canvas {}x{}", window.x, window.y, canvas.x, canvas.y));
        }
        EventSystem& events = app().Events();
        if (events.BackPressed()) Say("back");
        if (!events.TextInput().empty()) Say("text " + events.TextInput());
        for (Key key : events.KeysPressed())
            Say(fmt::format("key {}", static_cast<int>(key)));
        // An empty path stops the test before anything is saved, and the line is printed only when
        // the save succeeds. This comes before the quit test, so a limit of exactly 30 frames
        // still gets its screenshot.
        if (frame_ == ScreenshotFrame && !screenshot.empty() && app().GetRenderer()->SaveScreenshot(screenshot))
            Say("screenshot " + screenshot);
        if (frames > 0 && frame_ >= frames) app().RequestQuit();
    }
    void OnAppPause(bool paused) override { Say(paused ? "paused" : "resumed"); }
    void OnQuit() override { Say("quit"); }

private:
    int frame_ = 0;
    vec2 window_{0, 0};
};

// Filled by position in main, so the order of the fields must match both lists there.
struct Sprites {
    const char *dialog, *button, *barBg, *barFill, *toggleOff, *toggleOn, *knob;
};

// Returns the Image rather than the node; callers go back through GetNode() to add children or a
// control to it.
Image& Add(Node& parent, const char* name, vec2 at, vec2 size, const char* sprite, Image::Type type) {
    Node& n = parent.AddChild(name);
    n.SetAnchoredPosition(at);
    n.SetSize(size);
    Image& image = n.Add<Image>();
    image.SetSprite(sprite);
    image.SetType(type);
    return image;
}

// Hands the Watcher back through `watcher`, because its settings are filled in only after the
// scene exists.
void Build(App& app, const Sprites& s, Watcher*& watcher) {
    app.Scenes().Current().SetClearColor(Color::Hex("#fde7c4"));
    Node& canvas = app.Scenes().Current().CreateRoot("Canvas");
    canvas.Add<Canvas>();
    watcher = &canvas.Add<Watcher>();
    Image& dialog = Add(canvas, "Dialog", {0, 0}, {720, 460}, s.dialog, Image::Type::Sliced);
    Node& d = dialog.GetNode();

    Add(d, "BarBg", {0, 10}, {420, 46}, s.barBg, Image::Type::Sliced);
    // 12 smaller than BarBg both ways at the same position, which leaves a rim of the background
    // showing.
    Image& fill = Add(d, "BarFill", {0, 10}, {408, 34}, s.barFill, Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillAmount(0);

    Image& button = Add(d, "BtnGo", {0, -120}, {340, 110}, s.button, Image::Type::Sliced);
    Button& b = button.GetNode().Add<Button>();
    Ref<Image> bar(fill);
    // Shared ownership keeps the count alive after Build returns, and copies of the handler go on
    // counting together.
    auto count = std::make_shared<int>(0);
    b.onClick.Add(b, [bar, count] {
        ++*count;
        // The integer remainder is taken before the float division: click 3 gives 0.3, click 10
        // gives 1.0, click 11 empties the bar and click 12 gives 0.1.
        bar->SetFillAmount(*count % 11 / 10.0f);
        Say(fmt::format("clicked {}", *count));
    });

    Image& toggleBg = Add(d, "Toggle", {-200, 120}, {120, 64}, s.toggleOff, Image::Type::Simple);
    Image& mark = Add(toggleBg.GetNode(), "On", {0, 0}, {120, 64}, s.toggleOn, Image::Type::Simple);
    // The mark is as large as the toggle's background, so it is kept out of hit tests for presses
    // to reach the node that carries the Toggle.
    mark.SetRaycastTarget(false);
    Toggle& t = toggleBg.GetNode().Add<Toggle>();
    t.SetCheckmark(&mark.GetNode());
    t.onValueChanged.Add(t, [](bool on) { Say(on ? "toggle on" : "toggle off"); });

    Image& track = Add(d, "Slider", {110, 120}, {300, 46}, s.barBg, Image::Type::Sliced);
    Node& area = track.GetNode().AddChild("Area");
    area.SetAnchors({0, 0}, {1, 1});
    // Stretched over the track but 40 narrower: 260 of its 300.
    area.SetSizeDelta({-40, 0});
    Image& sliderFill = Add(area, "Fill", {0, 0}, {0, -12}, s.barFill, Image::Type::Sliced);
    sliderFill.GetNode().SetAnchors({0, 0}, {0, 1});
    // Replaces the size given to Add, now that the anchors span the area's height: 20 wide, and 46
    // - 12 = 34 high.
    sliderFill.GetNode().SetSizeDelta({20, -12});
    Image& knob = Add(area, "Knob", {0, 0}, {56, 56}, s.knob, Image::Type::Simple);
    Slider& slider = track.GetNode().Add<Slider>();
    slider.SetFill(&sliderFill.GetNode());
    slider.SetHandle(&knob.GetNode());
    // Set before the handler is added, so the starting value prints no slider line.
    slider.SetValue(0.5f);
    slider.onValueChanged.Add(slider, [](float v) { Say(fmt::format("slider {:.2f}", v)); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Ladle Lane's drawing and input check: a button, a bar, a toggle and a slider in a window."};
    AppConfig config;
    config.assetsDir = LADLE_SOURCE_ASSETS;
    config.generatedAssetsDir = LADLE_BENCH_ASSETS;  // the bench sheet, when the game's is missing
    std::string assets, screenshot;
    int frames = 0;
    cli.add_option("--assets", assets, "asset folder with art/ui.svg");
    cli.add_flag("--fullscreen", config.fullscreen, "fill the screen");
    cli.add_option("--width", config.width, "window width in pixels");
    cli.add_option("--height", config.height, "window height in pixels");
    cli.add_option("--screenshot", screenshot, "write a PNG of the window after a moment");
    cli.add_option("--frames", frames, "quit after this many frames (0: when the window closes)");
    cli.add_flag("--debug", config.debug, "debug log lines");
    // Returns from main on --help or a bad option, before any window is opened.
    CLI11_PARSE(cli, argc, argv);
    if (!assets.empty()) config.assetsDir = assets;

    try {
        // Built inside the try, so an exception during startup is printed and ends with exit code
        // 1, like one thrown while running.
        App app(config);
        // One sprite decides for the whole set: if it is found, the other six ui/ names are used
        // without a check. The bench set has fewer pictures, so Bar serves as both background and
        // fill, and Coin as both the toggle's off state and the knob.
        const bool kit = app.GetAssets().GetSprite("ui/BtnGreen") != nullptr;
        const Sprites sprites = kit ? Sprites{"ui/Dialog",    "ui/BtnGreen", "ui/BarBg",     "ui/BarFill",
                                              "ui/ToggleOff", "ui/ToggleOn", "ui/SliderKnob"}
                                    : Sprites{"bench/Panel", "bench/Button", "bench/Bar", "bench/Bar",
                                              "bench/Coin",  "bench/Star",   "bench/Coin"};
        Watcher* watcher = nullptr;
        Build(app, sprites, watcher);
        watcher->screenshot = screenshot;
        watcher->frames = frames;
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
