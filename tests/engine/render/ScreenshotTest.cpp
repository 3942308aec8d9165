// A small scene drawn offscreen: bars, clear colour, nine-slice, mask clipping, fill, group fade and a cut-out.

#include "../ui/UiTestKit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgSheet.h"
#include "engine/render/Texture.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

using namespace engine;
using engine::test::UiTest;

namespace {

const Color Cream = Color::Hex("#fff8e7");

int Channel(std::uint32_t argb, int shift) {
    return static_cast<int>(argb >> shift & 0xff);
}

::testing::AssertionResult Looks(std::uint32_t argb, Color want, int tolerance = 6) {
    const int r = Channel(argb, 16), g = Channel(argb, 8), b = Channel(argb, 0);
    const int wr = static_cast<int>(want.r * 255 + 0.5f), wg = static_cast<int>(want.g * 255 + 0.5f),
              wb = static_cast<int>(want.b * 255 + 0.5f);
    if (std::abs(r - wr) <= tolerance && std::abs(g - wg) <= tolerance && std::abs(b - wb) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << r << "," << g << "," << b << " want " << wr << "," << wg << ","
                                         << wb;
}

Color Dimmed(Color c, float alpha) {
    return Lerp(c, Color::Black(), alpha);
}

}  // namespace

class Screenshot : public UiTest {
protected:
    // 900 x 360: the canvas is 1600 x 720 at half scale, 800 pixels wide, with bars of 50 on each side.
    void SetUp() override { Start(900, 360); }

    void BuildScene() {
        app->Scenes().Current().SetClearColor(Cream);
        Image& button = Box(*canvas, "Button", {-400, 100}, {360, 120}, "test/Frame");
        button.SetType(Image::Type::Sliced);

        Image& window = Box(*canvas, "Window", {0, 100}, {200, 200});
        window.SetColor(Color::Hex("#2f97dd"));
        window.GetNode().Add<RectMask>();
        Box(window.GetNode(), "Strip", {0, 0}, {600, 40}).SetColor(Color::Hex("#e0413a"));

        Image& pie = Box(*canvas, "Pie", {400, 100}, {200, 200}, "test/Red");
        pie.SetType(Image::Type::Filled);
        pie.SetFillAmount(0.75f);

        Image& faded = Box(*canvas, "Faded", {0, -200}, {300, 100});
        faded.SetColor(Color::Black());
        faded.GetNode().Add<CanvasGroup>().SetAlpha(0.5f);

        Node& dimNode = canvas->AddChild("Dim");
        dimNode.SetAnchors({0, 0}, {1, 1});
        CutOutImage& dim = dimNode.Add<CutOutImage>();
        dim.SetColor(Color::Black().WithAlpha(0.4f));
        dim.SetHole(&button.GetNode());
        dim.SetShape(CutOutImage::Shape::Ellipse);
    }

    /// The pixel at a canvas point.
    std::uint32_t At(vec2 canvasPoint) const {
        const vec2 w = ToWindow(canvasPoint);
        return pixels[static_cast<std::size_t>(w.y) * width + static_cast<std::size_t>(w.x)];
    }

    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
};

TEST_F(Screenshot, DrawsASmallSceneOffscreen) {
    BuildScene();
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer);
    app->Draw();  // headless and no screenshot yet: nothing is made
    EXPECT_EQ(renderer->Native(), nullptr);

    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    ASSERT_EQ(width, 900);
    ASSERT_EQ(height, 360);
    EXPECT_TRUE(Looks(pixels[180 * 900 + 10], Color::Black())) << "left bar";
    EXPECT_TRUE(Looks(pixels[180 * 900 + 890], Color::Black())) << "right bar";
    EXPECT_TRUE(Looks(At({0, -40}), Dimmed(Cream, 0.4f))) << "clear colour under the dim";
    EXPECT_TRUE(Looks(At({-400, 100}), Color::Hex("#4fb327"))) << "the button, in the hole";
    EXPECT_TRUE(Looks(At({-230, 150}), Dimmed(Color::Hex("#4fb327"), 0.4f))) << "the button's corner, outside the hole";
    EXPECT_TRUE(Looks(At({0, 100}), Dimmed(Color::Hex("#e0413a"), 0.4f))) << "the strip inside its mask";
    EXPECT_TRUE(Looks(At({150, 100}), Dimmed(Cream, 0.4f))) << "the strip clipped outside its mask";
    // Three quarters clockwise from the bottom leave the lower right empty.
    for (vec2 p : {vec2(350, 150), vec2(450, 150), vec2(350, 50)})
        EXPECT_TRUE(Looks(At(p), Dimmed(Color::Hex("#e0413a"), 0.4f))) << "the filled quarters";
    EXPECT_TRUE(Looks(At({450, 50}), Dimmed(Cream, 0.4f))) << "the quarter left empty";
    EXPECT_TRUE(Looks(At({0, -200}), Dimmed(Dimmed(Cream, 0.5f), 0.4f))) << "half faded by its group";

    const auto png = std::filesystem::temp_directory_path() / "ladle-lane-render-test.png";
    ASSERT_TRUE(app->GetRenderer()->SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    EXPECT_GT(app->GetRenderer()->LastFrame().Batches().size(), 0u);
    app->Draw();  // once made, frames are drawn into the offscreen image
}

TEST_F(Screenshot, SheetsFollowTheWindowScale) {
    BuildScene();
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    const Sprite* frame = canvas->Find("Button")->Get<Image>()->GetSprite();
    EXPECT_EQ(frame->texture->Width(), 100);  // the 200-wide sheet at half scale

    app->GetScreen().SetWindowPixels(2560, 1440);
    Step();
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_EQ(width, 2560);
    EXPECT_EQ(frame->texture->Width(), 400);
    EXPECT_TRUE(Looks(At({-400, 100}), Color::Hex("#4fb327")));
}

TEST_F(Screenshot, AnUnwritablePathIsReportedNotThrown) {
    BuildScene();
    EXPECT_FALSE(app->GetRenderer()->SaveScreenshot("/nonexistent-folder/x.png"));
    expectedErrors = 1;
}

// The software rasteriser overflows on a large turned triangle of a large sheet and draws some other part of it;
// such triangles are drawn cut smaller. The sheet is held in bands too, and the sprite shows no seam where they
// meet, turned or not.
TEST_F(Screenshot, ALargeTurnedSpriteShowsItsOwnCell) {
    Start(1600, 720);
    app->Scenes().Current().SetClearColor(Cream);
    Image& big = Box(*canvas, "Big", {0, 0}, {640, 640}, "wide/Green");
    for (const float turn : {0.0f, 20.0f, 45.0f, 200.0f}) {
        big.GetNode().SetLocalRotation(turn);
        Step();
        auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_GT(renderer->BandsMade(*big.GetSprite()->texture), 1);
        int wrong = 0;
        for (float x = -300; x <= 300; x += 2)
            for (float y = -300; y <= 300; y += 2)
                if (x * x + y * y < 300 * 300 && !Looks(At({x, y}), Color::Hex("#4fb327"))) ++wrong;
        EXPECT_EQ(wrong, 0) << turn;
    }
}

// A screenshot (as a scene's first picture) takes a large sheet up whole. One new to the renderer in play is made a
// band of rows a frame, and goes up a stripe a frame into the bands made, and draws once it is all there, so that
// no frame spends long on it. Once held, its pixels are let go at once, and a new renderer (the window resized) gets
// them drawn again.
TEST_F(Screenshot, ALargeSheetGoesUpInBandsInPlayAndWholeForAPicture) {
    Start(1600, 720);
    app->Scenes().Current().SetClearColor(Cream);
    Image& big = Box(*canvas, "Big", {0, 0}, {640, 640}, "wide/Green");
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    const Sprite* sprite = big.GetSprite();
    const Texture& texture = *sprite->texture;
    EXPECT_EQ(texture.uploadedVersion, texture.version) << "whole for the screenshot";
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#4fb327")));

    // Twice the scale: the sheet is drawn again, 8000 x 800, and is new to the renderer made for the new size.
    app->GetScreen().SetWindowPixels(3200, 1440);
    Step();
    app->Draw();
    ASSERT_TRUE(sprite->sheet->EnsureRaster());
    ASSERT_EQ(texture.Width(), 8000);
    int frames = 0;
    while (frames < 40 && texture.uploadedVersion != texture.version) {
        Step();
        app->Draw();
        ++frames;
        EXPECT_EQ(renderer->BandsMade(texture), frames) << "a band a frame";
    }
    EXPECT_EQ(frames, renderer->BandsMade(texture)) << "its stripes go up with its bands";
    EXPECT_GE(frames, 8000L * 800 / SdlRenderer::BandPixels);
    EXPECT_TRUE(texture.PixelsDropped()) << "let go in the frame that took it up, not held twice until the next";
    Step();
    app->Draw();
    EXPECT_TRUE(texture.PixelsDropped());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    // Down the middle of the sprite, across every band's edge.
    int wrong = 0;
    for (float y = -310; y <= 310; y += 0.5f)
        wrong += !Looks(At({0, y}), Color::Hex("#4fb327"));
    EXPECT_EQ(wrong, 0) << "drawn from the renderer's own copy, in bands";

    // The same scale in a new offscreen image: the dropped pixels are drawn again to go up.
    app->GetScreen().SetWindowPixels(3204, 1440);
    Step();
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_EQ(texture.uploadedVersion, texture.version);
    EXPECT_TRUE(texture.PixelsDropped()) << "drawn again, taken up and let go again";
    EXPECT_EQ(texture.Width(), 8000);
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#4fb327")));
}

// A large sheet is cut into pages, and only the pages that a frame shows are drawn and go to the renderer (not
// those of what lies far off the canvas), so that one never shown costs nothing. Pages new in play are drawn on
// other threads and made a few a frame, since making a texture clears its memory.
TEST_F(Screenshot, OnlyThePagesThatAFrameDrawsAreDrawnAndGoToTheRenderer) {
    Start(1600, 720);
    app->Scenes().Current().SetClearColor(Cream);
    Image& middle = Box(*canvas, "Middle", {0, 0}, {400, 400}, "pages/Middle");
    Box(*canvas, "Away", {5000, 0}, {200, 200}, "pages/Bottom");  // in the draw list, far off the canvas
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#4fb327")));
    SvgSheet& sheet = *middle.GetSprite()->sheet;
    ASSERT_EQ(sheet.PageCount(), 3);
    EXPECT_EQ(sheet.ColorTexture(1).uploadedVersion, sheet.ColorTexture(1).version);
    for (const int page : {0, 2})
        EXPECT_EQ(sheet.ColorTexture(page).Width(), 0) << "page " << page << " is not drawn";
    EXPECT_FALSE(sheet.BeingPainted());

    // Pages that show in play for the first time (a panel opened) are drawn on other threads, and the frame that
    // shows them waits a moment for them, so that they do not show a few frames late.
    Box(*canvas, "Top", {-500, 0}, {200, 200}, "pages/Top");
    Box(*canvas, "Bottom", {500, 0}, {200, 200}, "pages/Bottom");
    app->GetAssets().Sprites().SetAwaitShownFor(std::chrono::seconds(10));  // however loaded the machine
    app->Draw();
    EXPECT_TRUE(sheet.PageDrawn(0) && sheet.PageDrawn(2)) << "waited for in the frame that first shows them";
    const Texture &top = sheet.ColorTexture(0), &bottom = sheet.ColorTexture(2);
    EXPECT_EQ((renderer->BandsMade(top) > 0) + (renderer->BandsMade(bottom) > 0), 1) << "one page begun in the frame";
    int frames = 1;
    for (; frames < 20 && (top.uploadedVersion != top.version || bottom.uploadedVersion != bottom.version); ++frames) {
        Step();
        app->Draw();
    }
    EXPECT_LT(frames, 20);
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_TRUE(Looks(At({-500, 0}), Color::Hex("#2f97dd")));
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#4fb327")));
    EXPECT_TRUE(Looks(At({500, 0}), Color::Hex("#e0413a")));
}

// A page that a scroll brings near is drawn on another thread and goes to the renderer before it shows; one that
// frames draw only from far away for a while is let go, the renderer's copy with it, keeping its alpha for hit
// tests, and is drawn again when it comes back.
TEST_F(Screenshot, PagesAreDrawnAheadAsTheyComeNearAndLetGoWhenFarAway) {
    Start(1600, 720);
    app->Scenes().Current().SetClearColor(Cream);
    Image& shown = Box(*canvas, "Shown", {0, 0}, {400, 400}, "pages/Top");
    Image& near = Box(*canvas, "Near", {1900, 0}, {400, 400}, "pages/Middle");  // within a canvas's width
    Image& away = Box(*canvas, "Away", {5000, 0}, {400, 400}, "pages/Bottom");
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    SvgSheet& sheet = *shown.GetSprite()->sheet;
    const Texture &top = sheet.ColorTexture(0), &middle = sheet.ColorTexture(1), &bottom = sheet.ColorTexture(2);
    int frames = 0;
    for (; frames < 500 && middle.uploadedVersion != middle.version; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
        app->Draw();
    }
    EXPECT_GT(renderer->BandsMade(middle), 0) << "uploaded while it is still off the canvas";
    EXPECT_EQ(middle.uploadedVersion, middle.version);
    EXPECT_EQ(bottom.Width(), 0) << "never near, never drawn";

    shown.GetNode().SetLocalPosition({-5000, 0});
    near.GetNode().SetLocalPosition({0, 0});
    for (int i = 0; i <= SvgSheet::LetGoAfter && !top.Released(); ++i) {
        Step();
        app->Draw();
    }
    ASSERT_TRUE(top.Released());
    EXPECT_EQ(top.handle, nullptr);
    EXPECT_EQ(renderer->BandsMade(top), 0);
    EXPECT_FALSE(middle.Released());
    EXPECT_FLOAT_EQ(shown.GetSprite()->AlphaAt({0.5f, 0.5f}), 1) << "its alpha is kept";
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#4fb327")));

    shown.GetNode().SetLocalPosition({0, 0});
    near.GetNode().SetLocalPosition({1900, 0});
    Step();
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_TRUE(Looks(At({0, 0}), Color::Hex("#2f97dd"))) << "drawn again";
    EXPECT_FALSE(top.Released());
    EXPECT_EQ(top.uploadedVersion, top.version);
    EXPECT_EQ(bottom.Width(), 0);

    // A hit test on a page never drawn draws that page, and only for its alpha: nothing goes to the renderer.
    EXPECT_FLOAT_EQ(away.GetSprite()->AlphaAt({0.5f, 0.5f}), 1);
    EXPECT_GT(bottom.Width(), 0);
    EXPECT_EQ(bottom.handle, nullptr);
}

// Drawn from bands, a frame looks as drawn from whole textures: sprites from a sheet's rows of cells (cut in the
// gaps between them) and sprites taller than a band (cut through), upright, turned, stretched and sliced.
TEST_F(Screenshot, AFrameDrawnFromBandsLooksAsDrawnWhole) {
    Start(2400, 1080);
    app->Scenes().Current().SetClearColor(Cream);
    Box(*canvas, "Top", {-500, 150}, {300, 220}, "pages/Top");
    Box(*canvas, "Middle", {-120, 150}, {250, 333}, "pages/Middle").GetNode().SetLocalRotation(17);
    Box(*canvas, "Bottom", {300, 200}, {420, 300}, "pages/Bottom");
    Box(*canvas, "Wide", {-300, -180}, {900, 180}, "wide/Blue");
    Box(*canvas, "Turned", {450, -150}, {260, 260}, "wide/Green").GetNode().SetLocalRotation(-40);
    Image& frame = Box(*canvas, "Frame", {0, 0}, {500, 140}, "test/Frame");
    frame.SetType(Image::Type::Sliced);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    const Texture& wide = *canvas->Find("Wide")->Get<Image>()->GetSprite()->texture;
    ASSERT_GT(renderer->BandsMade(wide), 1);
    const std::vector<std::uint32_t> banded = pixels;

    renderer->SetBandPixels(1L << 40);
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_EQ(renderer->BandsMade(wide), 1);
    // A piece of a sprite cut through is stretched on its own, so its texels may land a pixel off: a pixel
    // must match one of its neighbours drawn whole.
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xff); };
    int moved = 0, off = 0;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const std::uint32_t b = banded[static_cast<std::size_t>(y) * width + x];
            auto near = [&](std::uint32_t w) {
                for (const int shift : {0, 8, 16})
                    if (std::abs(channel(b, shift) - channel(w, shift)) > 16) return false;
                return true;
            };
            if (near(pixels[static_cast<std::size_t>(y) * width + x])) continue;
            ++moved;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = near(pixels[static_cast<std::size_t>(y + dy) * width + x + dx]);
            off += !found;
        }
    EXPECT_EQ(off, 0) << moved << " pixels a pixel away";
    EXPECT_LT(moved, width * height / 1000);
}

// With the software renderer, quads that show the same from one frame to the next (scaled, turned, tinted) are
// drawn from copies at the size they show, and turned quads that change are drawn by the renderer itself. The
// picture is the one SDL draws without either: from copies within 2 levels (turned and tinted ones blend with a
// little other rounding); turned by the renderer, a pixel at an edge or a texel may differ, and each pixel matches
// one of its neighbours drawn by SDL (which also maps a turned quad cut by the image's edge a little otherwise). A quad
// moved, scaled or turned since is drawn as it is now, never from an old copy.
TEST_F(Screenshot, ShortcutsDrawWhatSdlDraws) {
    app->Scenes().Current().SetClearColor(Cream);
    Box(*canvas, "Scaled", {-500, 150}, {300, 220}, "pages/Top");
    Box(*canvas, "Turned", {-120, 150}, {250, 333}, "pages/Middle").GetNode().SetLocalRotation(17);
    Box(*canvas, "Tinted", {300, 120}, {420, 300}, "pages/Bottom").SetColor(Color::White().WithAlpha(0.7f));
    Box(*canvas, "Wide", {-300, -180}, {900, 180}, "wide/Blue");
    Box(*canvas, "Edge", {780, -250}, {260, 260}, "wide/Green");
    Image& frame = Box(*canvas, "Frame", {0, 0}, {500, 140}, "test/Frame");
    frame.SetType(Image::Type::Sliced);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    renderer->SetSharpening(false);  // copies as SDL resampled them, to compare with its drawing
    std::vector<std::uint32_t> direct;
    const auto near = [&](std::uint32_t a, std::uint32_t b, int tolerance) {
        for (const int shift : {0, 8, 16})
            if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
        return true;
    };
    // Pixels off by more than 2, and of those, pixels that no neighbour drawn by SDL is near.
    const auto compare = [&](int& off, int& lost) {
        off = lost = 0;
        for (int y = 1; y + 1 < height; ++y)
            for (int x = 1; x + 1 < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
                if (near(p, direct[static_cast<std::size_t>(y) * width + x], 2)) continue;
                ++off;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = near(p, direct[static_cast<std::size_t>(y + dy) * width + x + dx], 16);
                lost += !found;
            }
    };
    const auto same = [&](const char* what) {
        renderer->SetShortcuts(false);
        ASSERT_TRUE(renderer->Capture(direct, width, height));
        EXPECT_EQ(renderer->SteadyDrawn() + renderer->TurnsDrawn(), 0);
        renderer->SetShortcuts(true);
        int off = 0, lost = 0;
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_GE(renderer->TurnsDrawn(), 1) << what << ": the turned quads new to the renderer";
        compare(off, lost);
        EXPECT_EQ(lost, 0) << what << ", turned by the renderer: " << off << " pixels off";
        EXPECT_LT(off, 2000) << what;
        // At rest, the quads are copied from what they drew when new: the turned ones from the renderer's own
        // turned drawing, so that nothing shifts as a sprite comes to rest, the others from SDL's.
        const std::vector<std::uint32_t> first = pixels;
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_GE(renderer->SteadyDrawn(), 8) << what << ": the scaled, turned, tinted and sliced quads";
        EXPECT_EQ(renderer->TurnsDrawn(), 0) << what;
        int apart = 0, exact = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            apart += !near(pixels[i], first[i], 2);
            exact += pixels[i] != first[i];
        }
        EXPECT_EQ(apart, 0) << what << ", from copies: pixels off by more than 2 (" << exact << " differ)";
    };
    same("at rest");

    canvas->Find("Scaled")->SetAnchoredPosition({-497.3f, 151.7f});
    canvas->Find("Turned")->SetAnchoredPosition({-118.6f, 150});
    canvas->Find("Wide")->SetLocalScale({1.02f, 1.02f, 1});
    canvas->Find("Tinted")->SetLocalRotation(3);
    Step();
    same("moved, scaled and turned");

    // Rocking, a turned quad is drawn by the renderer each frame, from a copy of its cell's texels from the second
    // frame on, as SDL draws it.
    const float angles[] = {18.5f, 19.75f, 21.0f, 19.0f};
    std::vector<std::vector<std::uint32_t>> rocking;
    for (const float angle : angles) {
        canvas->Find("Turned")->SetLocalRotation(angle);
        Step();
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_GE(renderer->TurnsDrawn(), 1) << angle;
        rocking.push_back(pixels);
    }
    EXPECT_GT(renderer->CellTexelsHeld(), 250 * 333 / 4) << "the rocking quad's cell";
    renderer->SetShortcuts(false);
    for (std::size_t i = 0; i < std::size(angles); ++i) {
        canvas->Find("Turned")->SetLocalRotation(angles[i]);
        Step();
        ASSERT_TRUE(renderer->Capture(direct, width, height));
        pixels = rocking[i];
        int off = 0, lost = 0;
        compare(off, lost);
        EXPECT_EQ(lost, 0) << "rocking to " << angles[i] << ": " << off << " pixels off";
        EXPECT_LT(off, 2000) << angles[i];
    }
    EXPECT_GT(renderer->CellTexelsHeld(), 250 * 333 / 4) << "the rocking quad's cell";
    EXPECT_EQ(renderer->SdlErrors(), 0);
}

// Quads that follow a filled image's triangles in one batch are found wherever the triangles leave them (a radial
// fill gives one to five), so that they too are drawn from steady copies, and the frame is the one SDL draws.
TEST_F(Screenshot, QuadsAfterAnyRunOfTrianglesAreDrawnFromCopies) {
    app->Scenes().Current().SetClearColor(Cream);
    Image& pie = Box(*canvas, "Pie", {-300, 0}, {160, 160}, "test/Red");
    pie.SetType(Image::Type::Filled);
    for (int i = 0; i < 3; ++i)  // of the same sheet, so in the pie's batch; scaled, so drawn from copies
        Box(*canvas, "Dot" + std::to_string(i), {-60 + 180.0f * i, 0}, {150, 150}, "test/Dot");
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    renderer->SetSharpening(false);  // copies as SDL resampled them, to compare with its drawing
    std::vector<std::uint32_t> direct;
    for (const float fill : {0.1f, 0.2f, 0.6f, 0.8f, 0.95f}) {  // 1 to 5 triangles
        pie.SetFillAmount(fill);
        Step();
        renderer->SetShortcuts(false);
        ASSERT_TRUE(renderer->Capture(direct, width, height));
        ASSERT_EQ(renderer->LastFrame().Batches().size(), 1u);
        renderer->SetShortcuts(true);
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_EQ(renderer->SteadyDrawn(), 3) << "fill " << fill;
        int off = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            for (const int shift : {0, 8, 16})
                off += std::abs(Channel(pixels[i], shift) - Channel(direct[i], shift)) > 2;
        EXPECT_EQ(off, 0) << "fill " << fill;
    }
}

// A page that a painter finishes while a frame is being gathered moves its cells' texture coordinates (each
// stops half a texel inside its edges on the raster it is drawn on): the sprites gathered before it came are
// gathered again, so that the frame is the one drawn after it, not a frame of cells a little too large.
TEST_F(Screenshot, APageThatLandsWhileAFrameIsGatheredIsNotDrawnWithItsOldCoordinates) {
    // Drawn after the dots: waits there for the sheet's page, drawn at the window's scale on another thread.
    struct PageLandsHere : Graphic {
        SvgSheet* sheet = nullptr;
        void Draw(DrawList&) override {
            sheet->StartPage(0);
            sheet->Await(sheet->ColorTexture(0), std::chrono::steady_clock::now() + std::chrono::seconds(10));
        }
    };
    app->Scenes().Current().SetClearColor(Cream);
    for (int i = 0; i < 3; ++i)
        Box(*canvas, "Dot" + std::to_string(i), {-200 + 200.0f * i, 0}, {150, 150}, "test/Dot");
    const Sprite* dot = canvas->Find("Dot0")->Get<Image>()->GetSprite();
    ASSERT_TRUE(dot && dot->sheet);
    SvgSheet* sheet = dot->sheet;
    canvas->AddChild("Lands").Add<PageLandsHere>().sheet = sheet;
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    renderer->SetShortcuts(false);
    Step();
    const int drawings = sheet->RasterCount();
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    ASSERT_GT(sheet->RasterCount(), drawings) << "the page was drawn while the first picture was gathered";
    std::vector<std::uint32_t> after;
    ASSERT_TRUE(renderer->Capture(after, width, height));
    EXPECT_EQ(sheet->RasterCount(), drawings + 1);
    int off = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        off += pixels[i] != after[i];
    EXPECT_EQ(off, 0) << "pixels of the first picture drawn from the cells' old coordinates";
}

// A greyed sprite and one that shines, shown steadily at another size, are drawn afresh as its colours are: the
// grey one is the colour one's art drawn afresh and greyed, the shining one that art in white over it.
TEST_F(Screenshot, GreyAndShiningSpritesAreDrawnAfreshAsTheirColoursAre) {
    app->Scenes().Current().SetClearColor(Color::White());
    Box(*canvas, "Colour", {-400, 0}, {150, 150}, "test/Dot");
    Box(*canvas, "Grey", {0, 0}, {150, 150}, "test/Dot").SetGray(true);
    Box(*canvas, "Shine", {400, 0}, {150, 150}, "test/Dot").SetShine(1);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    int frames = 0;
    // The colour dot, the grey one, and the shining one's colours and white.
    for (; frames < 2000 && renderer->SharpDrawn() < 4; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
    }
    ASSERT_EQ(renderer->SharpDrawn(), 4) << "after " << frames << " frames";
    EXPECT_EQ(renderer->SdlErrors(), 0);
    const auto at = [&](float cx, int x, int y) {
        const vec2 c = ToWindow({cx, 0});
        return pixels[static_cast<std::size_t>(static_cast<int>(c.y) + y) * width +
                      static_cast<std::size_t>(static_cast<int>(c.x) + x)];
    };
    int grey = 0, white = 0, edge = 0;
    for (int y = -45; y < 45; ++y)
        for (int x = -45; x < 45; ++x) {
            const std::uint32_t c = at(-400, x, y), g = at(0, x, y), w = at(400, x, y);
            // Over white, the greyed colour: its luminance in each channel.
            const int l = (Channel(c, 16) * 77 + Channel(c, 8) * 150 + Channel(c, 0) * 29) >> 8;
            // How much of the pixel the dot covers, from its red (47 in the dot, 255 in the white around it): the
            // shining dot is its colour with white over it as much (SDL's blending rounds down a few levels).
            const double cover = (255 - Channel(c, 16)) / 208.0;
            for (const int shift : {0, 8, 16}) {
                grey += std::abs(Channel(g, shift) - l) > 3;
                white += std::abs(Channel(w, shift) - (255 * cover + Channel(c, shift) * (1 - cover))) > 6;
            }
            edge += Channel(c, 16) > 60 && Channel(c, 16) < 200;  // the dot's antialiased edge
        }
    EXPECT_GT(edge, 40) << "the colour dot drawn";
    EXPECT_EQ(grey, 0) << "grey pixels otherwise than the colour ones greyed";
    EXPECT_EQ(white, 0) << "the shining dot's white otherwise than over its colours";
}

// A text that a node shows scaled at rest is drawn afresh at the size it shows, from its own layout: its lines
// break where they did, and its glyphs are those of the same text set at that size, where SDL's copy of its
// smaller raster blurs them.
TEST_F(Screenshot, ATextShownScaledAtRestIsDrawnAtTheSizeItShows) {
    app->Scenes().Current().SetClearColor(Cream);
    // "Tomato soup" wraps onto two lines in either box; both show the same size on screen.
    const auto text = [&](const std::string& name, vec2 at, float size, float scale) {
        Node& n = canvas->AddChild(name);
        n.SetAnchoredPosition(at);
        n.SetSize(vec2(150, 120) * (size / 40));
        n.SetLocalScale({scale, scale, 1});
        Text& t = n.Add<Text>();
        t.SetText("Tomato soup");
        t.SetFontSize(size);
    };
    text("Scaled", {-400, 0}, 40, 2);
    text("Set", {400, 0}, 80, 1);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    // Pixels of the scaled text off by more than a few levels from the text set at its size, at the best of a
    // few pixels' shifts (each is placed on whole pixels).
    const auto off = [&] {
        const vec2 a = ToWindow({-400, 0}), b = ToWindow({400, 0});
        int best = INT_MAX;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int n = 0;
                for (int y = -70; y < 70; ++y)
                    for (int x = -90; x < 90; ++x) {
                        const auto at = [&](vec2 c, int ox, int oy) {
                            return pixels[static_cast<std::size_t>(static_cast<int>(c.y) + y + oy) * width +
                                          static_cast<std::size_t>(static_cast<int>(c.x) + x + ox)];
                        };
                        const std::uint32_t p = at(a, 0, 0), q = at(b, dx, dy);
                        for (const int shift : {0, 8, 16})
                            if (std::abs(Channel(p, shift) - Channel(q, shift)) > 24) {
                                ++n;
                                break;
                            }
                    }
                best = std::min(best, n);
            }
        return best;
    };
    // Where the scaled text's ink lies: the mean of its pixels weighed by how dark each is.
    const auto inkAt = [&](float cx) {
        const vec2 a = ToWindow({cx, 0});
        double sum = 0, sx = 0, sy = 0;
        for (int y = -70; y < 70; ++y)
            for (int x = -90; x < 90; ++x) {
                const int px = static_cast<int>(a.x) + x, py = static_cast<int>(a.y) + y;
                const double ink = 255 - Channel(pixels[static_cast<std::size_t>(py) * width + px], 8);
                sum += ink;
                sx += ink * px;
                sy += ink * py;
            }
        return vec2(static_cast<float>(sx / sum), static_cast<float>(sy / sum));
    };
    renderer->SetSharpening(false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
    ASSERT_GE(renderer->SteadyDrawn(), 1) << "the scaled text, from SDL's copy";
    const int resampled = off();
    renderer->SetSharpening(true);
    int frames = 0;
    for (; frames < 2000 && renderer->SharpDrawn() < 1; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
    }
    ASSERT_GE(renderer->SharpDrawn(), 1) << "after " << frames << " frames";
    // The text set at the larger size places a glyph a pixel otherwise (its advances round at that size); the
    // text drawn afresh keeps its own layout, and its lines.
    const int sharp = off();
    EXPECT_LT(sharp, 200) << "pixels of the text drawn afresh unlike the text set at its size";
    EXPECT_GT(resampled, 8 * sharp) << "SDL's copy of the raster, scaled";
    // Its ink lies where the text set at its size has it (SDL's scaled copy lay 0.43 pixels off, by how it
    // samples a texture it scales).
    const auto fromCentre = [&](float cx) { return inkAt(cx) - ToWindow({cx, 0}); };
    EXPECT_LT(glm::length(fromCentre(-400) - fromCentre(400)), 0.15f) << "the text's ink is not where it belongs";
    EXPECT_EQ(renderer->SdlErrors(), 0);
}

// A steady sprite shown at a size other than its raster's is drawn afresh from its vector art at the size it
// shows, on another thread, and copied 1:1 from then on: a dot scaled up from its small raster has a smooth edge
// where the resampled raster showed its texels as steps, and a square stretched unevenly covers exactly the
// pixels SDL drew it on. The resampled copy serves until then, and a tween's scaling is drawn as it is.
TEST_F(Screenshot, SteadySpritesAreDrawnAfreshAtTheSizeTheyShow) {
    app->Scenes().Current().SetClearColor(Cream);
    Box(*canvas, "Dot", {0, 0}, {150, 150}, "test/Dot");
    Box(*canvas, "Twin", {640, -250}, {150, 150}, "test/Dot");  // the same quad whole pixels away: one copy
    Box(*canvas, "Red", {-400, 0}, {300, 220}, "test/Red");
    Image& frame = Box(*canvas, "Frame", {400, 0}, {300, 160}, "test/Frame");
    frame.SetType(Image::Type::Sliced);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    std::vector<std::uint32_t> direct;
    renderer->SetShortcuts(false);
    ASSERT_TRUE(renderer->Capture(direct, width, height));
    renderer->SetShortcuts(true);
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_GE(renderer->SteadyDrawn(), 2);
    // Each frame is drawn where it changed, a copy replaced among those changes.
    std::vector<std::uint32_t> whole;
    int frames = 0, off = 0;
    // The dots, the square, the frame's scaled parts.
    for (; frames < 2000 && renderer->SharpDrawn() < 3 + 5; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        ASSERT_TRUE(renderer->RedrawWhole(whole, width, height));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            off += pixels[i] != whole[i];
    }
    ASSERT_GE(renderer->SharpDrawn(), 8) << "after " << frames << " frames";
    EXPECT_EQ(off, 0) << "pixels drawn in parts otherwise than whole";
    EXPECT_EQ(renderer->SdlErrors(), 0);

    // The dot: its centre and radius from how much of each pixel is blue (red channel 47) over the cream (255),
    // drawn afresh and in SDL's copy.
    const vec2 at = ToWindow({0, 0});
    const int x0 = static_cast<int>(at.x) - 45, x1 = static_cast<int>(at.x) + 45;
    const int y0 = static_cast<int>(at.y) - 45, y1 = static_cast<int>(at.y) + 45;
    const auto coverIn = [&](const std::vector<std::uint32_t>& image, int x, int y) {
        return std::clamp((255 - Channel(image[static_cast<std::size_t>(y) * width + x], 16)) / 208.0, 0.0, 1.0);
    };
    const auto cover = [&](int x, int y) { return coverIn(pixels, x, y); };
    struct Disc {
        double x, y, radius;
    };
    const auto disc = [&](const std::vector<std::uint32_t>& image) {
        double sum = 0, sx = 0, sy = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                sum += coverIn(image, x, y);
                sx += coverIn(image, x, y) * (x + 0.5);
                sy += coverIn(image, x, y) * (y + 0.5);
            }
        return Disc{sx / sum, sy / sum, std::sqrt(sum / 3.14159265)};
    };
    // Drawn afresh from the part of the art that SDL copied it from (the texels of the cell's coordinates cut
    // to whole ones), it lies where SDL's copy had it, as large: nothing moved.
    const Disc sharpDot = disc(pixels), sdlDot = disc(direct);
    const double cx = sharpDot.x, cy = sharpDot.y, radius = sharpDot.radius;
    EXPECT_NEAR(cx, sdlDot.x, 0.1);
    EXPECT_NEAR(cy, sdlDot.y, 0.1);
    EXPECT_NEAR(radius, sdlDot.radius, 0.2);
    EXPECT_NEAR(radius, 12.0 / 40 * 75, 1.5);
    int rough = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < radius - 1.2) rough += cover(x, y) < 0.97;
            if (d > radius + 1.2) rough += cover(x, y) > 0.03;
        }
    EXPECT_EQ(rough, 0) << "pixels of the dot's edge off its circle by more than a pixel";

    // Across the frame's stretched edges, drawn afresh, its outline lies in the rows where SDL's copy had it, and
    // where its corners (at their own size, left as SDL copies them) have it: no step where the parts meet.
    const int frameX = static_cast<int>(ToWindow({400, 0}).x);
    for (const float edge : {80.0f, -80.0f}) {
        const int row = static_cast<int>(ToWindow({400, edge}).y);
        for (int y = row - 12; y < row + 12; ++y) {
            const std::size_t i = static_cast<std::size_t>(y) * width + frameX;
            for (const int shift : {0, 8, 16})
                EXPECT_LE(std::abs(Channel(pixels[i], shift) - Channel(direct[i], shift)), 24)
                    << "the frame's edge at row " << y;
        }
    }

    // Outside the dots and the frame (whose rounded corners the art draws smoother), the picture is SDL's.
    int moved = 0;
    const int frameLeft = static_cast<int>(ToWindow({240, 0}).x);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < frameLeft; ++x) {
            if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            for (const int shift : {0, 8, 16})
                moved += std::abs(Channel(pixels[i], shift) - Channel(direct[i], shift)) > 2;
        }
    EXPECT_EQ(moved, 0);

    // Scaled by a tween, the square is drawn as it is; at rest at its new size, drawn afresh again.
    for (int i = 1; i <= 4; ++i) {
        canvas->Find("Red")->SetLocalScale({1 + 0.02f * static_cast<float>(i), 1, 1});
        Step();
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        EXPECT_EQ(renderer->DrawnAsIs(QuadShape::Scaled), 1) << "frame " << i << " of the tween";
    }
    for (frames = 0; frames < 2000 && renderer->SharpDrawn() < 8; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
    }
    EXPECT_GE(renderer->SharpDrawn(), 8) << "at rest again, after " << frames << " frames";

    // Resting a few frames at a time (a bobbing sprite at the ends of its swing), it is drawn from SDL's copies.
    for (int i = 0; i < 8; ++i) {
        canvas->Find("Red")->SetLocalScale({i % 2 ? 1.1f : 1.2f, 1, 1});
        for (int frame = 0; frame < SdlRenderer::SharpAfterFrames / 2; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_TRUE(renderer->Capture(pixels, width, height));
        }
        EXPECT_EQ(renderer->SharpDrawn(), 7) << "rest " << i;
    }
    EXPECT_EQ(renderer->SdlErrors(), 0);
}

// A steady sprite left turned (a tilted label, a decoration) is drawn afresh from its vector art turned onto its
// own corners: a dot scaled up and turned has a smooth edge on its circle where SDL's copy showed the raster's
// texels as steps, a square scaled and turned has the antialiased edges of its true outline where SDL's had steps
// of whole pixels, a nine-slice frame's parts meet without seams, and none moved from where it lies (and was
// drawn while it moved), a mirrored one neither.
TEST_F(Screenshot, SteadyTurnedSpritesAreDrawnAfreshTurned) {
    app->Scenes().Current().SetClearColor(Cream);
    Box(*canvas, "Dot", {-300, 0}, {150, 150}, "test/Dot").GetNode().SetLocalRotation(30);
    Box(*canvas, "Red", {200, 0}, {300, 220}, "test/Red").GetNode().SetLocalRotation(17);
    // Each part of a nine-slice frame is drawn turned onto its own corners, and shows nothing of its neighbours.
    Image& frame = Box(*canvas, "Frame", {-560, 250}, {200, 100}, "test/Frame");
    frame.SetType(Image::Type::Sliced);
    frame.GetNode().SetLocalRotation(-10);
    // Mirrored and turned, a half-filled cell keeps its filled half where it was.
    Node& half = Box(*canvas, "Half", {600, 120}, {120, 120}, "test/Half").GetNode();
    half.SetLocalScale({-1, 1, 1});
    half.SetLocalRotation(25);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    const auto corners = [&](const char* name) {
        std::array<vec2, 4> c;
        canvas->Find(name)->WorldCorners(c.data());
        for (vec2& p : c)
            p = app->GetScreen().WorldToWindow(p);
        return c;
    };
    const std::array<vec2, 4> dot = corners("Dot"), red = corners("Red");
    const vec2 dotCentre = (dot[0] + dot[2]) / 2.0f, redCentre = (red[0] + red[2]) / 2.0f;
    // The filled half's middle: a quarter of the way across from the cell's left side (its first two corners).
    const std::array<vec2, 4> halfCorners = corners("Half");
    const vec2 halfCentre = (halfCorners[0] + halfCorners[1]) * 0.375f + (halfCorners[2] + halfCorners[3]) * 0.125f;
    const double radius = 12.0 / 40 * 75;
    // How much of each pixel the dot (blue, red channel 47) and the square (green channel 65) cover over cream.
    const auto cover = [&](const std::vector<std::uint32_t>& image, int x, int y, bool ofDot) {
        const std::uint32_t p = image[static_cast<std::size_t>(y) * width + x];
        return ofDot ? std::clamp((255 - Channel(p, 16)) / 208.0, 0.0, 1.0)
                     : std::clamp((248 - Channel(p, 8)) / 183.0, 0.0, 1.0);
    };
    // A pixel centre's distance outside a turned rectangle (negative within), from its four edges.
    const auto outside = [](const std::array<vec2, 4>& quad, double x, double y) {
        const vec2 centre = (quad[0] + quad[2]) / 2.0f;
        double d = -1e9;
        for (std::size_t i = 0; i < 4; ++i) {
            const vec2 a = quad[i], b = quad[(i + 1) % 4];
            const double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
            double side = ((x - a.x) * ey - (y - a.y) * ex) / len;
            // Outward is away from the centre.
            if (((centre.x - a.x) * ey - (centre.y - a.y) * ex) > 0) side = -side;
            d = std::max(d, side);
        }
        return d;
    };
    struct Found {
        int rough = 0;              // dot pixels off its circle by more than 1.2 pixels
        int stepped = 0;            // square edge pixels off their true coverage by more than a quarter
        vec2 dotAt, redAt, halfAt;  // centres by coverage
    };
    const auto measure = [&](const std::vector<std::uint32_t>& image) {
        Found found;
        for (const bool ofDot : {true, false}) {
            const vec2 c = ofDot ? dotCentre : redCentre;
            const int reach = ofDot ? 40 : 110;
            double sum = 0, sx = 0, sy = 0;
            for (int y = static_cast<int>(c.y) - reach; y < static_cast<int>(c.y) + reach; ++y)
                for (int x = static_cast<int>(c.x) - reach; x < static_cast<int>(c.x) + reach; ++x) {
                    const double k = cover(image, x, y, ofDot), px = x + 0.5, py = y + 0.5;
                    sum += k;
                    sx += k * px;
                    sy += k * py;
                    if (ofDot) {
                        const double d = std::hypot(px - c.x, py - c.y);
                        found.rough += (d < radius - 1.2 && k < 0.97) || (d > radius + 1.2 && k > 0.03);
                    } else if (const double d = outside(red, px, py); std::abs(d) < 1.5) {
                        found.stepped += std::abs(k - std::clamp(0.5 - d, 0.0, 1.0)) > 0.25;
                    }
                }
            (ofDot ? found.dotAt : found.redAt) = vec2(sx / sum, sy / sum);
        }
        // The half's orange: blue channel 22 over the cream's 231.
        double sum = 0, sx = 0, sy = 0;
        for (int y = static_cast<int>(halfCentre.y) - 50; y < static_cast<int>(halfCentre.y) + 50; ++y)
            for (int x = static_cast<int>(halfCentre.x) - 50; x < static_cast<int>(halfCentre.x) + 50; ++x) {
                const double k =
                    std::clamp((231 - Channel(image[static_cast<std::size_t>(y) * width + x], 0)) / 209.0, 0.0, 1.0);
                sum += k;
                sx += k * (x + 0.5);
                sy += k * (y + 0.5);
            }
        found.halfAt = vec2(sx / sum, sy / sum);
        return found;
    };

    // Shown first, they are drawn by the renderer's own turned drawing, as they are while they move; then from
    // copies of that drawing, resampled from the raster: how far those miss.
    renderer->SetSharpening(false);
    ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_EQ(renderer->TurnsDrawn(), 3 + 9);
    const Found moving = measure(pixels);
    for (int i = 0; i < SdlRenderer::SharpAfterFrames + 5; ++i)
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
    EXPECT_EQ(renderer->SteadyDrawn(), 3 + 9);
    EXPECT_EQ(renderer->SharpDrawn(), 0);
    const Found sdl = measure(pixels);  // resampled, as SDL or the renderer draws a turned quad

    // Drawn afresh, replacing the copies between frames: each frame drawn in parts is the frame drawn whole.
    renderer->SetSharpening(true);
    std::vector<std::uint32_t> whole;
    int frames = 0, off = 0;
    for (; frames < 2000 && renderer->SharpDrawn() < 3 + 9; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        ASSERT_TRUE(renderer->RedrawWhole(whole, width, height));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            off += pixels[i] != whole[i];
    }
    ASSERT_EQ(renderer->SharpDrawn(), 3 + 9) << "after " << frames << " frames";
    EXPECT_EQ(off, 0) << "pixels drawn in parts otherwise than whole";
    EXPECT_EQ(renderer->SteadyHeld(), 3 + 9) << "the copies drawn afresh replace SDL's";
    // Within the frame's outline its parts meet without a seam: all of it is the frame's green.
    const std::array<vec2, 4> framed = corners("Frame");
    int seams = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (outside(framed, x + 0.5, y + 0.5) < -5)
                seams += !Looks(pixels[static_cast<std::size_t>(y) * width + x], Color::Hex("#4fb327"), 8);
    EXPECT_EQ(seams, 0) << "pixels of the frame's inside off its green";
    const Found sharp = measure(pixels);

    EXPECT_GT(sdl.rough, 20) << "the resampled copy of the dot";
    EXPECT_EQ(sharp.rough, 0) << "pixels of the dot's edge off its circle by more than a pixel";
    EXPECT_GT(sdl.stepped, 100) << "the resampled copy of the square";
    // The art is drawn upright at the size of the square's sides and then laid onto them (the document's renderer
    // aborts the process on some art drawn turned), so its edges come out a little softer than exact.
    EXPECT_LT(sharp.stepped * 5, sdl.stepped) << "pixels of the square's edges off their coverage";
    // Nothing moved: they are where they truly are, and where they were drawn while they moved.
    for (const auto& [got, want] : {std::pair{sharp.dotAt, dotCentre}, std::pair{sharp.redAt, redCentre},
                                    std::pair{sharp.halfAt, halfCentre}, std::pair{sharp.dotAt, moving.dotAt},
                                    std::pair{sharp.redAt, moving.redAt}, std::pair{sharp.halfAt, moving.halfAt}}) {
        EXPECT_NEAR(got.x, want.x, 0.1);
        EXPECT_NEAR(got.y, want.y, 0.1);
    }
    EXPECT_EQ(renderer->SdlErrors(), 0);
    // The figures the docs quote.
    std::printf(
        "Resampled copies: %d dot pixels off its circle, %d of the square's edge pixels off; drawn afresh %d, %d. "
        "Off the true centres, resampled copies: dot (%.2f, %.2f), square (%.2f, %.2f), mirrored half (%.2f, "
        "%.2f); drawn afresh: (%.2f, %.2f), (%.2f, %.2f), (%.2f, %.2f)\n",
        sdl.rough, sdl.stepped, sharp.rough, sharp.stepped, sdl.dotAt.x - dotCentre.x, sdl.dotAt.y - dotCentre.y,
        sdl.redAt.x - redCentre.x, sdl.redAt.y - redCentre.y, sdl.halfAt.x - halfCentre.x, sdl.halfAt.y - halfCentre.y,
        sharp.dotAt.x - dotCentre.x, sharp.dotAt.y - dotCentre.y, sharp.redAt.x - redCentre.x,
        sharp.redAt.y - redCentre.y, sharp.halfAt.x - halfCentre.x, sharp.halfAt.y - halfCentre.y);
}

// A frame is drawn only where it differs from the last one. Drawn so after moves, fades, turns, a text that
// changes, quads that pass each other and a scene that goes for another, it is the same, pixel for pixel, as
// the same frame drawn whole; a frame that did not change draws nothing.
TEST_F(Screenshot, AFrameDrawnWhereItChangedIsTheWholeFrame) {
    app->Scenes().Current().SetClearColor(Cream);
    auto build = [&](Node& root) {
        Box(root, "Scaled", {-500, 150}, {300, 220}, "pages/Top");
        Box(root, "Turned", {-120, 150}, {250, 333}, "pages/Middle").GetNode().SetLocalRotation(17);
        Box(root, "Tinted", {300, 120}, {420, 300}, "pages/Bottom").SetColor(Color::White().WithAlpha(0.7f));
        Box(root, "Edge", {780, -250}, {260, 260}, "wide/Green");
        Image& frame = Box(root, "Frame", {0, -40}, {500, 140}, "test/Frame");
        frame.SetType(Image::Type::Sliced);
        // The frame's quads and a filled image's triangles, of one sheet, in one batch.
        Image& pie = Box(root, "Pie", {-330, -40}, {100, 100}, "test/Red");
        pie.SetType(Image::Type::Filled);
        pie.SetFillAmount(0.6f);
        Image& window = Box(root, "Window", {-450, -200}, {200, 200});
        window.SetColor(Color::Hex("#2f97dd"));
        window.GetNode().Add<RectMask>();
        Box(window.GetNode(), "Strip", {30, 0}, {600, 40}, "checks/Checks");
        Box(window.GetNode(), "Dot", {-60, 10}, {24, 24}).SetColor(Color::Hex("#fff8e7"));
        Box(root, "Checks", {560, 200}, {330, 250}, "checks/Checks");
        Image& faded = Box(root, "Faded", {250, -220}, {300, 100});
        faded.SetColor(Color::Black());
        faded.GetNode().Add<CanvasGroup>().SetAlpha(0.5f);
        Node& label = root.AddChild("Label");
        label.SetAnchoredPosition({0, 300});
        label.SetSize({600, 80});
        label.Add<Text>().SetText("Soup of the day");
        label.Get<Text>()->SetFontSize(40);
    };
    build(*canvas);
    Step();
    auto* renderer = dynamic_cast<SdlRenderer*>(app->GetRenderer());
    renderer->SetSharpening(false);  // copies as SDL resampled them, to compare with its drawing
    std::vector<std::uint32_t> whole;
    long drawn = 0;
    const auto same = [&](const std::string& what) {
        Step();
        ASSERT_TRUE(renderer->Capture(pixels, width, height));
        drawn = renderer->DamagePixels();
        ASSERT_TRUE(renderer->RedrawWhole(whole, width, height));
        int off = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            off += pixels[i] != whole[i];
        EXPECT_EQ(off, 0) << what << ": pixels off, of " << drawn << " drawn";
    };
    const long all = 900L * 360;
    same("the first frame");
    EXPECT_EQ(drawn, all);
    for (int frame = 0; frame < 3; ++frame)
        same("at rest, frame " + std::to_string(frame));
    EXPECT_EQ(renderer->DamageRects(), 0) << "a frame the same as the last";
    EXPECT_GE(renderer->SteadyDrawn(), 9) << "the scaled, turned and tinted quads, and the frame's";

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a fraction of a pixel to the side",
         [&] {
             canvas->Find("Scaled")->SetAnchoredPosition({-497.3f, 151.7f});
         }},
        {"a whole pixel down",
         [&] {
             canvas->Find("Edge")->SetAnchoredPosition({780, -252});
         }},
        {"faded", [&] { canvas->Find("Faded")->Get<CanvasGroup>()->SetAlpha(0.3f); }},
        {"tinted", [&] { canvas->Find("Tinted")->Get<Image>()->SetColor(Color::White().WithAlpha(0.4f)); }},
        {"turned", [&] { canvas->Find("Turned")->SetLocalRotation(25); }},
        {"scaled",
         [&] {
             canvas->Find("Frame")->SetLocalScale({1.1f, 1.1f, 1});
         }},
        {"a strip moved in its mask",
         [&] {
             canvas->Find("Window/Strip")->SetAnchoredPosition({-20, 30});
         }},
        {"a dot over a scaled strip that its mask cuts",
         [&] { canvas->Find("Window/Dot")->Get<Image>()->SetColor(Color::Hex("#202020")); }},
        {"a text changed", [&] { canvas->Find("Label")->Get<Text>()->SetText("Bread, freshly baked"); }},
        {"over the others", [&] { canvas->Find("Scaled")->SetAsLastSibling(); }},
        {"under the others", [&] { canvas->Find("Tinted")->SetAsFirstSibling(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        same(what);
        EXPECT_GT(drawn, 0) << what;
        EXPECT_LT(drawn, all) << what << ": drawn only where it changed";
        same(std::string(what) + ", a frame later");  // what rests is drawn from copies now
    }

    // Another scene: its textures may take the freed ones' places.
    canvas->Destroy();
    Step();
    canvas = &app->Scenes().Current().CreateRoot("Canvas");
    canvas->Add<Canvas>();
    build(*canvas);
    canvas->Find("Label")->Get<Text>()->SetText("Closed for the night");
    canvas->Find("Turned")->SetLocalRotation(-8);
    same("another scene");
    same("another scene, a frame later");
    app->Scenes().Current().SetClearColor(Color::Hex("#20304a"));
    same("another clear colour");
    EXPECT_EQ(drawn, all);
}
