#pragma once
// Music and sound effects, on four sources of the persistent root: music, effects, a second effect channel and
// interface sounds. Sounds are named as in the AudioClipResDate table; an empty or unknown name, or a missing
// clip, plays nothing. The switches and volumes are GameManager's settings, read on every play.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Clip;
class Tween;
}  // namespace engine

namespace ladle {

class SoundManager final : public engine::Component {
public:
    static SoundManager& Instance();

    /// Seconds of every music fade.
    static constexpr float bgChangeDur = 1;
    static constexpr const char* OneShotName = "One shot audio";

    /// Adds the four sources to the persistent root, once.
    void Init();

    /// Starts looping music, fading in to the music volume; a null clip leaves the music as it is.
    void PlayBackSound(std::string_view name);
    void PlayBackSound(const engine::Ref<engine::Clip>& clip);
    /// Replaces the music with the win or lose stinger, played once.
    void PlayShopOver(bool isWin);
    /// Applies a change of the music switch: a fade in from silence, or a fade out and a pause.
    void ChangeBackSound();
    /// Plays a piece as music once, then the music that played before; a level that started music of its own
    /// in the meantime keeps it.
    void PlayUnlockShop(std::string_view name);

    /// An effect; when the channel is busy it overlaps on a one-shot source, kept stoppable with canDestory.
    void PlayEffectSound(std::string_view name, bool canDestory = false);
    void PlayEffectSound(const engine::Ref<engine::Clip>& clip, bool canDestory = false);
    /// The same on the second effect channel.
    void PlayOtherSound(std::string_view name, bool canDestory = false);
    void PlayOtherSound(const engine::Ref<engine::Clip>& clip, bool canDestory = false);
    /// An interface sound, cutting the previous one off.
    void PlayInterfaceSound(std::string_view name);
    void PlayInterfaceSound(const engine::Ref<engine::Clip>& clip);
    /// Stops the effect whose clip has this asset name: the effect channel's, else the first stoppable one-shot.
    void StopEffectSound(std::string_view name);

    /// A one-shot source on an object of its own that destroys itself once the clip has played.
    engine::AudioSource& PlayClipAtPoint(const engine::Ref<engine::Clip>& clip, engine::vec3 position, float volume);
    /// Forgets the one-shots that are gone and keeps this one stoppable.
    void AddAudioSourceInList(engine::AudioSource* source);

    void Click();
    void Close();
    void AwardOpenBox();
    void ShopTarget1Finsh();
    void GuideHit();

    engine::AudioSource* BgSource() const { return bgSource.Get(); }
    engine::AudioSource* EffSource() const { return effSource.Get(); }
    engine::AudioSource* OtherSource() const { return otherSource.Get(); }
    engine::AudioSource* InterfaceSource() const { return interfaceSource.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& AudioSourceList() const { return audioSourceList_; }

private:
    void PlayOnChannel(engine::AudioSource* channel, const engine::Ref<engine::Clip>& clip, bool canDestory);
    /// Loads the music source and fades it in, as every music start does.
    void StartMusic(const engine::Ref<engine::Clip>& clip);
    engine::Tween& FadeMusic(float volume);
    engine::Routine RestoreAfterUnlock(engine::Ref<engine::Clip> piece, float seconds);

    engine::Ref<engine::AudioSource> bgSource;
    engine::Ref<engine::AudioSource> effSource;
    engine::Ref<engine::AudioSource> otherSource;
    engine::Ref<engine::AudioSource> interfaceSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceList_;

    engine::Ref<engine::Tween> bgFade_;
    engine::RoutineHandle unlockRoutine_;
    engine::Ref<engine::Clip> unlockPiece_;
    engine::Ref<engine::Clip> musicBeforeUnlock_;

    static inline engine::Ref<SoundManager> instance_;
};

}  // namespace ladle
