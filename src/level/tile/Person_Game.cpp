/*
 * Runs a survivor's needs: whether each is met, how many turns remain without it, and what happens
 * when they run out. Activate fills in a reused object and starts the countdowns, the setters
 * record supplies won and lost, and UpdateNeeds takes a turn off each unmet need and reports a
 * death. The table kNeeds ties a need to its flag, countdown and icon, so that counting, calling
 * for help and hint priority can share the same loop. The bubble is drawn from the same
 * countdowns, so it is refreshed after they change.
 */
#include "level/tile/Person_Game.h"

#include "engine/scene/Tween.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

using namespace GameRules;

/// What `turnsLeft` says while no countdown runs.
constexpr int kNoDanger = 100;
// From this start a countdown needs 987 counts to fall to 12, where a call for help begins.
constexpr int kEndlessShelterTurns = 999;
constexpr int kQuickDrownDivisor = 4;
/// A survivor calls for help with fewer turns left than this.
constexpr int kCallingTurns = 13;
/// A hint heeds a countdown from here down.
constexpr int kUrgentTurns = 11;
constexpr int kPriorityWithoutShelter = 2;
constexpr float kExtraTurnsBubbleDelay = 0.2f;
constexpr Vec2 kDeathEffectOffset{0, 50};

/// One turn less for every `turnsPerStep` played, up to `most`.
int LateArrivalPenalty(int turnsPerStep, int most)
{
    return std::min(GameState::TurnsCompleted() / turnsPerStep, most);
}

} // namespace

// The rows must stand in the order of NeedIndex, since kNeeds[Raft] and the like pick them by
// number. The order also ranks the needs: the bubble and GetPriorityValue stop at the first row
// that qualifies, even if a later one has fewer turns left.
const std::array<Person_Game::Need, 4> Person_Game::kNeeds{{
    {SurvivorsNeedRaft, &Person_Game::_hasRaftOrLand, &Person_Game::turnsUntilDrown, "bubble_ring_icon",
     GameState::AddSurvivorInNeed_Land},
    {SurvivorsNeedFire, &Person_Game::_hasFire, &Person_Game::turnsUntilFreeze, "bubble_cold_icon", nullptr},
    {SurvivorsNeedFood, &Person_Game::_hasFood, &Person_Game::turnsUntilStarve, "bubble_hungry_icon", nullptr},
    {SurvivorsNeedShelter, &Person_Game::_hasShelter, &Person_Game::turnsUntilDie, "bubble_shelter_icon",
     GameState::AddSurvivorInNeed_Shelter},
}};

void Person_Game::Awake()
{
    Utils::NormalTurnCompleted.Subscribe(this, &Person_Game::PulseBubble);
}

void Person_Game::Activate(int startingTileType)
{
    Activate(startingTileType, SurvivorDefinitions::GetRandomSurvivorDefinition(), true);
}

void Person_Game::Activate(int startingTileType, const SurvivorDefinition& definition, bool isNewSpawn)
{
    Definition = definition;
    tileType = startingTileType;
    SetActive(true);
    Owner().SetLocalScale(1);
    Owner().SetLocalRotation(0);

    turnsUntilDrown = TurnsInWater();
    // Whole-number division: 18 turns become 4.
    if (Utils::TestMode && Utils::TestMode_SurvivorQuickDrown)
        turnsUntilDrown /= kQuickDrownDivisor;
    turnsUntilStarve = Rules->Food_Turns;
    turnsUntilFreeze = Rules->Fire_Turns;
    const bool isClimbing = Rules->WinCondition == Utils::WinCondition::GetSurvivorsToMountain;
    turnsUntilDie = isClimbing ? kEndlessShelterTurns : TurnsWithoutShelter();
    turnsLeft = kNoDanger;

    // Not through the setters, which would take this for a loss and restart the countdowns.
    _hasRaftOrLand = tileType > LAYERID_MAXWATERLEVEL;
    _hasFire = _hasFood = _hasShelter = false;
    GivenThumbsUp = WaitingToGiveThumbsUp = WasOnAnUpgradedTileThisTurn = false;

    ResetPuppet();
    VIPLabel->SetActive(Definition.IsVIP);
    if (Definition.IsVIP)
        VIPLabel->SetLocalisationTerm("VIP/VIP");
    ResetBubble();

    // With isNewSpawn false the counters stay as they are, so a survivor can be set up again
    // without being counted twice.
    if (isNewSpawn)
        GameState::AddSurvivorToCounters(Definition.IsVIP);
}

void Person_Game::Deactivate()
{
    // A jump or a step that is under way must not move whoever is made of this object next.
    Tween::Cancel(this);
    SetActive(false);
}

int Person_Game::GetDrownTurnsAdjustment()
{
    // After 80 completed turns this is -2, and from 350 on it stays at -10.
    return -LateArrivalPenalty(35, 10);
}

int Person_Game::GetShelterTurnsAdjustment()
{
    // After 80 completed turns this is -3, and from 625 on it stays at -25.
    return -LateArrivalPenalty(25, 25);
}

int Person_Game::TurnsInWater()
{
    return GetLandTurns() + GetDrownTurnsAdjustment();
}

int Person_Game::TurnsWithoutShelter()
{
    return GetShelterTurns() + GetShelterTurnsAdjustment();
}

void Person_Game::SetMet(const Need& need, bool isMet, int turnsOnLoss)
{
    // The exchange yields the old value, so the countdown restarts only on the step from met to
    // unmet. Reporting the same lack turn after turn leaves it running.
    if (std::exchange(this->*need.IsMet, isMet) && !isMet)
        this->*need.Countdown = turnsOnLoss;
    UpdateSpeechBubble();
}

void Person_Game::SetHasRaftOrLand(bool hasRaftOrLand)
{
    // Where shelter counts too, falling back into the water gives no more turns than the shelter
    // countdown has left: with 20 turns in water and 8 without shelter, the new countdown is 8.
    SetMet(kNeeds[Raft], hasRaftOrLand,
           SurvivorsNeedShelter() ? std::min(turnsUntilDie, TurnsInWater()) : TurnsInWater());
    UpdateSprite();
}

void Person_Game::SetHasFood(bool hasFood)
{
    SetMet(kNeeds[Food], hasFood, Rules->Food_Turns);
}

void Person_Game::SetHasFire(bool hasFire)
{
    SetMet(kNeeds[Fire], hasFire, Rules->Fire_Turns);
}

void Person_Game::SetHasShelter(bool hasShelter)
{
    SetMet(kNeeds[Shelter], hasShelter, TurnsWithoutShelter());
}

void Person_Game::SetTileType(int typeID, bool hasRaft)
{
    tileType = typeID;
    SetHasRaftOrLand(hasRaft || typeID > LAYERID_MAXWATERLEVEL);
}

bool Person_Game::UpdateNeeds(bool hasFire, bool hasFood)
{
    // Supplies are recorded before the count, so a loss found now restarts its countdown and loses
    // a turn in the same call: a fresh 10 is 9 on return.
    SetHasFire(hasFire);
    SetHasFood(hasFood);
    turnsLeft = kNoDanger;
    for (const Need& need : kNeeds) {
        if (!Lacks(need))
            continue;
        int& countdown = this->*need.Countdown;
        if (!WasOnAnUpgradedTileThisTurn)
            --countdown;
        // Death ends the count at once. Later needs are not counted, and the bubble and the
        // upgraded-tile flag are left as they were.
        if (countdown <= 0) {
            TriggerDeath();
            return false;
        }
        turnsLeft = std::min(turnsLeft, countdown);
    }
    WasOnAnUpgradedTileThisTurn = false;
    UpdateSpeechBubble();
    return true;
}

void Person_Game::GiveExtraTurns(int turns)
{
    // Only running countdowns gain turns; a met need gets a full countdown when it is lost anyway.
    // turnsLeft keeps its old value until the next UpdateNeeds.
    for (const Need& need : kNeeds) {
        if (Lacks(need))
            this->*need.Countdown += turns;
    }
    StartRoutine(UpdateSpeechBubbleLater(kExtraTurnsBubbleDelay));
}

void Person_Game::TriggerDeath()
{
    const Vec3 place = Owner().WorldPosition();
    // The count goes down before the death is announced, so whoever handles the announcement
    // already sees the lower number.
    --GameState::SpawnedSurvivors;
    Utils::TriggerSurvivorDied(place);
    Utils::objectManager->ShowDeathEffect(Vec2(place) + kDeathEffectOffset);
}

bool Person_Game::IsCallingFor(const Need& need) const
{
    return Lacks(need) && this->*need.Countdown < kCallingTurns;
}

// clang-format off
bool Person_Game::CallingForRaft() const { return IsCallingFor(kNeeds[Raft]); }
bool Person_Game::CallingForFire() const { return IsCallingFor(kNeeds[Fire]); }
bool Person_Game::CallingForFood() const { return IsCallingFor(kNeeds[Food]); }
bool Person_Game::CallingForShelter() const { return IsCallingFor(kNeeds[Shelter]); }
// clang-format on

bool Person_Game::InNeedOfSupplyDrop() const
{
    // Fire and food count only ashore. In the water they are ignored, while a call for a raft or
    // for shelter counts anywhere.
    const bool isAshore = tileType > LAYERID_MAXWATERLEVEL;
    return CallingForRaft() || (isAshore && (CallingForFire() || CallingForFood())) || CallingForShelter();
}

bool Person_Game::IsSafeFromDeath() const
{
    return std::ranges::none_of(kNeeds, [this](const Need& need) { return Lacks(need); });
}

int Person_Game::GetPriorityValue() const
{
    // The first unmet need with 11 turns or fewer decides. If there is none, a survivor without
    // shelter still gets 2, even in a level where shelter is not a need.
    for (const Need& need : kNeeds) {
        if (Lacks(need) && this->*need.Countdown <= kUrgentTurns)
            return GetPriorityRanking(this->*need.Countdown);
    }
    return _hasShelter ? 0 : kPriorityWithoutShelter;
}

int Person_Game::GetPriorityRanking(int turns)
{
    // Each pair holds the highest turn count for its priority, in rising order, because the first
    // match wins: 4 turns give 40, 5 give 30 and 13 fall through to the lowest. GetPriorityValue
    // passes 11 at most, so from there the result is at least 20.
    constexpr std::pair<int, int> kPriorityUpToTurns[] = {{1, 50}, {4, 40}, {8, 30}, {12, 20}};
    constexpr int kLowestPriority = 5;
    for (const auto& [mostTurns, priority] : kPriorityUpToTurns) {
        if (turns <= mostTurns)
            return priority;
    }
    return kLowestPriority;
}

} // namespace Island
