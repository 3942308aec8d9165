// Draws a small panel the way the game builds one (texts in layout groups, an input field being edited)
// through the draw list, composites the quads with cairo and writes panel_sample.png to look at.

#include "UiFixture.h"
#include "engine/render/Pixel.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/LayoutLinearGroup.h"
#include "engine/ui/Text.h"

#include <cairo.h>

using namespace engine;
using engine::test::UiFixture;

namespace {

// Canvas units to window pixels. At 1.5 the 1920x1080 sheet shows 1280x720 canvas units, so the
// 680x560 panel takes 1020x840 pixels.
constexpr float Scale = 1.5f;
constexpr int Width = 1920, Height = 1080;

/// Paints the draw list's quads: textured ones stretched over their rectangle, plain ones filled.
void Composite(cairo_t* cr, const DrawList& list) {
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (const DrawList::Batch& b : list.Batches()) {
        // Six indices make one quad. Only two opposite corners are read and texture coordinates
        // are ignored, so a turned quad would come out upright and one showing part of a texture
        // would show the whole of it.
        for (int i = b.firstIndex; i < b.firstIndex + b.indexCount; i += 6) {
            const Vertex& lower = v[idx[i]];      // lower-left
            const Vertex& upper = v[idx[i + 2]];  // upper-right
            // Window y grows downwards, so the lower corner has the larger y and the height is
            // lower minus upper.
            const double x = lower.x, y = upper.y, w = upper.x - lower.x, h = lower.y - upper.y;
            if (!b.texture) {
                cairo_set_source_rgba(cr, lower.r / 255.0, lower.g / 255.0, lower.b / 255.0, lower.a / 255.0);
                cairo_rectangle(cr, x, y, w, h);
                cairo_fill(cr);
                continue;
            }
            const Texture& t = *b.texture;
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.Width(), t.Height());
            auto* data = cairo_image_surface_get_data(s);
            const int stride = cairo_image_surface_get_stride(s);
            for (int row = 0; row < t.Height(); ++row) {
                // The stride is in bytes and may exceed the row's pixels, so the row is found on
                // the byte pointer before the cast.
                auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
                for (int col = 0; col < t.Width(); ++col) {
                    const std::uint32_t p = t.Pixels()[static_cast<std::size_t>(row) * t.Width() + col];
                    const std::uint32_t a = pixel::Alpha(p);
                    // Cairo's ARGB32 wants colours already multiplied by alpha. Adding 127 before
                    // dividing rounds to nearest: 255 at alpha 128 gives 32767 / 255 = 128.
                    auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                    out[col] = pixel::Pack(pre(pixel::Red(p)), pre(pixel::Green(p)), pre(pixel::Blue(p)), a);
                }
            }
            cairo_surface_mark_dirty(s);
            cairo_save(cr);
            // Moves first and scales second, so that x and y stay in window pixels. A 300 pixel
            // wide texture on a 200 pixel quad is drawn at 2/3. The save and restore keep this
            // from piling up on the next quad.
            cairo_translate(cr, x, y);
            cairo_scale(cr, w / t.Width(), h / t.Height());
            cairo_set_source_surface(cr, s, 0, 0);
            // Of the vertex colour only the alpha is used here; red, green and blue come from the
            // texture's pixels alone.
            cairo_paint_with_alpha(cr, lower.a / 255.0);
            cairo_restore(cr);
            cairo_surface_destroy(s);
        }
    }
}

// Fills the upright rectangle between two opposite corners of the node. The list serves only for
// its world-to-window transform, which puts the box on the same pixels as the quads drawn through
// it.
void Box(cairo_t* cr, const Node& n, double r, double g, double b, double a, const DrawList& list) {
    vec2 c[4];
    n.WorldCorners(c);
    const vec2 p0 = list.WorldToWindow().Apply(c[1]), p1 = list.WorldToWindow().Apply(c[3]);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_rectangle(cr, p0.x, p0.y, p1.x - p0.x, p1.y - p0.y);
    cairo_fill(cr);
}

}  // namespace

class PanelPictureTest : public UiFixture {};

// What is checked by itself is the order and fit of the rows and that the PNG could be written;
// how the texts look is left to the eye.
TEST_F(PanelPictureTest, TextsInLayoutsLookRight) {
    // Puts the world's origin at the sheet's centre and turns y over: world (0, 280) lands at
    // (960, 540 - 1.5 * 280) = (960, 120).
    list_.SetWorldToWindow({Scale, 0, 0, -Scale, Width / 2.0f, Height / 2.0f}, Scale);
    Node& panel = AddNode("Panel", {680, 560});
    auto& column = panel.Add<VerticalLayoutGroup>();
    column.SetPadding({30, 30, 24, 24});
    column.SetSpacing(14);
    column.SetChildAlignment(Align::UpperCenter);
    // The rows are added with size zero, so the column has to set both their width and their
    // height.
    column.SetControlChildSize(true, true);
    column.SetChildForceExpand(true, false);

    auto text = [&](Node& parent, const char* name, const char* style, const char* value) -> Text& {
        Text& t = AddNode(name, {0, 0}, &parent).Add<Text>();
        t.SetStyle(style);
        t.SetText(value);
        return t;
    };
    text(panel, "Title", "title", "Well served!");
    text(panel, "Info", "body", "Level 4 · Order 2 of 3");
    text(panel, "Story", "small",
         "The soup is ready. Tap the pot when the broth boils, then pour it into the bowl before the customer leaves.")
        .SetAlignment(Align::UpperLeft);
    text(panel, "StoryZh", "body", "今天的汤已经做好了，快端给门口饥饿的客人们吧！");

    Node& row = AddNode("Rewards", {0, 0}, &panel);
    auto& grid = row.Add<GridLayoutGroup>();
    grid.SetCellSize({140, 60});
    grid.SetSpacing({22, 0});
    grid.SetChildAlignment(Align::MiddleCenter);
    // One row of three cells is 3 * 140 + 2 * 22 = 464 wide, which fits the panel's 680.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 1);
    for (const char* n : {"162", "2", "<color=#f7a916>1</color>"})
        text(row, "Count", "number", n);

    Node& field = AddNode("Code", {0, 0}, &panel);
    // The column stretches the row's width; this gives it its height of 70.
    field.Add<LayoutElement>().SetPreferredSize(-1, 70);
    Text& typed = text(field, "Text", "body", "");
    typed.GetNode().SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's edges the size is relative to it: a field 620 wide leaves
    // the text 590.
    typed.GetNode().SetSizeDelta({-30, 0});
    typed.SetAlignment(Align::MiddleLeft);
    Text& hint = text(field, "Placeholder", "body", "Enter a gift code");
    hint.GetNode().SetAnchors({0, 0}, {1, 1});
    hint.GetNode().SetSizeDelta({-30, 0});
    hint.SetAlignment(Align::MiddleLeft);
    InputField& input = field.Add<InputField>();
    // The edit starts here and stays open until the end of the test, so the picture shows the
    // field while it is being edited.
    input.Focus();
    input.OnText("汤勺 SOUP-2024");

    Node& buttons = AddNode("Buttons", {0, 0}, &panel);
    auto& line = buttons.Add<HorizontalLayoutGroup>();
    line.SetSpacing(30);
    line.SetChildAlignment(Align::MiddleCenter);
    for (const char* label : {"双倍奖励", "Continue"}) {
        // The buttons bring their own size, and the row asks for no control over it: 2 * 236 + 30
        // = 502 wide.
        Text& t = AddNode("Button", {236, 74}, &buttons).Add<Text>();
        t.SetStyle("button");
        t.SetText(label);
    }
    // Has to run before any corner or rectangle is read: until the panel is laid out its rows
    // still have size zero.
    Frame();

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.94, 0.63, 0.29);  // the frame colour around a cream panel
    cairo_paint(cr);
    // Painted back to front, each box covering what is under it; the texts follow once all the
    // boxes are down.
    Box(cr, panel, 1, 0.973, 0.906, 1, list_);
    Box(cr, field, 0.984, 0.906, 0.761, 1, list_);
    Box(cr, panel.Child(0), 0.878, 0.255, 0.227, 1, list_);  // a red ribbon under the title
    for (const auto& b : buttons.Children())
        Box(cr, *b, 0.31, 0.70, 0.15, 1, list_);
    // Starts from an empty list, so that the sheet gets just the quads the texts add below.
    list_.Clear();
    for (Text* t : panel.GetAllInChildren<Text>())
        t->Draw(list_);
    Composite(cr, list_);
    cairo_destroy(cr);
    const std::string path = testing::TempDir() + "panel_sample.png";
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
    std::printf("wrote %s\n", path.c_str());

    // Every row sits inside the panel, below the one before it.
    float lastBottom = panel.LocalRect().y + panel.LocalRect().h;
    // Local y grows upwards: r.y is a row's bottom and r.y + r.h its top. With a spacing of 14, a
    // row ending at 200 is followed by one whose top is at 186. The 0.01 allows for float
    // rounding.
    for (const auto& child : panel.Children()) {
        const Rect r = engine::test::InParent(*child);
        EXPECT_LE(r.y + r.h, lastBottom + 0.01f) << child->Name();
        EXPECT_GE(r.y, panel.LocalRect().y) << child->Name();
        lastBottom = r.y;
    }
    input.EndEdit();
}
