#pragma once
// The sprite sheets that have been loaded, and their textures.
//
// A sheet is read (its cells) on the first GetSprite that names it. While frames are drawn, its pages are drawn
// into their textures on other threads as frames come near them (a sheet of one page at once); without drawing
// (the test driver) only when something needs their pixels: a screenshot, or an alpha hit test. It is drawn at the
// screen's real scale rounded up to a step, so that resizing the window re-draws a sheet only when the step changes.

#include "engine/io/Assets.h"
#include "engine/render/SvgSheet.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;

struct Assets::SpriteCache {
    /// Scales are rounded up to a multiple of this before sheets are drawn.
    static constexpr float ScaleStep = 0.25f;
    static float StepFor(float screenScale);

    /// The sprite "sheet/Cell" (the sheet may have folders: "kitchen/noodle/Bowl"), or null, unlogged, when the
    /// sheet or the cell is missing. A malformed sheet is reported once, with its file and line.
    Ref<Sprite> Get(const Assets& assets, std::string_view path);
    /// The loaded sheet of that name, or null.
    SvgSheet* Sheet(std::string_view name) const;
    /// Loads a sheet ("title") and starts drawing it on another thread at the current scale, whether or not
    /// frames are drawn yet: for the first scene's sheets, drawn while the window and the scene are made.
    void PaintAhead(const Assets& assets, std::string_view sheet);

    /// Reads every sheet's cells on another thread from now on, so that a sheet's first use (a panel's first
    /// opening) finds them read rather than reading them in its frame. A sheet first used before its turn is
    /// read there, as without this.
    void ReadAhead(const Assets& assets);
    /// ReadAhead's thread has been through every sheet, and through those let go since (ReleaseUnused).
    bool ReadAheadDone() const;
    /// How many sheets have been read at their use, on the game's thread, rather than ahead.
    int ReadInUse() const { return readInUse_; }
    ~SpriteCache();

    /// Keeps a sheet ("ui") across Release, loaded or not yet.
    void KeepAcrossScenes(std::string_view sheet);
    /// Drops every sheet not kept across scenes: their sprites read as null from then on, and an image that
    /// names one loads its sheet again when it next draws. Simple on purpose: what the persistent scene uses
    /// is not traced, so keep its sheets with KeepAcrossScenes.
    void Release();

    /// After a scene change: drops the sheets, with their pixels, that nothing holds a sprite of any more (the
    /// last scene's) and that no image of the live scenes names (`named`, sprite paths "sheet/Cell"), so that
    /// the sheets of the scenes played before do not add up. With ReadAhead on, those let go are read again
    /// there, without their pixels.
    void ReleaseUnused(const std::vector<std::string_view>& named);

    /// Sets the screen's scale; loaded sheets are drawn again on next use when its step changes.
    void SetScreenScale(float screenScale);
    float Step() const { return step_; }
    /// Before a frame is drawn: takes the pages that other threads have drawn meanwhile, lets large sheets'
    /// pixels that the renderer holds whole go (SvgSheet::DropHeldPixels), and lets go of the pages that frames
    /// have drawn only far away for a while (SvgSheet::Settle). A page is drawn when a frame uses it
    /// (SvgSheet::Use): on another thread, so that a sheet first needed in play (a panel's first opening) never
    /// holds a frame up, and its images show once it is done. With `wait` (a test, a benchmark), every page of
    /// every loaded sheet is drawn now.
    void PrepareForDraw(bool wait = true);
    /// Whether a sheet starts drawing on another thread as soon as it is loaded: on once frames are drawn (a
    /// window, or an offscreen image), off without (the test driver), where sheets are drawn only for a
    /// screenshot.
    void SetPaintAhead(bool on) { paintAhead_ = on; }
    bool PaintAhead() const { return paintAhead_; }
    /// Waits for the pages (and their grey and white variants) that a gathered frame shows within `viewport`
    /// and that are not drawn yet; answers whether it waited for any (the frame is then gathered again).
    bool FinishDrawn(const DrawList& list, const Rect& viewport);
    /// In play: waits a moment (100 ms at most, unless set) for the pages and variants that a gathered frame shows
    /// within `viewport` and that are being drawn on other threads, so that a panel opened for the first time
    /// shows whole rather than a piece of it a few frames late; answers whether any became ready (the frame is
    /// then gathered again). What is not ready by then shows once it is done, as before.
    bool AwaitShown(const DrawList& list, const Rect& viewport);
    void SetAwaitShownFor(std::chrono::milliseconds most) { awaitShownFor_ = most; }
    /// How many pages have been drawn so far, over every sheet. A page taken while a frame is gathered moves its
    /// cells' texture coordinates, so a frame gathered before it is gathered again.
    long PagesDrawn() const;
    /// Whether a picture of the scene after `sceneChanges` changes is the first one drawn (then remembered).
    bool FirstPictureOf(std::int64_t sceneChanges) {
        const bool first = sceneChanges != drawnScene_;
        drawnScene_ = sceneChanges;
        return first;
    }

    struct SheetStats {
        std::string name;
        int width = 0, height = 0;  ///< texture pixels
        float scale = 0;
        double milliseconds = 0;  ///< the last drawing
        int drawings = 0;         ///< how often it has been drawn
        int pages = 1;            ///< the textures it is cut into
    };
    std::vector<SheetStats> Stats() const;

private:
    /// The sheet of that name, read on first need; null when it is missing or malformed.
    SvgSheet* Load(const Assets& assets, std::string_view sheetName);

    std::map<std::string, std::unique_ptr<SvgSheet>, std::less<>> sheets_;
    std::set<std::string, std::less<>> missing_;  // looked up and not found, or malformed
    std::set<std::string, std::less<>> kept_;
    float step_ = 1;
    std::int64_t drawnScene_ = -1;
    bool paintAhead_ = false;
    std::chrono::milliseconds awaitShownFor_{100};

    /// What ReadAhead has read and no use has taken yet, shared with its threads.
    struct Ahead {
        std::mutex mutex;
        std::map<std::string, std::unique_ptr<SvgSheet>, std::less<>> read;
        std::set<std::string, std::less<>> taken;  // used here since: the threads skip them
        bool stop = false;
    };
    /// Reads the sheets of `files` into `ahead_` on another thread, but for those used here meanwhile.
    std::future<void> ReadOn(std::vector<std::pair<std::string, std::filesystem::path>> files);

    std::shared_ptr<Ahead> ahead_;
    std::vector<std::future<void>> jobs_;  // reading ahead: all sheets, then those let go
    int readInUse_ = 0;
};

}  // namespace engine
