/*
 * Tests the text rasteriser from markup to pixels: tags are turned into Pango markup, texts are
 * measured, wrapped and fitted, and the images are cached, made ahead on another thread and
 * painted onto a sample sheet. Body and Outlined supply the base formats, which the tests copy and
 * alter. Sizes and boxes are in canvas pixels, and the last number given to Render scales them to
 * texture pixels. Each test that measures or renders makes its own TextRaster, so its cache and
 * counters start empty and the exact counts hold.
 */
#include "engine/render/Pixel.h"
#include "engine/render/TextBreaks.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <ctime>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sets the colour alone and leaves the rest at TextFormat's defaults. Tests lean on those:
// doubling the width by setting size 64 holds only while the default size is 32.
TextFormat Body() {
    TextFormat f;
    f.color = Color::Hex("#7a4426");
    return f;
}

// The outline reaches beyond the letters, which makes this the format to use where clipping, cost
// or matching pixels are at stake.
TextFormat Outlined() {
    TextFormat f = Body();
    f.color = Color::White();
    f.outline = true;
    f.outlineColor = Color::Hex("#5a2d1a");
    f.outlineWidth = 3.5f;
    return f;
}

// Lets Pango judge the markup. All outputs are null because only the verdict matters; on failure
// GLib allocates the error, which is freed here.
bool ParsesAsMarkup(const std::string& markup) {
    GError* error = nullptr;
    const bool ok =
        pango_parse_markup(markup.data(), static_cast<int>(markup.size()), 0, nullptr, nullptr, nullptr, &error);
    if (error) g_error_free(error);
    return ok;
}

/// Whether the outermost ring of pixels is clear: nothing was cut at the texture's edge.
bool EdgesClear(const Texture& t) {
    const int w = t.Width(), h = t.Height();
    // Top and bottom rows together, then the left and right columns. A pixel's index is row *
    // width + column: with a 4x3 texture the bottom row starts at 2 * 4 = 8. The cast keeps the
    // product from being worked out in int.
    for (int x = 0; x < w; ++x)
        if (pixel::Alpha(t.Pixels()[x]) || pixel::Alpha(t.Pixels()[static_cast<std::size_t>(h - 1) * w + x]))
            return false;
    for (int y = 0; y < h; ++y)
        if (pixel::Alpha(t.Pixels()[static_cast<std::size_t>(y) * w]) ||
            pixel::Alpha(t.Pixels()[static_cast<std::size_t>(y) * w + w - 1]))
            return false;
    return true;
}

}  // namespace

// Each result is compared as a string and also parsed by Pango, so an expected string that is
// itself badly nested would not pass.
TEST(TextRasterMarkup, ConvertsTagsAndEscapesEverythingElse) {
    struct Case {
        const char* text;
        const char* markup;
    };
    // Pango's spans must nest, so when tags overlap, closing the outer one ends the inner span too
    // and opens it again after it. A tag left open is closed at the end. A closing tag whose
    // opener was missing or refused is escaped like plain text. Alpha 80 in hex is 128 / 255,
    // written as 50%.
    const Case cases[] = {
        {"plain", "plain"},
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"<3 & <>", "&lt;3 &amp; &lt;&gt;"},
        {"<color=#ff8800>hot</color>", "<span foreground=\"#ff8800\">hot</span>"},
        {"<color=red>x</color>y", "<span foreground=\"#ff0000\">x</span>y"},
        {"<color=FF0000>bare</color>", "<span foreground=\"#ff0000\">bare</span>"},
        {"<color=\"#00ff0080\">half</color>", "<span foreground=\"#00ff00\" fgalpha=\"50%\">half</span>"},
        {"<size=30>big</size>", "<span size=\"61440\">big</span>"},  // 30 canvas px at scale 2, in 1024ths
        {"<b>bold</b>", "<span weight=\"heavy\">bold</span>"},
        {"<b>left open", "<span weight=\"heavy\">left open</span>"},
        {"stray</b>", "stray&lt;/b&gt;"},
        {"<color=nope>x</color>", "&lt;color=nope&gt;x&lt;/color&gt;"},
        {"<size=-4>x</size>", "&lt;size=-4&gt;x&lt;/size&gt;"},
        {"<i>not ours</i>", "&lt;i&gt;not ours&lt;/i&gt;"},
        {"<span foreground='red'>raw</span>", "&lt;span foreground='red'&gt;raw&lt;/span&gt;"},
        {"<b><color=red>x</b>y</color>",
         "<span weight=\"heavy\"><span foreground=\"#ff0000\">x</span></span><span foreground=\"#ff0000\">y</span>"},
        {"&amp; stays literal", "&amp;amp; stays literal"},
    };
    for (const Case& c : cases) {
        const std::string markup = TextRaster::RichMarkup(c.text, 2);
        EXPECT_EQ(markup, c.markup) << c.text;
        EXPECT_TRUE(ParsesAsMarkup(markup)) << c.text;
    }
}

TEST(TextRasterMarkup, TextThatIsNoTagShowsAsWritten) {
    TextRaster raster;
    // The two formats differ in the rich flag alone. Were "<b & c" swallowed as a tag, the rich
    // text would measure narrower than the plain one.
    TextFormat rich = Body(), plain = Body();
    rich.rich = true;
    for (const char* text : {"a<b & c", "x < 3 > y", "</color> first"})
        EXPECT_FLOAT_EQ(raster.MeasureWidth(text, rich), raster.MeasureWidth(text, plain)) << text;
    // The tagged letter is twice the default size and should make the line about twice as high;
    // 1.5 leaves room for the fonts' own line metrics.
    EXPECT_GT(raster.MeasureHeight("a<size=64>b</size>", rich, 0), raster.MeasureHeight("ab", rich, 0) * 1.5f);
}

// Factor 0 is the bottom colour and 1 the top. Below the centre the colour goes from bottom to mid
// by t / center: 0.25 / 0.5 = 0.5 gives (50, 25, 150). Above it goes from mid to top. A centre of
// 0 or 1 has no room for one of the halves and gives a single colour throughout.
TEST(TextRasterGradient, FollowsTheCentreRule) {
    const Color top = Color::Bytes(200, 100, 0), bottom = Color::Bytes(0, 0, 200);
    const Color mid = Color::Bytes(100, 50, 100);  // the 50 % blend
    struct Case {
        float center, t;
        Color expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f, mid},
        {0.5f, 1, top},
        {0.5f, 0, bottom},
        {0.5f, 0.25f, Color::Bytes(50, 25, 150)},    // bottom toward mid, halfway
        {0.5f, 0.75f, Color::Bytes(150, 75, 50)},    // mid toward top, halfway
        {0.25f, 0.25f, mid},                         // the blend sits at the centre, wherever it is
        {0.25f, 0.625f, Color::Bytes(150, 75, 50)},  // (0.625 - 0.25) / 0.75 = 0.5 of mid toward top
        {0, 0.9f, bottom},
        {0, 0, bottom},
        {1, 0.1f, top},
        {1, 1, top},
        {0.5f, 1.5f, top},  // factors are clamped
        {0.5f, -1, bottom},
    };
    for (const Case& c : cases) {
        const Color got = TextRaster::GradientColor(top, bottom, c.center, c.t);
        // Compared as bytes, so that tiny float differences in the blend do not count.
        EXPECT_EQ(got.ToRGBA8(), c.expected.ToRGBA8()) << "center " << c.center << " t " << c.t;
    }
}

TEST(TextRasterMeasure, WidthGrowsWithTheTextAndTheSize) {
    TextRaster raster;
    const TextFormat f = Body();
    EXPECT_EQ(raster.MeasureWidth("", f), 0);
    float last = 0;
    // Each text begins with the one before it, so every step must add width; the first has to be
    // wider than nothing.
    for (const char* text : {"L", "Le", "Level", "Level 4", "Level 4 · Order 2 of 3"}) {
        const float w = raster.MeasureWidth(text, f);
        EXPECT_GT(w, last) << text;
        last = w;
    }
    TextFormat big = f;
    big.size = 64;
    // Holds this closely only if letter widths scale with the size and are not rounded to whole
    // pixels at each one.
    EXPECT_NEAR(raster.MeasureWidth("Level 4", big), 2 * raster.MeasureWidth("Level 4", f), 0.01f);
}

// Measured together ahead, each character or word is as wide as measured alone, plain or rich; a piece with a line
// break or a tag's character is left to its own call.
TEST(TextRasterMeasure, TextsMeasuredTogetherAreAsWideAsEachAlone) {
    // "W" stands here twice, so a repeated piece is covered as well.
    const std::vector<std::string> pieces{"W", "i", " ", "兑", "换", "南", "瓜", "×", "3", "Level 4", "<", "a\nb", "W"};
    for (const bool rich : {false, true}) {
        TextFormat f = Body();
        f.rich = rich;
        // A raster of its own, so that these widths cannot come from the batch they are compared
        // with.
        TextRaster alone;
        std::vector<float> widths;
        for (const std::string& piece : pieces)
            widths.push_back(alone.MeasureWidth(piece, f));
        TextRaster together;
        // No result is taken from this call. The widths are read back one by one through
        // MeasureWidth on the same raster, which must answer alike for pieces measured ahead and
        // pieces left out.
        together.MeasureWidths(pieces, f);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(together.MeasureWidth(pieces[i], f), widths[i], 1e-3f) << pieces[i] << " rich " << rich;
    }
}

TEST(TextRasterMeasure, ChineseFallsBackToTheChineseFont) {
    TextRaster raster;
    const TextFormat f = Body();
    // The Chinese face sets its characters on a square em, so two characters are two sizes wide.
    EXPECT_NEAR(raster.MeasureWidth("双倍", f), 2 * f.size, 1.5f);
    // Doubling the text doubles the width, about 64 and 128 at the default size, so no extra space
    // creeps in between characters.
    EXPECT_NEAR(raster.MeasureWidth("双倍奖励", f), 2 * raster.MeasureWidth("双倍", f), 0.5f);
}

TEST(TextRasterLayout, EnglishAndChineseWrapInsideTheWidth) {
    TextRaster raster;
    const TextFormat f = Body();
    // The height of a single line, the yardstick for the wrapped texts: more than 2.5 of it means
    // at least three lines.
    const float oneLine = raster.MeasureHeight("Ag", f, 0);
    for (const char* text : {"The soup of the day is ready to serve to the hungry customers at the door",
                             "今天的汤已经做好了，快端给门口饥饿的客人们吧！他们已经等了很久了。"}) {
        for (float width : {160.0f, 300.0f}) {
            const auto image = raster.Render(text, f, {width, 0}, 1.5f);
            EXPECT_TRUE(image->widthBound);
            EXPECT_LE(image->blockSize.x, width + 0.2f) << text << " at " << width;
            EXPECT_GE(image->blockSize.y, 2.5f * oneLine) << text << " at " << width;
            // Measuring and rendering must agree on the height, or a layout built from the
            // measured one would not fit the image. The tolerance of 1 allows for rounding to
            // pixels.
            EXPECT_NEAR(raster.MeasureHeight(text, f, width), image->blockSize.y, 1) << text;
        }
    }
}

TEST(TextRasterLayout, BestFitPicksTheLargestSizeThatFits) {
    TextRaster raster;
    TextFormat f = Body();
    f.bestFit = true;
    f.minSize = 20;
    f.maxSize = 60;
    struct Case {
        const char* text;
        vec2 box;
    };
    const Case cases[] = {
        {"Continue", {400, 100}},  // fits at the largest size
        {"A much longer sentence that has to shrink to fit in here", {300, 80}},
        {"今天的汤已经做好了，快端给门口的客人们吧！", {240, 90}},
        {"Way too long for this tiny box whatever the size", {60, 20}},  // nothing fits: the smallest
    };
    for (const Case& c : cases) {
        const auto image = raster.Render(c.text, f, c.box, 1);
        const float size = image->fontSize;
        ASSERT_GE(size, f.minSize) << c.text;
        ASSERT_LE(size, f.maxSize) << c.text;
        // The same format fixed at the chosen size, so that the measurements below do not go
        // through the fitting again.
        TextFormat at = f;
        at.bestFit = false;
        at.size = size;
        // At the smallest size the text may run over its box, so fitting is demanded only above
        // it.
        if (size > f.minSize) {
            EXPECT_LE(raster.MeasureHeight(c.text, at, c.box.x), c.box.y + 0.2f) << c.text;
            EXPECT_LE(image->blockSize.x, c.box.x + 0.2f) << c.text;
        }
        // Strictly between the limits, one size more must be too high for the box; that shows the
        // choice is the largest and not merely one that fits. At the largest size there is nothing
        // further to try.
        if (size < f.maxSize && size > f.minSize) {
            at.size = size + 1;
            EXPECT_GT(raster.MeasureHeight(c.text, at, c.box.x), c.box.y) << c.text << " could be larger";
        }
    }
    EXPECT_EQ(raster.Render("Continue", f, {400, 100}, 1)->fontSize, 60);
    EXPECT_EQ(raster.Render("Way too long for this tiny box whatever the size", f, {60, 20}, 1)->fontSize, 20);
}

TEST(TextRasterCache, RasterisesEachTextFormatAndScaleOnce) {
    TextRaster raster;
    TextFormat f = Outlined();
    const auto first = raster.Render("Continue", f, {200, 60}, 1.5f);
    EXPECT_EQ(raster.RasterCount(), 1);
    // Compares the pointers: a second call must hand back the same image, not an equal one.
    EXPECT_EQ(raster.Render("Continue", f, {200, 60}, 1.5f), first);
    EXPECT_EQ(raster.RasterCount(), 1);

    // A label that neither wraps nor fits keeps its image when its box changes.
    f.wrap = false;
    // Switching wrapping off makes a second entry, and the other box shares it, so the count goes
    // from 1 to 2 and not to 3.
    raster.Render("Continue", f, {200, 60}, 1.5f);
    raster.Render("Continue", f, {260, 90}, 1.5f);
    EXPECT_EQ(raster.RasterCount(), 2);

    // The three calls below each change one thing, first the colour, then the scale, then the
    // text: 2 + 3 = 5.
    f.color = Color::Hex("#ffcc00");
    raster.Render("Continue", f, {200, 60}, 1.5f);
    raster.Render("Continue", f, {200, 60}, 2);
    raster.Render("Continued", f, {200, 60}, 2);
    EXPECT_EQ(raster.RasterCount(), 5);
    f.color = Color::White();
    raster.Render("Continue", f, {200, 60}, 1.5f);  // seen before
    EXPECT_EQ(raster.RasterCount(), 5);
}

TEST(TextRasterAhead, OneJobATextOnAnotherThreadGivesTheSamePixelsAndIsThenCached) {
    TextRaster raster;
    const TextFormat f = Outlined();
    std::shared_ptr<const TextJob> a, b;
    EXPECT_EQ(raster.RenderAhead("Tomato soup", f, {200, 60}, 1.5f, a), nullptr);
    // The same request while the first is under way must join its job instead of starting another.
    EXPECT_EQ(raster.RenderAhead("Tomato soup", f, {200, 60}, 1.5f, b), nullptr);
    EXPECT_EQ(a, b);
    // Waits for the job, and returns true because there was one. Done and Image are read only
    // after this, as the other thread may still be at work before it.
    EXPECT_TRUE(raster.FinishAhead());
    ASSERT_TRUE(a->Done());
    EXPECT_FALSE(raster.FinishAhead());  // nothing left under way

    std::shared_ptr<const TextJob> none;
    // Once the job is finished the image comes back directly and the job pointer is left alone, so
    // it stays null.
    EXPECT_EQ(raster.RenderAhead("Tomato soup", f, {200, 60}, 1.5f, none), a->Image());
    EXPECT_EQ(raster.Render("Tomato soup", f, {200, 60}, 1.5f), a->Image());
    EXPECT_EQ(none, nullptr);
    // Four requests in all, three ahead and one direct, cost one rasterisation and one job.
    EXPECT_EQ(raster.RasterCount(), 1);
    EXPECT_EQ(raster.AheadCount(), 1);

    // The other thread's fonts set the text as the game's thread does.
    TextRaster here;
    // Rendered on this thread by a fresh raster, so it cannot be the cached image of the job; the
    // pixels must match one for one.
    const auto direct = here.Render("Tomato soup", f, {200, 60}, 1.5f);
    ASSERT_NE(a->Image()->texture, nullptr);
    EXPECT_EQ(a->Image()->texture->Pixels(), direct->texture->Pixels());
    EXPECT_EQ(a->Image()->blockSize, direct->blockSize);
}

// The steps are eighths: 1.51 / 0.125 = 12.08 goes up to 13 steps, 1.625, while 1.5 is exactly 12
// and stays. Zero gives one step, so the scale never becomes zero. Eighths are exact in binary,
// which allows plain equality.
TEST(TextRasterScale, RoundsUpToAStep) {
    EXPECT_EQ(TextRaster::RasterScale(1), 1);
    EXPECT_EQ(TextRaster::RasterScale(1.5f), 1.5f);
    EXPECT_EQ(TextRaster::RasterScale(1.51f), 1.625f);
    EXPECT_EQ(TextRaster::RasterScale(0), TextRaster::ScaleStep);
}

TEST(TextRasterImage, EmptyAndBlankTextsHaveNoTextureButACaret) {
    TextRaster raster;
    for (const char* text : {"", "   "}) {
        // There is still an image, just without a texture, so callers have to check the texture
        // before drawing. The caret height is kept so that an empty input field can show its
        // caret.
        const auto image = raster.Render(text, Body(), {200, 50}, 1);
        EXPECT_EQ(image->texture, nullptr) << '"' << text << '"';
        EXPECT_GT(image->caretHeight, 20) << '"' << text << '"';
    }
    EXPECT_EQ(raster.RasterCount(), 0);
}

TEST(TextRasterImage, BrokenUtf8IsShownNotRejected) {
    TextRaster raster;
    // The bytes ff and fe occur nowhere in valid UTF-8. The zero byte is added as a char, since
    // inside a literal it would end the string.
    const std::string broken = std::string("ok\xff\xfe") + '\0' + "fine";
    const auto image = raster.Render(broken, Body(), {400, 50}, 1);
    ASSERT_NE(image->texture, nullptr);
    // Wider than the good letters alone: the bad bytes take up room and the text after the zero
    // byte is not lost.
    EXPECT_GT(raster.MeasureWidth(broken, Body()), raster.MeasureWidth("okfine", Body()));
}

namespace {
// Processor time of the calling thread, from seconds and nanoseconds. Work done on other threads
// is not in it.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

TEST(TextRasterImage, ShortOutlinedTextIsCheap) {
    TextRaster raster;
    const TextFormat f = Outlined();
    // Gets the first-use costs, such as loading fonts, out of the way before the clock starts. Its
    // text differs from all the timed ones, so none of them finds its image ready.
    raster.Render("warm up 0", f, {300, 60}, 1.5f);
    constexpr int Count = 200;
    // The thread's own processor time: a busy machine stretches the wall clock, not the work done here.
    const double start = ThreadMilliseconds();
    for (int i = 0; i < Count; ++i)
        raster.Render("Level " + std::to_string(i), f, {300, 60}, 1.5f);
    const double ms = ThreadMilliseconds() - start;
    // The warm-up plus 200 different texts: shows that each was really rasterised, as cache hits
    // would make the average look better than it is.
    EXPECT_EQ(raster.RasterCount(), Count + 1);
    RecordProperty("ms_per_text", std::to_string(ms / Count));
    std::printf("short outlined text: %.3f ms\n", ms / Count);
    EXPECT_LT(ms / Count, 2.0);  // ~0.2 ms expected; far above that something is rebuilt each time
}

namespace {

/// Paints a rasterised text onto a picture with its texture's top-left at (x, y) pixels.
void Paint(cairo_t* cr, const Texture& t, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.Width(), t.Height());
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards,
    // or it may go on using what it held before.
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < t.Height(); ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        for (int col = 0; col < t.Width(); ++col) {
            const std::uint32_t p = t.Pixels()[static_cast<std::size_t>(row) * t.Width() + col];
            const std::uint32_t a = pixel::Alpha(p);
            // Multiplies the colour by its alpha, rounded, as cairo's format stores it: 255 at
            // alpha 51 gives (13005 + 127) / 255 = 51.
            auto pre = [a](std::uint32_t v) { return (v * a + 127) / 255; };
            out[col] = pixel::Pack(pre(pixel::Red(p)), pre(pixel::Green(p)), pre(pixel::Blue(p)), a);
        }
    }
    cairo_surface_mark_dirty(s);
    // No scaling here: one texture pixel covers one sheet pixel, so the position should be whole
    // or the text is blurred.
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

}  // namespace

// Writes text_sample.png into the test's temporary folder: a sheet to look at, and a check that no text
// was cut at its texture's edge.
TEST(TextRasterImage, SampleSheetIsNeitherClippedNorOverlapping) {
    TextRaster raster;
    constexpr float Scale = 1.5f;
    // The 3 / 2 is Scale in whole numbers, giving 1920x1080; change them together.
    constexpr int Width = 1280 * 3 / 2, Height = 720 * 3 / 2;
    const TextFormat body = Body();
    TextFormat title = Outlined();
    // A list in order of preference: characters the first family lacks, such as the Chinese title
    // below, are taken from the second.
    title.fontFamilies = "Lemonada,Noto Sans CJK SC";
    title.fontWeight = 700;
    title.size = 38;
    TextFormat button = Outlined();
    button.size = 38;
    TextFormat gradient = Outlined();
    gradient.size = 56;
    gradient.gradient = true;
    gradient.gradientTop = Color::Hex("#fff2a8");
    gradient.gradientBottom = Color::Hex("#f7a916");
    TextFormat rich = body;
    rich.rich = true;
    TextFormat small = body;
    small.size = 22;
    small.alignX = 0;
    TextFormat spaced = body;
    spaced.lineSpacing = 1.4f;

    struct Item {
        std::string text;
        TextFormat format;
        vec2 at;   // canvas px, top-left of the layout box
        vec2 box;  // canvas px
    };
    // The boxes stand clear of one another, so a block no taller than its box keeps out of the row
    // beneath.
    const std::vector<Item> items = {
        {"Well served!", title, {440, 24}, {400, 80}},
        {"Level 4 · Order 2 of 3", body, {340, 110}, {600, 50}},
        {"Continue", button, {80, 190}, {300, 60}},
        {"双倍奖励", button, {420, 190}, {300, 60}},
        {"欢迎光临汤勺小巷", title, {760, 190}, {440, 70}},
        {"96 / 150", gradient, {80, 280}, {400, 80}},
        {"<color=#e0413a>Hot</color> soup, <color=#2f97dd>cold</color> tea and <b>golden</b> "
         "<color=#f7a916><size=40>coins</size></color> & <3",
         rich,
         {520, 280},
         {700, 110}},
        {"Tap the pot when the broth boils, then pour it into the bowl before the customer leaves.",
         small,
         {80, 420},
         {500, 120}},
        {"今天的汤已经做好了，快端给门口饥饿的客人们吧！Tips: 记得加葱花。", spaced, {640, 420}, {560, 150}},
    };

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0xff / 255.0, 0xf8 / 255.0, 0xe7 / 255.0);
    cairo_paint(cr);
    for (const Item& item : items) {
        const auto image = raster.Render(item.text, item.format, item.box, Scale);
        ASSERT_NE(image->texture, nullptr) << item.text;
        EXPECT_TRUE(EdgesClear(*image->texture)) << item.text;
        EXPECT_LE(image->blockSize.y, item.box.y) << item.text << " runs past its box";
        // The box in faint blue, the text placed at its top, lines aligned within its width.
        cairo_set_source_rgba(cr, 0.2, 0.5, 0.9, 0.25);
        // The half pixel centres the one pixel line on a row of pixels; on the border between two
        // it would smear over both.
        cairo_rectangle(cr, item.at.x * Scale + 0.5, item.at.y * Scale + 0.5, item.box.x * Scale, item.box.y * Scale);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // A width-bound image has its lines aligned within the box already and starts at the box's
        // edge. Otherwise the block is only as wide as its text and is centred here: 180 in a box
        // of 300 moves in by 60.
        const float originX = image->widthBound ? item.at.x : item.at.x + (item.box.x - image->blockSize.x) / 2;
        // The offset leads from the block's corner to the texture's, and the sum is rounded to
        // whole sheet pixels so that the texture is not resampled.
        Paint(cr, *image->texture, std::round((originX + image->textureOffset.x) * Scale),
              std::round((item.at.y + image->textureOffset.y) * Scale));
    }
    cairo_destroy(cr);
    const std::string path = testing::TempDir() + "text_sample.png";
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
    std::printf("wrote %s\n", path.c_str());
}

TEST(TextRasterLayout, ChineseLinesNeitherStartWithClosingPunctuationNorEndOnOneCharacter) {
    TextRaster raster;
    TextFormat f = Body();
    f.size = 20;
    // The extra 1 keeps rounding from pushing the tenth character to the next line.
    const float ten = raster.MeasureWidth("一二三四五六七八九十", f) + 1;  // room for ten characters a line
    struct Case {
        const char* text;
        std::size_t lines;
        glong lastLetters;  // on the last line, punctuation aside
    };
    // Filled plainly, the first text would split 10, 10, 1; one character moves down to make it
    // 10, 9, 2. In the second the full stop may not start a line and does not count as a letter,
    // so two characters go down with it: 10, 8, 3. In the third the second comma takes the
    // character before it along, leaving four letters and the comma on the last line.
    const Case cases[] = {
        {"一二三四五六七八九十一二三四五六七八九十一", 3, 2},        // one character would be left over
        {"一二三四五六七八九十一二三四五六七八九十。", 3, 2},        // and one with the full stop after it
        {"一二三四五六七八九，一二三四五六七八九十，一二三", 3, 4},  // commas where lines would start
        {"一二三四五六七八九十一二三四五六七八九十一二", 3, 2},      // two already: nothing moves
        {"一二三四五六七八九十\n好", 2, 1},                          // a paragraph of one character is not wrapped
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = raster.Lines(c.text, f, ten);
        ASSERT_EQ(lines.size(), c.lines) << c.text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_LE(raster.MeasureWidth(line, f), ten) << c.text << " line " << i;
            // The first line starts where the text does, so the rule applies from the second on.
            if (i > 0) {
                EXPECT_FALSE(IsClosingPunctuation(g_utf8_get_char(line.c_str()))) << c.text << ": " << line;
            }
        }
        std::string last = lines.back();
        // A line may still carry its line break, which would be counted as a letter.
        if (!last.empty() && last.back() == '\n') last.pop_back();
        glong letters = 0;
        // Steps by whole characters, as each Chinese one takes several bytes.
        for (const char* p = last.c_str(); *p; p = g_utf8_next_char(p))
            letters += IsClosingPunctuation(g_utf8_get_char(p)) ? 0 : 1;
        EXPECT_EQ(letters, c.lastLetters) << c.text << ": " << last;
    }
    // A word after a space is a word: an English last line may hold one.
    const std::vector<std::string> english =
        raster.Lines("Serve the soup now a", f, raster.MeasureWidth("Serve the soup now", f) + 1);
    // The width holds the first four words but not the "a", which must go down alone without
    // pulling "now" along.
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english.back(), "a");
}
