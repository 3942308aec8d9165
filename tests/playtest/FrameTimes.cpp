/*
 * Times the frames of a playing script and appends the slowest ones to a text file. Frame runs one
 * app frame between clock readings, files the resulting sample as loading or play, and adds play
 * frames to the running totals. Both kinds pass through Keep, which holds a short list sorted
 * slowest first. Write only reads what has gathered, so it belongs after the last frame of the
 * script.
 */
#include "tests/playtest/FrameTimes.h"

#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRaster.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/SceneName.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The CPU time of the calling thread, in milliseconds.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace

// The list stays sorted by falling total, so its back is the one to beat once it is full. With 9,
// 7, 5, 4, 3 kept, a 6 pushes out the 3 and lands before the 5; another 3 is turned away, since a
// tie does not displace.
void FrameTimes::Keep(std::vector<Sample>& kept, Sample sample) {
    if (kept.size() == Kept && sample.Total() <= kept.back().Total()) return;
    if (kept.size() == Kept) kept.pop_back();
    const auto at = std::find_if(kept.begin(), kept.end(), [&](const Sample& s) { return s.Total() < sample.Total(); });
    kept.insert(at, std::move(sample));
}

void FrameTimes::Frame(engine::App& app, float seconds, const std::string& where) {
    // With any other renderer the pointer is null: update and gathering are still timed, and the
    // upload share is close to zero.
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(app.GetRenderer());
    if (renderer) {
        // Done before the clocks start, so that preparing the image is not charged to the frame.
        renderer->EnsureOffscreen();
        if (asSdl_) renderer->SetShortcuts(false);
    }
    // These counters run on across frames, so their values from before the frame are subtracted
    // afterwards.
    const std::int64_t changes = app.Scenes().SceneChanges();
    const int texts = app.Texts().RasterCount() - app.Texts().AheadCount();
    const int sheets = app.GetAssets().Sprites().ReadInUse();
    const double cpuStart = ThreadMilliseconds();
    const auto start = Clock::now();
    app.Frame(seconds);
    const auto updated = Clock::now();
    const bool whole = engine::CollectDrawing(app, list_);
    const auto gathered = Clock::now();
    if (renderer) renderer->UploadTextures(list_, whole);
    const auto uploaded = Clock::now();
    // Read before the optional drawing below, which therefore adds to neither the CPU time nor the
    // wall-clock time.
    const double cpu = ThreadMilliseconds() - cpuStart;
    if (draw_ && renderer) {
        renderer->Submit(list_, whole);
        renderer->FinishDrawingAfresh();  // so that the shots do not hang on how fast other threads draw
    }

    if (app.Scenes().SceneChanges() != changes) loadingFrames_ = 2;  // this frame and the next, which starts it
    Sample sample{Milliseconds(start, updated),
                  Milliseconds(updated, gathered),
                  Milliseconds(gathered, uploaded),
                  cpu,
                  app.Texts().RasterCount() - app.Texts().AheadCount() - texts,
                  app.GetAssets().Sprites().ReadInUse() - sheets,
                  where,
                  app.Scenes().Current().Name()};
    // Tested before the countdown drops: a 2 set above covers this frame (2 to 1) and the next (1
    // to 0).
    const bool loading = loadingFrames_ > 0 || sample.scene == ladle::SceneName::GameLoading;
    if (loadingFrames_ > 0) --loadingFrames_;
    // Loading frames leave here, so they never reach the slow-frame print, the mean or the
    // over-limit counts.
    if (loading) {
        Keep(loading_, std::move(sample));
        return;
    }
    if (printOverMs_ > 0 && sample.cpu > printOverMs_) {
        // Its start and end on the monotonic clock, which `perf record -k mono` stamps its samples with.
        const auto since = [](Clock::time_point t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        std::printf(
            "slow frame: %.3f ms of CPU (update %.3f, gather %.3f, upload %.3f), %d texts, %d sheets, %s, "
            "from %.6f to %.6f s\n",
            sample.cpu, sample.update, sample.gather, sample.upload, sample.texts, sample.sheets, sample.where.c_str(),
            since(start), since(uploaded));
    }
    ++frames_;
    sum_ += sample.Total();
    // Each comparison adds 0 or 1, and the limits are strict: a 9 ms frame counts under both, one
    // of exactly 4 ms under neither.
    over4_ += sample.Total() > 4;
    over8_ += sample.Total() > 8;
    cpuOver4_ += sample.cpu > 4;
    cpuOver8_ += sample.cpu > 8;
    // Comes last because the move takes the sample's strings, which the print above still needs.
    Keep(play_, std::move(sample));
}

void FrameTimes::Write(const std::string& script) const {
    // Append mode lets several scripts share one file, which is why each line starts with the
    // script's name.
    std::FILE* out = std::fopen(file_.c_str(), "a");
    if (!out) {
        std::fprintf(stderr, "%s: the frame times can not be written\n", file_.c_str());
        return;
    }
    // script, kind, total, update, gather, upload, CPU (milliseconds), texts rasterised, sheets read, scene, the
    // line that ran the frame
    auto line = [&](const char* kind, const Sample& s) {
        // The script line stands last, so spaces in it do not shift the columns before it.
        std::fputs(fmt::format("{} {} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {} {} {}\n", script, kind, s.Total(),
                               s.update, s.gather, s.upload, s.cpu, s.texts, s.sheets, s.scene, s.where)
                       .c_str(),
                   out);
    };
    for (const Sample& s : play_)
        line("play", s);
    for (const Sample& s : loading_)
        line("loading", s);
    // A run with loading frames only has no mean; it is written as 0 instead of dividing by zero.
    std::fputs(fmt::format("{} summary frames={} mean_ms={:.4f} over_4ms={} over_8ms={} cpu_over_4ms={} "
                           "cpu_over_8ms={}\n",
                           script, frames_, frames_ ? sum_ / static_cast<double>(frames_) : 0.0, over4_, over8_,
                           cpuOver4_, cpuOver8_)
                   .c_str(),
               out);
    std::fclose(out);
}

}  // namespace playtest
