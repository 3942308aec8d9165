// What a frame of the real first restaurant costs while it is busy, without drawing: restaurant 1 on its second
// level (no tutorial), customers arriving, ordering and paying, food cooking, and the automatic player tapping
// at a person's pace. Also the slowest frame, and the sprite sheets drawn once the level had loaded (a picture is
// drawn every five seconds, as a window would): play should draw none.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/GuestManager.h"
#include "tests/playtest/AutoPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int FramesBetweenTaps = 24;  // 2.5 taps a second

/// The game on a headless App, in restaurant 1's level 2, order 1, with a few seconds played.
class BusyLevel {
public:
    BusyLevel() {
        dir_ = std::filesystem::temp_directory_path() / "ladle-level-bench";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = dir_;
        config.assetsDir = LADLE_SOURCE_ASSETS;
        config.generatedAssetsDir = LADLE_BUILD_ASSETS;
        config.now = engine::CivilTime::FromFields(2027, 1, 4, 10, 0, 0);
        app_ = std::make_unique<engine::App>(config);
        app_->OpenStore();
        ladle::SetUpGame(*app_, ladle::Options{});
        ladle::WriteSaved(*app_, "ISAGREEPRIVACYPOLICY", "True");
        ladle::WriteSaved(*app_, "FINISHORDERDIC", "{\"11\":3}");
        ladle::WriteSaved(*app_, "FINISHSHOPDIC", "{\"1\":2}");  // level 2 is open: its machines are there
        app_->Scenes().Load(ladle::TitleScene);
        Frames(30);
        ladle::GameManager& game = ladle::GameManager::Instance();
        game.GameType = ladle::GameType::NormalGame;
        game.SetShopLevel(1);
        for (const ladle::Chapter* row : ladle::GameData::Instance().GetChapter(1))
            if (row->Level == 2 && row->Orde == 1) game.Checkpoint = row->ID;
        app_->Scenes().Load("004-GameShop1");
        Frames(2);
        app_->Draw();  // the level's first picture: every sheet it shows is drawn here
        drawnAtLoad_ = Drawings();
        for (int i = 0; i < 60 * 8; ++i)
            Frame();
    }
    ~BusyLevel() {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// One frame of play; every FramesBetweenTaps frames the automatic player puts its finger down on what it
    /// chose, and lifts it on the next frame.
    void Frame() {
        if (lift_) {
            app_->Events().InjectPointerUp(*lift_);
            lift_.reset();
        } else if (++frame_ % FramesBetweenTaps == 0) {
            if (auto tap = playtest::NextAutoTap(*app_)) {
                lift_ = app_->GetScreen().WorldToWindow(tap->node->WorldRect().Center());
                app_->Events().InjectPointerDown(*lift_);
            }
        }
        app_->Frame(FrameTime);
    }
    /// A drawn frame now and then, as the window would, so that a sheet first needed in play is drawn.
    void DrawNow() { app_->Draw(); }

    int Customers() const {
        auto* guests = app_->Scenes().FindOfType<ladle::GuestManager>();
        return guests ? static_cast<int>(guests->mOnlineGuest.size()) : 0;
    }
    int Drawings() const {
        int n = 0;
        for (const auto& sheet : app_->GetAssets().Sprites().Stats())
            n += sheet.drawings;
        return n;
    }
    int DrawnInPlay() const { return Drawings() - drawnAtLoad_; }

private:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(FrameTime);
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::App> app_;
    int frame_ = 0;
    std::optional<engine::vec2> lift_;
    int drawnAtLoad_ = 0;
};

BusyLevel& Level() {
    static BusyLevel level;
    return level;
}

void BM_LevelFrameNoDraw(benchmark::State& state) {
    BusyLevel& level = Level();
    int frames = 0;
    double slowest = 0;
    int busiest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.Frame();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        busiest = std::max(busiest, level.Customers());
        if (++frames % 300 == 0) {
            state.PauseTiming();
            level.DrawNow();
            state.ResumeTiming();
        }
    }
    state.counters["slowest_us"] = slowest;
    state.counters["most_customers"] = busiest;
    state.counters["sheets_drawn_in_play"] = level.DrawnInPlay();
}

}  // namespace

// Forty seconds of play after the first eight: the customers come and go, the kitchen cooks.
BENCHMARK(BM_LevelFrameNoDraw)->Unit(benchmark::kMicrosecond)->Iterations(60 * 40);
