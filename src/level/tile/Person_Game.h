#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorDefinition.h"

#include <array>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;
class Person;

/// A survivor on the board: a puppet with four needs that count down turn by turn, and a bubble for the most urgent.
class Person_Game : public Component {
public:
    /// As a new spawn with a random look.
    void Activate(int startingTileType);
    void Activate(int startingTileType, const SurvivorDefinition& definition, bool isNewSpawn);
    void Deactivate();

    // Needs (Person_Game.cpp). Losing a supply restarts its countdown.

    bool HasRaftOrLand() const { return _hasRaftOrLand; }
    bool HasFood() const { return _hasFood; }
    bool HasFire() const { return _hasFire; }
    bool HasShelter() const { return _hasShelter; }
    void SetHasRaftOrLand(bool hasRaftOrLand);
    void SetHasFood(bool hasFood);
    void SetHasFire(bool hasFire);
    void SetHasShelter(bool hasShelter);
    void SetTileType(int typeID, bool hasRaft);

    /// One turn's count. False when the survivor has died of it.
    bool UpdateNeeds(bool hasFire, bool hasFood);
    void GiveExtraTurns(int turns);
    /// Counts and announces the death. The tile removes the survivor.
    void TriggerDeath();

    /// Survivors who arrive late in a level have fewer turns.
    static int GetDrownTurnsAdjustment();
    static int GetShelterTurnsAdjustment();

    bool CallingForRaft() const;
    bool CallingForFire() const;
    bool CallingForFood() const;
    bool CallingForShelter() const;
    bool InNeedOfSupplyDrop() const;
    bool IsSafeFromDeath() const;
    /// How much a hint favours a match that helps this survivor.
    int GetPriorityValue() const;
    static int GetPriorityRanking(int turns);
    int GetTurnsLeft() const { return turnsLeft; }

    // Placement (Person_GamePlacement.cpp)

    void UpdateSprite();
    void UpdateSprite_ForceLand();
    void SetFacingDirection(bool faceRight);
    /// Takes one of the places on a tile.
    void SetPosition(int index);
    static Vec3 GetPosition(int index);
    static Vec3 GetEnteringShelterStartPosition(int index);
    /// Who stands lower on the tile is drawn in front.
    static constexpr float GetZ(float y) { return y / 1000 - 0.015f; }

    void SetEnteringShelter(int positionIndex, float waitTime);
    /// Once a frame, called by the tile. True when the survivor is inside.
    bool UpdateEnteringShelterAnimation();
    void SetExitShelterPosition(int positionIndex);

    // The bubble (Person_GameBubble.cpp)

    void UpdateSpeechBubble();
    void ShowSpeechBubble(std::string_view icon, int turns);
    /// Until its next update.
    void HideSpeechBubble_Temporarily();
    void TurnOnCiriticalSpeachBubble(bool turnOn);
    /// Counts the survivor as rescued after `delay` seconds, once.
    void ShowThumbsUpBubble(float delay);
    /// Once a frame, called by the tile.
    void UpdateAnimation();

    Ref<Island::Person> Person;
    /// Holds the bubble and the label, and bobs.
    Ref<Node> BounceParent;
    Ref<Sprite> BubbleSprite;
    Ref<Sprite> NeedSprite;
    Ref<OutlinedText> VIPLabel;
    /// Where the VIP tag rides in `BounceParent`: over the head, or, while a need bubble stands up and to the right of
    /// it, over the bubble's top, in front of every bubble on the board so that it always reads.
    static constexpr Vec3 kVIPTagOverHead{-4, 10, -1.5f};
    static constexpr Vec3 kVIPTagOverBubble{14, 32, -1.5f};

    SurvivorDefinition Definition;
    int tileType = 1;
    int turnsUntilDrown = 0;
    int turnsUntilStarve = 0;
    int turnsUntilFreeze = 0;
    /// Without a shelter.
    int turnsUntilDie = 0;
    /// The lowest running countdown after the last count.
    int turnsLeft = 0;
    /// The next count takes no turn off.
    bool WasOnAnUpgradedTileThisTurn = false;
    bool WaitingToGiveThumbsUp = false;
    bool GivenThumbsUp = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// One of the four needs, which are always looked at in the order of kNeeds.
    struct Need {
        bool (*IsOn)();
        bool Person_Game::*IsMet;
        int Person_Game::*Countdown;
        const char* Icon;
        /// Tells the turn that someone is calling for it. May be null.
        void (*CountCall)();
    };
    enum NeedIndex { Raft, Fire, Food, Shelter };
    static const std::array<Need, 4> kNeeds;

    bool Lacks(const Need& need) const { return need.IsOn() && !(this->*need.IsMet); }
    bool IsCallingFor(const Need& need) const;
    void SetMet(const Need& need, bool isMet, int turnsOnLoss);
    static int TurnsInWater();
    static int TurnsWithoutShelter();

    void ResetPuppet();
    void PlacePuppetOnWalk();

    void ResetBubble();
    void ShowBubble(std::string_view icon, std::string_view background);
    static const char* GetSpeechBubbleSpriteName(int turns);
    void PulseBubble();
    Routine UpdateSpeechBubbleLater(float delay);
    Routine showThumbsUpBubble(float delay);

    bool _hasRaftOrLand = false;
    bool _hasFood = false;
    bool _hasFire = false;
    bool _hasShelter = false;

    bool bounceUp = true;
    float bounceCounter = 0;
    bool bubbleCritical_Show = false;
    bool bubbleCritical_FlashOn = false;
    float bubbleCritical_Counter = 0;

    bool animateEnteringHouse = false;
    /// Seconds until the walk begins.
    float animationWaitCounter = 0;
    float animateEnteringHouseCounter = 0;
    Vec3 animateEnteringHouseStartPosition{0};
};

} // namespace Island
