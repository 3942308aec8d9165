// What a frame costs: a screen of 500 nodes (sprites, nine-slices, fills and text-sized textures of their own)
// with 50 tweens running, updated with and without drawing, and the same quads handed straight to SDL (from whole
// textures of the same pixels) in the same offscreen software renderer, to compare with.

#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SvgSheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include "SdlBench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

using namespace engine;

namespace {

constexpr int Panels = 10;
constexpr int NodesPerPanel = 50;  // 10 x 50 = 500
constexpr int IconsPerPanel = NodesPerPanel - 6;
constexpr int TweensPerPanel = 5;  // 50 in all
constexpr int Rigs = 10;
constexpr float FrameTime = 1.0f / 60;

/// Stands in for a text: a quad with a texture of its own, as rasterised text has.
class TextStandIn final : public Graphic {
public:
    const Texture* texture = nullptr;
    void Draw(DrawList& list) override {
        vec2 corners[4];
        GetNode().WorldCorners(corners);
        for (vec2& p : corners)
            p = list.WorldToWindow().Apply(p);
        const vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        list.Quad(texture, corners, uvs, DrawColor());
    }
};

std::unique_ptr<Texture> TextTexture(int seed) {
    constexpr int W = 160, H = 40;
    std::vector<std::uint32_t> pixels(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pixels[y * W + x] = ((x / 8 + y / 8 + seed) % 3 == 0) ? 0xff7a4426u : 0;
    return Texture::FromPixels(W, H, std::move(pixels));
}

/// A place for the rigs of a kitchen screen (customers, chef, machines): ten go here once rigs draw.
/// Customers walking and blinking, as in a busy kitchen.
void AddRigs(Node& canvas, int count) {
    Ref<RigData> data = app().GetAssets().GetRig("rigs/Guest1");
    for (int i = 0; i < count; ++i) {
        Node& n = canvas.AddChild("Guest");
        n.SetAnchoredPosition({-500.0f + 110.0f * static_cast<float>(i), -100});
        Rig& rig = n.Add<Rig>();
        rig.SetData(data);
        rig.Initialize(true);
        rig.SetAnimation(0, "walk", true);
        rig.SetAnimation(2, "blink", true);
    }
}

struct BenchScene {
    std::unique_ptr<App> app;
    std::vector<std::unique_ptr<Texture>> texts;
    int nodes = 0;

    BenchScene() {
        AppConfig config;
        config.headless = true;
        config.assetsDir = LADLE_BENCH_ASSETS;
        config.generatedAssetsDir = LADLE_SOURCE_ASSETS;  // the game's rigs and their sheets
        app = std::make_unique<App>(config);
        app->Log().SetEcho(false);
        app->Scenes().Current().SetClearColor(Color::Hex("#fff8e7"));
        Node& canvas = app->Scenes().Current().CreateRoot("Canvas");
        canvas.Add<Canvas>();
        for (int p = 0; p < Panels; ++p)
            AddPanel(canvas, p);
        AddRigs(canvas, Rigs);
        app->Frame(FrameTime);
    }

    Image& Add(Node& parent, const char* name, vec2 at, vec2 size, const char* sprite) {
        Node& n = parent.AddChild(name);
        n.SetAnchoredPosition(at);
        n.SetSize(size);
        ++nodes;
        Image& image = n.Add<Image>();
        image.SetSprite(sprite);
        return image;
    }

    void AddText(Node& parent, vec2 at) {
        Node& n = parent.AddChild("Text");
        n.SetAnchoredPosition(at);
        n.SetSize({160, 40});
        ++nodes;
        texts.push_back(TextTexture(static_cast<int>(texts.size())));
        n.Add<TextStandIn>().texture = texts.back().get();
    }

    void AddPanel(Node& canvas, int index) {
        const vec2 at{-512 + 256 * (index % 5), index < 5 ? 170 : -170};
        Image& panel = Add(canvas, "Panel", at, {240, 330}, "bench/Panel");
        panel.SetType(Image::Type::Sliced);
        Node& p = panel.GetNode();
        AddText(p, {0, 140});
        Image& button = Add(p, "Button", {0, -130}, {200, 60}, "bench/Button");
        button.SetType(Image::Type::Sliced);
        AddText(button.GetNode(), {0, 0});
        Add(p, "BarBg", {0, 100}, {200, 30}, "bench/Bar").SetType(Image::Type::Sliced);
        Image& fill = Add(p, "BarFill", {0, 100}, {196, 26}, "bench/Bar");
        fill.SetType(Image::Type::Filled);
        fill.SetFillMethod(Image::FillMethod::Horizontal);
        fill.SetFillAmount(0.3f + 0.05f * index);
        for (int i = 0; i < IconsPerPanel; ++i) {
            const vec2 cell{-90 + 36 * (i % 6), 60 - 34 * (i / 6)};
            Image& icon = Add(p, "Icon", cell, {30, 30}, i % 3 ? "bench/Coin" : "bench/Star");
            if (i < TweensPerPanel) Tw::Scale(icon.GetNode(), 1.3f, 0.4f + 0.1f * i).SetLoops(-1, LoopType::Yoyo);
        }
    }

    SdlRenderer& Renderer() {
        auto* r = dynamic_cast<SdlRenderer*>(app->GetRenderer());
        r->EnsureOffscreen();
        return *r;
    }

    void Report(benchmark::State& state) {
        state.counters["nodes"] = nodes;
        state.counters["tweens"] = app->Tweens().Count();
        if (auto* r = dynamic_cast<SdlRenderer*>(app->GetRenderer())) {
            state.counters["batches"] = static_cast<double>(r->LastFrame().Batches().size());
            state.counters["triangles"] = static_cast<double>(r->LastFrame().Indices().size() / 3);
            state.counters["sdl_errors"] = r->SdlErrors();
        }
        for (const auto& sheet : app->GetAssets().Sprites().Stats())
            state.counters["sheet_" + sheet.name + "_ms"] = sheet.milliseconds;
    }
};

void BM_FrameNoDraw(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.app->Frame(FrameTime);
    scene.Report(state);
}

void BM_FrameDrawn(benchmark::State& state) {
    BenchScene scene;
    scene.Renderer();
    for (auto _ : state) {
        scene.app->Frame(FrameTime);
        scene.app->Draw();
    }
    scene.Report(state);
}

/// Drawing alone, without the frame's hooks and tweens: the scene walk, the draw list and SDL.
void BM_DrawOnly(benchmark::State& state) {
    BenchScene scene;
    scene.Renderer();
    for (auto _ : state)
        scene.app->Draw();
    scene.Report(state);
}

/// Gathering the draw list alone: the scene walk and the images' geometry, without SDL.
void BM_CollectOnly(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    for (auto _ : state) {
        CollectDrawing(*scene.app, list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    scene.Report(state);
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}

/// The quads of one drawn frame, handed straight to SDL from whole textures of the same pixels, one call a batch.
void BM_DirectSdlQuads(benchmark::State& state) {
    BenchScene scene;
    SdlRenderer& renderer = scene.Renderer();
    scene.app->Draw();
    const DrawList frame = renderer.LastFrame();
    bench::SdlErrors errors;
    bench::DirectSdl direct(renderer.Native(), errors);
    for (auto _ : state)
        direct.Draw(frame);
    scene.Report(state);
    state.counters["sdl_errors"] += errors.count;
}

/// Reading and drawing the bench sheet at a scale (in hundredths).
void BM_RasteriseSheet(benchmark::State& state) {
    std::ifstream in(std::string(LADLE_BENCH_ASSETS) + "/art/bench.svg");
    std::stringstream text;
    text << in.rdbuf();
    for (auto _ : state) {
        std::string error;
        auto sheet = SvgSheet::Parse(text.str(), "bench", {}, error);
        sheet->SetWantedScale(static_cast<float>(state.range(0)) / 100);
        benchmark::DoNotOptimize(sheet->EnsureRaster());
    }
}

/// The bare program's frame through the game's renderer: its background and 300 sprites of 64 px, turned by 0.1
/// rad and rocking a little from frame to frame, so that none rests. Drawn by the renderer's own turned drawing
/// (range 1) or by SDL's triangles (0); upright at 1:1, the same quads copied (2). Each frame is drawn whole, and
/// timed against the bare program's 1:1 copies in the same run.
void BM_RockingSprites(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    AppConfig config;
    config.headless = true;
    config.assetsDir = LADLE_BENCH_ASSETS;
    App app(config);
    app.Log().SetEcho(false);
    auto* renderer = dynamic_cast<SdlRenderer*>(app.GetRenderer());
    if (!renderer || !renderer->EnsureOffscreen()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    const auto way = state.range(0);
    renderer->SetShortcuts(way != 0);
    using Bare = bench::BareSdl;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Bare::BackWidth) * Bare::Height);
    for (int y = 0; y < Bare::Height; ++y)
        for (int x = 0; x < Bare::BackWidth; ++x)
            pixels[static_cast<std::size_t>(y) * Bare::BackWidth + x] =
                0xff000000u | static_cast<std::uint32_t>((x / 4) % 256) << 16 | (y / 3) % 256 << 8 | 0x60;
    const std::unique_ptr<Texture> background = Texture::FromPixels(Bare::BackWidth, Bare::Height, pixels);
    pixels.assign(static_cast<std::size_t>(Bare::Sprite) * Bare::Sprite, 0);
    for (int y = 0; y < Bare::Sprite; ++y)
        for (int x = 0; x < Bare::Sprite; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            if (dx * dx + dy * dy < 32 * 32) pixels[static_cast<std::size_t>(y) * Bare::Sprite + x] = 0xffd08040u;
        }
    const std::unique_ptr<Texture> sprite = Texture::FromPixels(Bare::Sprite, Bare::Sprite, pixels);
    const vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    DrawList list;
    const auto quad = [&](const Texture& texture, float x, float y, float w, float h, float angle) {
        const float cx = x + w / 2, cy = y + h / 2, c = std::cos(angle), s = std::sin(angle);
        const float corners[4][2] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
        vec2 at[4];
        for (int i = 0; i < 4; ++i)
            at[i] = {cx + c * corners[i][0] - s * corners[i][1], cy + s * corners[i][0] + c * corners[i][1]};
        list.Quad(&texture, at, uvs, Color::White());
    };
    long frame = 0;
    const auto makeFrame = [&] {
        list.Clear();
        quad(*background, 0, 0, Bare::BackWidth, Bare::Height, 0);
        std::mt19937 random(7);
        const float rock = 0.01f * static_cast<float>(frame++ % 10);
        for (int i = 0; i < Bare::Sprites; ++i) {
            // Each at its own sixteenths of a pixel (to which the draw list snaps corners), as a rig's parts are:
            // identical quads would share a copy.
            const auto x = static_cast<float>(random() % (Bare::Width - 80)) + static_cast<float>(i % 16) / 16,
                       y = static_cast<float>(random() % (Bare::Height - 80)) + static_cast<float>(i / 16 % 16) / 16;
            quad(*sprite, x, y, Bare::Sprite, Bare::Sprite,
                 way == 2 ? 0.0f : 0.1f + rock + 0.003f * static_cast<float>(i / 256));
        }
    };
    for (int i = 0; i < 3; ++i) {  // the textures go up
        makeFrame();
        renderer->Submit(list);
    }
    bench::SdlErrors errors;
    Bare bare(errors);
    double drawn = 0, anchor = 0, turns = 0;
    for (auto _ : state) {
        makeFrame();
        renderer->Invalidate();
        const auto start = Clock::now();
        renderer->Submit(list);
        const auto done = Clock::now();
        bare.Frame(Bare::Kind::Copy);
        const double micros = std::chrono::duration<double, std::micro>(done - start).count();
        state.SetIterationTime(micros / 1e6);
        drawn += micros;
        anchor += std::chrono::duration<double, std::micro>(Clock::now() - done).count();
        turns += renderer->TurnsDrawn();
    }

    const auto frames = static_cast<double>(state.iterations());
    state.counters["anchor_us"] = anchor / frames;
    state.counters["drawn_per_anchor"] = anchor > 0 ? drawn / anchor : 0;
    state.counters["turns_drawn"] = turns / frames;
    state.counters["sdl_errors"] = errors.count + renderer->SdlErrors();
    if (errors.count + renderer->SdlErrors() > 0) state.SkipWithError("an SDL call failed");
    if (way == 1 && turns / frames < Bare::Sprites) state.SkipWithError("a sprite was not drawn turned");
}

}  // namespace

BENCHMARK(BM_FrameNoDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectSdlQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RockingSprites)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(300)->UseManualTime();
BENCHMARK(BM_RasteriseSheet)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
