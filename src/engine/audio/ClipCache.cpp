/*
 * Loads sound clips on first request and keeps the result by path, failures included. GetClip
 * finds the file, and LoadClip either decodes it for the mixer, when a device is open or awaited,
 * or works out just its length. A missing or unreadable file is kept as null, while a clip that
 * can not be measured gets length 0, which sources and one-shots do not play.
 */
#include "engine/audio/ClipCache.h"

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

/// Seconds of samples in the mixer's output format.
float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0;
    // With 16-bit stereo at 44100 Hz a frame is 16 / 8 * 2 = 4 bytes, so 352800 bytes last 2
    // seconds.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(static_cast<double>(chunk.alen) / bytesPerFrame / frequency);
}

/// Decodes a file with the mixer; null, with the reason logged, when it is not a sound.
Mix_Chunk* Decode(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) Log::Error("{}: not a readable sound ({})", file.string(), Mix_GetError());
    return chunk;
}

/// A clip's length without a device: a WAV's header through SDL, anything else through a silent mixer.
std::optional<float> LengthWithoutDevice(Audio& audio, const std::filesystem::path& file) {
    if (file.extension() == ".wav") {
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes)) {
            Log::Error("{}: not a readable sound ({})", file.string(), SDL_GetError());
            return std::nullopt;
        }
        SDL_FreeWAV(buffer);
        // The bytes are counted in the file's own format here, as no mixer has converted them.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
        if (bytesPerFrame <= 0 || format.freq <= 0) return 0.0f;
        return static_cast<float>(static_cast<double>(bytes) / bytesPerFrame / format.freq);
    }
    if (!audio.OpenDecoder()) return 0.0f;
    Mix_Chunk* chunk = Decode(file);
    if (!chunk) return std::nullopt;
    const float length = ChunkSeconds(*chunk);
    Mix_FreeChunk(chunk);
    return length;
}

std::unique_ptr<Clip> LoadClip(const std::filesystem::path& file, const std::string& path) {
    Audio& audio = app().GetAudio();
    // While the device is awaited, samples are decoded ahead for it; should the decoder not open,
    // a WAV still gets its length below.
    if (audio.HasDevice() || (audio.DevicePending() && audio.OpenDecoder())) {
        Mix_Chunk* chunk = Decode(file);
        if (!chunk) return nullptr;
        return std::make_unique<Clip>(path, ChunkSeconds(*chunk), chunk);
    }
    const std::optional<float> length = LengthWithoutDevice(audio, file);
    if (!length) return nullptr;
    return std::make_unique<Clip>(path, *length, nullptr);
}

}  // namespace

Ref<Clip> Assets::GetClip(std::string_view path) {
    // A remembered failure is found here too and gives null without trying the file again.
    if (auto it = clips_->clips.find(path); it != clips_->clips.end()) return it->second.get();
    const std::string key(path);
    const auto file = Resolve(path, {".ogg", ".wav"});
    std::unique_ptr<Clip> clip = file ? LoadClip(*file, key) : nullptr;
    // Taken before the move below, which leaves clip empty.
    Ref<Clip> result(clip.get());
    clips_->clips.emplace(key, std::move(clip));
    return result;
}

void Assets::DropClipSamples() {
    for (auto& [path, clip] : clips_->clips)
        if (clip) clip->DropSamples();
}

void Assets::ClipCache::Release() {
    App* app = App::Current();
    // Without an App there is no Audio to ask, so each loaded clip goes.
    std::erase_if(clips, [&](const auto& entry) {
        // Files found missing or unreadable stay remembered, so they are not reported again.
        return entry.second && (!app || !app->GetAudio().InUse(*entry.second));
    });
}

}  // namespace engine
