// The layout check measures what a drawn screen shows: each kind of finding fires on a small scene that has the
// fault, and stays quiet on the same scene mended.

#include "UiTestKit.h"
#include "engine/animation/Tween.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;

namespace {

// Builds small scenes on a canvas, draws them as a screenshot would and reads what LayoutCheck
// finds. The table test passes each Case to Run, which starts a fresh canvas for the faulty scene
// and again for the mended one, and calls Measure on both. The other tests join the descriptions
// of the findings into one string, or look at a finding's fields, for layouts that must stay quiet
// or whose result hangs on motion, names or window size.
struct Case;

class LayoutCheckTest : public test::UiTest {
public:
    using UiTest::Box;
    // Positions count from the parent's centre with y up, and the node is centred on its position:
    // a box 60 high at y 14 reaches from -16 to 44. The text is returned so that a test can go on
    // to set its wrapping, outline or alignment.
    Text& Label(Node& parent, const std::string& name, vec2 at, vec2 size, const std::string& words, float font) {
        Node& n = parent.AddChild(name);
        n.SetAnchoredPosition(at);
        n.SetSize(size);
        Text& t = n.Add<Text>();
        t.SetText(words);
        t.SetFontSize(font);
        return t;
    }
    /// Draws as a screenshot does and measures.
    std::vector<LayoutFinding> Measure() {
        // A step comes first, so that the nodes a test has just built are laid out before they are
        // drawn.
        Step();
        DrawList list;
        // The last argument makes the drawing wait for text images. Without it a text drawn for
        // the first time could be missing from the picture.
        CollectDrawing(*app, list, true);
        // The check is given the app, not the list, so it has to come after the drawing.
        return LayoutCheck(*app).Findings();
    }
    // Defined below Case, since Case names this class in its builder and Run needs the whole of
    // Case.
    void Run(const Case& c);
};

struct Case {
    const char* name;
    LayoutKind kind;
    const char* path;  // the node the finding names (its path's end)
    const char* what;  // a part of what it says
    /// Builds the scene; `mended` builds it without the fault.
    std::function<void(LayoutCheckTest&, Node& canvas, bool mended)> build;
};

void LayoutCheckTest::Run(const Case& c) {
    for (bool mended : {false, true}) {
        // A new start for each version, or the faulty nodes would still be there when the mended
        // scene is measured.
        Start(1280, 720);
        c.build(*this, *canvas, mended);
        const auto findings = Measure();
        std::string all;
        bool found = false;
        for (const LayoutFinding& f : findings) {
            all += LayoutCheck::Describe(f) + "\n";
            // Kind, path and wording must all match in the same finding. The path is compared by
            // its end, so a case need not spell out the nodes above.
            found |= f.kind == c.kind && f.path.ends_with(c.path) && f.what.find(c.what) != std::string::npos;
        }
        // The two versions are judged differently: a mended scene may have no finding of any kind,
        // while a faulty one may have others beside the one expected.
        if (mended) {
            EXPECT_TRUE(findings.empty()) << c.name << " mended still finds:\n" << all;
        } else {
            EXPECT_TRUE(found) << c.name << " finds no " << LayoutCheck::KindName(c.kind) << " at " << c.path
                               << ", only:\n"
                               << all;
        }
    }
}

}  // namespace

TEST_F(LayoutCheckTest, EachKindFiresOnItsFaultAndNotOnItsMend) {
    const Case cases[] = {
        {"a text taller than its box", LayoutKind::Ink, "Canvas/Tall", "leaves its rectangle",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             // Letters of size 40 do not fit a box 24 high; 60 leaves room for them.
             t.Label(canvas, "Tall", {0, 0}, {300, mended ? 60.0f : 24.0f}, "Top pick", 40);
         }},
        {"a text cut by a mask", LayoutKind::Ink, "Ribbon/Words", "cut by a mask",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& ribbon = canvas.AddChild("Ribbon");
             // The mask reaches from -20 to 20, and the words' box at y 14 from -16 to 44, so its
             // top is cut off. Mended, the mask spans -35 to 35 and the box -30 to 30.
             ribbon.SetSize({300, mended ? 70.0f : 40.0f});
             ribbon.Add<RectMask>();
             t.Label(ribbon, "Words", {0, mended ? 0.0f : 14.0f}, {300, 60}, "Top pick", 36);
         }},
        {"best fit below the smallest size", LayoutKind::Fit, "Canvas/Squeezed", "shrank it to",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Text& text =
                 t.Label(canvas, "Squeezed", {0, 0}, {mended ? 600.0f : 150.0f, 50}, "Make any purchase to claim", 30);
             // With wrapping off the words must stay on one line, so in a box 150 wide best fit
             // can only shrink them. The range goes down to 10 to let it pass the size that the
             // check still accepts.
             text.SetWrap(false);
             text.SetBestFit(true);
             text.SetBestFitRange(10, 30);
         }},
        {"more lines than the box holds", LayoutKind::Fit, "Canvas/Wrapped", "lines in a box that holds 1",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             // At 160 wide the sentence wraps, and a box 50 high has room for one line of size 30;
             // at 700 wide it needs only one.
             t.Label(canvas, "Wrapped", {0, 0}, {mended ? 700.0f : 160.0f, 50}, "Come back tomorrow for more", 30);
         }},
        {"a button over the frame's inner edge", LayoutKind::Frame, "Window/Ok", "crosses the inner edge of Window",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Image& window = t.Box(canvas, "Window", {0, 0}, {400, 300}, "layout/Window");
             window.SetType(Image::Type::Sliced);
             // The window's lower edge is at -150. At y -112 the button reaches down to -142, into
             // the border; at -90 it ends at -120, inside the inner edge.
             Image& ok = t.Box(window.GetNode(), "Ok", {0, mended ? -90.0f : -112.0f}, {160, 60}, "test/Red");
             ok.GetNode().Add<Button>();
             t.Label(window.GetNode(), "Message", {0, 40}, {300, 60}, "Well served", 32);
         }},
        {"a tooltip off the screen", LayoutKind::Popup, "Shop/Tooltip", "leaves the screen",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& shop = canvas.AddChild("Shop");
             shop.SetSize({1280, 720});
             // The screen's right edge is at 640. At x 600 the tooltip's right side is at 720, at
             // 400 it is at 520.
             t.Box(shop, "Tooltip", {mended ? 400.0f : 600.0f, 0}, {240, 90}, "test/Red");
         }},
        {"a badge over the hat", LayoutKind::Popup, "Cell/UsedBadge", "covers",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& cell = canvas.AddChild("Cell");
             cell.SetSize({200, 200});
             t.Box(cell, "Head", {0, 0}, {120, 120}, "test/Red");
             // The head spans -60 to 60 both ways. The faulty badge lies wholly on it, from y 20
             // to 60; the mended one spans -100 to -60 and only touches its lower edge, which does
             // not count as covering.
             t.Box(cell, "UsedBadge", {mended ? 60.0f : 0.0f, mended ? -80.0f : 40.0f}, {110, 40}, "test/Red");
         }},
        {"a description window over the chef it describes", LayoutKind::Popup, "Left/ChefSkillDes", "covers",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& left = canvas.AddChild("Left");
             left.SetSize({480, 470});
             t.Box(left, "SelectChef", {0, 96}, {160, 180}, "test/Red");
             Image& window =
                 t.Box(left, "ChefSkillDes", mended ? vec2{370, 58} : vec2{0, 4}, {456, 230}, "layout/Window");
             window.SetType(Image::Type::Sliced);
         }},
        {"two texts over each other", LayoutKind::Overlap, "Canvas/Second", "overlaps the text",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             t.Label(canvas, "First", {0, 0}, {300, 50}, "Level 5", 32);
             // The first box ends at x 150. The second starts at -110 when faulty and at 170 when
             // mended.
             t.Label(canvas, "Second", {mended ? 320.0f : 40.0f, 0}, {300, 50}, "Order 2", 32);
         }},
        {"a button over another panel's text", LayoutKind::Overlap, "Hud/Pause", "a button over the text",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& shop = canvas.AddChild("Shop");
             shop.SetSize({600, 300});
             t.Label(shop, "Price", {0, 0}, {200, 50}, "Price 120", 32);
             Node& hud = canvas.AddChild("Hud");
             hud.SetSize({1280, 720});
             // The price's box ends at x 100 and the button starts at 20, or at 360 once mended.
             // The two share no parent below the canvas, so the check has to compare across
             // panels.
             t.Box(hud, "Pause", {mended ? 400.0f : 60.0f, 0}, {80, 80}, "test/Red").GetNode().Add<Button>();
         }},
        {"a text over an icon beside it", LayoutKind::Overlap, "Counter/Number", "lies over the icon",
         [](LayoutCheckTest& t, Node& canvas, bool mended) {
             Node& counter = canvas.AddChild("Counter");
             counter.SetSize({300, 80});
             t.Box(counter, "Coin", {-60, 0}, {80, 80}, "layout/Icon");
             // The coin spans x -100 to -20. The number's box starts at -80, over the coin, or at
             // 0, clear of it.
             t.Label(counter, "Number", {mended ? 60.0f : -20.0f, 0}, {120, 50}, "1250", 32);
         }},
    };
    for (const Case& c : cases)
        Run(c);
}

TEST_F(LayoutCheckTest, ACloseButtonOnItsCornerAndARibbonOnTheTopEdgeSitThereByDesign) {
    Image& window = Box(*canvas, "Window", {0, 0}, {400, 300}, "layout/Window");
    window.SetType(Image::Type::Sliced);
    Label(window.GetNode(), "Message", {0, 0}, {300, 60}, "Well served", 32);
    // The ribbon spans y 82 to 142, as far into the top border as the faulty Ok button in the
    // table reaches into the bottom one. Here it must raise no finding.
    Image& ribbon = Box(window.GetNode(), "Ribbon", {0, 112}, {300, 60}, "layout/Window");
    ribbon.SetType(Image::Type::Sliced);
    // Spans 130 to 190 across and 80 to 140 up, in the corner of a window that ends at 200 and
    // 150.
    Box(window.GetNode(), "Close", {160, 110}, {60, 60}, "test/Red").GetNode().Add<Button>();
    std::string all;
    for (const LayoutFinding& f : Measure())
        all += LayoutCheck::Describe(f) + "\n";
    EXPECT_EQ(all, "");
}

TEST_F(LayoutCheckTest, ATextOnItsOwnPlateOrUnderAPanelIsNoOverlap) {
    // A label on its pill is on its background; a text that a later opaque panel hides is not seen at all, nor one
    // under a button of that panel.
    Node& pill = Box(*canvas, "Pill", {0, 0}, {300, 80}, "layout/Icon").GetNode();
    // The same sprite as the coin in the table, but this text lies wholly within it, 120 by 50 on
    // 300 by 80, and so counts as standing on its plate.
    Label(pill, "Price", {0, 0}, {120, 50}, "120", 32);
    Label(*canvas, "Behind", {0, 200}, {300, 50}, "Hidden words", 32);
    // Order matters here: the panel is added after Behind and before Front, so it hides the first
    // and carries the second. The two texts' boxes overlap, but only one text can be seen.
    Box(*canvas, "Panel", {0, 200}, {400, 120}, "test/Red");
    Label(*canvas, "Front", {20, 200}, {300, 50}, "Panel words", 32);
    Label(*canvas, "Menu", {0, -200}, {300, 50}, "Menu words", 32);
    Node& dialog = Box(*canvas, "Dialog", {0, -200}, {500, 200}, "test/Red").GetNode();
    // The button lies where Menu is, but the dialog beneath it has already hidden that text.
    Box(dialog, "Ok", {0, 0}, {160, 60}, "test/Red").GetNode().Add<Button>();
    std::string all;
    for (const LayoutFinding& f : Measure())
        all += LayoutCheck::Describe(f) + "\n";
    EXPECT_EQ(all, "");
}

TEST_F(LayoutCheckTest, AToastOverAnEarlierToastIsNoFrameFault) {
    // Two taps in a row: the second message shows over the first before that one fades.
    for (bool second : {false, true}) {
        // The first toast spans y -100 to 100, the second -102 to -18, so the later one crosses
        // the lower edge of the earlier.
        Image& tip = Box(*canvas, "Tips", {0, second ? -60.0f : 0.0f}, {second ? 300.0f : 420.0f, second ? 84.0f : 200},
                         "layout/Window");
        tip.SetType(Image::Type::Sliced);
        Label(tip.GetNode(), "Massage", {0, 0}, {240, 50}, second ? "No tickets" : "Exchanged", 28);
    }
    std::string all;
    for (const LayoutFinding& f : Measure())
        all += LayoutCheck::Describe(f) + "\n";
    // Only findings that mention a frame are ruled out; the test accepts others, such as one text
    // over another.
    EXPECT_EQ(all.find("frame"), std::string::npos) << all;
}

TEST_F(LayoutCheckTest, AWideOutlineMayReachPastItsBoxByItsOwnWidth) {
    // A title's outline is wider than the usual one: flush with its box's side it reaches past it by that much.
    for (float width : {6.0f, 1.0f}) {
        // Each width gets its own canvas, so that the two titles do not lie over each other.
        Start(1280, 720);
        Text& title = Label(*canvas, "Title", {0, 0}, {300, 60}, "Hi there", 32);
        // Puts the first letter flush with the box's left side, so that the outline has to reach
        // past it.
        title.SetAlignment(Align::MiddleLeft);
        title.SetOutline(true);
        title.SetOutlineWidth(width);
        std::string all;
        for (const LayoutFinding& f : Measure())
            all += LayoutCheck::Describe(f) + "\n";
        EXPECT_EQ(all, "") << "outline " << width;
    }
}

TEST_F(LayoutCheckTest, WhatATweenMovesPassesByAndIsMeasuredOnceStill) {
    // A digit rolling through its counter's window, and a coin's number flying over the HUD's icons.
    for (bool moving : {false, true}) {
        Start(1280, 720);
        Node& window = canvas->AddChild("Window");
        window.SetSize({100, 40});
        window.Add<RectMask>();
        // The digit's box spans y 2 to 42 and the mask ends at 20, so it is cut when it stands
        // still.
        Text& digit = Label(window, "Digit", {0, 22}, {40, 40}, "7", 32);
        Box(*canvas, "Icon", {300, 0}, {80, 80}, "layout/Icon");
        // Centred 20 to the right of the icon's centre, so the number lies over it until it flies
        // off.
        Text& flying = Label(*canvas, "Flying", {320, 0}, {120, 50}, "+20", 32);
        if (moving) {
            // Both tweens last far longer than the one step Measure takes, so they are still
            // running when the check looks.
            Tw::LocalMoveY(digit.GetNode(), 60, 10);
            Tw::Path(flying.GetNode(), {vec3{600, 300, 0}}, 10);
        }
        std::string all;
        for (const LayoutFinding& f : Measure())
            all += LayoutCheck::Describe(f) + "\n";
        if (moving) {
            EXPECT_EQ(all, "");
        } else {
            // The same scene without tweens must give both findings, which shows that the motion
            // alone keeps the other run quiet.
            EXPECT_NE(all.find("Window/Digit"), std::string::npos) << all;
            EXPECT_NE(all.find("lies over the icon Canvas/Icon"), std::string::npos) << all;
        }
    }
}

TEST_F(LayoutCheckTest, ARingAtTheScreensEdgeAndATooltipOverItsPanelAreNoPopupFindings) {
    // A filled ring marks a spot and may reach past the edge with it; a tooltip stands over its panel's content for
    // the moment it shows, where a badge in its place covers that content for good.
    for (const char* popup : {"AwardTips", "AwardBadge"}) {
        Start(1280, 720);
        // Spans x 475 to 725 and so passes the screen's edge at 640, as the tooltip in the table
        // does; here the Filled type sets it apart.
        Box(*canvas, "HintRing", {600, 0}, {250, 250}, "test/Red").SetType(Image::Type::Filled);
        Image& panel = Box(*canvas, "Panel", {0, 0}, {900, 500}, "layout/Window");
        panel.SetType(Image::Type::Sliced);
        Box(panel.GetNode(), "Target", {0, 100}, {600, 110}, "test/Red");
        // Spans x 50 to 350 and y 40 to 160, over the right part of Target at its full height.
        // Only the name differs between the two runs, so the check tells a tooltip from a badge by
        // its name.
        Box(panel.GetNode(), popup, {200, 100}, {300, 120}, "test/Red");
        std::string all;
        for (const LayoutFinding& f : Measure())
            all += LayoutCheck::Describe(f) + "\n";
        // An empty result also clears the ring; the badge run only asks that the badge is named.
        if (std::string_view(popup) == "AwardTips")
            EXPECT_EQ(all, "");
        else
            EXPECT_NE(all.find("Panel/AwardBadge"), std::string::npos) << all;
    }
}

TEST_F(LayoutCheckTest, FindingsNameTheirSceneAndPanelAndScaleWithTheWindow) {
    // 1080 is 1.5 times the reference height of 720, so the canvas is scaled by 1.5.
    Start(2400, 1080);
    Node& panel = canvas->AddChild("ShopPanel");
    panel.SetSize({600, 400});
    // A box 20 high for letters of size 40 gives the one finding that this test examines.
    Label(panel, "Title", {0, 0}, {300, 20}, "Top pick", 40);
    const auto findings = Measure();
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].panel, "ShopPanel");
    EXPECT_EQ(findings[0].scene, app->Scenes().Current().Name());
    // The rectangle is in window pixels: 20 canvas pixels are 30 of them at this size.
    ASSERT_EQ(findings[0].rects.size(), 2u);
    // The second rectangle is the text's box: 20 * 1.5 = 30.
    EXPECT_NEAR(findings[0].rects[1].h, 30, 0.5);
}
