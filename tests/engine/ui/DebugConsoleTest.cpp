// Debug mode's log console and immediate buttons.
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;

namespace {

// Drives a headless App frame by frame to test two debug tools. The console is built from its
// template and put into the current scene, and its text is read back after a frame. The immediate
// button exists by being asked for: the test calls it around injected taps and counts how often it
// answers true. Frames moves both along.
class DebugTools : public ::testing::Test {
protected:
    DebugTools() : app_(Config()) { app_.Log().SetEcho(false); }
    static AppConfig Config() {
        AppConfig c;
        c.headless = true;
        c.assetsDir = LADLE_SOURCE_ASSETS;
        return c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_.Frame(1.0f / 60);
    }
    App app_;
};

TEST_F(DebugTools, ConsoleShowsTheLatestLinesEscaped) {
    auto console = app_.Builder().Instantiate("DebugConsole");
    ASSERT_TRUE(console);
    Node& root = app_.Scenes().Current().AdoptRoot(std::move(console));
    for (int i = 0; i < 30; ++i)
        Log::Info("line {}", i);
    Log::Warning("a <tag> & more");
    Frames(1);
    auto* lines = root.Find("Panel/Body/Lines")->Get<Text>();
    const std::string& shown = lines->GetText();
    EXPECT_EQ(shown.find("line 0\n"), std::string::npos) << "old lines scroll away";
    EXPECT_NE(shown.find("line 29"), std::string::npos);
    // Text reads angle brackets as markup, so the console swaps the opening one for U+2039; the
    // closing one and the ampersand stay as logged.
    EXPECT_NE(shown.find("a \u2039tag> & more"), std::string::npos) << shown;
}

TEST_F(DebugTools, ImmediateButtonAnswersOnceAfterATapAndHidesWhenNotAsked) {
    const Rect rect{100, 100, 340, 100};
    // Asked for once before the tap, so that there is a button under the pointer when it goes
    // down.
    EXPECT_FALSE(DebugGui::Button("Test", rect));
    Frames(1);
    int clicks = 0;
    const vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    app_.Events().InjectPointerDown(centre);
    Frames(1);
    app_.Events().InjectPointerUp(centre);
    for (int i = 0; i < 5; ++i) {
        if (DebugGui::Button("Test", rect)) ++clicks;
        Frames(1);
    }
    EXPECT_EQ(clicks, 1);
    Node* button = app_.Scenes().Persistent().Find("DebugGui/DebugButton");
    ASSERT_NE(button, nullptr);
    // These frames run without a call to Button, which hides the node but keeps it.
    Frames(3);
    EXPECT_FALSE(button->ActiveSelf()) << "not asked for, so hidden";
}

}  // namespace
