#pragma once

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

#include <memory>

namespace Engine {
class AudioSource;
}

namespace Island {

struct SoundSources;

/// Plays everything that the game sounds: one music track at a time, the sea, and the effects.
class SoundManager : public Component {
public:
    ENGINE_NESTED_ENUM(MusicTrack, None, Game, Victory, ReturnHome);
    ENGINE_NESTED_ENUM(EffectType, Click, Swipe, QuickSwipeHigh, QuickSwipeMedium, QuickSwipeLow, Open, Close, Puff,
                       MessagePop, MessagePopWithRandomPitch, MessagePopWithRandomPitchLowVolume, Build, Dynamite,
                       TileMoveForwards, TileMoveBackwards, Splash, Splash_Loud, TitleSplash, Chickens, Fire, DeathBell,
                       Match, CrateBreak, Gold, Cheer, Cheer_HighPitched, FullVIPCheer, Mine1, Mine2, Mine3,
                       PlaceBuilding, Ticking, Whale, RocketLaunch, RocketBlast, Wind, Wind_Slow, Magnet_Place,
                       Magnet_Buzz, PlaceGrass, PlaceTree, BuyLives, GetReward, Pickup, Thud, GameOver, ConfettiBurst);

    static constexpr float GLOBAL_MAX_SOUND_EFFECT_VOLUME = 1;
    static constexpr float GLOBAL_MAX_ENVIRONMENT_VOLUME = 1;
    static constexpr float GLOBAL_MAX_MUSIC_VOLUME = 1;
    static constexpr float GLOBAL_SOFT_MUSIC_VOLUME = 0.4f;

    explicit SoundManager(std::unique_ptr<SoundSources> sources);
    ~SoundManager() override;

    // Effects

    void PlaySound(EffectType type);
    /// To be started by the caller.
    Routine PlaySoundWithDelay(EffectType type, float delay);

    // Music. A fade speed is the share of the whole fade that is done in a second.

    /// Fades out what is playing, then starts `track` from its beginning.
    void PlayMusic(MusicTrack track, float fadeSpeed);
    void FadeOutMusic(float fadeSpeed);
    /// Without a fade. With music switched off the track is current but silent.
    void LoadAndPlayMusicTrack(MusicTrack track);
    void StopAllMusic();
    bool IsMusicPlaying() const;
    /// Null when no track is current.
    AudioSource* GetCurrentMusic() const;
    void DampenMusic();
    /// Does nothing during a tutorial.
    void UndampenMusic();
    /// For the player's music switch.
    void PauseMusic();
    void UnpauseMusic();

    // The sea

    /// With `updateCounter`, a start that is waiting for the homecoming music is called off.
    void PlayEnvironmentSound(float fadeSpeed, bool updateCounter);
    /// To be started by the caller as the homecoming music begins.
    Routine PlayEnvironmentSoundAfterMusic(float fadeSpeed);
    void FadeEnvironmentSound(float fadeSpeed);
    /// For the player's sound switch.
    void PauseSound();
    void UnpauseSound();

    // Everything, while the game is in the background or an advert runs

    void PauseAllSoundOnAppExit();
    void UnpauseAllSoundOnAppEntry();

    SoundSources& Sources() const { return *_sources; }

    MusicTrack CurrentTrack = MusicTrack::None;
    int EnvironmentSoundPlayCounter = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveMusicVolumeTo(float volume);
    void StopMusicSources();
    void StepMusicFadeOut();
    void StepMusicVolumeMove();
    void StepEnvironmentFade();

    std::unique_ptr<SoundSources> _sources;

    MusicTrack nextTrack = MusicTrack::None;
    bool fadeOutTrack = false;
    float fadeOutTrackSpeed = 1;
    bool fadeInTrack = false; ///< The volume is moving from `startMusicVolume` to `maxMusicVolume`, up or down.
    float fadeInTrackSpeed = 1;
    float startMusicVolume = 0;
    float maxMusicVolume = 0.5f;
    float currentTrackPauseTime = 0; ///< In seconds; 0 when none is remembered.

    bool fadeEnvironmentSoundIn = false;
    bool fadeEnvironmentSoundOut = false;
    float maxEnvironmentVolume = 0.5f;
    float fadeEnvironmentSpeed = 1;
};

Ref<SoundManager> BuildSoundManager(Node& parent);

} // namespace Island
