// Designer fields: what a template writes reaches the widgets, and copies carry it over.

#include "UiTestKit.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/Slider.h"

using namespace engine;
using engine::test::UiTest;

namespace {
// Feeds field texts to widgets through ReadFields and checks the typed values that come out; for
// an image, WriteFields turns them back into texts that fill a copy. NoError is the callback each
// read gets, and it fails the test with the field's name and text. A known field with an unknown
// value does not reach it but goes to the app's log, so the test for that case can pass NoError
// and count one logged error.
void NoError(std::string_view field, std::string_view text) {
    ADD_FAILURE() << field << " = " << text;
}
}  // namespace

class Fields : public UiTest {};

TEST_F(Fields, ImagesReadTheNamesDesignersWrite) {
    Image& image = Box(*canvas, "I", {0, 0}, {10, 10});
    ReadFields(image,
               {{"sprite", "test/Frame"},
                {"color", "#ff000080"},
                {"raycast", "false"},
                {"type", "filled"},
                {"fillMethod", "horizontal"},
                {"fillOrigin", "right"},
                {"fillAmount", "1.5"},
                {"clockwise", "false"},
                {"preserveAspect", "true"},
                {"grey", "1"},
                {"shine", "0.5"},
                {"alphaHit", "0.25"},
                {"flipX", "true"}},
               NoError);
    EXPECT_EQ(image.SpriteName(), "test/Frame");
    EXPECT_EQ(image.GetColor(), Color::Hex("#ff000080"));
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(image.GetType(), Image::Type::Filled);
    EXPECT_EQ(image.GetFillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(image.FillOrigin(), Image::FillOriginRight);
    EXPECT_EQ(image.FillAmount(), 1);  // clamped
    EXPECT_FALSE(image.Clockwise());
    EXPECT_TRUE(image.PreserveAspect());
    // The text was "1", so a yes-or-no field takes numbers as well as "true" and "false".
    EXPECT_TRUE(image.Gray());
    EXPECT_EQ(image.Shine(), 0.5f);
    EXPECT_EQ(image.AlphaHitThreshold(), 0.25f);
    EXPECT_TRUE(image.FlipX());

    // Values go out under the names designers write, not as numbers, so they can be read in again.
    const FieldTexts written = WriteFields(image);
    EXPECT_EQ(written.at("type"), "filled");
    EXPECT_EQ(written.at("fillOrigin"), "right");
    Image& copy = Box(*canvas, "Copy", {0, 0}, {10, 10});
    ReadFields(copy, written, NoError);
    // Comparing the written texts covers whatever WriteFields puts out, not just the fields listed
    // above.
    EXPECT_EQ(WriteFields(copy), written);
}

TEST_F(Fields, AnUnknownNameIsReportedOnceAndChangesNothing) {
    Image& image = Box(*canvas, "I", {0, 0}, {10, 10});
    // "wavy" names no type, so the image stays Simple, while "0" is accepted as the first fill
    // method.
    ReadFields(image, {{"type", "wavy"}, {"fillMethod", "0"}}, NoError);
    EXPECT_EQ(image.GetType(), Image::Type::Simple);
    EXPECT_EQ(image.GetFillMethod(), Image::FillMethod::Horizontal);  // numbers are taken too
    EXPECT_EQ(app->Log().ErrorCount(), 1);
    expectedErrors = 1;
}

TEST_F(Fields, WidgetsFindTheirNodesByPath) {
    Node& panel = canvas->AddChild("Panel");
    Node& label = panel.AddChild("Label");
    // Added before the button's fields are read, so that the path "Label" leads to a node with a
    // graphic on it.
    label.Add<Image>();
    Button& button = panel.Add<Button>();
    ReadFields(button, {{"target", "Label"}, {"interactable", "false"}, {"pressedColor", "#808080"}}, NoError);
    EXPECT_EQ(&button.TargetGraphic()->GetNode(), &label);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(button.pressedColor, Color::Hex("#808080"));

    CutOutImage& dim = canvas->AddChild("Dim").Add<CutOutImage>();
    // Paths start at the widget's own node: ".." climbs from Dim to the canvas, then the path goes
    // down through Panel.
    ReadFields(dim, {{"hole", "../Panel/Label"}, {"shape", "circle"}}, NoError);
    EXPECT_EQ(dim.Hole(), &label);
    EXPECT_EQ(dim.GetShape(), CutOutImage::Shape::Ellipse);

    Slider& slider = panel.Add<Slider>();
    ReadFields(slider, {{"min", "1"}, {"max", "5"}, {"value", "9"}, {"wholeNumbers", "true"}, {"fill", "Label"}},
               NoError);
    // 9 lies outside the range 1 to 5, so the slider holds the upper end.
    EXPECT_EQ(slider.Value(), 5);
}
