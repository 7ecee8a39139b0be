/*
 * Drives a SoundManager built into a test scene, advancing time with StepSeconds and reading the
 * volume, pitch and playing state of the AudioSources it controls. Requests go in through the
 * manager, while results are mostly read from its SoundSources, so the checks cover what would be
 * heard. The music and sound switches live in the global settings, which the tests flip and the
 * fixture restores. Expected values follow from fade rates multiplied by the time stepped, with
 * small margins around the moments of change.
 */
#include "engine/audio/Audio.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundSources.h"
#include "level/rules/GameState.h"
#include "progress/SettingsSave.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Effect = SoundManager::EffectType;
using Track = SoundManager::MusicTrack;
using Testing::StepSeconds;

class SoundManagerTest : public testing::Test {
protected:
    // The settings outlive a test, so a switch left off here would silence the next one.
    void TearDown() override { *Utils::settingsSave = {}; }

    // Declaration order matters: the two references below are bound through this pointer when the
    // fixture is constructed.
    Ref<SoundManager> sound = Scene::Build([] { return BuildSoundManager(Scene::Root()); });
    SoundSources& sources = sound->Sources();
    AudioSource& sea = sources.ENVIRONMENT;
};

TEST_F(SoundManagerTest, ANewTrackWaitsForTheOldOneToFade)
{
    // Goes through the global pointer, so the next check holds only if building the manager also
    // registered it there.
    Utils::soundManager->PlayMusic(Track::Game, 1);
    EXPECT_TRUE(sources.Music_Game.IsPlaying());
    EXPECT_EQ(sources.Music_Game.Volume(), 1);

    sound->PlayMusic(Track::Victory, 1);
    // The old track loses 1.0 of volume a second: 0.1 is left at 0.9 s, and by 1.05 s the new
    // track has started at full volume.
    StepSeconds(0.9f);
    EXPECT_EQ(sound->CurrentTrack, Track::Game);
    EXPECT_NEAR(sources.Music_Game.Volume(), 0.1, 0.02);
    StepSeconds(0.15f);
    EXPECT_FALSE(sources.Music_Game.IsPlaying());
    EXPECT_TRUE(sources.Music_Victory.IsPlaying());
    EXPECT_EQ(sources.Music_Victory.Volume(), 1);

    // The argument is a speed, not a duration: at 2 a second, full volume is gone in 0.5 s.
    sound->FadeOutMusic(2);
    StepSeconds(0.55f);
    EXPECT_EQ(sound->CurrentTrack, Track::None);
    EXPECT_FALSE(sources.Music_Victory.IsPlaying());
}

TEST_F(SoundManagerTest, MusicStaysSoftThroughATutorial)
{
    sound->PlayMusic(Track::Game, 1);
    sound->DampenMusic();
    StepSeconds(3);
    GameState::SetActiveTutorial(GameState::TutorialType::Core);
    sound->UndampenMusic();
    StepSeconds(3);
    EXPECT_LT(sources.Music_Game.Volume(), 1);
    // The active tutorial is not part of the settings, so TearDown would leave it running.
    GameState::EndCurrentTutorial();
}

TEST_F(SoundManagerTest, AFadeOutDoesNotCarryOverToATrackStartedAtOnce)
{
    sound->PlayMusic(Track::Victory, 1);
    sound->FadeOutMusic(1);
    sound->StopAllMusic();
    sound->PlayMusic(Track::Game, 1);
    // Outlasts both the one-second fade and the clip itself, so the track must also carry on past
    // its own end.
    StepSeconds(sources.Music_Game.Clip().Length() + 1);
    EXPECT_TRUE(sound->IsMusicPlaying());
}

TEST_F(SoundManagerTest, MusicIsDampenedTwiceAsFastAsItComesBack)
{
    sound->PlayMusic(Track::Game, 1);
    sound->DampenMusic();
    // Falls by 2.4 a second: 1 - 0.1 * 2.4 = 0.76. The floor of 0.4 is reached at 0.25 s and
    // holds.
    StepSeconds(0.1f);
    EXPECT_NEAR(sources.Music_Game.Volume(), 0.76, 0.001);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(sources.Music_Game.Volume(), 0.4f);

    sound->UndampenMusic();
    // Rises by 1.2 a second: 0.4 + 0.25 * 1.2 = 0.7, then stops at 1.
    StepSeconds(0.25f);
    EXPECT_NEAR(sources.Music_Game.Volume(), 0.7, 0.001);
    StepSeconds(0.3f);
    EXPECT_EQ(sources.Music_Game.Volume(), 1);
}

TEST_F(SoundManagerTest, TheMusicSwitchKeepsTheTrackAndItsPlace)
{
    Utils::settingsSave->EnableMusic = false;
    sound->PlayMusic(Track::Game, 1);
    sound->UnpauseMusic();
    StepSeconds(1);
    EXPECT_EQ(sound->CurrentTrack, Track::Game);
    EXPECT_FALSE(sound->IsMusicPlaying());

    Utils::settingsSave->EnableMusic = true;
    sound->UnpauseMusic();
    StepSeconds(2);
    sound->PauseMusic();
    StepSeconds(1);
    // A second pause must not disturb the saved place; the paused second does not count, so the
    // time stays at 2.
    sound->PauseMusic();
    EXPECT_FALSE(sound->IsMusicPlaying());
    sound->UnpauseMusic();
    EXPECT_TRUE(sound->IsMusicPlaying());
    EXPECT_NEAR(sources.Music_Game.Time(), 2, 0.001);
}

TEST_F(SoundManagerTest, TheSeaFadesInAndOutAndObeysTheSoundSwitch)
{
    sound->PlayEnvironmentSound(0.5f, true);
    StepSeconds(1);
    EXPECT_NEAR(sea.Volume(), 0.5, 0.001);
    StepSeconds(1.1f);
    sound->FadeEnvironmentSound(1);
    StepSeconds(0.9f);
    EXPECT_TRUE(sea.IsPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(sea.IsPlaying());

    Utils::settingsSave->EnableSound = false;
    sound->PlayEnvironmentSound(1, true);
    sound->UnpauseSound();
    EXPECT_FALSE(sea.IsPlaying());
    Utils::settingsSave->EnableSound = true;
    sound->UnpauseSound();
    EXPECT_TRUE(sea.IsPlaying());
    Utils::settingsSave->EnableSound = false;
    // No time is stepped after this: with sound off the sea stops at once instead of fading.
    sound->FadeEnvironmentSound(1);
    EXPECT_FALSE(sea.IsPlaying());
}

TEST_F(SoundManagerTest, TheSeaFollowsOnlyTheLatestHomecoming)
{
    const float length = sources.Music_ReturnHome.Clip().Length();
    const auto comeHome = [&] {
        sound->LoadAndPlayMusicTrack(Track::ReturnHome);
        sound->StartRoutine(sound->PlayEnvironmentSoundAfterMusic(0.5f));
    };
    comeHome();
    sound->LoadAndPlayMusicTrack(Track::Game);
    StepSeconds(length);
    EXPECT_FALSE(sea.IsPlaying());

    comeHome();
    StepSeconds(3);
    comeHome();
    // Timed from the second homecoming. The first one's wait would have ended about 3 s earlier,
    // so silence here shows that it was dropped.
    StepSeconds(length - 0.6f);
    EXPECT_FALSE(sea.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_TRUE(sea.IsPlaying());
}

TEST_F(SoundManagerTest, SetsOfVoicesAreUsedInTurn)
{
    const auto order = [&](Effect type, const EffectVoices& voices) {
        std::string played;
        for (int play = 0; play < 4; ++play) {
            sound->PlaySound(type);
            // Notes every voice still playing, so an overlap would add extra digits to the string.
            for (int i = 0; i < SoundSources::kSetSize; ++i)
                played += voices[i].IsPlaying() ? std::to_string(i) : "";
            StepSeconds(1);
        }
        return played;
    };
    EXPECT_EQ(order(Effect::Build, sources.Game_Build), "1201");
    EXPECT_EQ(order(Effect::CrateBreak, sources.Game_ShipwreckBreak), "0120");
}

TEST_F(SoundManagerTest, EffectsThatShareASourceEachSetTheirOwnVolumeAndPitch)
{
    const AudioSource& splash = sources.Game_Splash[0];
    sound->PlaySound(Effect::TitleSplash);
    EXPECT_EQ(std::pair(splash.Volume(), splash.Pitch()), std::pair(0.6f, 1.25f));
    sound->PlaySound(Effect::Splash);
    EXPECT_EQ(std::pair(splash.Volume(), splash.Pitch()), std::pair(1.0f, 1.0f));

    // The set is sorted, so its ends are the lowest and highest pitch drawn; they must fall within
    // about 0.75 to 0.80 and 1.10 to 1.15.
    std::set<float> pitches;
    for (int i = 0; i < 200; ++i) {
        sound->PlaySound(Effect::MessagePopWithRandomPitch);
        pitches.insert(sources.UI_MessagePop[0].Pitch());
    }
    EXPECT_NEAR(*pitches.begin(), 0.775, 0.0251);
    EXPECT_NEAR(*pitches.rbegin(), 1.125, 0.0251);
}

TEST_F(SoundManagerTest, SwitchesSilenceEffectsAlsoThoseAlreadyWaiting)
{
    sound->PlaySound(static_cast<Effect>(47));
    sound->StartRoutine(sound->PlaySoundWithDelay(Effect::Whale, 0.2f));
    sound->StartRoutine(sound->PlaySoundWithDelay(Effect::Gold, 0.4f));
    EXPECT_FALSE(sources.Game_Whale[0].IsPlaying());
    StepSeconds(0.3f);
    EXPECT_TRUE(sources.Game_Whale[0].IsPlaying());
    // Switched off at 0.3 s, between the two delays: Gold, due at 0.4 s, must check the switch
    // when its wait ends, not when requested.
    Utils::settingsSave->EnableSound = false;
    StepSeconds(0.2f);
    EXPECT_FALSE(sources.Game_Gold[0].IsPlaying());

    Utils::settingsSave->EnableSound = true;
    Utils::TestMode = Utils::TestMode_PreventCheer = true;
    sound->PlaySound(Effect::Cheer);
    EXPECT_FALSE(sources.Game_Cheer[0].IsPlaying());
    Utils::TestMode = Utils::TestMode_PreventCheer = false;
}

} // namespace
} // namespace Island
