/*
 * Keeps a source's playback as its own state, a playing flag, a paused flag and a position that
 * Advance moves on, while a mixer channel merely sounds along. Play resolves the clip, sets the
 * flag and asks Audio for a channel; -1 means none was had, and the position still counts. Stop
 * hands the channel back and clears that state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Clip.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
/// A frame that ends this close to the clip's end counts as reaching it.
constexpr double EndTolerance = 1e-6;
}  // namespace

void AudioSource::Fields(FieldVisitor& f) {
    f("clip", clipPath_);
    f("volume", volume_);
    f("loop", loop_);
    f("playOnAwake", playOnAwake_);
    f("spatialBlend", spatialBlend_);
}

void AudioSource::OnEnable() {
    app().GetAudio().Attach(*this);
    if (playOnAwake_ && (clip_ || !clipPath_.empty())) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (App* a = App::Current()) a->GetAudio().Detach(*this);
}

void AudioSource::SetClip(Ref<engine::Clip> clip) {
    // Giving the same clip again leaves it playing; another one must first release the channel
    // that sounds the old samples.
    if (clip != clip_) Stop();
    clipPath_ = clip ? clip->Path() : std::string();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0) app().GetAudio().SetChannelVolume(channel_, volume_);
}

bool AudioSource::ResolveClip() {
    // Clips a scene no longer used may have been let go; the path brings them back.
    if (!clip_ && !clipPath_.empty()) {
        clip_ = app().GetAssets().GetClip(clipPath_);
        // The lookup is repeated at each Play, but the path last reported missing is not logged
        // again.
        if (!clip_ && missingReported_ != clipPath_) {
            Log::Error("{}: there is no clip {}", LogName(), clipPath_);
            missingReported_ = clipPath_;
        }
    }
    return clip_ && clip_->Length() > 0;
}

void AudioSource::Play() {
    Stop();
    if (!IsLive()) {
        Log::Warning("{}: a sound can not play on an inactive node", LogName());
        return;
    }
    if (!ResolveClip()) return;
    playing_ = true;
    StartChannel();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (channel_ >= 0) app().GetAudio().PauseChannel(channel_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (channel_ >= 0) app().GetAudio().PauseChannel(channel_, false);
}

void AudioSource::Stop() {
    StopChannel();
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::StartChannel() {
    StopChannel();
    channelLoops_ = loop_;
    channel_ = app().GetAudio().StartChannel(*clip_, volume_, loop_);
}

void AudioSource::StopChannel() {
    if (channel_ < 0) return;
    if (App* a = App::Current()) a->GetAudio().StopChannel(channel_);
    channel_ = -1;
}

void AudioSource::DeviceOpened() {
    if (!playing_ || !clip_ || channel_ >= 0) return;
    // A new channel begins at the clip's first sample, so the position goes back with it, say from
    // 0.4 s to 0.
    time_ = 0;
    StartChannel();
    if (paused_ && channel_ >= 0) app().GetAudio().PauseChannel(channel_, true);
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || paused_) return;
    const double length = clip_ ? clip_->Length() : 0;
    time_ += seconds;
    if (time_ < length - EndTolerance) return;
    // A clip that has gone counts as length 0 and stops even a looping source, which also keeps a
    // zero length out of the division below.
    if (!loop_ || length <= 0) {
        Stop();
        return;
    }
    // Takes off whole rounds and keeps the rest: with a 2 s clip, 5 s gives floor(2.5) = 2 rounds
    // and leaves 1 s.
    time_ -= length * std::floor(time_ / length + EndTolerance);
    // Looping was switched on after a single play started: the mixer needs the clip again.
    if (!channelLoops_ || !app().GetAudio().ChannelPlaying(channel_)) StartChannel();
}

namespace Tw {

Tween& Volume(AudioSource& source, float volume, float duration) {
    Ref<AudioSource> s(source);
    auto tween = std::make_unique<ValueTween<float>>(
        &source, [s] { return s->Volume(); }, [s](const float& v) { s->SetVolume(v); }, volume, duration);
    return app().Tweens().Add(std::move(tween));
}

}  // namespace Tw

}  // namespace engine
