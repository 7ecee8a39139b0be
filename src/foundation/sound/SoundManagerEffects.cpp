/*
 * Turns an effect type into a sound: a table names the voices, volume and pitch of each type, and
 * PlaySound finds the row, sets up the next voice and starts it. The turn of the voices is kept in
 * SoundSources, and the height of a cascade is read from GameState at the moment of the play. A
 * delayed play takes the same path after its wait, so the sound switch and the combo count as they
 * are then.
 */
#include "engine/core/Random.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundSources.h"
#include "level/rules/GameState.h"
#include "progress/SettingsSave.h"

#include <algorithm>

namespace Island {
namespace {

using EffectType = SoundManager::EffectType;
using enum SoundManager::EffectType;

/// How one effect is played: its pitch is `Pitch` plus a random share of `PitchSpread`.
struct Effect {
    EffectType Type;
    // A pointer to member, so the table can be constant and several types can share one set of
    // voices.
    EffectVoices SoundSources::*Voices;
    float Volume = 1;
    float Pitch = 1;
    // Only raises the pitch: 0.75 with a spread of 1 / 2.5 gives 0.75 to 1.15.
    float PitchSpread = 0;
};

// Rows are found by their type, so their order is free. A type without a row stays silent, and of
// two rows for one type the first would win.
constexpr Effect kEffects[] = {
    {Click, &SoundSources::UI_Click},
    {Swipe, &SoundSources::UI_Swipe},
    {QuickSwipeHigh, &SoundSources::UI_QuickSwipeHigh},
    {QuickSwipeMedium, &SoundSources::UI_QuickSwipeMedium},
    {QuickSwipeLow, &SoundSources::UI_QuickSwipeLow},
    {Open, &SoundSources::UI_Open},
    {Close, &SoundSources::UI_Close},
    {Puff, &SoundSources::UI_Puff},
    {MessagePop, &SoundSources::UI_MessagePop},
    {MessagePopWithRandomPitch, &SoundSources::UI_MessagePop, 1, 0.75f, 1 / 2.5f},
    {MessagePopWithRandomPitchLowVolume, &SoundSources::UI_MessagePop, 1 / 3.0f, 0.75f, 1 / 2.5f},
    {Build, &SoundSources::Game_Build},
    {Dynamite, &SoundSources::Game_Dynamite},
    {TileMoveForwards, &SoundSources::Game_TileMoveForwards},
    {TileMoveBackwards, &SoundSources::Game_TileMoveBackwards},
    {Splash, &SoundSources::Game_Splash},
    {Splash_Loud, &SoundSources::Game_Splash_Loud},
    {TitleSplash, &SoundSources::Game_Splash, 0.6f, 1.25f},
    {Chickens, &SoundSources::Game_Chickens},
    {Fire, &SoundSources::Game_Fire},
    {DeathBell, &SoundSources::Game_DeathBell},
    {Match, &SoundSources::Game_Match, 0.8f},
    {CrateBreak, &SoundSources::Game_ShipwreckBreak, 1, 1, 1 / 10.0f},
    {Gold, &SoundSources::Game_Gold},
    {Cheer, &SoundSources::Game_Cheer, 1, 0.95f, 1 / 6.5f},
    {Cheer_HighPitched, &SoundSources::Game_Cheer, 1, 1.05f, 1 / 20.0f},
    {FullVIPCheer, &SoundSources::UI_FullVIPCheer},
    {Mine1, &SoundSources::Game_Mine1, 0.95f},
    {Mine2, &SoundSources::Game_Mine2, 0.85f},
    {Mine3, &SoundSources::Game_Mine3, 0.75f},
    {PlaceBuilding, &SoundSources::Map_PlaceBuilding},
    {Ticking, &SoundSources::Game_Ticking},
    {Whale, &SoundSources::Game_Whale},
    {RocketLaunch, &SoundSources::Game_RocketLaunch, 1, 0.95f, 1 / 6.5f},
    {RocketBlast, &SoundSources::Game_RocketBlast, 1, 0.95f, 1 / 6.5f},
    {Wind, &SoundSources::Game_Wind},
    {Wind_Slow, &SoundSources::Game_Wind_Slow},
    {Magnet_Place, &SoundSources::Map_PlaceBuilding},
    {Magnet_Buzz, &SoundSources::Game_Magnet},
    {PlaceGrass, &SoundSources::Game_PlaceGrass, 1.1f, 0.9f, 1 / 5.0f},
    {PlaceTree, &SoundSources::Game_PlaceTree, 1.1f, 0.9f, 1 / 5.0f},
    {BuyLives, &SoundSources::UI_BuyLives},
    {GetReward, &SoundSources::UI_GetReward},
    {Pickup, &SoundSources::UI_Pickup},
    {Thud, &SoundSources::UI_Thud},
    {GameOver, &SoundSources::Game_GameOver},
    {ConfettiBurst, &SoundSources::Map_ConfettiBurst},
};

// A Match starts at volume 0.8 and pitch 1, so four steps bring it to volume 1 and pitch 2, and
// longer cascades stay there.
constexpr int kHighestAudibleCombo = 4;
constexpr float kVolumePerCombo = 0.05f;
constexpr float kPitchPerCombo = 0.25f;

/// How many steps higher and louder the effect sounds: the matches of a cascade climb.
int ComboSteps(EffectType type)
{
    return type == Match ? std::min(GameState::HighestComboThisTurn, kHighestAudibleCombo) : 0;
}

bool IsMuted(EffectType type)
{
    const bool isCheer = type == Cheer || type == Cheer_HighPitched;
    return !Utils::settingsSave->EnableSound || (isCheer && Utils::TestMode && Utils::TestMode_PreventCheer);
}

} // namespace

void SoundManager::PlaySound(EffectType type)
{
    const Effect* effect = std::ranges::find(kEffects, type, &Effect::Type);
    // The search gives the end of the table for an unknown type, so this has to come before
    // `effect` is read.
    if (effect == std::end(kEffects) || IsMuted(type))
        return;

    const int steps = ComboSteps(type);
    const float variation = effect->PitchSpread > 0 ? Random::Shared().Range(0, effect->PitchSpread) : 0;
    // Next moves the turn on, so it is called only once the play is certain.
    AudioSource& voice = (Sources().*effect->Voices).Next();
    // Volume and pitch are set on every play because types share voices: MessagePop would
    // otherwise keep the low volume of the variant before it.
    voice.SetVolume(GLOBAL_MAX_SOUND_EFFECT_VOLUME * (effect->Volume + kVolumePerCombo * steps));
    voice.SetPitch(effect->Pitch + variation + kPitchPerCombo * steps);
    voice.Play();
}

Routine SoundManager::PlaySoundWithDelay(EffectType type, float delay)
{
    const Ref<SoundManager> alive = this; // The routine belongs to the caller, who may outlive the scene.
    co_await Seconds(delay);
    if (alive)
        PlaySound(type);
}

} // namespace Island
