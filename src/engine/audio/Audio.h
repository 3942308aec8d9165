#pragma once
// The sound device (or its silent stand-in) and the clock of every playing source.
//
// Every source keeps its own playback position on the App's clock (real seconds, or virtual ones without a
// window), so a source plays for exactly its clip's length with or without a device, and rules that wait for a
// sound run the same headless. With a device the mixer plays along; without one, or when it can not be
// opened, the game carries on silently.

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class AudioSource;
class Clip;

class Audio {
public:
    /// With `device`, the sound device is opened by OpenDevice, once the first picture is up: opening it can take
    /// a tenth of a second. Clips read meanwhile are decoded in the device's format, and sources that started
    /// are heard from then on.
    explicit Audio(bool device);
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// A sound device is open and sounds are heard.
    bool HasDevice() const { return device_; }
    /// Opens the sound device asked for at construction, unless it was tried already. Without one the game
    /// plays silently, with one note in the log.
    void OpenDevice();
    /// A device is asked for and not tried yet: clips read now keep their samples for it.
    bool DevicePending() const { return wanted_ && !tried_; }
    /// Advances playback by real seconds.
    void Update(float seconds);

    /// Plays a clip once at a volume from 0 to 1, fire and forget.
    void PlayOneShot(const Ref<Clip>& clip, float volume = 1);
    /// The one-shots still playing.
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // --- engine side
    /// Sources register while enabled, so that Update moves them on.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    /// A clip that a live source holds or a one-shot plays.
    bool InUse(const Clip& clip) const;
    /// Opens the mixer for decoding clips: the device's, or else a silent one on SDL's dummy driver. False
    /// when neither opens.
    bool OpenDecoder();
    /// Starts a clip on a free mixer channel; the channel, or -1 without a device (or a free channel).
    int StartChannel(const Clip& clip, float volume, bool loop);
    void SetChannelVolume(int channel, float volume);
    void PauseChannel(int channel, bool paused);
    void StopChannel(int channel);
    /// Whether the mixer still plays a channel this Audio started.
    bool ChannelPlaying(int channel) const;

    static constexpr int Channels = 32;

private:
    struct OneShot {
        Ref<Clip> clip;
        double time = 0;
        float length = 0;
        int channel = -1;
    };
    bool OpenMixer();

    bool wanted_ = false;
    bool tried_ = false;
    bool device_ = false;
    bool mixer_ = false;  // SDL_mixer is open, on the device or on the dummy driver
    bool decoderFailed_ = false;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<OneShot> oneShots_;
    std::vector<bool> channelTaken_;
};

}  // namespace engine
