// The panel base on a small UI manager: lookup by name, the mask one sibling below, the back key and its
// debounce, and the two guards: a closing panel ignores taps and the back key, and reopening cancels a close.
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/UIManagerBase.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// The fixture builds a canvas with a UI manager, one mask and two hidden panels, then drives them
// by Open, Close, button calls and back presses while Run moves time on. The panels share the
// mask, which has to sit one sibling below the topmost open panel. Counters on the panel tell how
// many taps got through and how many closes ran to their end.
class TestUIManager final : public UIManagerBase {};

/// A panel whose button pays once and closes.
class PayPanel final : public Popup {
public:
    // Counts the taps that reach the handler, so a second payment shows up as 2.
    int paid = 0;
    // Counts the closes whose follow-up ran; a cancelled close leaves it as it was.
    int closedAfter = 0;
    engine::Button* button = nullptr;

    void Wire() {
        // The handler has no check of its own. Bind has to drop taps on a closing or hidden panel,
        // or each of them would pay again. The button must be set before this call.
        Bind(button, [this] {
            ++paid;
            Close([this] { ++closedAfter; });
        });
    }
};

class PopupTest : public servicetest::ServiceTest {
protected:
    PopupTest() {
        engine::Node& root = app_.Scenes().Current().CreateRoot("Canvas");
        ui = &root.Add<TestUIManager>();
        engine::Node& mask = root.AddChild("Mask");
        // The mask starts fully transparent, so the alpha checked after opening must come from the
        // manager.
        mask.Add<engine::Image>().SetColor(engine::Color::Black().WithAlpha(0));
        mask.SetActive(false);
        engine::ReadFields(*ui, {{"mask", "Mask"}}, [](auto, auto) { FAIL(); });
        first = &AddPanel("FirstPanel");
        second = &AddPanel("SecondPanel");
    }
    PayPanel& AddPanel(const char* name) {
        engine::Node& node = ui->GetNode().AddChild(name);
        PayPanel& panel = node.Add<PayPanel>();
        panel.button = &node.AddChild("Btn").Add<engine::Button>();
        panel.Wire();
        // Switched off last, once the button is bound, so each test starts with the panel closed
        // and ready for Open.
        node.SetActive(false);
        return panel;
    }
    engine::Node& Mask() { return *ui->Mask(); }
    void Back() {
        // Injecting only queues the press; the frame after it delivers it and also moves the clock
        // on by 1/60 s.
        app_.Events().InjectBack();
        app_.Frame(1.0f / 60);
    }

    TestUIManager* ui = nullptr;
    PayPanel* first = nullptr;
    PayPanel* second = nullptr;
};

TEST_F(PopupTest, PanelsAreFoundByNameUnderTheUIManager) {
    engine::Ref<PayPanel> cache;
    // The lookup also fills the reference passed in. A name that is not found gives null and one
    // logged error.
    EXPECT_EQ(Popup::GetPanelInstance(cache, "SecondPanel"), second);
    EXPECT_EQ(cache.Get(), second);
    engine::Ref<PayPanel> missing;
    EXPECT_EQ(Popup::GetPanelInstance(missing, "NoPanel"), nullptr);
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"Get Panel Instance Is Null: NoPanel"});
}

TEST_F(PopupTest, OpeningPopsUpOverTheMask) {
    first->Open();
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(first->GetNode().LocalScale().x, 0.0f);
    EXPECT_TRUE(Mask().ActiveSelf());
    // Directly below the panel, the mask covers everything under it, including a panel opened
    // earlier.
    EXPECT_EQ(Mask().SiblingIndex() + 1, first->GetNode().SiblingIndex());
    Run(0.35f);
    EXPECT_FLOAT_EQ(first->GetNode().LocalScale().x, 1.0f);
    EXPECT_NEAR(Mask().Get<engine::Image>()->Alpha(), UIManagerBase::MaskAlpha, 1e-4);

    second->Open();
    EXPECT_EQ(Mask().SiblingIndex() + 1, second->GetNode().SiblingIndex()) << "below the top panel";
    second->Close();
    Run(0.35f);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Mask().SiblingIndex() + 1, first->GetNode().SiblingIndex()) << "back below the one still open";
    // No panel is left to move the mask under, so this time it is switched off.
    first->Close();
    Run(0.7f);
    EXPECT_FALSE(Mask().ActiveSelf());
}

TEST_F(PopupTest, AClosingPanelIgnoresASecondTap) {
    first->Open();
    Run(0.35f);
    first->button->onClick.Invoke();
    // No frame passes between the two taps, so the panel must count as closing from within the
    // first one. If that waited for the next update, this tap would pay a second time.
    first->button->onClick.Invoke();
    EXPECT_EQ(first->paid, 1);
    EXPECT_TRUE(first->IsClosing());
    Run(0.35f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->closedAfter, 1);
    first->button->onClick.Invoke();  // hidden: nothing
    EXPECT_EQ(first->paid, 1);
}

TEST_F(PopupTest, ReopeningCancelsAPendingCloseAndItsCompletion) {
    first->Open();
    Run(0.35f);
    first->button->onClick.Invoke();
    // Part way through the shrink. The 0.5 s after reopening outlasts the rest of it, so a count
    // of 0 means the follow-up was dropped and not merely late.
    Run(0.1f);
    first->Open();
    Run(0.5f);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FLOAT_EQ(first->GetNode().LocalScale().x, 1.0f);
    EXPECT_EQ(first->closedAfter, 0);
    EXPECT_TRUE(Mask().ActiveSelf());
    first->button->onClick.Invoke();  // open again: a tap counts
    EXPECT_EQ(first->paid, 2);
}

TEST_F(PopupTest, TheBackKeyClosesTheTopPanelOnlyAndIsDebounced) {
    first->Open();
    // Opened last, this panel is on top and gets the back key first.
    second->Open();
    Run(0.35f);
    Back();
    EXPECT_TRUE(second->IsClosing());
    EXPECT_TRUE(first->IsOpen()) << "one press closes one panel";
    Run(0.1f);
    // About 0.12 s after the first press, so it is ignored. The third comes more than 0.4 s after
    // this one, clear of the 0.3 s limit whichever press it is measured from.
    Back();  // within 0.3 s of the last one
    EXPECT_TRUE(first->IsOpen());
    Run(0.4f);
    Back();
    EXPECT_TRUE(first->IsClosing());
}

TEST_F(PopupTest, AClosingPanelLeavesTheBackKeyToThePanelBelow) {
    first->Open();
    second->Open();
    Run(0.35f);
    second->Close();
    // The second panel is still shrinking and still on top, yet the press goes past it. The
    // debounce does not step in, since that panel was closed by a call and not by the key.
    Back();
    EXPECT_TRUE(first->IsClosing()) << "the closing panel did not take the press";
}

}  // namespace
