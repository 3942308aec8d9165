// What images put in the draw list: nine slices, fills, aspect, flips, grey and shine, and cut-outs.

#include "../ui/UiTestKit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/CutOutImage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::test::UiTest;

namespace {

// Twice the signed area of the triangle a, b, c: positive when it runs counter-clockwise with y
// up, zero when the points lie on one line.
float Cross(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether a point lies inside one of the mesh's triangles.
bool Covers(const Image::Mesh& m, vec2 p) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const vec2 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // Inside means on the same side of all three edges, whichever way the triangle winds. A
        // zero counts for neither side, so a point on an edge is covered.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Winding does not matter, but triangles that overlap count twice, so a matching total also speaks
// against overlaps.
float Area(const Image::Mesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        area +=
            std::fabs(Cross(m.positions[m.indices[i]], m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]])) /
            2;
    return area;
}

// Sorts, then drops values within 1e-4 of the last one kept, so a cut that several corners share
// appears once. Near compares in this ascending order.
std::vector<float> Distinct(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }), v.end());
    return v;
}

std::vector<float> Xs(const std::vector<vec2>& points) {
    std::vector<float> out;
    for (vec2 p : points)
        out.push_back(p.x);
    return Distinct(out);
}

std::vector<float> Ys(const std::vector<vec2>& points) {
    std::vector<float> out;
    for (vec2 p : points)
        out.push_back(p.y);
    return Distinct(out);
}

::testing::AssertionResult Near(const std::vector<float>& got, const std::vector<float>& want) {
    // With different sizes the loop does not run, so want is never read past its end.
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = std::fabs(got[i] - want[i]) < 1e-4f;
    if (same) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "got";
    for (float v : got)
        failure << " " << v;
    return failure;
}

}  // namespace

class ImageGeometry : public UiTest {
protected:
    /// An image of 100 x 50 centred on the canvas.
    Image& Make(const std::string& sprite = "") { return Box(*canvas, "Img", {0, 0}, {100, 50}, sprite); }
    // Reused for each build in a test: BuildMesh replaces what it held, as the empty mesh after a
    // fill of 0 shows.
    Image::Mesh mesh;
};

TEST_F(ImageGeometry, NineSliceKeepsBordersAndStretchesTheMiddle) {
    Image& image = Make("test/Frame");  // 60 x 60, borders L10 T12 R14 B16
    image.SetType(Image::Type::Sliced);
    image.BuildMesh(mesh);
    // Nine quads of two triangles each.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // The rectangle spans -50 to 50 and -25 to 25 about its pivot. The borders cut it at -50 + 10
    // = -40 and 50 - 14 = 36 across, and at -25 + 16 = -9 and 25 - 12 = 13 upwards.
    EXPECT_TRUE(Near(Xs(mesh.positions), {-50, -40, 36, 50}));
    EXPECT_TRUE(Near(Ys(mesh.positions), {-25, -9, 13, 25}));
    // The same borders as fractions of the sprite: 60 - 14 = 46 across, and 60 - 12 = 48 upwards.
    EXPECT_TRUE(Near(Xs(mesh.spriteUvs), {0, 10.0f / 60, 46.0f / 60, 1}));
    EXPECT_TRUE(Near(Ys(mesh.spriteUvs), {0, 16.0f / 60, 48.0f / 60, 1}));
}

TEST_F(ImageGeometry, FlippedNineSliceKeepsEachBorderWithItsSide) {
    Image& image = Make("test/Frame");  // borders L10 T12 R14 B16
    image.SetType(Image::Type::Sliced);
    image.SetFlipX(true);
    image.BuildMesh(mesh);
    // Drawn mirrored, the sprite's right border lands on the left.
    EXPECT_TRUE(Near(Xs(mesh.positions), {-50, -36, 40, 50}));
    // The cuts in u change sides too: 14/60 and 50/60 are 1 minus the 46/60 and 10/60 of the
    // unflipped image.
    EXPECT_TRUE(Near(Xs(mesh.spriteUvs), {0, 14.0f / 60, 50.0f / 60, 1}));
    image.SetFlipX(false);
}

TEST_F(ImageGeometry, NineSliceBordersShrinkWhenWiderThanTheRectangle) {
    Image& image = Make("test/Frame");
    image.SetType(Image::Type::Sliced);
    image.GetNode().SetSize({12, 50});  // L + R = 24: both halve, and the middle column vanishes
    image.BuildMesh(mesh);
    // Two columns of three rows remain. The factor 12 / 24 turns the borders into 5 and 7, so both
    // cuts fall on -6 + 5 = -1.
    EXPECT_EQ(mesh.indices.size(), 6u * 6);
    EXPECT_TRUE(Near(Xs(mesh.positions), {-6, -1, 6}));
}

// At a scale that is not whole, slices meeting between two pixels show a seam: every cut lands on a whole
// window pixel, within half a pixel of where the borders put it, and the slices still share their edges.
TEST_F(ImageGeometry, NineSliceCutsLieOnWholeWindowPixels) {
    Image& image = Make("test/Frame");
    image.SetType(Image::Type::Sliced);
    // 1.3 window pixels a canvas pixel at scale 1, y down, the canvas centre off the pixel grid.
    const float k = 1.3f / image.GetNode().LocalToWorld().a;
    for (const float scale : {1.0f, 1.037f, 0.61f, 1.5f}) {
        image.GetNode().SetLocalScale(scale);
        // Built after the scale is set, since LocalToWorld contains it. The negative factor turns
        // y downwards, as in the window.
        const Affine toWindow = Affine::Trs({640.3f, 360.7f}, 0, {k, -k}) * image.GetNode().LocalToWorld();
        // Given a transform, BuildMesh shifts the cuts to whole window pixels but still returns
        // positions in the image's own space, so they are mapped to the window before they are
        // measured.
        image.BuildMesh(mesh, &toWindow);
        ASSERT_EQ(mesh.indices.size(), 9u * 6);
        std::vector<vec2> window;
        for (vec2 p : mesh.positions)
            window.push_back(toWindow.Apply(p));
        const std::vector<float> xs = Xs(window), ys = Ys(window);
        ASSERT_EQ(xs.size(), 4u) << "the slices share their cuts";
        ASSERT_EQ(ys.size(), 4u);
        // This k is an index and hides the scale factor of the same name.
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(xs[k], std::round(xs[k]), 1e-3f) << scale;
            EXPECT_NEAR(ys[k], std::round(ys[k]), 1e-3f) << scale;
        }
        // Where the lower-left corner and the first inner cuts lie before rounding. As y is
        // mirrored, they belong to the two largest window ys, at indices 3 and 2.
        const vec2 corner = toWindow.Apply({-50, -25}), cut = toWindow.Apply({-40, -9});
        EXPECT_LE(std::fabs(xs[0] - corner.x), 0.5f);
        EXPECT_LE(std::fabs(xs[1] - cut.x), 0.5f);
        EXPECT_LE(std::fabs(ys[3] - corner.y), 0.5f) << "y runs down the window";
        EXPECT_LE(std::fabs(ys[2] - cut.y), 0.5f);
        // A rotated image keeps its cuts where the borders put them.
        const Affine turned = Affine::Trs({640.3f, 360.7f}, 30, {1.3f, 1.3f});
        image.BuildMesh(mesh, &turned);
        EXPECT_TRUE(Near(Xs(mesh.positions), {-50, -40, 36, 50}));
    }
    image.GetNode().SetLocalScale(1);
}

// A bar whose sprite has borders grows as a nine-slice: its ends keep their size at every fill.
TEST_F(ImageGeometry, BorderedFillsGrowAsNineSlices) {
    Image& image = Make("test/Frame");  // borders L10 T12 R14 B16
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    image.BuildMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // Half the width from the left spans -50 to 0, with the borders kept inside it: cuts at -50 +
    // 10 = -40 and 0 - 14 = -14.
    EXPECT_TRUE(Near(Xs(mesh.positions), {-50, -40, -14, 0}));
    // The whole sprite is fitted into the filled part, not cut off at the fill, so u still reaches
    // 1.
    EXPECT_TRUE(Near(Xs(mesh.spriteUvs), {0, 10.0f / 60, 46.0f / 60, 1}));
    image.SetFillOrigin(Image::FillOriginRight);
    image.BuildMesh(mesh);
    EXPECT_TRUE(Near(Xs(mesh.positions), {0, 10, 36, 50}));
    image.SetFillAmount(0);
    image.BuildMesh(mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(ImageGeometry, FillsCoverTheRightPart) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        // Its meaning depends on the method: the straight fills use the FillOrigin constants,
        // Radial360 the Radial ones.
        int origin;
        float amount;
        // Tried both ways from the bottom: a quarter covers the lower left when clockwise and the
        // lower right when not.
        bool clockwise;
        vec2 inside, outside;  // in units of the half size: (-1, -1) is the lower-left corner
    };
    // In the row for RadialLeft, 0.6 clockwise sweeps over the top to the right side and a tenth
    // of a turn beyond. A point just below the right middle is therefore covered, and the lower
    // left is not.
    const Case cases[] = {
        {M::Horizontal, Image::FillOriginLeft, 0.3f, true, {-0.9f, 0}, {-0.2f, 0}},
        {M::Horizontal, Image::FillOriginRight, 0.3f, true, {0.9f, 0}, {0.2f, 0}},
        {M::Vertical, Image::FillOriginBottom, 0.5f, true, {0, -0.5f}, {0, 0.5f}},
        {M::Vertical, Image::FillOriginTop, 0.25f, true, {0, 0.9f}, {0, 0.1f}},
        {M::Radial360, Image::RadialBottom, 0.25f, true, {-0.5f, -0.5f}, {0.5f, -0.5f}},
        {M::Radial360, Image::RadialBottom, 0.25f, false, {0.5f, -0.5f}, {-0.5f, -0.5f}},
        {M::Radial360, Image::RadialTop, 0.5f, true, {0.5f, 0.5f}, {-0.5f, -0.5f}},
        {M::Radial360, Image::RadialLeft, 0.6f, true, {0.5f, -0.1f}, {-0.5f, -0.5f}},
        {M::Radial360, Image::RadialRight, 0.1f, false, {0.9f, 0.3f}, {0.9f, -0.3f}},
    };
    Image& image = Make();
    image.SetType(Image::Type::Filled);
    const vec2 half{50, 25};
    for (const Case& c : cases) {
        // One image serves all the rows, so all four settings are written each time and none
        // carries over from the row before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetClockwise(c.clockwise);
        image.BuildMesh(mesh);
        const std::string name = "method " + std::to_string(int(c.method)) + " origin " + std::to_string(c.origin);
        EXPECT_TRUE(Covers(mesh, c.inside * half)) << name;
        EXPECT_FALSE(Covers(mesh, c.outside * half)) << name;
        // A straight fill covers area in proportion to its amount, such as 5000 * 0.3 = 1500 of
        // the 100 x 50 image. A sweep by angle over a rectangle need not, so radial rows are
        // checked by their points alone.
        if (c.method != M::Radial360) {
            EXPECT_NEAR(Area(mesh), 5000 * c.amount, 0.5f) << name;
        }
    }
    image.SetFillAmount(0);
    image.BuildMesh(mesh);
    EXPECT_TRUE(mesh.indices.empty());
    image.SetFillAmount(1);
    image.BuildMesh(mesh);
    EXPECT_NEAR(Area(mesh), 5000, 0.5f);
}

TEST_F(ImageGeometry, RadialFillAreaGrowsSteadilyToTheWhole) {
    Image& image = Make();
    // Neither method nor origin is set, so this runs on those a new image starts with.
    image.SetType(Image::Type::Filled);
    float last = 0;
    for (int i = 1; i <= 20; ++i) {
        image.SetFillAmount(i / 20.0f);
        image.BuildMesh(mesh);
        const float area = Area(mesh);
        // Steps of a twentieth take the sweep past all four corners, where a missing or doubled
        // triangle would make the area stall or jump back.
        EXPECT_GT(area, last) << i;
        last = area;
    }
    EXPECT_NEAR(last, 5000, 0.5f);
}

TEST_F(ImageGeometry, PreserveAspectCentresTheSpriteOnThePivot) {
    Image& image = Make("test/Red");  // 40 x 40 into 100 x 50
    image.SetPreserveAspect(true);
    image.BuildMesh(mesh);
    // The smaller factor decides: 50 / 40 = 1.25 makes the sprite 50 wide, lying evenly about the
    // centred pivot.
    EXPECT_TRUE(Near(Xs(mesh.positions), {-25, 25}));
    image.GetNode().SetPivot({0, 0.5f});
    image.BuildMesh(mesh);
    // With the pivot on the left edge, the sprite starts there and the 50 left over is all to its
    // right.
    EXPECT_TRUE(Near(Xs(mesh.positions), {0, 50}));
}

TEST_F(ImageGeometry, DrawsInWindowPixelsWithFlipsGreyAndShine) {
    Image& image = Make("test/Red");
    // The test draws the image itself, so the sprites are made ready before the texture and uvs
    // are read.
    app->GetAssets().Sprites().PrepareForDraw();
    const Sprite* red = image.GetSprite();
    DrawList list;
    list.SetWorldToWindow(app->GetScreen().WorldToWindowTransform(), 1);

    image.Draw(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, red->texture);
    const Vertex& lowerLeft = list.Vertices()[0];
    // The canvas centre is at 640, 360. Window y runs downwards, so the lower-left corner is at
    // 360 + 25, and v runs down the sheet as well, hence the added height.
    EXPECT_FLOAT_EQ(lowerLeft.x, 640 - 50);
    EXPECT_FLOAT_EQ(lowerLeft.y, 360 + 25);
    EXPECT_FLOAT_EQ(lowerLeft.u, red->uv.x);
    EXPECT_FLOAT_EQ(lowerLeft.v, red->uv.y + red->uv.h);

    list.Clear();
    image.SetFlipX(true);
    image.SetGray(true);
    image.SetShine(0.5f);
    image.Draw(list);
    // The grey and white variants are separate textures, so the two passes cannot share a batch.
    ASSERT_EQ(list.Batches().size(), 2u);
    // Read before the variants are asked for: waiting for them may draw the sheet again, with its cells' uvs.
    EXPECT_FLOAT_EQ(list.Vertices()[0].u, red->uv.x + red->uv.w);
    EXPECT_EQ(list.Batches()[0].texture, red->GreyTexture());
    EXPECT_EQ(list.Batches()[1].texture, red->WhiteTexture());
    // A quad has four vertices, so 4 is the first of the second pass; 0.5 * 255 = 127.5 is rounded
    // up.
    EXPECT_EQ(list.Vertices()[4].a, 128);  // the white pass at half strength

    list.Clear();
    list.SetGroupAlpha(0);
    image.Draw(list);
    // At group alpha 0 nothing is recorded at all, not even transparent quads.
    EXPECT_TRUE(list.Batches().empty());
}

TEST_F(ImageGeometry, PlainImagesDrawTheirColourAndUnknownSpritesNothing) {
    Image& plain = Make();
    plain.SetColor(Color::Bytes(10, 20, 30, 200));
    DrawList list;
    list.SetWorldToWindow(app->GetScreen().WorldToWindowTransform(), 1);
    plain.Draw(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    // A null texture marks a quad of plain colour.
    EXPECT_EQ(list.Batches()[0].texture, nullptr);
    EXPECT_EQ(list.Vertices()[0].r, 10);
    EXPECT_EQ(list.Vertices()[0].a, 200);

    list.Clear();
    plain.SetSprite("test/NoSuchCell");
    // Drawn twice, so that one report in all can be told from one report per draw.
    plain.Draw(list);
    plain.Draw(list);
    EXPECT_TRUE(list.Batches().empty());
    expectedErrors = 1;  // a named sprite that does not exist is reported, once
}

TEST_F(ImageGeometry, SetNativeSizeTakesTheSpriteSize) {
    Image& image = Make("test/Frame");
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().Size(), vec2(60, 60));
}

class CutOut : public UiTest {
protected:
    void SetUp() override {
        // Runs first, as the nodes below are added to the canvas it provides.
        UiTest::SetUp();
        Node& n = canvas->AddChild("Dim");
        n.SetSize({400, 200});
        dim = &n.Add<CutOutImage>();
        hole = &canvas->AddChild("Target");
        // The target spans x 10 to 90 and y -10 to 50, inside a dim area of -200 to 200 by -100 to
        // 100. The points in the tests are chosen against these edges.
        hole->SetAnchoredPosition({50, 20});
        hole->SetSize({80, 60});
        dim->SetHole(hole);
    }
    /// The mesh the cut-out draws, read back from a draw list drawn with an identity transform.
    Image::Mesh Drawn() {
        DrawList list;
        list.SetWorldToWindow(canvas->WorldToLocal(), 1);  // window pixels = canvas pixels, y up
        dim->Draw(list);
        Image::Mesh m;
        for (const Vertex& v : list.Vertices())
            m.positions.push_back({v.x, v.y});
        // The list is new and holds this one drawing, so its indices fit the copied positions
        // unchanged.
        m.indices = list.Indices();
        return m;
    }
    CutOutImage* dim = nullptr;
    Node* hole = nullptr;
};

TEST_F(CutOut, RectangleHoleLeavesTheTargetClear) {
    const Image::Mesh m = Drawn();
    EXPECT_FALSE(Covers(m, {50, 20}));
    // Five units inside the target's corner: a rounded hole would still cover this point.
    EXPECT_FALSE(Covers(m, {85, 45}));
    EXPECT_TRUE(Covers(m, {95, 20}));
    EXPECT_TRUE(Covers(m, {-195, -95}));
    EXPECT_TRUE(Covers(m, {195, 95}));
    // 80000 - 4800 = 75200; pieces overlapping around the hole would push the sum above it.
    EXPECT_NEAR(Area(m), 400 * 200 - 80 * 60, 1);
}

TEST_F(CutOut, EllipseHoleIsInscribedInTheTarget) {
    dim->SetShape(CutOutImage::Shape::Ellipse);
    const Image::Mesh m = Drawn();
    EXPECT_FALSE(Covers(m, {50, 20}));
    // The half axes are 40 and 30, so 38 to the side is just inside the ellipse. With 28 upwards
    // as well, 0.90 + 0.87 exceeds 1 and the point lies outside.
    EXPECT_FALSE(Covers(m, {50 + 38, 20}));
    EXPECT_TRUE(Covers(m, {50 + 38, 20 + 28}));  // the target's corner lies outside its ellipse
    EXPECT_TRUE(Covers(m, {-199, 99}));
    EXPECT_TRUE(Covers(m, {199, -99}));
    const float pi = 3.14159265f;
    // Triangles only approximate the curve, so the area may be off by one percent of the ellipse,
    // about 38.
    EXPECT_NEAR(Area(m), 400 * 200 - pi * 40 * 30, 0.01f * pi * 40 * 30);
}

TEST_F(CutOut, NoHoleWhenTheTargetIsInactive) {
    // An inactive target and no target at all must both leave the full area dimmed.
    hole->SetActive(false);
    EXPECT_NEAR(Area(Drawn()), 400 * 200, 1);
    dim->SetHole(nullptr);
    EXPECT_NEAR(Area(Drawn()), 400 * 200, 1);
}
