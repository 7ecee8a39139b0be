/*
 * Holds the sources that the sound manager plays from, each built with the name of its clip. Music
 * and the sea have one source apiece, while an effect has a set of one or more voices that are
 * handed out in turn. Each set keeps its own place in that turn, which moves on with every call of
 * Next, whether or not the voice is then played.
 */
#pragma once

#include "engine/audio/AudioSource.h"

#include <deque>

namespace Island {

/// The sources of one effect, used in turn so that a play need not cut off the one before.
class EffectVoices {
public:
    // `count` must be at least 1 and `first` below it, because Next indexes before it wraps and
    // then divides by the number of voices.
    explicit EffectVoices(std::string_view clipName, int count = 1, int first = 0) : _index(first)
    {
        for (int i = 0; i < count; ++i)
            _voices.emplace_back(clipName);
    }

    // Three voices from 0 go 0, 1, 2, 0, so the fourth play takes the first voice again even if it
    // still sounds.
    Engine::AudioSource& Next()
    {
        Engine::AudioSource& voice = _voices[_index];
        _index = (_index + 1) % _voices.size();
        return voice;
    }

    // Looks at a voice without moving the turn on; the index is not checked.
    const Engine::AudioSource& operator[](std::size_t index) const { return _voices[index]; }

private:
    // A deque builds its elements in place and does not move them as it grows at the end, so a
    // source need not be movable.
    std::deque<Engine::AudioSource> _voices;
    std::size_t _index;
};

/// Every source of the game, with the clip that it plays.
struct SoundSources {
    static constexpr int kSetSize = 3;

    Engine::AudioSource Music_Game{"Music_Game"};
    Engine::AudioSource Music_Victory{"Music_Victory"};
    Engine::AudioSource Music_ReturnHome{"Music_ReturnHome"};
    Engine::AudioSource ENVIRONMENT{"ENVIRONMENT"};

    EffectVoices UI_BuyLives{"UI_BuyLives"};
    EffectVoices UI_Click{"UI_Click"};
    EffectVoices UI_Close{"UI_Close"};
    EffectVoices UI_FullVIPCheer{"UI_FullVIPCheer"};
    EffectVoices UI_GetReward{"UI_GetReward"};
    EffectVoices UI_MessagePop{"UI_MessagePop"};
    EffectVoices UI_Open{"UI_Open"};
    EffectVoices UI_Pickup{"UI_Pickup"};
    EffectVoices UI_Puff{"UI_Puff"};
    EffectVoices UI_QuickSwipeHigh{"UI_QuickSwipeHigh"};
    EffectVoices UI_QuickSwipeLow{"UI_QuickSwipeLow"};
    EffectVoices UI_QuickSwipeMedium{"UI_QuickSwipeMedium"};
    EffectVoices UI_Swipe{"UI_Swipe"};
    EffectVoices UI_Thud{"UI_Thud"};
    EffectVoices Game_Chickens{"Game_Chickens"};
    EffectVoices Game_DeathBell{"Game_DeathBell"};
    EffectVoices Game_Dynamite{"Game_Dynamite"};
    EffectVoices Game_Fire{"Game_Fire"};
    EffectVoices Game_GameOver{"Game_GameOver"};
    EffectVoices Game_Gold{"Game_Gold"};
    EffectVoices Game_Magnet{"Game_Magnet"};
    EffectVoices Game_Match{"Game_Match"};
    EffectVoices Game_Mine1{"Game_Mine1"};
    EffectVoices Game_Mine2{"Game_Mine2"};
    EffectVoices Game_Mine3{"Game_Mine3"};
    EffectVoices Game_Splash{"Game_Splash"};
    EffectVoices Game_Splash_Loud{"Game_Splash_Loud"};
    EffectVoices Game_Ticking{"Game_Ticking"};
    EffectVoices Game_TileMoveBackwards{"Game_TileMoveBackwards"};
    EffectVoices Game_TileMoveForwards{"Game_TileMoveForwards"};
    EffectVoices Game_Whale{"Game_Whale"};
    EffectVoices Game_Wind{"Game_Wind"};
    EffectVoices Game_Wind_Slow{"Game_Wind_Slow"};
    EffectVoices Map_ConfettiBurst{"Map_ConfettiBurst"};
    EffectVoices Map_PlaceBuilding{"Map_PlaceBuilding"};

    // The turn here runs 1, 2, 0.
    EffectVoices Game_Build{"Game_Build", kSetSize, /*first=*/1};
    EffectVoices Game_ShipwreckBreak{"Game_ShipwreckBreak", kSetSize};
    EffectVoices Game_Cheer{"Game_Cheer", kSetSize};
    EffectVoices Game_RocketLaunch{"Game_RocketLaunch", kSetSize};
    EffectVoices Game_RocketBlast{"Game_RocketBlast", kSetSize};
    EffectVoices Game_PlaceTree{"Game_PlaceTree", kSetSize};
    EffectVoices Game_PlaceGrass{"Game_PlaceGrass", kSetSize};
};

} // namespace Island
