/*
 * Plays clips on a rig's tracks and reports their events and completions. Each frame Animate moves
 * every track through AdvanceTrack, which starts queued clips as they fall due and has Report call
 * the listeners for the time passed. Listeners may change tracks in the middle of this, so every
 * outside change bumps the track's generation, and Report compares it after each call. Tracks hold
 * plain pointers to clips of the current data, so they are emptied whenever the data is swapped.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Gives CurrentClip something lasting to return a reference to when no clip plays.
const std::string NoClip;
/// Float sums of frame times land a hair off a clip's end; this much counts as reaching it.
constexpr double EndTolerance = 1e-6;
/// Bounds the clips and loops one track may pass in a frame (a tiny looping clip in a long frame).
constexpr int MaxStepsPerFrame = 256;

}  // namespace

// --- designer side

void Rig::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("rig", rigPath_);
    f("skin", skin_);
    f("clip", startClip_);
    f("loop", startLoop_);
    f("timeScale", designTimeScale_);
    f("flipX", designFlip_);
}

void Rig::OnCreate() {
    // A rig with neither path nor data stays uninitialised, so a later Initialize(false) still
    // takes effect.
    if (!rigPath_.empty() || data_) Initialize(false);
}

void Rig::OnEnable() {
    app().Animation().Add(*this);
}

void Rig::OnDisable() {
    if (App* a = App::Current()) a->Animation().Remove(*this);
}

// --- data

void Rig::SetData(Ref<RigData> data) {
    data_ = std::move(data);
    // Forgets which data the cached sprites were looked up for.
    resolvedData_ = nullptr;
    ResetTracks();
    // An unknown skin falls back to index 0 here without a log; the name is kept, and Initialize
    // reports it.
    skinIndex_ = data_ ? std::max(0, data_->FindSkin(skin_)) : 0;
    // Lets the next Initialize run even without overwrite.
    initialized_ = false;
}

void Rig::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    if (!data_ && !rigPath_.empty()) {
        data_ = app().GetAssets().GetRig(rigPath_);
        if (!data_) Log::Error("{}: there is no rig \"{}\"", LogName(), rigPath_);
    }
    // Listeners go before the starting clip is set, so callers must add theirs after Initialize.
    Complete.Clear();
    OnEvent.Clear();
    ResetTracks();
    flip_ = designFlip_;
    timeScale_ = std::max(0.0f, designTimeScale_);
    // Set even when the data could not be loaded, so a failed load is tried again only with
    // overwrite.
    initialized_ = true;
    if (!data_) return;
    // SetSkin leaves the index alone when the name is unknown, so it has to start from a valid
    // one.
    skinIndex_ = 0;
    SetSkin(skin_);
    if (!startClip_.empty()) SetAnimation(0, startClip_, startLoop_);
    ResolveSpritesIfShown();
}

void Rig::ResetTracks() {
    for (Track& track : tracks_) {
        // The count must outlive the reset: back at 0 it could match the value Report saved, and
        // the change would go unnoticed.
        const unsigned generation = track.generation + 1;
        track = Track{};
        track.generation = generation;
    }
    poseDirty_ = true;
}

void Rig::SetSkin(const std::string& name) {
    if (!data_) {
        // Stored unchecked; the name is looked up once there is data.
        skin_ = name;
        return;
    }
    const int index = data_->FindSkin(name);
    if (index < 0) {
        Log::Error("rig {} has no skin \"{}\" ({})", data_->Path(), name, LogName());
        return;
    }
    skin_ = name;
    skinIndex_ = index;
    ResolveSpritesIfShown();
}

void Rig::ResolveSpritesIfShown() {
    // A rig that is not shown yet finds its sprites when first drawn: the sheets of a scene's hidden extras
    // (the map's holiday house) are then neither loaded nor drawn until they show.
    if (GetNode().ActiveInHierarchy()) ResolveSprites();
}

// --- clips

bool Rig::ValidTrack(int track) const {
    if (track >= 0 && track < MaxTracks) return true;
    Log::Error("{}: there is no track {} (0 to {})", LogName(), track, MaxTracks - 1);
    return false;
}

// For calls that need the clip; HasClip asks the same question without logging.
const RigClip* Rig::FindClipOrReport(std::string_view name) const {
    if (!data_) {
        Log::Error("{}: no rig data, so no clip \"{}\"", LogName(), name);
        return nullptr;
    }
    const RigClip* clip = data_->FindClip(name);
    if (!clip) Log::Error("rig {} has no clip \"{}\" ({})", data_->Path(), name, LogName());
    return clip;
}

bool Rig::HasClip(std::string_view name) const {
    return data_ && data_->FindClip(name);
}

float Rig::ClipDuration(std::string_view name) const {
    const RigClip* clip = FindClipOrReport(name);
    return clip ? clip->duration : 0;
}

bool Rig::SetAnimation(int track, const std::string& name, bool loop) {
    if (!ValidTrack(track)) return false;
    const RigClip* clip = FindClipOrReport(name);
    if (!clip) return false;
    Track& t = tracks_[track];
    // Starts the clip from 0 even if it is already playing. An unknown name has returned before
    // this, leaving the track as it was.
    t.current = Entry{clip, loop};
    t.queue.clear();
    t.fading = {};
    ++t.generation;
    poseDirty_ = true;
    return true;
}

bool Rig::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!ValidTrack(track)) return false;
    const RigClip* clip = FindClipOrReport(name);
    if (!clip) return false;
    Track& t = tracks_[track];
    const Entry entry{clip, loop, delay};
    // On an empty track with nothing queued, a clip without a delay starts at once instead of
    // waiting for the next frame.
    if (!t.current.clip && t.queue.empty()) {
        if (delay <= 0) {
            t.current = entry;
            ++t.generation;
            poseDirty_ = true;
            return true;
        }
        // An empty track's clock keeps running, so without this the idle time so far would count
        // towards the delay.
        t.current.elapsed = 0;  // the delay counts from now
    }
    // The generation is not bumped: queueing leaves the current clip alone, and a listener that
    // queues a clip must not stop the advance in progress.
    t.queue.push_back(entry);
    return true;
}

void Rig::SetEmptyAnimation(int track, float mix) {
    if (!ValidTrack(track)) return;
    Track& t = tracks_[track];
    if (mix > 0 && t.current.clip) {
        // The fading copy keeps its time and moves on, but it is never passed to Report, so it
        // raises no events and no completion.
        t.fading = t.current;
        t.fadeElapsed = 0;
        t.fadeDuration = mix;
    } else {
        t.fading = {};
    }
    t.current = {};
    t.queue.clear();
    ++t.generation;
    poseDirty_ = true;
}

void Rig::ClearTrack(int track) {
    if (!ValidTrack(track)) return;
    Track& t = tracks_[track];
    const unsigned generation = t.generation + 1;
    t = Track{};
    t.generation = generation;
    poseDirty_ = true;
}

void Rig::ClearTracks() {
    ResetTracks();
}

const std::string& Rig::CurrentClip(int track) const {
    if (!ValidTrack(track)) return NoClip;
    const RigClip* clip = tracks_[track].current.clip;
    return clip ? clip->name : NoClip;
}

float Rig::TrackTime(int track) const {
    if (!ValidTrack(track)) return 0;
    // Not wrapped for a looping clip: halfway through the third pass of a 2 second loop this is 5.
    return static_cast<float>(tracks_[track].current.elapsed);
}

// --- time

void Rig::Animate(float dt) {
    if (!data_) return;
    const float scaled = dt * timeScale_;
    // Tracks advance in index order, so a listener called for track 0 can still change what track
    // 1 does this frame.
    for (Track& track : tracks_)
        AdvanceTrack(track, scaled);
    poseDirty_ = true;
}

// When the next clip is due, on the current clip's own clock. A positive delay wins over the
// clip's end. For a 2 second loop at 5 seconds, ceil(2.5) * 2 gives 6; the tolerance keeps a time
// just past 4 from being pushed on to 6.
double Rig::NextStart(const Entry& current, const Entry& next) {
    if (next.delay > 0) return next.delay;
    if (!current.clip) return 0;
    const double duration = current.clip->duration;
    if (!current.loop || duration <= 0) return duration;
    // The end of the loop that is playing.
    return std::max(duration, std::ceil(current.elapsed / duration - EndTolerance) * duration);
}

void Rig::AdvanceTrack(Track& track, float dt) {
    if (track.fading.clip) {
        track.fadeElapsed += dt;
        track.fading.elapsed += dt;
        if (track.fadeElapsed >= track.fadeDuration) track.fading = {};
    }
    double remaining = dt;
    // One step for each clip started. Time left over after the last permitted step is dropped.
    for (int step = 0; step < MaxStepsPerFrame; ++step) {
        Entry& current = track.current;
        const double from = current.elapsed;
        double to = from + remaining;
        if (current.clip && current.clip->duration > 0) {
            // Land exactly on an end that the frame times only just miss.
            const double duration = current.clip->duration;
            const double ends = std::round(to / duration) * duration;
            // For a 1 second clip, 0.9999997 becomes 1. Requiring the end to lie after `from`
            // keeps time from running backwards.
            if (ends > from && std::abs(to - ends) < EndTolerance) to = ends;
        }
        auto startsBy = [&](double time) {
            return !track.queue.empty() && NextStart(current, track.queue.front()) <= time + EndTolerance;
        };
        const bool switching = startsBy(to);
        // Clamped because a delay may be shorter than the time already played; the switch then
        // happens at `from`.
        const double stop = switching ? std::clamp(NextStart(current, track.queue.front()), from, to) : to;
        // On false a listener has replaced this track's state, and `current` now refers to the new
        // entry, so nothing more may be written to it.
        if (!Report(track, current, from, stop)) return;
        current.elapsed = stop;
        // A completion listener may have queued what comes next: it starts in this frame too.
        if (!switching && !startsBy(to)) return;
        // Hands the rest of the frame to the next clip: from 0.9 with 0.25 to go, a 1 second clip
        // ends at 1.0 and its successor plays 0.15.
        remaining = to - std::clamp(NextStart(current, track.queue.front()), from, stop);
        // Copied before the pop, which destroys the queue's own entry.
        Entry next = track.queue.front();
        track.queue.pop_front();
        next.elapsed = 0;
        track.current = next;
    }
}

bool Rig::Report(Track& track, Entry& entry, double from, double to) {
    if (!entry.clip) return true;
    const RigClip& clip = *entry.clip;
    const unsigned generation = track.generation;
    const double duration = clip.duration;
    // Raises the events in [a, b) of one pass, and those at the very end when the pass reaches it.
    auto events = [&](double a, double b, bool reachesEnd) {
        for (const RigEventKey& e : clip.events) {
            // Leaving out `b` keeps an event on a frame boundary from being raised twice: one at
            // 0.5 waits for the frame that starts at 0.5. At the clip's end no later span would
            // catch it, so it is included.
            if (e.time < a || (e.time >= b && !(reachesEnd && e.time <= duration))) continue;
            OnEvent.Invoke(e.name);
            if (track.generation != generation) return false;
        }
        return true;
    };
    auto complete = [&] {
        Complete.Invoke(clip.name);
        return track.generation == generation;
    };

    // A looping clip of zero length is handled here too, since the loop below divides by the
    // duration; it completes once.
    if (!entry.loop || duration <= 0) {
        if (entry.completed) return true;
        const bool ends = to >= duration;
        if (!events(from, to, ends)) return false;
        if (!ends) return true;
        // Set before the listeners run: one that replaces the clip reuses this same Entry, and
        // setting it afterwards would mark the new clip as finished.
        entry.completed = true;
        return complete();
    }
    double pos = from;
    // One turn for each pass touched: a 1 second loop going from 0.8 to 2.3 covers 0.8 to 1, 1 to
    // 2 and 2 to 2.3, and completes twice.
    for (int pass = 0; pass < MaxStepsPerFrame && pos < to; ++pass) {
        // The tolerance counts a position a hair before a loop's end as the start of the next
        // loop, so that end is not reported again.
        const double loopStart = std::floor(pos / duration + EndTolerance) * duration;
        const double loopEnd = loopStart + duration;
        const double passEnd = std::min(to, loopEnd);
        const bool ends = passEnd >= loopEnd;
        if (!events(pos - loopStart, passEnd - loopStart, ends)) return false;
        if (ends && !complete()) return false;
        pos = ends ? loopEnd : passEnd;
    }
    return true;
}

}  // namespace engine
