// Toasts and tip pop-ups from their templates: the toast's life and width, the OK pop-up, the gift-code result
// that shows once at a time, and pictures of each in both languages (written to the build's tips-shots).
#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/GameNormalTips.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <filesystem>

using namespace ladle;

namespace {

// Exercises the toast and pop-ups of TipsSystem on a canvas rebuilt for every test in the current
// scene. A test asks TipsSystem to show something, moves time on with Run, presses buttons by
// invoking their click event, and looks the result up by node name under the canvas. One static
// flag, isShowGiftCodeTip, is shared with the code under test and outlives a single test, so the
// fixture lowers it both before and after.
class Tips : public servicetest::ServiceTest {
protected:
    Tips() {
        SetUpGame(app_, Options{});
        Tables();
        GameManager::Instance();  // the pop-ups' texts follow its language
        TipsSystem::isShowGiftCodeTip = false;
        canvas = &app_.Scenes().Current().CreateRoot("Canvas");
        canvas->Add<engine::Canvas>();
        engine::Image& back = canvas->AddChild("Back").Add<engine::Image>();
        back.SetSprite("title/Background");
        back.GetNode().SetSize({1600, 720});
    }
    ~Tips() override { TipsSystem::isShowGiftCodeTip = false; }
    // Looks only at direct children of the canvas. One already marked for destruction can still be
    // in the list, so it is left out of the count.
    int Count(const char* name) const {
        int n = 0;
        for (const auto& child : canvas->Children())
            n += child->Name() == name && !child->IsDestroying();
        return n;
    }
    void Shot(const std::string& name) {
        app_.Draw();
        const std::filesystem::path dir = std::filesystem::path(LADLE_BUILD_ASSETS).parent_path() / "tips-shots";
        std::filesystem::create_directories(dir);
        // A fatal assertion in a helper returns from the helper alone, so the calling test carries
        // on to its next picture.
        ASSERT_NE(app_.GetRenderer(), nullptr);
        EXPECT_TRUE(app_.GetRenderer()->SaveScreenshot(dir / (name + ".png")));
    }
    engine::Node* canvas = nullptr;
};

TEST_F(Tips, AToastRisesFadesAndGoesAfterItsTime) {
    TipsSystem::ShowTips(*canvas, "Not enough gems");
    ASSERT_EQ(Count("Tips"), 1);
    engine::Node* toast = canvas->Find("Tips");
    EXPECT_GT(toast->Size().x, 0);
    // After 1.2 s the toast must still exist, since its position is read. At 1.2 + 1.6 = 2.8 s it
    // must be gone, so the pointer is not used again after the second Run.
    Run(1.2f);
    EXPECT_GT(toast->LocalPosition().y, 0.0f);
    Run(1.6f);
    EXPECT_EQ(Count("Tips"), 0);
}

TEST_F(Tips, AnEmptyToastHasNoWidth) {
    TipsSystem::ShowTips(*canvas, "");
    // An empty message still creates the toast node, which is why Find can be dereferenced here;
    // only its width is zero.
    EXPECT_EQ(canvas->Find("Tips")->Size().x, 0);
}

TEST_F(Tips, OkHidesTheMessageWithoutDestroyingIt) {
    TipsSystem::ShowGameNormalTips(*canvas, "Hello");
    engine::Node* tips = canvas->Find("GameNormalTips");
    ASSERT_NE(tips, nullptr);
    Run(0.4f);
    EXPECT_EQ(tips->Find("Background/PropInfo")->Get<engine::Text>()->GetText(), "Hello");
    tips->Find("Background/btnOk")->Get<engine::Button>()->onClick.Invoke();
    Run(0.4f);
    // The pointer from before the click is still valid here only because OK deactivates the node
    // and leaves it in the tree.
    EXPECT_FALSE(tips->ActiveSelf());
    EXPECT_FALSE(tips->IsDestroying());
}

TEST_F(Tips, OnlyOneGiftCodeResultAtATime) {
    TipsSystem::ShowGiftCodeTips(*canvas, "0", nullptr);
    TipsSystem::ShowGiftCodeTips(*canvas, "1", nullptr);
    // The second call came while the first result was still up, so it added nothing.
    EXPECT_EQ(Count("GiftCodeTips"), 1);
    Run(0.4f);
    canvas->Find("GiftCodeTips/Background/btnOk")->Get<engine::Button>()->onClick.Invoke();
    Run(0.4f);
    EXPECT_FALSE(TipsSystem::isShowGiftCodeTip);
    TipsSystem::ShowGiftCodeTips(*canvas, "0", nullptr);
    // The closed pop-up is only hidden and still counts, so a new one makes two. With the flag
    // still raised the count would have stayed at one.
    EXPECT_EQ(Count("GiftCodeTips"), 2);
}

TEST_F(Tips, PicturesInBothLanguages) {
    struct Case {
        LanguageType language;
        const char* suffix;
        const char* message;
    };
    for (const Case& c : {Case{LanguageType::English, "en", "Your lives are full again. Enjoy the kitchen!"},
                          Case{LanguageType::Chinese, "cn", "体力已经恢复满了，快去厨房吧！"}}) {
        GameManager::Instance().SetLanguageType(c.language);
        TipsSystem::ShowGameNormalTips(*canvas, c.message);
        Run(0.5f);
        Shot(std::string("GameNormalTips_") + c.suffix);
        // Removed by hand so that the Chinese round does not have two nodes of this name for Find
        // to choose from.
        canvas->Find("GameNormalTips")->Destroy();
        TipsSystem::ShowGiftCodeTips(*canvas, "0", nullptr);
        // Replaces the text chosen for result "0", so the picture shows the same message as the
        // other two.
        canvas->Find("GiftCodeTips/Background/PropInfo")->Get<engine::Text>()->SetText(c.message);
        Run(0.5f);
        Shot(std::string("GiftCodeTips_") + c.suffix);
        canvas->Find("GiftCodeTips")->Destroy();
        // Destroyed without a press on OK, so the flag has to be lowered by hand. Left raised, it
        // would keep the second round from getting a new pop-up to set its text on.
        TipsSystem::isShowGiftCodeTip = false;
        TipsSystem::ShowTips(*canvas, c.message);
        Run(0.4f);
        Shot(std::string("Tips_") + c.suffix);
        // With the 0.4 s before it this makes 3.4 s, past the toast's life, so the toast is not in
        // the next round's pictures.
        Run(3);
    }
}

}  // namespace
