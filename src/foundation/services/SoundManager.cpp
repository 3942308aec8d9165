/*
 * Plays music, effects and interface sounds on four sources that Init adds to the GameManager's
 * node. Music goes through StartMusic, which sets the clip silent and lets FadeMusic raise it; an
 * unlock piece borrows the same source, and a routine gives the earlier music back. Effects first
 * try their own channel and overlap only when it is busy, while an interface sound replaces the
 * one before it. The on/off switches and volumes are read from the GameManager at each call.
 * Before Init the sources are null and play requests do nothing.
 */
#include "foundation/services/SoundManager.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/SoundData.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"

#include <algorithm>

namespace ladle {

namespace {

constexpr const char* WinStinger = "Common_Shop_Win";
constexpr const char* LoseStinger = "Common_Shop_Lose";
/// A one-shot's life is its clip's length in game time; the time scale counts as at least this.
constexpr float MinTimeScale = 0.01f;

engine::Ref<engine::Clip> ClipOf(std::string_view name) {
    if (name.empty()) return nullptr;
    return SoundData::GetGameClip(name);
}

GameManager& Settings() {
    return GameManager::Instance();
}

}  // namespace

SoundManager& SoundManager::Instance() {
    return PersistentInstance(instance_);
}

void SoundManager::Init() {
    // The music source doubles as the mark that Init has run; without this test a second call
    // would add another set of sources.
    if (bgSource) return;
    engine::Node& root = GameManager::GetObject();
    engine::Ref<engine::AudioSource>* slots[] = {&bgSource, &effSource, &otherSource, &interfaceSource};
    for (engine::Ref<engine::AudioSource>* slot : slots) {
        engine::AudioSource& source = root.Add<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        *slot = source;
    }
    // Decoding a clip takes milliseconds: the effects are decoded during start-up rather than mid-level.
    SoundData::PreloadEffects();
}

// --- music

void SoundManager::PlayBackSound(std::string_view name) {
    if (name.empty()) return;
    PlayBackSound(SoundData::GetGameClip(name));
}

void SoundManager::PlayBackSound(const engine::Ref<engine::Clip>& clip) {
    // A missing clip leaves the current music playing, unlike an unknown stinger in PlayShopOver.
    if (!clip || !bgSource) return;
    StartMusic(clip);
}

void SoundManager::StartMusic(const engine::Ref<engine::Clip>& clip) {
    bgSource->SetVolume(0);
    bgSource->SetLoop(true);
    bgSource->SetClip(clip);
    if (Settings().GameMusicIsOn()) bgSource->Play();
    // The fade runs with the music off too: the clip then waits, silent, for the switch.
    FadeMusic(Settings().GameMusicVolume());
}

engine::Tween& SoundManager::FadeMusic(float volume) {
    // Only one fade may drive the music volume. An older one left running would pull it towards
    // its own target at the same time.
    if (engine::Tween* running = bgFade_.Get()) running->Kill();
    engine::Tween& fade = engine::Tw::Volume(*bgSource, volume, bgChangeDur).SetOwner(*this);
    bgFade_ = fade;
    return fade;
}

void SoundManager::PlayShopOver(bool isWin) {
    if (!bgSource) return;
    // An unknown stinger replaces the music by nothing: the music stops.
    bgSource->SetClip(ClipOf(isWin ? WinStinger : LoseStinger));
    // StartMusic turns looping back on for the next music. The volume is not touched here, so the
    // stinger plays at whatever level the source has, even in the middle of a fade.
    bgSource->SetLoop(false);
    if (Settings().GameMusicIsOn()) bgSource->Play();
}

void SoundManager::ChangeBackSound() {
    if (!bgSource) return;
    // Reads the switch as it now stands, so the setting has to be changed before this call.
    if (Settings().GameMusicIsOn()) {
        bgSource->SetVolume(0);
        bgSource->Play();
        // Meant: the switch fades to full volume, not to the music volume.
        FadeMusic(1);
        return;
    }
    FadeMusic(0).OnComplete([this] {
        // The switch may have been turned on again while the fade ran, so it is read once more
        // before pausing.
        if (!Settings().GameMusicIsOn() && bgSource) bgSource->Pause();
    });
}

void SoundManager::PlayUnlockShop(std::string_view name) {
    engine::Ref<engine::Clip> piece = ClipOf(name);
    if (!piece || !bgSource) return;
    // A piece started over another keeps the music from before the first.
    const bool pieceRunning = IsRunning(unlockRoutine_) && bgSource->Clip() == unlockPiece_;
    // With music M playing, piece A saves M. If piece B starts while A still runs, M stays saved,
    // and B gives way to M rather than to A. If a scene has put on music N in the meantime, N is
    // saved instead. The test must come before the routine is stopped and unlockPiece_ is
    // overwritten.
    if (!pieceRunning) musicBeforeUnlock_ = bgSource->Clip();
    StopRoutine(unlockRoutine_);
    unlockPiece_ = piece;
    StartMusic(piece);
    unlockRoutine_ = StartRoutine(RestoreAfterUnlock(piece, piece->Length()));
}

// The piece is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine SoundManager::RestoreAfterUnlock(engine::Ref<engine::Clip> piece, float seconds) {
    co_await engine::Seconds{seconds};
    // Music that a scene started meanwhile stays.
    if (!bgSource || bgSource->Clip() != piece) co_return;
    engine::Ref<engine::Clip> previous = musicBeforeUnlock_;
    musicBeforeUnlock_ = nullptr;
    unlockPiece_ = nullptr;
    // With no music before it, the piece (which loops as music does) ends here.
    if (!previous) {
        bgSource->Stop();
        co_return;
    }
    // The earlier music does not resume in place: it is set and started anew, and fades in from
    // silence.
    PlayBackSound(previous);
}

// --- effects

void SoundManager::PlayEffectSound(std::string_view name, bool canDestory) {
    if (name.empty()) return;
    PlayEffectSound(SoundData::GetGameClip(name), canDestory);
}

void SoundManager::PlayEffectSound(const engine::Ref<engine::Clip>& clip, bool canDestory) {
    PlayOnChannel(effSource.Get(), clip, canDestory);
}

void SoundManager::PlayOtherSound(std::string_view name, bool canDestory) {
    if (name.empty()) return;
    PlayOtherSound(SoundData::GetGameClip(name), canDestory);
}

void SoundManager::PlayOtherSound(const engine::Ref<engine::Clip>& clip, bool canDestory) {
    PlayOnChannel(otherSource.Get(), clip, canDestory);
}

void SoundManager::PlayOnChannel(engine::AudioSource* channel, const engine::Ref<engine::Clip>& clip, bool canDestory) {
    // With effects switched off the request is dropped, not kept for later.
    if (!channel || !clip || !Settings().GameEffectIsOn()) return;
    const float volume = Settings().GameEffectVolume();
    // A free channel is reused, so a sound played on its own needs no extra node.
    if (!channel->IsPlaying()) {
        channel->SetVolume(volume);
        channel->SetLoop(false);
        channel->SetClip(clip);
        channel->Play();
        return;
    }
    // Two effects never cut each other off: the second overlaps.
    if (canDestory) {
        // This overlapping sound gets a source of its own and is listed, so StopEffectSound can
        // find it. The one-shot below leaves no handle here and plays to its end. Sounds of the
        // other channel share the same list.
        AddAudioSourceInList(&PlayClipAtPoint(clip, {0, 0, 0}, volume));
        return;
    }
    engine::app().GetAudio().PlayOneShot(clip, volume);
}

void SoundManager::PlayInterfaceSound(std::string_view name) {
    if (name.empty() || !interfaceSource) return;
    PlayInterfaceSound(SoundData::GetGameClip(name));
}

void SoundManager::PlayInterfaceSound(const engine::Ref<engine::Clip>& clip) {
    if (!interfaceSource || !clip || !Settings().GameEffectIsOn()) return;
    // Interface sounds never overlap: the new one cuts off the one still playing.
    if (interfaceSource->IsPlaying()) interfaceSource->Stop();
    interfaceSource->SetVolume(Settings().GameEffectVolume());
    interfaceSource->SetLoop(false);
    interfaceSource->SetClip(clip);
    interfaceSource->Play();
}

void SoundManager::StopEffectSound(std::string_view name) {
    if (!effSource) return;
    // The effect channel is tried first, then the listed overlaps, and one call stops at most one
    // sound. The name is compared with the clip's own name.
    if (engine::Clip* clip = effSource->Clip().Get(); clip && clip->Name() == name) {
        effSource->Stop();
        return;
    }
    auto it = std::find_if(audioSourceList_.begin(), audioSourceList_.end(), [&](const auto& source) {
        engine::Clip* clip = source ? source->Clip().Get() : nullptr;
        return clip && clip->Name() == name;
    });
    if (it == audioSourceList_.end()) return;
    // Taken out before the erase, which invalidates the iterator.
    engine::AudioSource* source = it->Get();
    audioSourceList_.erase(it);
    if (!source) return;
    source->Stop();
    // Each overlapping sound has a node made just for it, so the whole node goes with the source.
    source->GetNode().Destroy();
}

engine::AudioSource& SoundManager::PlayClipAtPoint(const engine::Ref<engine::Clip>& clip, engine::vec3 position,
                                                   float volume) {
    engine::App& app = engine::app();
    engine::Node& holder = app.Scenes().Current().CreateRoot(OneShotName);
    holder.SetPosition(position);
    engine::AudioSource& source = holder.Add<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(clip);
    source.SetSpatialBlend(1);
    source.SetVolume(volume);
    source.Play();
    const float length = clip ? clip->Length() : 0;
    // The delay counts in game time, so it is scaled to last as long as the sound: a 2 second clip
    // at time scale 0.5 gets 1 second of game time. At time scale 0 the minimum makes it 0.02. A
    // later change of the time scale does not adjust it.
    holder.Destroy(length * std::max(app.GetTime().timeScale, MinTimeScale));
    return source;
}

void SoundManager::AddAudioSourceInList(engine::AudioSource* source) {
    // One-shots that ended by their timer are not taken off the list when they go, so each call
    // sweeps them out before adding. A null source only sweeps.
    std::erase_if(audioSourceList_, [](const engine::Ref<engine::AudioSource>& entry) {
        return !entry || entry->GetNode().IsDestroying();
    });
    if (source && !source->GetNode().IsDestroying()) audioSourceList_.emplace_back(source);
}

// --- named interface sounds

void SoundManager::Click() {
    // The named sounds share the one interface source, so a click cuts off a closing sound that is
    // still playing.
    PlayInterfaceSound("Common_All_Click");
}

void SoundManager::Close() {
    PlayInterfaceSound("Common_All_Close");
}

void SoundManager::AwardOpenBox() {
    PlayInterfaceSound("AwardOpenBox");
}

void SoundManager::ShopTarget1Finsh() {
    PlayInterfaceSound("Common_ShopTarget1Finsh");
}

void SoundManager::GuideHit() {
    // As with the other named sounds, nothing plays when the table lacks the name or effects are
    // off.
    PlayInterfaceSound("Common_Guide");
}

}  // namespace ladle
