// Sprite sheets: reading cells, drawing them at the screen's scale, and the asset cache around them.

#include "../ui/UiTestKit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixel.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgSheet.h"
#include "engine/render/Texture.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <chrono>
#include <thread>

using namespace engine;
using engine::test::UiTest;

namespace {

std::uint32_t PixelAt(const Texture& t, float u, float v) {
    const int x = std::clamp(static_cast<int>(u * t.Width()), 0, t.Width() - 1);
    const int y = std::clamp(static_cast<int>(v * t.Height()), 0, t.Height() - 1);
    return t.Pixels()[static_cast<std::size_t>(y) * t.Width() + x];
}

/// The pixel at the centre of a sprite, in its sheet's colour texture.
std::uint32_t CentreOf(const Sprite& s) {
    return PixelAt(*s.texture, s.uv.x + s.uv.w / 2, s.uv.y + s.uv.h / 2);
}

constexpr std::uint32_t Red = pixel::Pack(0xe0, 0x41, 0x3a, 0xff);

}  // namespace

TEST(SvgSheet, ReadsCellsWithBordersAndPivotsInEngineTerms) {
    std::string error;
    auto sheet = SvgSheet::Parse(R"(<svg width="200" height="100" viewBox="0 0 200 100">
        <svg id="Frame" x="50" y="0" width="60" height="60" data-border="10,12,14,16"/>
        <svg id="Dot" x="120" y="20" width="40" height="40" data-pivot="0.5,0.25"/>
        <rect id="NotACell" width="5" height="5"/>
        </svg>)",
                                 "t", {}, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(sheet->Cells().size(), 2u);
    const Sprite* frame = sheet->Cell("Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->name, "t/Frame");
    EXPECT_EQ(frame->size, vec2(60, 60));
    // The file says left, top, right, bottom; sprites keep left, bottom, right, top.
    EXPECT_EQ(frame->border, vec4(10, 16, 14, 12));
    EXPECT_EQ(frame->uv, (Rect{0.25f, 0, 0.3f, 0.6f}));
    const Sprite* dot = sheet->Cell("Dot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->HasBorder());
    EXPECT_EQ(dot->pivot, vec2(0.5f, 0.75f));  // the file's y runs down
    EXPECT_EQ(sheet->Cell("NotACell"), nullptr);
    EXPECT_EQ(sheet->Cell("Missing"), nullptr);
}

// A shape's opacity is drawn as its one paint's where that is the same picture, and as a layer where it is not:
// a filled and stroked shape fades with its stroke covering the fill, and a shape shown by a stroked <use>
// is stroked there.
TEST(SvgSheet, OpacityLooksTheSameHoweverItIsDrawn) {
    std::string error;
    auto sheet = SvgSheet::Parse(R"(<svg width="300" height="60" viewBox="0 0 300 60">
        <defs><circle id="dot" cx="30" cy="30" r="20" fill="#ff0000" opacity=".5"/></defs>
        <svg id="Fill" x="0" y="0" width="60" height="60"><rect width="60" height="60" fill="#ff0000" opacity=".5"/></svg>
        <svg id="Line" x="60" y="0" width="60" height="60"><path d="M0 30H60" fill="none" stroke="#ff0000" stroke-width="20" opacity=".5"/></svg>
        <svg id="Both" x="120" y="0" width="60" height="60"><rect x="10" y="10" width="40" height="40" fill="#ff0000" stroke="#0000ff" stroke-width="16" opacity=".5"/></svg>
        <svg id="Group" x="180" y="0" width="60" height="60"><g opacity=".5"><rect width="60" height="60" fill="#0000ff"/><rect width="60" height="60" fill="#ff0000"/></g></svg>
        <svg id="Used" x="240" y="0" width="60" height="60"><use href="#dot" stroke="#0000ff" stroke-width="16"/></svg>
        </svg>)",
                                 "t", {}, error);
    ASSERT_TRUE(sheet) << error;
    ASSERT_TRUE(sheet->EnsureRaster());
    const Texture& t = sheet->ColorTexture();
    struct Case {
        const char* where;
        float x, y;  // canvas pixels
        std::uint32_t rgb;
    };
    for (const Case& c :
         {Case{"a filled rectangle", 30, 30, 0xff0000}, Case{"a stroked line", 90, 30, 0xff0000},
          Case{"the stroke's inner half over the fill", 134, 30, 0x0000ff}, Case{"a group of two", 210, 30, 0xff0000},
          Case{"a stroke handed down by <use>", 244, 30, 0x0000ff}}) {
        const std::uint32_t p = PixelAt(t, c.x / 300, c.y / 60);
        EXPECT_NEAR(static_cast<int>(pixel::Alpha(p)), 128, 2) << c.where;
        EXPECT_EQ(p & 0xffffffu, c.rgb) << c.where;
    }
}

// A cell with a filter is drawn as a document of its own: it must come out as the whole sheet would draw it,
// in its own place, beside a cell drawn with the rest of the sheet.
TEST(SvgSheet, ACellWithAFilterLooksAsInTheWholeSheet) {
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80">
        <defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter></defs>
        <svg id="Plain" x="0" y="0" width="80" height="80"><rect x="10" y="10" width="60" height="60" fill="#2f97dd"/></svg>
        <svg id="Glow" x="100" y="0" width="80" height="80"><circle cx="40" cy="40" r="24" fill="#ffb347" filter="url(#soft)"/></svg>
        <svg id="Edge" x="190" y="20" width="50" height="60"><rect x="-10" y="5" width="70" height="40" fill="#e0413a" filter="url(#soft)"/></svg>
        </svg>)svg";
    std::string error;
    auto sheet = SvgSheet::Parse(svg, "t", {}, error);
    ASSERT_TRUE(sheet) << error;
    ASSERT_TRUE(sheet->EnsureRaster());
    const Texture& t = sheet->ColorTexture();
    ASSERT_EQ(t.Width(), 240);

    // The same text drawn whole, premultiplied 0xAARRGGBB.
    std::vector<std::uint32_t> whole(240 * 80);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(whole.data()),
                                                                   CAIRO_FORMAT_ARGB32, 240, 80, 240 * 4);
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    ASSERT_TRUE(handle);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 240, 80};
    ASSERT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, nullptr));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);

    int compared = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 240; ++x) {
            const std::uint32_t want = whole[static_cast<std::size_t>(y) * 240 + x];
            const std::uint32_t got = t.Pixels()[static_cast<std::size_t>(y) * 240 + x];  // straight
            const int a = static_cast<int>(want >> 24);
            ASSERT_NEAR(static_cast<int>(pixel::Alpha(got)), a, 3) << x << "," << y;
            if (a < 64) continue;
            ++compared;
            for (int c = 0; c < 3; ++c) {
                const int straight = static_cast<int>((want >> (16 - 8 * c) & 0xff) * 255 + a / 2) / a;
                ASSERT_NEAR(static_cast<int>(got >> (16 - 8 * c) & 0xff), straight, 4) << x << "," << y;
            }
        }
    EXPECT_GT(compared, 3000);
    // The blur reaches past the circle but not past its cell.
    EXPECT_GT(pixel::Alpha(PixelAt(t, 140.0f / 240, 13.0f / 80)), 8u);
    EXPECT_EQ(pixel::Alpha(PixelAt(t, 186.0f / 240, 40.0f / 80)), 0u);
}

// A large sheet that the renderer holds whole lets its colours go but keeps their alpha; a variant made after
// draws the sheet again (here or, for a frame, on another thread), and a new renderer gets the same pixels back.
TEST(Texture, WhatItKeepsOfItsAlphaStillHitsAThinLine) {
    // 7x5 (odd, so the last squares are cut): a line one pixel wide at x = 3, a half-clear pixel at (6, 4).
    constexpr int W = 7, H = 5;
    std::vector<std::uint32_t> pixels(W * H, pixel::Pack(10, 20, 30, 0));
    for (int y = 0; y < H; ++y)
        pixels[y * W + 3] = pixel::Pack(200, 100, 50, 255);
    pixels[4 * W + 6] = pixel::Pack(1, 2, 3, 128);
    std::unique_ptr<Texture> t = Texture::FromPixels(W, H, pixels);
    t->redraw = [&] { return pixels; };
    auto at = [&](int x, int y) { return t->AlphaAt((x + 0.5f) / W, (y + 0.5f) / H); };
    t->DropPixels();
    ASSERT_TRUE(t->PixelsDropped());
    for (int y = 0; y < H; ++y) {
        EXPECT_FLOAT_EQ(at(3, y), 1) << y;
        EXPECT_FLOAT_EQ(at(0, y), 0) << y;
    }
    EXPECT_NEAR(at(6, 4), 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(at(6, 0), 0);
    ASSERT_TRUE(t->RestorePixels());
    EXPECT_EQ(t->Pixels(), pixels);
    EXPECT_FLOAT_EQ(at(2, 1), 0) << "whole pixels again";

    // Dropped again, it keeps the alpha it had (the same image); new pixels bring their own.
    t->DropPixels();
    EXPECT_FLOAT_EQ(at(3, 2), 1);
    std::vector<std::uint32_t> moved(W * H, pixel::Pack(10, 20, 30, 0));
    for (int y = 0; y < H; ++y)
        moved[y * W] = pixel::Pack(200, 100, 50, 255);
    t->SetPixels(W, H, moved);
    t->DropPixels();
    EXPECT_FLOAT_EQ(at(0, 2), 1);
    EXPECT_FLOAT_EQ(at(3, 2), 0);
}

TEST(SvgSheet, ALargeSheetHeldByTheRendererLetsItsPixelsGo) {
    std::string error;
    auto sheet = SvgSheet::Parse(R"(<svg width="1500" height="1500" viewBox="0 0 1500 1500">
        <svg id="Half" x="0" y="0" width="1500" height="1500"><rect width="750" height="1500" fill="#e0413a"/></svg>
        </svg>)",
                                 "t", {}, error);
    ASSERT_TRUE(sheet) << error;
    ASSERT_TRUE(sheet->EnsureRaster());
    const Texture& t = sheet->ColorTexture();
    ASSERT_GE(static_cast<long>(t.Width()) * t.Height(), SvgSheet::DropPixelsFrom);
    const std::vector<std::uint32_t> drawn = t.Pixels();

    sheet->DropHeldPixels();
    EXPECT_FALSE(t.PixelsDropped()) << "no renderer holds them yet";
    t.uploadedVersion = t.version;
    sheet->DropHeldPixels();
    ASSERT_TRUE(t.PixelsDropped());
    EXPECT_TRUE(t.Pixels().empty());
    EXPECT_FLOAT_EQ(t.AlphaAt(0.25f, 0.5f), 1);
    EXPECT_FLOAT_EQ(t.AlphaAt(0.75f, 0.5f), 0);

    const Texture& grey = sheet->GreyTexture(true);
    const std::uint32_t g = PixelAt(grey, 0.25f, 0.5f);
    EXPECT_EQ(pixel::Red(g), (0xe0u * 77 + 0x41u * 150 + 0x3au * 29) >> 8);
    EXPECT_EQ(pixel::Alpha(g), 0xffu);
    // Made on another thread, as a frame that shows it asks for it.
    for (int tries = 0; tries < 500 && !sheet->WhiteDone(); ++tries) {
        sheet->Use(sheet->WhiteTexture(false), TextureUse::Shown);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(sheet->WhiteDone());
    const Texture& white = sheet->WhiteTexture(false);
    EXPECT_EQ(PixelAt(white, 0.25f, 0.5f), 0xffffffffu);
    EXPECT_EQ(pixel::Alpha(PixelAt(white, 0.75f, 0.5f)), 0u);
    EXPECT_TRUE(t.PixelsDropped()) << "the variants leave the colour pixels dropped";

    ASSERT_TRUE(t.RestorePixels());
    EXPECT_FALSE(t.PixelsDropped());
    EXPECT_TRUE(t.Pixels() == drawn);
}

// A sheet over its page size is cut between its rows of cells into pages, each drawn on its own; stitched
// together they are the sheet drawn whole, at any scale. The fixture has a blurred cell at the top of the second
// page (its blur's margin reaches into the first), a cell there drawn from a cell of the first page by
// reference, a gradient from the definitions, and a last row taller than a page, which stays one page.
TEST(SvgSheet, APagedSheetLooksAsTheSheetDrawnWhole) {
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="300" viewBox="0 0 240 300">
        <defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
        <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f97dd"/><stop offset="1" stop-color="#fff8e7"/></linearGradient></defs>
        <svg id="Plain" x="0" y="0" width="80" height="80"><rect x="10" y="10" width="60" height="60" fill="#2f97dd" opacity=".6"/></svg>
        <svg id="Disc" x="120" y="4" width="76" height="76"><circle cx="38" cy="38" r="30" fill="#f7a916" stroke="#5a2d1a" stroke-width="3"/></svg>
        <svg id="Glow" x="100" y="90" width="80" height="80"><rect x="10" y="-10" width="60" height="50" fill="#e0413a" filter="url(#soft)"/></svg>
        <svg id="Drawn" x="0" y="90" width="80" height="80"><use href="#Disc" transform="translate(-120,-4)"/></svg>
        <svg id="Tall" x="0" y="180" width="240" height="120"><rect width="240" height="120" fill="url(#sky)"/><circle cx="200" cy="60" r="40" fill="#4fb327" opacity=".5"/></svg>
        </svg>)svg";
    const std::pair<const char*, int> pageOf[] = {{"Plain", 0}, {"Disc", 0}, {"Glow", 1}, {"Drawn", 1}, {"Tall", 2}};
    for (const float scale : {1.0f, 1.25f, 2.0f, 0.75f}) {
        SCOPED_TRACE(scale);
        std::string error;
        auto whole = SvgSheet::Parse(svg, "t", {}, error);
        ASSERT_TRUE(whole) << error;
        auto paged = SvgSheet::Parse(svg, "t", {}, error, 240 * 100, 240 * 100);
        ASSERT_TRUE(paged) << error;
        ASSERT_EQ(whole->PageCount(), 1);
        ASSERT_EQ(paged->PageCount(), 3);
        for (SvgSheet* sheet : {whole.get(), paged.get()}) {
            sheet->SetWantedScale(scale);
            ASSERT_TRUE(sheet->EnsureRaster());
        }
        const Texture& all = whole->ColorTexture();
        ASSERT_EQ(paged->RasterWidth(), all.Width());
        ASSERT_EQ(paged->RasterHeight(), all.Height());

        int top = 0;
        for (int page = 0; page < paged->PageCount(); ++page) {
            const Texture& t = paged->ColorTexture(page);
            ASSERT_EQ(t.Width(), all.Width());
            for (int y = 0; y < t.Height(); ++y)
                for (int x = 0; x < t.Width(); ++x) {
                    const std::uint32_t got = t.Pixels()[static_cast<std::size_t>(y) * t.Width() + x];
                    const std::uint32_t want = all.Pixels()[static_cast<std::size_t>(top + y) * all.Width() + x];
                    for (int shift = 0; shift < 32; shift += 8)
                        ASSERT_NEAR(static_cast<int>(got >> shift & 0xff), static_cast<int>(want >> shift & 0xff), 1)
                            << "page " << page << " at " << x << "," << top + y;
                }
            top += t.Height();
        }
        EXPECT_EQ(top, all.Height());

        // Each cell lies wholly in its page, and its uv there finds the same pixels as in the whole sheet.
        for (const auto& [id, page] : pageOf) {
            const Sprite& cell = *paged->Cell(id);
            const Sprite& same = *whole->Cell(id);
            EXPECT_EQ(cell.page, page) << id;
            EXPECT_EQ(cell.texture, &paged->ColorTexture(cell.page)) << id;
            EXPECT_GE(cell.uv.y, 0) << id;
            EXPECT_LE(cell.uv.y + cell.uv.h, 1) << id;
            for (const vec2 at : {vec2(0.02f, 0.02f), vec2(0.5f, 0.5f), vec2(0.3f, 0.9f), vec2(0.97f, 0.97f)}) {
                const std::uint32_t got =
                    PixelAt(*cell.texture, cell.uv.x + at.x * cell.uv.w, cell.uv.y + at.y * cell.uv.h);
                const std::uint32_t want = PixelAt(all, same.uv.x + at.x * same.uv.w, same.uv.y + at.y * same.uv.h);
                EXPECT_NEAR(static_cast<int>(pixel::Alpha(got)), static_cast<int>(pixel::Alpha(want)), 1) << id;
                EXPECT_NEAR(static_cast<int>(pixel::Red(got)), static_cast<int>(pixel::Red(want)), 1) << id;
                EXPECT_NEAR(cell.AlphaAt({at.x, 1 - at.y}), same.AlphaAt({at.x, 1 - at.y}), 1.5f / 255) << id;
            }
        }
    }
}

// The pages of a large sheet go to the renderer, and are let go, each on its own: a page that the renderer holds
// drops its colours even though it is under the size that lets a texture go, and what needs them again (a grey
// variant, a new renderer) draws that page, not another.
TEST(SvgSheet, EachPageOfALargeSheetLetsItsPixelsGoOnItsOwn) {
    std::string error;
    auto sheet = SvgSheet::Parse(R"(<svg width="1500" height="1500" viewBox="0 0 1500 1500">
        <svg id="Top" x="0" y="0" width="1500" height="700"><rect width="1500" height="700" fill="#e0413a"/></svg>
        <svg id="Bottom" x="0" y="800" width="1500" height="700"><rect width="750" height="700" fill="#2f97dd"/></svg>
        </svg>)",
                                 "t", {}, error);
    ASSERT_TRUE(sheet) << error;
    ASSERT_TRUE(sheet->EnsureRaster());
    ASSERT_EQ(sheet->PageCount(), 2);
    const Texture &top = sheet->ColorTexture(0), &bottom = sheet->ColorTexture(1);
    ASSERT_GE(static_cast<long>(sheet->RasterWidth()) * sheet->RasterHeight(), SvgSheet::DropPixelsFrom);
    const std::vector<std::uint32_t> drawn = bottom.Pixels();

    bottom.uploadedVersion = bottom.version;
    sheet->DropHeldPixels();
    EXPECT_FALSE(top.PixelsDropped()) << "not held by the renderer";
    ASSERT_TRUE(bottom.PixelsDropped());
    const Sprite& cell = *sheet->Cell("Bottom");
    EXPECT_FLOAT_EQ(cell.AlphaAt({0.25f, 0.5f}), 1);
    EXPECT_FLOAT_EQ(cell.AlphaAt({0.75f, 0.5f}), 0);

    const Texture* grey = cell.GreyTexture();
    ASSERT_EQ(grey, &sheet->GreyTexture(true, 1));
    const std::uint32_t g = PixelAt(*grey, cell.uv.x + cell.uv.w / 4, cell.uv.y + cell.uv.h / 2);
    EXPECT_EQ(pixel::Red(g), (0x2fu * 77 + 0x97u * 150 + 0xddu * 29) >> 8);
    EXPECT_EQ(pixel::Alpha(g), 0xffu);
    EXPECT_TRUE(bottom.PixelsDropped());

    ASSERT_TRUE(bottom.RestorePixels());
    EXPECT_TRUE(bottom.Pixels() == drawn);
}

TEST(SvgSheet, MalformedTextIsReportedWithItsLine) {
    struct Case {
        const char* svg;
        bool loads;
        const char* where;  // expected in the message
    };
    const Case cases[] = {
        {"<svg width=\"10\" height=\"10\">\n<svg id=\"A\" x=\"0\">\n", false, "f.svg:"},
        {"<svg>\n</svg>", false, "f.svg:1: the sheet has no size"},
        {"<html width=\"1\" height=\"1\"/>", false, "not <svg>"},
        {"<svg width=\"10\" height=\"10\">\n\n<svg id=\"A\" x=\"one\" y=\"0\" width=\"5\" height=\"5\"/></svg>", true,
         "f.svg:3: sprite A"},
        {"<svg width=\"10\" height=\"10\"><svg id=\"A\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" "
         "data-border=\"1,2\"/></svg>",
         true, "data-border"},
        {"<svg width=\"10\" height=\"10\"><svg id=\"A\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
         "<svg id=\"A\" x=\"5\" y=\"0\" width=\"5\" height=\"5\"/></svg>",
         true, "used twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto sheet = SvgSheet::Parse(c.svg, "f", "f.svg", error);
        EXPECT_EQ(sheet != nullptr, c.loads) << c.svg;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.svg << " gave: " << error;
    }
}

class SpriteCacheTest : public UiTest {};

TEST_F(SpriteCacheTest, MissingSheetsAndCellsAreNullAndSilent) {
    Assets& assets = app->GetAssets();
    EXPECT_TRUE(assets.GetSprite("test/Red"));
    EXPECT_FALSE(assets.GetSprite("test/Nope"));
    EXPECT_FALSE(assets.GetSprite("nosuchsheet/Red"));
    EXPECT_FALSE(assets.GetSprite("test"));
    EXPECT_FALSE(assets.GetSprite("test/"));
    EXPECT_FALSE(assets.GetSprite("../render/data/art/test/Red"));
}

TEST_F(SpriteCacheTest, AMalformedSheetIsReportedOnceAndAMalformedCellAlone) {
    Assets& assets = app->GetAssets();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(assets.GetSprite("broken/A"));
    EXPECT_TRUE(assets.GetSprite("badcell/Good"));
    EXPECT_FALSE(assets.GetSprite("badcell/Bad"));
    EXPECT_EQ(app->Log().ErrorCount(), 2);
    expectedErrors = 2;
}

// Sheets read ahead serve their first use, and those let go at a scene change are read ahead again for their next.
TEST_F(SpriteCacheTest, SheetsReadAheadServeTheirFirstUseAndMistakesAreStillReported) {
    Assets& assets = app->GetAssets();
    auto& sprites = assets.Sprites();
    const auto waitForReading = [&] {
        for (int tries = 0; tries < 500 && !sprites.ReadAheadDone(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(sprites.ReadAheadDone());
    };
    sprites.ReadAhead(assets);
    waitForReading();
    EXPECT_EQ(app->Log().ErrorCount(), 0) << "a mistake is reported by the sheet's first use";
    {
        Ref<Sprite> red = assets.GetSprite("test/Red");
        ASSERT_TRUE(red);
        EXPECT_EQ(red->size, vec2(40, 40));
    }
    EXPECT_EQ(sprites.ReadInUse(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(assets.GetSprite("broken/A"));
    EXPECT_TRUE(assets.GetSprite("badcell/Good"));
    EXPECT_FALSE(assets.GetSprite("badcell/Bad"));
    EXPECT_EQ(app->Log().ErrorCount(), 2);
    expectedErrors = 2;
    EXPECT_EQ(sprites.ReadInUse(), 2) << "the two sheets with mistakes, read at their use";

    sprites.ReleaseUnused({});
    EXPECT_EQ(sprites.Sheet("test"), nullptr);
    waitForReading();
    Ref<Sprite> again = assets.GetSprite("test/Red");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size, vec2(40, 40));
    EXPECT_EQ(sprites.ReadInUse(), 2) << "let go, it was read ahead again";
    EXPECT_EQ(app->Log().ErrorCount(), 2);
}

TEST_F(SpriteCacheTest, SheetsAreDrawnOnlyWhenPixelsAreNeeded) {
    Ref<Sprite> red = app->GetAssets().GetSprite("test/Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->texture->Width(), 0);
    app->GetAssets().Sprites().PrepareForDraw();
    EXPECT_EQ(red->texture->Width(), 200);
    EXPECT_EQ(CentreOf(*red), Red);
}

TEST_F(SpriteCacheTest, ScaleStepsRoundUpAndRedrawOnlyWhenTheStepChanges) {
    using Cache = Assets::SpriteCache;
    const std::pair<float, float> steps[] = {{1, 1}, {1.01f, 1.25f}, {1.5f, 1.5f}, {2, 2}, {0.1f, 0.25f}, {0.5f, 0.5f}};
    for (auto [scale, step] : steps)
        EXPECT_EQ(Cache::StepFor(scale), step) << scale;

    Cache& cache = app->GetAssets().Sprites();
    Ref<Sprite> red = app->GetAssets().GetSprite("test/Red");
    cache.PrepareForDraw();
    const int version = red->texture->version;
    cache.SetScreenScale(0.9f);  // still the step of 1
    cache.PrepareForDraw();
    EXPECT_EQ(red->texture->version, version);

    cache.SetScreenScale(2);
    cache.PrepareForDraw();
    EXPECT_GT(red->texture->version, version);
    EXPECT_EQ(red->texture->Width(), 400);
    EXPECT_EQ(red->texture->Height(), 200);
    EXPECT_EQ(CentreOf(*red), Red);
    // The cell keeps its place in the sheet (texels 0 to 80 of 400), and its uv stops half a texel inside, so that
    // filtering never reaches the transparent gap beside it.
    EXPECT_FLOAT_EQ(red->uv.x * 400, 0.5f);
    EXPECT_FLOAT_EQ((red->uv.x + red->uv.w) * 400, 79.5f);
    EXPECT_FLOAT_EQ((red->uv.y + red->uv.h) * 200, 79.5f);
    ASSERT_EQ(cache.Stats().size(), 1u);
    EXPECT_EQ(cache.Stats()[0].scale, 2);
    EXPECT_GT(cache.Stats()[0].milliseconds, 0);
}

TEST_F(SpriteCacheTest, GreyAndWhiteVariantsKeepOpacity) {
    Ref<Sprite> red = app->GetAssets().GetSprite("test/Red");
    Ref<Sprite> half = app->GetAssets().GetSprite("test/Half");
    const Texture* grey = red->GreyTexture();
    const std::uint32_t g = PixelAt(*grey, red->uv.x + red->uv.w / 2, red->uv.y + red->uv.h / 2);
    EXPECT_EQ(pixel::Red(g), pixel::Green(g));
    EXPECT_EQ(pixel::Red(g), pixel::Blue(g));
    EXPECT_EQ(pixel::Alpha(g), 0xffu);
    const Texture* white = half->WhiteTexture();
    EXPECT_EQ(PixelAt(*white, half->uv.x + half->uv.w * 0.25f, half->uv.y + half->uv.h / 2), 0xffffffffu);
    EXPECT_EQ(pixel::Alpha(PixelAt(*white, half->uv.x + half->uv.w * 0.75f, half->uv.y + half->uv.h / 2)), 0u);
}

TEST_F(SpriteCacheTest, AlphaIsReadWithYUp) {
    Ref<Sprite> dot = app->GetAssets().GetSprite("test/Dot");
    EXPECT_FLOAT_EQ(dot->AlphaAt({0.5f, 0.5f}), 1);
    EXPECT_FLOAT_EQ(dot->AlphaAt({0.02f, 0.02f}), 0);
    Ref<Sprite> half = app->GetAssets().GetSprite("test/Half");
    EXPECT_FLOAT_EQ(half->AlphaAt({0.2f, 0.9f}), 1);
    EXPECT_FLOAT_EQ(half->AlphaAt({0.8f, 0.9f}), 0);
}

TEST_F(SpriteCacheTest, ReleaseDropsAllButKeptSheetsAndImagesFetchAgainByName) {
    Assets& assets = app->GetAssets();
    assets.Sprites().KeepAcrossScenes("badcell");
    Ref<Sprite> red = assets.GetSprite("test/Red");
    Ref<Sprite> good = assets.GetSprite("badcell/Good");
    expectedErrors = 1;  // badcell's bad cell
    Image& image = Box(*canvas, "I", {0, 0}, {10, 10}, "test/Red");
    EXPECT_EQ(image.GetSprite(), red.Get());

    assets.ReleaseSceneResources();
    EXPECT_FALSE(red);
    EXPECT_TRUE(good);
    const Sprite* again = image.GetSprite();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "test/Red");
}

TEST_F(SpriteCacheTest, ASceneChangeLetsGoOfTheSheetsThatNothingHoldsOrNames) {
    Assets& assets = app->GetAssets();
    Box(*canvas, "OldScenes", {0, 0}, {10, 10}, "test/Red").GetSprite();
    expectedErrors = 1;                                   // badcell's bad cell
    Ref<Sprite> held = assets.GetSprite("badcell/Good");  // held by something that outlives the scene
    assets.GetSprite("wide/Blue");                        // loaded, and named by the next scene
    app->Scenes().SetFactory([](const std::string& name) {
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(std::make_unique<Node>(name));
        roots.back()->Add<Image>().SetSprite("wide/Green");  // not drawn yet, so not looked up yet
        roots.back()->SetActive(false);
        return roots;
    });
    app->Scenes().Load("Next");
    Step();
    auto& sprites = assets.Sprites();
    EXPECT_EQ(sprites.Sheet("test"), nullptr);
    EXPECT_NE(sprites.Sheet("badcell"), nullptr);
    EXPECT_TRUE(held);
    EXPECT_NE(sprites.Sheet("wide"), nullptr);
}

TEST_F(SpriteCacheTest, AScenesFirstPictureWaitsForWhatItShowsGreyIncluded) {
    Image& image = Box(*canvas, "Grey", {0, 0}, {10, 10}, "test/Red");
    image.SetGray(true);
    DrawList list;
    CollectDrawing(*app, list);
    const SvgSheet* sheet = app->GetAssets().Sprites().Sheet("test");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->Rasterised());
    ASSERT_EQ(list.Batches().size(), 1u);
    const Texture* grey = list.Batches()[0].texture;
    EXPECT_TRUE(sheet->IsGrey(grey));
    ASSERT_GT(grey->Width(), 0);
    const Sprite& red = *image.GetSprite();
    const std::uint32_t p = PixelAt(*grey, red.uv.x + red.uv.w / 2, red.uv.y + red.uv.h / 2);
    EXPECT_EQ(pixel::Red(p), pixel::Green(p));      // grey
    EXPECT_EQ(pixel::Alpha(p), pixel::Alpha(Red));  // as opaque as the colour
}
