#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int SampleRate = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkSize = 1024;
/// A frame that ends this close to a clip's end counts as reaching it.
constexpr double EndTolerance = 1e-6;
}  // namespace

Audio::Audio(bool device) : wanted_(device), channelTaken_(Channels, false) {}

void Audio::OpenDevice() {
    if (!DevicePending()) return;
    tried_ = true;
    if (mixer_) {
        // The silent mixer that decoded the clips read so far goes; their samples stay good, being in the format
        // the device is opened with.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer_ = false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (OpenMixer()) {
            device_ = true;
            for (std::size_t i = 0; i < sources_.size(); ++i)
                if (AudioSource* source = sources_[i].Get()) source->DeviceOpened();
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("No sound device ({}): the game plays silently", SDL_GetError());
    if (App* app = App::Current()) app->GetAssets().DropClipSamples();
}

Audio::~Audio() {
    if (!mixer_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenMixer() {
    // One format whatever the device's own, which SDL converts to: samples decoded for the silent mixer then
    // play the same on the device.
    if (Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, OutputChannels, ChunkSize, nullptr, 0) != 0) return false;
    Mix_AllocateChannels(Channels);
    mixer_ = true;
    return true;
}

bool Audio::OpenDecoder() {
    if (mixer_) return true;
    if (decoderFailed_) return false;
    // The dummy driver opens anywhere and plays nothing; the hint picks it for this start only.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started && OpenMixer()) return true;
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    decoderFailed_ = true;
    Log::Warning("Sound files can not be decoded ({}): their lengths count as zero", SDL_GetError());
    return false;
}

void Audio::Update(float seconds) {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* source = sources_[i].Get()) source->Advance(seconds);
    std::erase_if(oneShots_, [&](OneShot& shot) {
        shot.time += seconds;
        if (shot.time < shot.length - EndTolerance && shot.clip) return false;
        StopChannel(shot.channel);
        return true;
    });
}

void Audio::PlayOneShot(const Ref<Clip>& clip, float volume) {
    if (!clip || clip->Length() <= 0) return;
    OneShot shot;
    shot.clip = clip;
    shot.length = clip->Length();
    shot.channel = StartChannel(*clip, volume, false);
    oneShots_.push_back(shot);
}

void Audio::Attach(AudioSource& source) {
    Detach(source);
    sources_.emplace_back(&source);
}

void Audio::Detach(AudioSource& source) {
    for (auto& s : sources_)
        if (s == &source) s.Reset();
}

bool Audio::InUse(const Clip& clip) const {
    for (const auto& s : sources_)
        if (s && s->Clip() == &clip) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) { return shot.clip == &clip; });
}

int Audio::StartChannel(const Clip& clip, float volume, bool loop) {
    if (!device_ || !clip.Chunk()) return -1;
    // Channels are handed out here rather than by the mixer, so a channel that finished on its own is never
    // stopped later on behalf of the source that started it.
    auto free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    if (free == channelTaken_.end()) return -1;
    const int channel = static_cast<int>(free - channelTaken_.begin());
    if (Mix_PlayChannel(channel, clip.Chunk(), loop ? -1 : 0) < 0) return -1;
    channelTaken_[channel] = true;
    SetChannelVolume(channel, volume);
    return channel;
}

void Audio::SetChannelVolume(int channel, float volume) {
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Audio::PauseChannel(int channel, bool paused) {
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void Audio::StopChannel(int channel) {
    if (channel < 0 || channel >= Channels) return;
    Mix_HaltChannel(channel);
    channelTaken_[channel] = false;
}

bool Audio::ChannelPlaying(int channel) const {
    return channel >= 0 && device_ && Mix_Playing(channel) != 0;
}

}  // namespace engine
