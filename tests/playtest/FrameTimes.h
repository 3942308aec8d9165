#pragma once
// The game's own time of each frame while a script plays, for the performance figures (never an assertion).
// A timed frame is the update (App::Frame), gathering its draw list (sprite sheets and texts are rasterised there
// on first need) and uploading the textures that are new or changed: everything a windowed frame does before the
// renderer draws the triangles and presents, which a window leaves to its GPU. Frames of loading (a scene being
// switched in and the frame after, which starts its components; the loading scene; a game start) are kept apart
// from frames of play, where a panel's first opening counts. Beside the wall-clock time each frame's CPU time on
// the game's thread is kept (a loaded machine puts frames off), and what it rasterised: texts and sheets read.

#include "engine/render/DrawList.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace playtest {

class FrameTimes final {
public:
    /// The slowest frames go to `file`, appended, when Write is called. A frame of play with more CPU time than
    /// `printOverMs` (when above zero) is also printed as it happens, among what the driver prints.
    /// With `draw`, each frame is then drawn into the offscreen image as a window draws it (after the timing),
    /// so that what a window builds up over frames (steady copies, sprites drawn afresh) is in the shots.
    /// `draw`: each frame drawn into the offscreen image as a window draws it; `asSdl`: every quad of it handed to
    /// SDL as it is, without the renderer's copies and turns (a comparison's "before").
    explicit FrameTimes(std::filesystem::path file, double printOverMs = 0, bool draw = false, bool asSdl = false)
        : file_(std::move(file)), printOverMs_(printOverMs), draw_(draw), asSdl_(asSdl) {}

    /// Runs and times one frame of the app; `where` names the script line that asked for it.
    void Frame(engine::App& app, float seconds, const std::string& where);
    /// A new App has started: its first frames are loading.
    void Started() { loadingFrames_ = 2; }
    /// Appends this run's slowest frames of play and of loading, one a line, and a summary line.
    void Write(const std::string& script) const;

private:
    struct Sample {
        double update = 0, gather = 0, upload = 0;  // milliseconds
        double cpu = 0;                             // milliseconds of the thread's CPU time, the three together
        int texts = 0, sheets = 0;                  // texts rasterised, sheets read, on the game's thread
        double Total() const { return update + gather + upload; }
        std::string where, scene;
    };
    static constexpr std::size_t Kept = 5;  // slowest frames kept of each kind
    static void Keep(std::vector<Sample>& kept, Sample sample);

    std::filesystem::path file_;
    double printOverMs_ = 0;
    bool draw_ = false;
    bool asSdl_ = false;
    engine::DrawList list_;
    std::vector<Sample> play_, loading_;
    long frames_ = 0, over4_ = 0, over8_ = 0, cpuOver4_ = 0, cpuOver8_ = 0;
    double sum_ = 0;
    int loadingFrames_ = 2;
};

}  // namespace playtest
