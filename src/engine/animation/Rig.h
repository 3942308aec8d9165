#pragma once
// A cut-out animated figure: a rig's bones posed by clips, its slots drawn with the sprites of its skin.
//
//     Rig& rig = *node.Get<Rig>();               // <Rig rig="rigs/Guest1" skin="cg" clip="walk" loop="true"/>
//     rig.Complete.Add(*this, [this](const std::string& clip) { if (clip == "served") Leave(); });
//     rig.SetAnimation(0, "served", false);
//     rig.AddAnimation(0, "idle", true, 0);     // after "served" ends
//
// Clips play on tracks; a higher track overrides what it keys of the lower ones (track 0 the body, track 1 a
// mood, track 2 a blink). Complete is raised with the clip's name each time a clip reaches its end, a looping
// one at every loop; a clip that is replaced or cleared before its end does not complete. A clip that ends
// without a successor holds its last pose. Time advances in the animation phase of the frame, on game time
// times TimeScale, while the rig is live.
//
// Rig units are canvas pixels: under a canvas one unit is one canvas pixel, in world space 1/72 of a world
// unit, so a figure looks the same size in both.

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RigData;
class Sprite;
struct RigClip;

class Rig final : public Graphic {
public:
    static constexpr int MaxTracks = 8;

    /// Raised with a clip's name each time it reaches its end (every loop for a looping clip).
    Event<const std::string&> Complete;
    /// Raised with an event's name when the clip playing reaches a keyed event.
    Event<const std::string&> OnEvent;

    // --- clips
    /// Plays a clip on a track now, replacing what plays there (which does not complete) and its queue.
    /// False, with a logged error, when the data has no such clip.
    bool SetAnimation(int track, const std::string& name, bool loop);
    /// Queues a clip: it starts when the clip before it ends (a looping one: at the end of its loop), or with a
    /// delay above 0, `delay` seconds after the clip before it started (on an empty track: from now).
    bool AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// Fades the track out to the rest pose (or the tracks below) over `mix` seconds; the clip does not complete.
    void SetEmptyAnimation(int track, float mix);
    /// Empties a track at once, queue included; the clip does not complete.
    void ClearTrack(int track);
    void ClearTracks();
    /// The clip playing on a track, or "" when it is empty.
    const std::string& CurrentClip(int track) const;
    /// Seconds the current clip of a track has played (beyond its duration once it holds its end).
    float TrackTime(int track) const;
    bool HasClip(std::string_view name) const;
    /// The clip's length in seconds; 0 with a logged error when there is none.
    float ClipDuration(std::string_view name) const;

    // --- looks
    /// Changes the skin now and for later initialisations; "" is the default skin. An unknown skin is an error.
    void SetSkin(const std::string& name);
    const std::string& Skin() const { return skin_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }
    /// Mirrored left to right (facing the other way).
    bool FlipX() const { return flip_; }
    void SetFlipX(bool flip) { flip_ = flip; }

    // --- data
    Ref<RigData> Data() const { return data_; }
    /// Swaps the data (another chef, a machine's next level): tracks are emptied and the pose is the new
    /// rest pose; listeners stay. Initialize afterwards applies the skin and starting clip.
    void SetData(Ref<RigData> data);
    /// Starts afresh: loads the data from the rig path when it has none, drops every listener and track,
    /// faces the designed way at the designed time scale, applies the skin, and plays the starting clip.
    /// Without overwrite, a rig that is already initialised is left as it is.
    void Initialize(bool overwrite);
    bool IsInitialized() const { return initialized_; }

    // --- pose, in rig units (for effects that follow a bone, and for tests)
    /// A bone's transform to rig space (before flipping), or the identity for an unknown bone.
    Affine BoneTransform(std::string_view bone) const;
    /// The sprite name a slot shows now ("" when it shows nothing).
    std::string SlotSprite(std::string_view slot) const;
    /// A slot's colour now (skin colour times the clips' tint), the rig's own colour not included.
    Color SlotColor(std::string_view slot) const;

    // --- the component
    void Fields(FieldVisitor& f) override;
    void Draw(DrawList& list) override;
    /// Advances the clips by dt seconds of game time (before the time scale). Called by AnimationSystem.
    void Animate(float dt);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        const RigClip* clip = nullptr;  // null: the track is empty
        bool loop = false;
        float delay = 0;         // when queued: see AddAnimation
        double elapsed = 0;      // seconds since it started
        bool completed = false;  // a clip without looping has reported its end
    };
    struct Track {
        Entry current;
        std::deque<Entry> queue;
        Entry fading;  // a clip fading out under SetEmptyAnimation
        float fadeElapsed = 0, fadeDuration = 0;
        unsigned generation = 0;  // bumped whenever the track is changed from outside its own advance
    };
    struct BonePose {
        vec2 position;
        float rotation;
        vec2 scale;
    };
    struct SlotPose {
        std::string attachment;
        Color tint;
        std::string spriteName;  // resolved for the cached sprite below
        Ref<Sprite> sprite;
        // What the sprite and the skin's colour were resolved for, so that a frame looks them up again only
        // when the attachment or the skin changed (or the sprite's sheet went).
        std::string resolvedFor;
        int resolvedSkin = -1;
        Color skinColor;
    };

    bool ValidTrack(int track) const;
    const RigClip* FindClipOrReport(std::string_view name) const;
    void ResetTracks();
    void AdvanceTrack(Track& track, float dt);
    /// Raises the events and completions of `entry` between two of its times; false when a listener changed
    /// the track meanwhile.
    bool Report(Track& track, Entry& entry, double from, double to);
    static double NextStart(const Entry& current, const Entry& next);

    void EnsurePose() const;
    /// Looks up the sprites the pose shows, ahead of drawing, so that new sheets are ready for the frame.
    void ResolveSprites();
    void ResolveSpritesIfShown();
    void ComputePose() const;
    void ApplyEntry(const Entry& entry, float alpha) const;
    float PixelScale() const;

    // designer fields
    std::string rigPath_;
    std::string skin_;
    std::string startClip_;
    bool startLoop_ = true;
    float designTimeScale_ = 1;
    bool designFlip_ = false;

    Ref<RigData> data_;
    int skinIndex_ = 0;
    bool initialized_ = false;
    float timeScale_ = 1;
    bool flip_ = false;
    std::array<Track, MaxTracks> tracks_;

    mutable bool poseDirty_ = true;
    mutable std::vector<BonePose> bones_;
    mutable std::vector<Affine> world_;
    mutable std::vector<SlotPose> slots_;
    const RigData* resolvedData_ = nullptr;  // the data slots_' resolutions were made with; null: none yet
};

}  // namespace engine
