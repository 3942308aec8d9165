// What frames of the real game cost, set up by the play driver as a player would reach them: the busiest kitchen
// and the menu, each without drawing and drawn with SDL's software renderer against the same quads handed straight
// to SDL in the same frames, and the same frames composited with pixman instead. Also a census of the late kitchens,
// which chooses the busiest.
//
// "A frame without drawing" is the game's own work of a frame: the update (input, hooks, routines, tweens, rigs,
// particles, layouts, the store's commit) and gathering the draw list (the scene walk and every graphic's quads).
// A drawn frame adds SDL: uploading changed textures and rasterising the triangles into the 1280x720 image.
#include "PixmanFrame.h"
#include "SdlBench.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/GuestManager.h"
#include "tests/playtest/AutoPlayer.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Script.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;
constexpr float FrameTime = 1.0f / 60;
constexpr int FramesBetweenTaps = 20;  // 3 taps a second, the looks scripts' rush

double Micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

/// The CPU time of the calling thread, in microseconds: a loaded machine stretches the wall clock, not this.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

/// The real game on the play driver, in a save of its own, reached by script lines.
class Session {
public:
    Session() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("ladle-game-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        driver_ = std::make_unique<playtest::Driver>(ladle::Options{}, dir_);
    }
    ~Session() {
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// Runs script lines; throws when one fails.
    void Run(const std::vector<std::string>& lines) {
        std::vector<playtest::Line> script;
        for (const std::string& text : lines) {
            std::string error;
            playtest::Line line{"bench", static_cast<int>(script.size()) + 1, playtest::SplitWords(text, error)};
            if (!error.empty()) throw std::runtime_error(text + ": " + error);
            if (!line.words.empty()) script.push_back(std::move(line));
        }
        if (driver_->Run(script) != 0) throw std::runtime_error("the set-up script failed");
    }
    engine::App& App() { return *driver_->GetApp(); }

    /// Every upgrade row of a restaurant at its top level, as a player who has bought them all.
    void UpgradeAll(int restaurant) {
        ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
        for (const ladle::ShopUpgradeData* row : ladle::GameData::Instance().GetShopUpgradeDatas(restaurant))
            if (row && player.GetMateriaLv(row->group_id) < row->level_max)
                player.SetMateriaLv(row->group_id, row->level_max);
    }

    /// One frame of play: the automatic player's finger lands on what it chose every FramesBetweenTaps frames and
    /// lifts on the next.
    void Frame() {
        engine::App& app = App();
        if (lift_) {
            app.Events().InjectPointerUp(*lift_);
            lift_.reset();
        } else if (++frame_ % FramesBetweenTaps == 0) {
            if (auto tap = playtest::NextAutoTap(app))
                if (tap->node) {
                    lift_ = app.GetScreen().WorldToWindow(tap->node->WorldRect().Center());
                    app.Events().InjectPointerDown(*lift_);
                }
        }
        app.Frame(FrameTime);
    }

    int Customers() {
        auto* guests = App().Scenes().FindOfType<ladle::GuestManager>();
        return guests ? static_cast<int>(guests->mOnlineGuest.size()) : 0;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<playtest::Driver> driver_;
    long frame_ = 0;
    std::optional<engine::vec2> lift_;
};

int ActiveNodes(const engine::Node& node) {
    if (!node.ActiveInHierarchy()) return 0;
    int n = 1;
    for (const auto& child : node.Children())
        n += ActiveNodes(*child);
    return n;
}

int ActiveNodes(engine::App& app) {
    int n = 0;
    for (engine::Scene* scene : app.Scenes().LiveScenes())
        for (const auto& root : scene->Roots())
            n += ActiveNodes(*root);
    return n;
}

const std::vector<std::string> Start = {"set-saved ISAGREEPRIVACYPOLICY True",
                                        "set-saved GUIDEACHIEVEMENTS \"[2,3,4]\"", "until Start/Btn_Start"};

/// The last order of a restaurant's last level.
std::pair<int, int> LastLevel(int restaurant) {
    int level = 0, order = 0;
    for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(restaurant))
        if (row && (row->Level > level || (row->Level == level && row->Orde > order))) {
            level = row->Level;
            order = row->Orde;
        }
    return {level, order};
}

/// A restaurant (1 to 7) fully upgraded at its last order, or an event restaurant (101 to 105) at its last level
/// with no run skills; `seconds` of play at 3 taps a second.
void EnterLate(Session& s, int restaurant, float seconds) {
    s.Run(Start);
    const auto [level, order] = LastLevel(restaurant);
    if (restaurant < 100) {
        s.UpgradeAll(restaurant);
        s.Run({fmt::format("level {} {} {}", restaurant, level, order),
               fmt::format("until scene 004-GameShop{} 20", restaurant), "wait 1"});
    } else {
        s.Run({fmt::format("event-level {} {}", restaurant, level), "wait 3"});
    }
    for (int i = 0; i < static_cast<int>(seconds / FrameTime); ++i)
        s.Frame();
}

/// The busiest kitchen, as BM_KitchenCensus found it (see docs/performance.md).
constexpr int BusiestRestaurant = 6;
constexpr float WarmSeconds = 20;  // into the rush before the timed frames start

/// Which late kitchen is busiest: the most of each measure over 40 s of play after the first 10.
void BM_KitchenCensus(benchmark::State& state) {
    const int restaurant = static_cast<int>(state.range(0));
    int nodes = 0, quads = 0, customers = 0, tweens = 0, rigs = 0, particles = 0;
    double meanNodes = 0, meanQuads = 0;
    int samples = 0;
    for (auto _ : state) {
        Session s;
        EnterLate(s, restaurant, 10);
        engine::App& app = s.App();
        engine::DrawList list;
        for (int i = 0; i < 60 * 40; ++i) {
            s.Frame();
            if (i % 30) continue;
            engine::CollectDrawing(app, list);
            const int n = ActiveNodes(app), q = static_cast<int>(list.Indices().size() / 6);
            nodes = std::max(nodes, n);
            quads = std::max(quads, q);
            meanNodes += n;
            meanQuads += q;
            ++samples;
            customers = std::max(customers, s.Customers());
            tweens = std::max(tweens, app.Tweens().Count());
            rigs = std::max(rigs, app.Animation().RigCount());
            particles = std::max(particles, app.Animation().ParticlesCount());
        }
    }
    state.counters["nodes_max"] = nodes;
    state.counters["nodes_mean"] = meanNodes / std::max(1, samples);
    state.counters["quads_max"] = quads;
    state.counters["quads_mean"] = meanQuads / std::max(1, samples);
    state.counters["customers"] = customers;
    state.counters["tweens"] = tweens;
    state.counters["rigs"] = rigs;
    state.counters["particles"] = particles;
}

/// The menu of a player well into the game: all seven restaurants open and the map at the newest, the bar's
/// buttons and badges, the chef and the map's animations running.
void EnterMenu(Session& s) {
    s.Run({"set-saved ISAGREEPRIVACYPOLICY True", "set-saved GETFIRST True", "set-saved NOVICESTATE 1",
           "set-saved UNLOCKCHEFIDS \"[101,102,103,104,105,200,201,202]\"", "set-saved ACTIVITYCHALLENGE True",
           "set-saved FIRSTENTERCHALLENGE False", "set-saved LASTGETDALIYAWARDTIME \"01/04/2027 08:00:00\"",
           "set-saved GUIDEACHIEVEMENTS \"[2,3,4,11,12,13,14,15,16,17,18,19,20]\"",
           "set-saved FINISHORDERDIC \"{\\\"11\\\":3}\"",
           "set-saved FINISHSHOPDIC \"{\\\"1\\\":15,\\\"2\\\":15,\\\"3\\\":15,\\\"4\\\":15,\\\"5\\\":18,"
           "\\\"6\\\":15,\\\"7\\\":8}\"",
           "set-plain GAMEOPENEDSHOP 7", "until Start/Btn_Start", "tap Btn_Start", "until scene 002-GameMenu 20",
           "until gone GameMaskPanel 4", "wait 3"});
}

/// How long each sheet drawn so far took to rasterise, the dearest few.
void SheetCounters(benchmark::State& state, engine::App& app) {
    auto sheets = app.GetAssets().Sprites().Stats();
    std::sort(sheets.begin(), sheets.end(),
              [](const auto& a, const auto& b) { return a.milliseconds > b.milliseconds; });
    for (std::size_t i = 0; i < sheets.size() && i < 4; ++i)
        state.counters["sheet_" + sheets[i].name + "_ms"] = sheets[i].milliseconds;
}

enum class Scene { Kitchen, Menu };

void Enter(Session& s, Scene scene) {
    if (scene == Scene::Kitchen)
        EnterLate(s, BusiestRestaurant, WarmSeconds);
    else
        EnterMenu(s);
}

/// A frame without drawing: the update and gathering the draw list, each timed.
void FrameNoDraw(benchmark::State& state, Scene scene) {
    Session s;
    Enter(s, scene);
    engine::App& app = s.App();
    // As under a window: sheets and texts first needed in play are drawn on other threads.
    app.GetAssets().Sprites().SetPaintAhead(true);
    engine::DrawList list;
    const auto first = Clock::now();
    engine::CollectDrawing(app, list);  // what loading leaves to the first picture
    state.counters["first_gather_us"] = Micros(first, Clock::now());
    // Frames after loading: the sheets still drawing on other threads are let finish first, so that their
    // drawing neither shares the cores nor holds the cache's lock while the frames are timed.
    app.GetAssets().Sprites().PrepareForDraw(true);
    double update = 0, gather = 0, slowest = 0, slowestUpdate = 0, slowestCpu = 0;
    int slowestTexts = 0, frame = 0, slowestFrame = 0;
    for (auto _ : state) {
        const int texts = app.Texts().RasterCount() - app.Texts().AheadCount();
        const double cpu = ThreadMicros();
        const auto start = Clock::now();
        s.Frame();
        const auto updated = Clock::now();
        engine::CollectDrawing(app, list);
        benchmark::DoNotOptimize(list.Vertices().data());
        const auto gathered = Clock::now();
        update += Micros(start, updated);
        gather += Micros(updated, gathered);
        slowestCpu = std::max(slowestCpu, ThreadMicros() - cpu);
        if (Micros(start, gathered) > slowest) {
            slowest = Micros(start, gathered);
            slowestUpdate = Micros(start, updated);
            slowestTexts = app.Texts().RasterCount() - app.Texts().AheadCount() - texts;
            slowestFrame = frame;
        }
        ++frame;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["update_us"] = update / frames;
    state.counters["gather_us"] = gather / frames;
    state.counters["slowest_us"] = slowest;
    state.counters["slowest_cpu_us"] = slowestCpu;
    // What the slowest frame did: its update's share, the texts it rasterised on this thread and when it came.
    state.counters["slowest_update_us"] = slowestUpdate;
    state.counters["slowest_texts"] = slowestTexts;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["nodes"] = ActiveNodes(app);
    state.counters["quads"] = static_cast<double>(list.Indices().size() / 6);
    state.counters["customers"] = s.Customers();
    SheetCounters(state, app);
}

/// A drawn frame (update, gathering, SDL's software renderer into the offscreen image), and then in the same
/// frame: its quads drawn straight with SDL from whole textures (DirectSdl), each kind of quad alone, and the
/// bare SDL program at 1:1 and at 1.25x (BareSdl). Range 0: whether steady quads are drawn from copies
/// (SdlRenderer::SteadyDrawn). The iteration's time is the drawn frame; the counters give the others and the ratios.
/// Every SDL call is checked: `sdl_errors` counts those that failed, the renderer's own among them, and must read 0 for
/// the figures to mean anything.
void FrameDrawn(benchmark::State& state, Scene scene) {
    Session s;
    Enter(s, scene);
    engine::App& app = s.App();
    // A window's width other than 1280, 20:9 (2400x1080).
    if (state.range(1) > 0)
        app.GetScreen().SetWindowPixels(static_cast<int>(state.range(1)), static_cast<int>(state.range(1) * 9 / 20));
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(*app.GetRenderer());
    renderer.SetShortcuts(state.range(0) != 0);
    // 2: drawn where each frame changed, as in a window; the direct drawing, which would draw over the image
    // kept, is left out. Otherwise every frame is drawn whole.
    const bool inParts = state.range(0) == 2;
    SdlErrors errors;
    if (!renderer.EnsureOffscreen()) ++errors.count;
    app.Draw();                                      // the first picture: sheets and textures that loading left
    app.GetAssets().Sprites().PrepareForDraw(true);  // as in FrameNoDraw: the frames after loading
    app.Draw();
    const int rendererErrors = renderer.SdlErrors();
    DirectSdl direct(renderer.Native(), errors);
    BareSdl bare(errors);
    double drawn = 0, straight = 0, anchor = 0, anchorScaled = 0, clearOnly = 0, drawnCpu = 0, anchorCpu = 0;
    long updateFaults = 0, drawFaults = 0, directFaults = 0, anchorFaults = 0;
    double damagedPixels = 0, damagedRects = 0, unchanged = 0;
    std::array<double, QuadShapeCount> kindMicros{}, kindQuads{}, kindPixels{};
    for (auto _ : state) {
        long faults = MinorFaults();
        double cpu = ThreadMicros();
        const auto start = Clock::now();
        s.Frame();
        updateFaults += MinorFaults() - faults;
        faults = MinorFaults();
        app.Draw();
        const auto done = Clock::now();
        drawnCpu += ThreadMicros() - cpu;
        drawFaults += MinorFaults() - faults;
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        drawn += Micros(start, done);
        damagedPixels += static_cast<double>(renderer.DamagePixels());
        damagedRects += renderer.DamageRects();
        unchanged += renderer.DamageRects() == 0;

        const engine::DrawList& frame = renderer.LastFrame();
        auto t = Clock::now();
        if (!inParts) {
            faults = MinorFaults();
            t = Clock::now();
            direct.Draw(frame);
            straight += Micros(t, Clock::now());
            directFaults += MinorFaults() - faults;
            t = Clock::now();
            direct.Draw(frame, static_cast<QuadShape>(QuadShapeCount));  // nothing but the clear and the flush
            clearOnly += Micros(t, Clock::now());
            for (std::size_t k = 0; k < QuadShapeCount; ++k) {
                t = Clock::now();
                direct.Draw(frame, static_cast<QuadShape>(k));
                kindMicros[k] += Micros(t, Clock::now());
            }
            for (const engine::DrawList::Batch& b : frame.Batches()) {
                const int* indices = frame.Indices().data() + b.firstIndex;
                engine::ForEachQuad(indices, b.indexCount, [&](int i) {
                    const engine::Vertex* quad = frame.Vertices().data() + indices[i + 5];
                    const auto k = static_cast<std::size_t>(engine::ShapeOf(quad, b.texture));
                    kindQuads[k] += 1;
                    kindPixels[k] += QuadPixels(quad);
                });
            }
            renderer.Invalidate();  // the direct drawing went over the frame kept
        }

        faults = MinorFaults();
        cpu = ThreadMicros();
        t = Clock::now();
        bare.Frame(BareSdl::Kind::Copy);
        anchor += Micros(t, Clock::now());
        anchorCpu += ThreadMicros() - cpu;
        anchorFaults += MinorFaults() - faults;
        t = Clock::now();
        bare.Frame(BareSdl::Kind::Copy, 1.25f);
        anchorScaled += Micros(t, Clock::now());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["sdl_errors"] = errors.count + renderer.SdlErrors();
    state.counters["sdl_errors_loading"] = rendererErrors;
    state.counters["drawn_us"] = drawn / frames;
    state.counters["direct_us"] = straight / frames;
    state.counters["anchor_us"] = anchor / frames;
    state.counters["anchor_125_us"] = anchorScaled / frames;
    state.counters["drawn_per_direct"] = straight > 0 ? drawn / straight : 0;
    state.counters["drawn_per_anchor"] = anchor > 0 ? drawn / anchor : 0;
    state.counters["direct_per_anchor"] = anchor > 0 ? straight / anchor : 0;
    // The same by CPU time on this thread, which a loaded machine stretches less.
    state.counters["drawn_cpu_us"] = drawnCpu / frames;
    state.counters["anchor_cpu_us"] = anchorCpu / frames;
    state.counters["drawn_per_anchor_cpu"] = anchorCpu > 0 ? drawnCpu / anchorCpu : 0;
    state.counters["turns_drawn"] = renderer.TurnsDrawn();
    state.counters["faults_update"] = static_cast<double>(updateFaults) / frames;
    state.counters["faults_draw"] = static_cast<double>(drawFaults) / frames;
    state.counters["faults_direct"] = static_cast<double>(directFaults) / frames;
    state.counters["faults_anchor"] = static_cast<double>(anchorFaults) / frames;
    state.counters["clear_us"] = clearOnly / frames;
    for (std::size_t k = 0; k < QuadShapeCount; ++k) {
        const std::string name = QuadShapeNames[k];
        state.counters[name + "_us"] = (kindMicros[k] - clearOnly) / frames;
        state.counters[name + "_quads"] = kindQuads[k] / frames;
        state.counters[name + "_kpx"] = kindPixels[k] / frames / 1000;
    }
    state.counters["drawn_kpx"] = damagedPixels / frames / 1000;
    state.counters["drawn_rects"] = damagedRects / frames;
    state.counters["frames_unchanged"] = unchanged / frames;
    state.counters["batches"] = static_cast<double>(renderer.LastFrame().Batches().size());
    state.counters["quads"] = static_cast<double>(renderer.LastFrame().Indices().size() / 6);
    state.counters["steady_quads"] = renderer.SteadyDrawn();
    state.counters["steady_copies"] = renderer.SteadyHeld();
    state.counters["sharp_quads"] = renderer.SharpDrawn();
    for (std::size_t k = 1; k < QuadShapeCount; ++k)
        state.counters[std::string(QuadShapeNames[k]) + "_as_is"] = renderer.DrawnAsIs(static_cast<QuadShape>(k));
}

/// The pixels of two frames of `width` x `height` (rows `stride` pixels apart in `b`) that differ by more than
/// `levels` in any channel; marked in `marks` (white, the rest a dim copy of `a`) when it is given.
long Differing(const std::vector<std::uint32_t>& a, const std::uint32_t* b, int stride, int width, int height,
               int levels, std::vector<std::uint32_t>* marks = nullptr) {
    if (marks) marks->assign(a.size(), 0);
    long differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = a[static_cast<std::size_t>(y) * width + x];
            const std::uint32_t q = b[static_cast<std::size_t>(y) * stride + x];
            bool far = false;
            for (int shift = 0; shift < 24; shift += 8)
                far |= std::abs(static_cast<int>(p >> shift & 0xff) - static_cast<int>(q >> shift & 0xff)) > levels;
            differ += far;
            if (marks)
                (*marks)[static_cast<std::size_t>(y) * width + x] =
                    far ? 0xffffffffu : 0xff000000u | (p >> 2 & 0x3f3f3f);
        }
    return differ;
}

/// Writes opaque pixels packed as 0xAARRGGBB (rows `stride` pixels apart) to a PNG; answers whether it could.
bool SavePng(const std::filesystem::path& png, const std::uint32_t* pixels, int stride, int width, int height) {
    std::vector<std::uint32_t> opaque(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            opaque[static_cast<std::size_t>(y) * width + x] =
                pixels[static_cast<std::size_t>(y) * stride + x] | 0xff000000u;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(opaque.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const bool written = cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

/// SDL's picture of the frame drawn last, read back.
std::vector<std::uint32_t> ReadFrame(SDL_Renderer* renderer, int width, int height, SdlErrors& errors) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    errors(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4));
    for (std::uint32_t& p : pixels)
        p |= 0xff000000u;
    return pixels;
}

/// The picture: SDL's renderer draws 90 frames as the game does (steady quads from copies, some drawn afresh at
/// their size), pixman the last of them whole, and SDL the same list again with every quad as it is. Counts the
/// pixels that differ by more than a few levels; with BENCH_SHOTS set to a folder, saves the pictures and where
/// they differ there.
void ComparePictures(benchmark::State& state, Session& s, PixmanFrame& pixman, SdlErrors& errors,
                     const std::string& name) {
    constexpr int Levels = 4, FarLevels = 32;
    engine::App& app = s.App();
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(*app.GetRenderer());
    const engine::Rect viewport = app.GetScreen().Viewport();
    const int width = pixman.Width(), height = pixman.Height();
    renderer.Invalidate();  // the pixman frames went over the picture it kept
    for (int i = 0; i < 90; ++i) {
        s.Frame();
        app.Draw();
    }
    const engine::DrawList& frame = renderer.LastFrame();
    const std::vector<std::uint32_t> sdl = ReadFrame(renderer.Native(), width, height, errors);
    const pixman_box32_t whole{0, 0, width, height};
    pixman.Wrap(frame, viewport);
    pixman.Draw(frame, viewport, app.Scenes().Current().ClearColor(), {&whole, 1});
    renderer.SetShortcuts(false);
    renderer.Invalidate();
    renderer.Submit(frame);
    const std::vector<std::uint32_t> asIs = ReadFrame(renderer.Native(), width, height, errors);
    renderer.SetShortcuts(true);
    renderer.Invalidate();

    std::vector<std::uint32_t> marks, marksAsIs;
    state.counters["differ_px"] = Differing(sdl, pixman.Pixels(), pixman.Stride(), width, height, Levels, &marks);
    state.counters["differ_far_px"] = Differing(sdl, pixman.Pixels(), pixman.Stride(), width, height, FarLevels);
    state.counters["differ_as_is_px"] =
        Differing(asIs, pixman.Pixels(), pixman.Stride(), width, height, Levels, &marksAsIs);
    state.counters["differ_as_is_far_px"] = Differing(asIs, pixman.Pixels(), pixman.Stride(), width, height, FarLevels);
    // How far SDL's two ways of drawing the same list lie apart, for scale.
    state.counters["sdl_differ_as_is_px"] = Differing(sdl, asIs.data(), width, width, height, Levels);
    const char* folder = std::getenv("BENCH_SHOTS");
    if (!folder || !*folder) return;
    const std::filesystem::path dir(folder);
    bool saved = SavePng(dir / (name + "-pixman.png"), pixman.Pixels(), pixman.Stride(), width, height);
    saved &= SavePng(dir / (name + "-sdl.png"), sdl.data(), width, width, height);
    saved &= SavePng(dir / (name + "-sdl-as-is.png"), asIs.data(), width, width, height);
    saved &= SavePng(dir / (name + "-differ.png"), marks.data(), width, width, height);
    saved &= SavePng(dir / (name + "-differ-as-is.png"), marksAsIs.data(), width, width, height);
    if (!saved) state.SkipWithError("the pictures could not be saved");
}

/// The same frames composited with pixman (PixmanFrame.h) in place of SDL's renderer: the update and gathering as
/// in a drawn frame, then pixman into an image of the window's size, and that image up into a streaming texture
/// copied to the renderer. Range 0: 0 each frame whole, 1 where it changed (FrameDamage). The textures' images
/// are made (a premultiplied copy each) outside the frame's time, as SDL's are made once: `wrap_us`. The bare SDL
/// program is timed in the same frames, as with FrameDrawn. Then the picture against SDL's (ComparePictures).
/// Fails when any SDL or pixman call failed.
void FramePixman(benchmark::State& state, Scene scene) {
    Session s;
    Enter(s, scene);
    engine::App& app = s.App();
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(*app.GetRenderer());
    SdlErrors errors;
    PixmanErrors pixmanErrors;
    if (!renderer.EnsureOffscreen()) ++errors.count;
    app.Draw();  // as FrameDrawn: the first picture, then the frames after loading
    app.GetAssets().Sprites().PrepareForDraw(true);
    app.Draw();
    const bool inParts = state.range(0) == 1;
    const engine::Rect viewport = app.GetScreen().Viewport();
    const int width = static_cast<int>(app.GetScreen().WindowPixels().x),
              height = static_cast<int>(app.GetScreen().WindowPixels().y);
    PixmanFrame pixman(width, height, pixmanErrors);
    FrameDamage damage;
    StreamedImage shown(renderer.Native(), width, height, errors);
    BareSdl bare(errors);
    engine::DrawList list;
    const std::vector<pixman_box32_t> whole{{0, 0, width, height}};
    double drawn = 0, drawnCpu = 0, composed = 0, presented = 0, wrapped = 0, anchor = 0, anchorCpu = 0;
    double pixels = 0, rects = 0, unchanged = 0, mixed = 0, firstWrap = 0;
    int timed = 0;
    std::array<double, PixmanCounts::Triangles + 1> kindDrawn{}, kindMicros{};
    for (auto _ : state) {
        const double cpu = ThreadMicros();
        const auto start = Clock::now();
        s.Frame();
        engine::CollectDrawing(app, list);
        const auto gathered = Clock::now();
        const double gatheredCpu = ThreadMicros();
        pixman.Wrap(list, viewport);
        const auto wrap = Clock::now();
        const double wrapCpu = ThreadMicros();
        const std::vector<pixman_box32_t>& areas =
            inParts ? damage.Find(list, viewport, app.Scenes().Current().ClearColor(), width, height) : whole;
        pixman.Draw(list, viewport, app.Scenes().Current().ClearColor(), areas);
        const auto composite = Clock::now();
        shown.Show(pixman, areas);
        const auto done = Clock::now();
        drawnCpu += gatheredCpu - cpu + ThreadMicros() - wrapCpu;
        const double micros = Micros(start, gathered) + Micros(wrap, done);
        state.SetIterationTime(micros / 1e6);
        drawn += micros;
        (timed++ > 0 ? wrapped : firstWrap) += Micros(gathered, wrap);  // the first frame wraps everything
        composed += Micros(wrap, composite);
        presented += Micros(composite, done);
        for (const pixman_box32_t& area : areas)
            pixels += static_cast<double>(area.x2 - area.x1) * (area.y2 - area.y1);
        rects += static_cast<double>(areas.size());
        unchanged += areas.empty();
        for (std::size_t k = 0; k < kindDrawn.size(); ++k) {
            kindDrawn[k] += pixman.Counts().drawn[k];
            kindMicros[k] += pixman.Counts().micros[k];
        }
        mixed += pixman.Counts().mixedColours;

        const double anchorStart = ThreadMicros();
        const auto t = Clock::now();
        bare.Frame(BareSdl::Kind::Copy);
        anchor += Micros(t, Clock::now());
        anchorCpu += ThreadMicros() - anchorStart;
    }
    if (inParts) {
        // Drawn where it changed, the image must be the last frame drawn whole.
        std::vector<std::uint32_t> parts(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::copy_n(pixman.Pixels() + static_cast<std::size_t>(y) * pixman.Stride(), width,
                        parts.begin() + static_cast<std::ptrdiff_t>(y) * width);
        pixman.Draw(list, viewport, app.Scenes().Current().ClearColor(), whole);
        state.counters["parts_differ_px"] =
            static_cast<double>(Differing(parts, pixman.Pixels(), pixman.Stride(), width, height, 0));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["drawn_us"] = drawn / frames;
    state.counters["drawn_cpu_us"] = drawnCpu / frames;
    state.counters["composite_us"] = composed / frames;
    state.counters["show_us"] = presented / frames;
    state.counters["show_upload_us"] = shown.UploadMicros() / frames;
    state.counters["show_copy_us"] = shown.CopyMicros() / frames;
    state.counters["wrap_us"] = wrapped / std::max(1.0, frames - 1);
    state.counters["wrap_first_ms"] = firstWrap / 1000;
    state.counters["anchor_us"] = anchor / frames;
    state.counters["anchor_cpu_us"] = anchorCpu / frames;
    state.counters["drawn_per_anchor"] = anchor > 0 ? drawn / anchor : 0;
    state.counters["drawn_per_anchor_cpu"] = anchorCpu > 0 ? drawnCpu / anchorCpu : 0;
    state.counters["drawn_kpx"] = pixels / frames / 1000;
    state.counters["drawn_rects"] = rects / frames;
    state.counters["frames_unchanged"] = unchanged / frames;
    state.counters["quads"] = static_cast<double>(list.Indices().size() / 6);
    // What was composited, by kind, and the time each kind took.
    for (std::size_t k = 0; k < kindDrawn.size(); ++k) {
        const std::string name = k < QuadShapeCount ? QuadShapeNames[k] : "triangle";
        state.counters[name + (k < QuadShapeCount ? "_quads" : "s")] = kindDrawn[k] / frames;
        state.counters[name + "_us"] = kindMicros[k] / frames;
    }
    state.counters["mixed_colour_quads"] = mixed / frames;
    ComparePictures(state, s, pixman, errors,
                    fmt::format("{}-{}", scene == Scene::Kitchen ? "kitchen" : "menu", inParts ? "parts" : "whole"));
    state.counters["sdl_errors"] = errors.count + renderer.SdlErrors();
    state.counters["pixman_errors"] = pixmanErrors.count;
    if (errors.count + renderer.SdlErrors() > 0) state.SkipWithError("an SDL call failed");
    if (pixmanErrors.count > 0) state.SkipWithError("a pixman call failed");
}

/// The bare SDL program alone, by kind of quad: 1:1, at 1.25x (range 1), turned by 0.1 rad, at vertex alpha 200.
void BM_BareSdl(benchmark::State& state) {
    SdlErrors errors;
    BareSdl bare(errors);
    const auto kind = static_cast<BareSdl::Kind>(state.range(0));
    const float scale = state.range(1) ? 1.25f : 1;
    long faults = MinorFaults();
    for (auto _ : state)
        bare.Frame(kind, scale);
    state.counters["faults"] = static_cast<double>(MinorFaults() - faults) / static_cast<double>(state.iterations());
    state.counters["sdl_errors"] = errors.count;
}

void BM_KitchenFrameNoDraw(benchmark::State& state) {
    FrameNoDraw(state, Scene::Kitchen);
}
void BM_KitchenFrameDrawn(benchmark::State& state) {
    FrameDrawn(state, Scene::Kitchen);
}
void BM_MenuFrameNoDraw(benchmark::State& state) {
    FrameNoDraw(state, Scene::Menu);
}
void BM_MenuFrameDrawn(benchmark::State& state) {
    FrameDrawn(state, Scene::Menu);
}
void BM_KitchenFramePixman(benchmark::State& state) {
    FramePixman(state, Scene::Kitchen);
}
void BM_MenuFramePixman(benchmark::State& state) {
    FramePixman(state, Scene::Menu);
}

/// Five seconds of frames drawn with steady quads from copies (1), every quad as it is (0), and where each frame
/// changed (2); at 1280x720, and the first two at 2400x1080.
void DrawnFrames(benchmark::internal::Benchmark* b) {
    b->Args({2, 0})->Args({1, 0})->Args({0, 0})->Args({2, 2400})->Args({1, 2400});
    b->Unit(benchmark::kMicrosecond)->Iterations(60 * 5)->UseManualTime();
}

}  // namespace

// Restaurants 1 to 7 fully upgraded at their last order, and the event restaurants at their last level.
BENCHMARK(BM_KitchenCensus)->DenseRange(1, 7)->DenseRange(101, 105)->Iterations(1)->Unit(benchmark::kMillisecond);
// Thirty seconds of frames, after the first twenty of the rush.
BENCHMARK(BM_KitchenFrameNoDraw)->Unit(benchmark::kMicrosecond)->Iterations(60 * 30);
BENCHMARK(BM_KitchenFrameDrawn)->Apply(DrawnFrames);
BENCHMARK(BM_MenuFrameNoDraw)->Unit(benchmark::kMicrosecond)->Iterations(60 * 30);
BENCHMARK(BM_BareSdl)->Args({0, 0})->Args({0, 1})->Args({2, 0})->Args({3, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameDrawn)->Apply(DrawnFrames);
// The same frames composited with pixman: each whole (0), and where it changed (1).
BENCHMARK(BM_KitchenFramePixman)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60 * 5)->UseManualTime();
BENCHMARK(BM_MenuFramePixman)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60 * 5)->UseManualTime();
