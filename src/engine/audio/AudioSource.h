#pragma once
// Plays one clip at a time on its node, for exactly the clip's length (or round and round when looping).
//
//     <AudioSource clip="sound/music/Title" loop="true" volume="0.8"/>
//     source.SetClip(app().GetAssets().GetClip("sound/ui/Click"));
//     source.Play();
//     Tw::Volume(source, 0, 1).OnComplete([&] { source.Pause(); });
//
// A source plays only while enabled on an active node; disabling it stops it. Sounds are flat (2D):
// spatialBlend is kept for templates but changes nothing.

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Clip;

class AudioSource final : public Component {
public:
    Ref<engine::Clip> Clip() const { return clip_; }
    /// Changes the clip, stopping the one that played.
    void SetClip(Ref<engine::Clip> clip);
    float Volume() const { return volume_; }
    /// From 0 to 1; takes effect at once, also on a playing sound.
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Plays the clip each time the source is enabled.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }

    /// Plays the clip from its start (again, when it plays already). Nothing without a clip or a live node.
    void Play();
    void Pause();
    /// Carries on from where Pause left it.
    void UnPause();
    void Stop();
    /// Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time_); }

    void Fields(FieldVisitor& f) override;

    // --- engine side
    /// Moves playback on by real seconds. Called by Audio.
    void Advance(float seconds);
    /// The sound device has just opened: a clip that plays (or is paused) is heard from its start.
    void DeviceOpened();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ResolveClip();
    void StartChannel();
    void StopChannel();

    std::string clipPath_;
    std::string missingReported_;  // a missing clip is reported once
    Ref<engine::Clip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int channel_ = -1;
    bool channelLoops_ = false;
};

}  // namespace engine
