/*
 * Plays one music track at a time and the sound of the sea beside it, easing their volumes over
 * time. Requests mostly record a target, a speed and a flag, and Update then moves the volumes a
 * step per frame. A new track waits until the old one has faded out, and pausing keeps the track
 * and its position for later. A counter of sea starts lets a delayed start notice that another has
 * come in between.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundSources.h"
#include "level/rules/GameState.h"
#include "progress/SettingsSave.h"

namespace Island {
namespace {

// Full distances covered per second: coming back takes 0.5 s, and giving way 0.25 s with the
// factor below.
constexpr float kDampenSpeed = 2;
/// The music gives way to a pop-up twice as fast as it comes back.
constexpr float kFallingStepFactor = 2;
/// How long before the end of the homecoming music the sea comes in.
constexpr float kEnvironmentOverlapSeconds = 0.5f;

bool MayMusicStart()
{
    return Utils::settingsSave->EnableMusic && !(Utils::TestMode && Utils::TestMode_ForceMusicOff);
}

/// Moves the volume by `step` towards `target`, and tells whether it is there.
bool StepVolume(AudioSource& source, float target, float step)
{
    // From 0.25 towards 1 by 0.5 it reaches 0.75 and returns false; the next call has only 0.25 to
    // go, so it sets exactly 1 and returns true.
    const float distance = target - source.Volume();
    const bool arrives = std::abs(distance) <= step;
    source.SetVolume(arrives ? target : source.Volume() + std::copysign(step, distance));
    return arrives;
}

} // namespace

SoundManager::SoundManager(std::unique_ptr<SoundSources> sources) : _sources(std::move(sources)) {}

// Defined here, where SoundSources is a complete type, as the unique_ptr needs in order to delete
// it.
SoundManager::~SoundManager() = default;

void SoundManager::Awake()
{
    Utils::soundManager = this;
}

void SoundManager::Update()
{
    // A change of track goes before a volume move, so the two never pull at the same source in one
    // frame.
    if (fadeOutTrack)
        StepMusicFadeOut();
    else if (fadeInTrack)
        StepMusicVolumeMove();
    StepEnvironmentFade();
}

void SoundManager::PlayMusic(MusicTrack track, float fadeSpeed)
{
    if (!IsMusicPlaying()) {
        LoadAndPlayMusicTrack(track);
        return;
    }
    // Asking again during a fade replaces the track that will follow.
    nextTrack = track;
    fadeOutTrack = true;
    fadeOutTrackSpeed = fadeSpeed;
}

void SoundManager::FadeOutMusic(float fadeSpeed)
{
    PlayMusic(MusicTrack::None, fadeSpeed);
}

void SoundManager::LoadAndPlayMusicTrack(MusicTrack track)
{
    // Has to come first, since it sets CurrentTrack to None.
    StopAllMusic();
    CurrentTrack = track;
    nextTrack = MusicTrack::None;
    fadeOutTrack = false;

    AudioSource* music = GetCurrentMusic();
    if (!music)
        return;
    maxMusicVolume = GLOBAL_MAX_MUSIC_VOLUME;
    // Track and volume are set even if the music may not start, so that UnpauseMusic can start it
    // later.
    music->SetVolume(maxMusicVolume);
    if (MayMusicStart())
        music->Play();
}

void SoundManager::StopAllMusic()
{
    CurrentTrack = MusicTrack::None;
    currentTrackPauseTime = 0;
    StopMusicSources();
}

void SoundManager::StopMusicSources()
{
    _sources->Music_Game.Stop();
    _sources->Music_Victory.Stop();
    _sources->Music_ReturnHome.Stop();
}

bool SoundManager::IsMusicPlaying() const
{
    const AudioSource* music = GetCurrentMusic();
    return music && music->IsPlaying();
}

AudioSource* SoundManager::GetCurrentMusic() const
{
    switch (CurrentTrack) {
    case MusicTrack::Game: return &_sources->Music_Game;
    case MusicTrack::Victory: return &_sources->Music_Victory;
    case MusicTrack::ReturnHome: return &_sources->Music_ReturnHome;
    case MusicTrack::None: break;
    }
    return nullptr;
}

void SoundManager::DampenMusic()
{
    MoveMusicVolumeTo(GLOBAL_SOFT_MUSIC_VOLUME);
}

void SoundManager::UndampenMusic()
{
    // The music stays as it is while a tutorial is active.
    if (GameState::TutorialIsActive())
        return;
    MoveMusicVolumeTo(GLOBAL_MAX_MUSIC_VOLUME);
}

void SoundManager::MoveMusicVolumeTo(float volume)
{
    const AudioSource* music = GetCurrentMusic();
    if (!music)
        return;
    // Remembered because each step is a share of the whole distance, which makes a move take the
    // same time however far it goes.
    startMusicVolume = music->Volume();
    maxMusicVolume = volume;
    fadeInTrack = true;
    fadeInTrackSpeed = kDampenSpeed;
}

void SoundManager::PauseMusic()
{
    const AudioSource* music = GetCurrentMusic();
    // A second pause finds the source stopped and a time already stored, and must not overwrite
    // it: paused at 30 s and then again, it still resumes at 30 s.
    if (music && (music->IsPlaying() || currentTrackPauseTime == 0))
        currentTrackPauseTime = music->Time();
    // StopAllMusic would forget the track and the stored time.
    StopMusicSources();
}

void SoundManager::UnpauseMusic()
{
    AudioSource* music = GetCurrentMusic();
    if (Utils::settingsSave->EnableMusic && music && !music->IsPlaying()) {
        music->SetTime(currentTrackPauseTime);
        music->Play();
    }
    currentTrackPauseTime = 0;
}

void SoundManager::StepMusicFadeOut()
{
    // Measured against the track's target volume, so from there a speed of 2 reaches silence in
    // half a second.
    const float step = Time::Delta() * fadeOutTrackSpeed * maxMusicVolume;
    // Music that has stopped by itself counts as faded. If the next track is None, this leaves
    // silence.
    if (!IsMusicPlaying() || StepVolume(*GetCurrentMusic(), 0, step))
        LoadAndPlayMusicTrack(nextTrack);
}

void SoundManager::StepMusicVolumeMove()
{
    float step = std::abs(maxMusicVolume - startMusicVolume) * Time::Delta() * fadeInTrackSpeed;
    if (startMusicVolume > maxMusicVolume)
        step *= kFallingStepFactor;
    if (!IsMusicPlaying() || StepVolume(*GetCurrentMusic(), maxMusicVolume, step))
        fadeInTrack = false;
}

void SoundManager::PlayEnvironmentSound(float fadeSpeed, bool updateCounter)
{
    // Makes any delayed start that is still waiting give up.
    if (updateCounter)
        ++EnvironmentSoundPlayCounter;
    maxEnvironmentVolume = GLOBAL_MAX_ENVIRONMENT_VOLUME;
    fadeEnvironmentSpeed = fadeSpeed;
    fadeEnvironmentSoundIn = true;

    _sources->ENVIRONMENT.SetVolume(0);
    _sources->ENVIRONMENT.Play();
    // With sound switched off, the source is started but held, and UnpauseSound can take it up
    // once sound is on.
    if (!Utils::settingsSave->EnableSound)
        _sources->ENVIRONMENT.Pause();
}

Routine SoundManager::PlayEnvironmentSoundAfterMusic(float fadeSpeed)
{
    const Ref<SoundManager> alive = this; // The routine belongs to the caller, who may outlive the scene.
    const int thisStart = ++EnvironmentSoundPlayCounter;
    co_await Seconds(_sources->Music_ReturnHome.Clip().Length() - kEnvironmentOverlapSeconds);
    // Starts only if the homecoming music is still the current track and no other start has been
    // counted since. The count was already raised above, hence false.
    if (alive && CurrentTrack == MusicTrack::ReturnHome && EnvironmentSoundPlayCounter == thisStart)
        PlayEnvironmentSound(fadeSpeed, false);
}

void SoundManager::FadeEnvironmentSound(float fadeSpeed)
{
    // With sound off there is no fade to hear, so it stops at once.
    if (!Utils::settingsSave->EnableSound) {
        _sources->ENVIRONMENT.Stop();
        return;
    }
    fadeEnvironmentSpeed = fadeSpeed;
    fadeEnvironmentSoundOut = true;
}

void SoundManager::PauseSound()
{
    _sources->ENVIRONMENT.Pause();
}

void SoundManager::UnpauseSound()
{
    // The sea is not resumed during a game, nor started again if it is already playing.
    if (Utils::settingsSave->EnableSound && !Utils::IsInGame() && !_sources->ENVIRONMENT.IsPlaying())
        _sources->ENVIRONMENT.Play();
}

void SoundManager::StepEnvironmentFade()
{
    AudioSource& sea = _sources->ENVIRONMENT;
    const float step = Time::Delta() * fadeEnvironmentSpeed * maxEnvironmentVolume;
    if (fadeEnvironmentSoundIn) {
        fadeEnvironmentSoundIn = !StepVolume(sea, maxEnvironmentVolume, step);
    } else if (fadeEnvironmentSoundOut && StepVolume(sea, 0, step)) {
        fadeEnvironmentSoundOut = false;
        sea.Stop();
    }
}

void SoundManager::PauseAllSoundOnAppExit()
{
    // Pauses through Audio instead of source by source, so the track, the stored time and the
    // fades are left as they are.
    Audio::SetPaused(true);
}

void SoundManager::UnpauseAllSoundOnAppEntry()
{
    Audio::SetPaused(false);
}

} // namespace Island
