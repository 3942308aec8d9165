#include "UiFixture.h"
#include "engine/io/Assets.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

class TextTest : public UiFixture {
protected:
    Text& AddText(const char* text, vec2 size = {400, 100}) {
        Text& t = AddNode("Label", size).Add<Text>();
        t.SetText(text);
        return t;
    }
    void Draw(Text& t) {
        list_.Clear();
        t.Draw(list_);
    }
    /// The window rectangle of the first textured quad drawn (y down).
    Rect TextQuad() const {
        const auto& v = list_.Vertices();
        EXPECT_GE(v.size(), 4u);
        return {v[1].x, v[1].y, v[2].x - v[1].x, v[0].y - v[1].y};
    }
};

}  // namespace

TEST_F(TextTest, StyleSetsTheLookAndFieldsAfterItOverride) {
    struct Case {
        FieldTexts fields;
        std::string fonts;
        float size;
        Color color;
        bool outline;
    };
    const Color brown = Color::Hex("#7a4426"), white = Color::White();
    const std::string body(TextStyle::BodyFonts), title(TextStyle::TitleFonts);
    const Case cases[] = {
        {{}, body, 32, brown, false},
        {{{"style", "title"}}, title, 38, white, true},
        {{{"style", "title"}, {"fontSize", "50"}}, title, 50, white, true},
        {{{"style", "title"}, {"color", "#ff0000"}, {"outline", "false"}}, title, 38, Color::Hex("#ff0000"), false},
        {{{"style", "button"}}, body, 38, white, true},
        {{{"style", "small"}}, body, 24, brown, false},
        {{{"color", "#2f97dd"}, {"style", "number"}}, body, 36, Color::Hex("#2f97dd"), false},  // order in XML is moot
    };
    for (const Case& c : cases) {
        Text& t = AddText("x");
        ReadFields(t, c.fields, [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
        const TextFormat f = t.Format();
        EXPECT_EQ(f.fontFamilies, c.fonts);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(t.GetColor(), c.color);
        EXPECT_EQ(f.outline, c.outline);
        EXPECT_FALSE(t.RaycastTarget());  // labels leave taps to what is under them
    }
}

TEST_F(TextTest, UnknownStyleIsReportedAndChangesNothing) {
    Text& t = AddText("x");
    t.SetStyle("title");
    ExpectErrors(1);
    t.SetStyle("headline");
    EXPECT_EQ(t.StyleName(), "title");
    EXPECT_EQ(t.Format().size, 38);
}

TEST_F(TextTest, CopiedFieldsGiveTheSameText) {
    Text& original = AddText("<color=red>Hot</color> soup");
    original.SetStyle("title");
    original.SetFontSize(44);
    original.SetAlignment(Align::LowerRight);
    original.SetGradient(true);
    original.SetGradientColors(Color::Hex("#fff2a8"), Color::Hex("#f7a916"), 0.3f);
    original.SetBestFit(true);
    original.SetBestFitRange(22, 48);
    original.SetAlpha(0.5f);
    Text& copy = AddText("");
    ReadFields(copy, WriteFields(original), [](std::string_view field, std::string_view) { ADD_FAILURE() << field; });
    // Colours are compared as designers write them, 8 bits a channel.
    auto same = [](TextFormat f) {
        for (Color* c : {&f.color, &f.outlineColor, &f.gradientTop, &f.gradientBottom})
            *c = Color::Bytes(c->ToRGBA8() >> 24, c->ToRGBA8() >> 16 & 0xff, c->ToRGBA8() >> 8 & 0xff,
                              c->ToRGBA8() & 0xff);
        return f;
    };
    EXPECT_EQ(copy.GetText(), original.GetText());
    EXPECT_EQ(same(copy.Format()), same(original.Format()));
    EXPECT_EQ(copy.Alignment(), Align::LowerRight);
    EXPECT_EQ(copy.GetColor().ToRGBA8(), original.GetColor().ToRGBA8());
}

TEST_F(TextTest, RasterisesOnlyWhenWhatItShowsChanges) {
    TextRaster& raster = app_->Texts();
    Text& t = AddText("Continue");
    Draw(t);
    EXPECT_EQ(raster.RasterCount(), 1);
    Draw(t);
    t.GetNode().SetLocalPosition(vec2(100, 50));  // moving is drawing elsewhere
    t.SetAlpha(0.3f);                             // fading is the vertex colour
    Draw(t);
    EXPECT_EQ(raster.RasterCount(), 1);

    t.SetText("Continue!");
    Draw(t);
    EXPECT_EQ(raster.RasterCount(), 2);
    t.SetColor(Color::White());
    Draw(t);
    EXPECT_EQ(raster.RasterCount(), 3);
    list_.SetWorldToWindow(list_.WorldToWindow(), 1.5f);  // a larger window
    Draw(t);
    EXPECT_EQ(raster.RasterCount(), 4);

    Text& twin = AddText("Continue!");  // the same text elsewhere shares the image
    twin.SetColor(Color::White());
    Draw(twin);
    EXPECT_EQ(raster.RasterCount(), 4);
}

TEST_F(TextTest, RasterisedAheadATextShowsOnceDoneAndAChangeKeepsTheLastImageMeanwhile) {
    TextRaster& raster = app_->Texts();
    list_.SetTextsAhead(true);
    Text& t = AddText("Continue");
    auto drawn = [&]() -> const Texture* {
        Draw(t);
        return list_.Batches().empty() ? nullptr : list_.Batches().front().texture;
    };
    auto imageOf = [&](const std::string& text) {
        return raster.Render(text, t.Format(), {400, 100}, TextRaster::RasterScale(list_.Scale()))->texture.get();
    };
    EXPECT_EQ(drawn(), nullptr);  // its first image is under way
    raster.FinishAhead();
    EXPECT_EQ(drawn(), imageOf("Continue"));
    EXPECT_EQ(raster.AheadCount(), 1);

    t.SetText("Continue!");
    EXPECT_EQ(drawn(), imageOf("Continue"));
    raster.FinishAhead();
    EXPECT_EQ(drawn(), imageOf("Continue!"));

    // A number that changes every frame, each image done by the next frame, shows each one a frame late
    // rather than waiting for one that is never done in time.
    for (int i = 0; i < 5; ++i) {
        t.SetText(std::to_string(i));
        const Texture* shown = drawn();
        raster.FinishAhead();
        if (i > 0) {
            EXPECT_EQ(shown, imageOf(std::to_string(i - 1))) << i;
        }
    }
}

TEST_F(TextTest, WhileFramesAreDrawnOnlyPicturesThatWaitHoldTheFrameForTexts) {
    app_->GetAssets().Sprites().SetPaintAhead(true);  // as when a window or an offscreen image draws
    AddText("Start");
    DrawList frame;
    auto texts = [&] {
        int n = 0;
        for (const DrawList::Batch& b : frame.Batches())
            n += b.texture != nullptr;
        return n;
    };
    CollectDrawing(*app_, frame);  // the scene's first picture
    EXPECT_EQ(texts(), 1);
    AddText("Settings");  // a panel's first opening
    CollectDrawing(*app_, frame);
    EXPECT_EQ(texts(), 1);
    AddText("Quit");
    CollectDrawing(*app_, frame, true);  // a screenshot
    EXPECT_EQ(texts(), 3);
}

TEST_F(TextTest, DrawsWithinItsRectangleByAlignment) {
    // The rectangle spans x 440..840 and y 310..410 in the window (y down).
    const Rect box{440, 310, 400, 100};
    struct Case {
        Align align;
        float x, y;  // where the text sits: 0 left/top, 0.5 centre, 1 right/bottom
    };
    const Case cases[] = {
        {Align::UpperLeft, 0, 0},     {Align::UpperCenter, 0.5f, 0},     {Align::UpperRight, 1, 0},
        {Align::MiddleLeft, 0, 0.5f}, {Align::MiddleCenter, 0.5f, 0.5f}, {Align::LowerRight, 1, 1},
    };
    for (const Case& c : cases) {
        Text& t = AddText("Order");
        t.SetAlignment(c.align);
        Draw(t);
        const Rect q = TextQuad();
        const float margin = 4;  // the texture's antialiasing border and the glyphs' side bearings
        const float left = box.x + (box.w - q.w) * c.x, top = box.y + (box.h - q.h) * c.y;
        EXPECT_NEAR(q.x, left, margin) << static_cast<int>(c.align);
        EXPECT_NEAR(q.y, top, margin + 6) << static_cast<int>(c.align);  // plus the line's leading
        EXPECT_EQ(q.x, std::round(q.x));                                 // on whole pixels, so it stays sharp
        EXPECT_EQ(q.y, std::round(q.y));
    }
}

TEST_F(TextTest, AlphaFadesTheQuadAndEmptyTextDrawsNothing) {
    Text& t = AddText("Tips");
    t.SetAlpha(0.5f);
    Draw(t);
    ASSERT_EQ(list_.Vertices().size(), 4u);
    EXPECT_EQ(list_.Vertices()[0].a, 128);
    EXPECT_EQ(list_.Vertices()[0].r, 255);  // the colour is in the texture
    t.SetText("");
    Draw(t);
    EXPECT_TRUE(list_.Vertices().empty());
    t.SetCaretVisible(true);  // an empty field still shows where typing goes
    Draw(t);
    ASSERT_EQ(list_.Batches().size(), 1u);
    EXPECT_EQ(list_.Batches()[0].texture, nullptr);
}

TEST_F(TextTest, PreferredSizesFollowTheTextAndTheWidth) {
    Text& t = AddText("Tap the pot when the broth boils", {2000, 100});
    const float oneLine = t.PreferredHeight();
    EXPECT_EQ(t.PreferredWidth(), std::ceil(app_->Texts().MeasureWidth(t.GetText(), t.Format())));
    EXPECT_FLOAT_EQ(t.MeasureWidth("Tap"), app_->Texts().MeasureWidth("Tap", t.Format()));
    t.GetNode().SetWidth(t.PreferredWidth());
    EXPECT_EQ(t.PreferredHeight(), oneLine);  // its own width holds it on one line
    t.GetNode().SetWidth(t.PreferredWidth() / 2);
    EXPECT_GE(t.PreferredHeight(), 2 * oneLine - 1);
    t.SetWrap(false);
    EXPECT_EQ(t.PreferredHeight(), oneLine);
    t.SetText("");
    EXPECT_EQ(t.PreferredWidth(), 0);
    EXPECT_EQ(t.PreferredHeight(), 0);
}

TEST_F(TextTest, HitTestUsesItsRectangle) {
    Text& t = AddText("x", {200, 50});
    EXPECT_TRUE(t.HitTest({99, 24}));
    EXPECT_FALSE(t.HitTest({101, 0}));
}
