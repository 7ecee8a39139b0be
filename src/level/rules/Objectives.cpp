/*
 * Turns a level's win condition, dangers and limit into the translated texts and the sprite names
 * that present them. GetMissionRules and GetLimits describe the level they are given, while the
 * sprites and alerts come from the current GameRules::Rules, which must be set before they are
 * asked for. The three alert getters share one choice made by CurrentAlert, so text, icon and
 * width stay in step.
 */
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/util/TextUtils.h"
#include "level/rules/GameRules.h"
#include "live/EventDefinitions.h"

namespace Island::GameRules {
namespace {

using enum Utils::WinCondition;

constexpr int kBeachHeight = 4;
constexpr int kHighlandsHeight = 6;
constexpr int kMountainHeight = 8;

// Ties a flag of the level to what is shown for it. The flag is a pointer to member, so that one
// loop can test the rows against the current level.
struct Alert {
    bool LevelDefinition::*Feature;
    const char* Term;
    const char* Sprite;
    float WidthAdjustment;
};

/// The most notable first.
constexpr Alert kAlerts[] = {
    {&LevelDefinition::TrappedSurvivors, "Objectives/AlertWhales", "icon_whale_sm", 6},
    {&LevelDefinition::Turtles, "Objectives/AlertTurtles", "icon_turtle_sm", 12},
    {&LevelDefinition::Orcas, "Objectives/AlertOrcas", "icon_orca_sm", 6},
    {&LevelDefinition::Volcano_Allow, "Objectives/AlertVolcanoes", "powerup_icon_volcano_marker_v1", 0},
    {&LevelDefinition::IsWhirlpoolLevel, "Objectives/AlertWhirlpool", "icon_whirlpool_sm", -2},
};
// Its null Term becomes an empty text in GetAlerts, though the sprite is still given out.
constexpr Alert kNoAlert{nullptr, nullptr, "powerup_icon_tornado_marker", 0};

const Alert& CurrentAlert()
{
    // The order of the table decides: a level with both Turtles and Orcas shows only the turtles.
    for (const Alert& alert : kAlerts)
        if (*Rules.*alert.Feature)
            return alert;
    return kNoAlert;
}

const char* TermFor(const char* survivors, const char* tourists)
{
    // The choice rests on the game in progress, as GameUsesTourists is not given a level.
    return GameUsesTourists() ? tourists : survivors;
}

std::string HeightObjective(const LevelDefinition& level)
{
    const std::string layer = GetLayerName(level.WinConditionLandValue);
    if (level.WinCondition == GetSurvivorsToLayer && level.Penguins)
        return Localisation::Get("Objectives/GetPenguinsToLayer", layer);
    // When the target equals the starting count, the text names no number. With 5 at the start, a
    // target of 5 uses the short text and a target of 3 the one with a count.
    if (level.WinConditionSurvivorValue == level.Survivors_StartCount_Normal)
        return Localisation::Get(TermFor("Objectives/GetSurvivorsToLayer", "Objectives/GetTouristsToLayer"), layer);
    return Localisation::Get(TermFor("Objectives/GetXSurvivorsToLayer", "Objectives/GetXTouristsToLayer"),
                             level.WinConditionSurvivorValue, layer);
}

/// For an icon of which daily challenges have a version of their own.
std::string Themed(std::string sprite)
{
    return IsDailyChallengeLevel ? sprite + "_tourist" : sprite;
}

// The mountains start at a height of 8 and have no upper end, while highlands and beach match one
// height each. So 9 gives the mountains and 6 the highlands, but 5 or 7 ends at the plain beach
// icon, without the daily challenge's version.
std::string HeightSprite(int height)
{
    if (height >= kMountainHeight)
        return Themed("icon_survivormountains");
    if (height == kHighlandsHeight)
        return Themed("icon_survivorhighlands");
    return height == kBeachHeight ? Themed("icon_survivorbeach") : "icon_survivorbeach";
}

} // namespace

std::string GetMissionRules(const LevelDefinition& level)
{
    using Localisation::Get;
    const int target = level.WinConditionSurvivorValue;
    switch (level.WinCondition) {
    case None: return Get("Objectives/RescueTourists");
    case RescueSurvivors: return Get(TermFor("Objectives/RescueXSurvivors", "Objectives/RescueXTourists"), target);
    case GetSurvivorsToLayer:
    case GetSurvivorsToMountain: return HeightObjective(level);
    case AllFloatingSurvivorsRescued:
        return Get(TermFor("Objectives/FloatingSurvivors", "Objectives/FloatingTourists"));
    case SurvivePirates: return Get("Objectives/SurvivePirates");
    case CollectClues: return Get("Objectives/CollectValuables", target);
    // The number comes from the count of pirates, not from the survivor target that the other
    // counted objectives use.
    case DefeatPirates: return Get("Objectives/DefeatXPirates", level.Pirates_TotalCount);
    case EndlessCrates: return Get(EventDefinitions::GetActiveEventObjectiveLocaliseKey());
    }
    // Reached only by a value that none of the cases names, for which the text is empty.
    return {};
}

std::string GetLayerName(int layer)
{
    // Layer 4 looks up "Objectives/LayerName4", so each height that a level can ask for needs a
    // term of its own.
    return Localisation::Get(fmt::format("Objectives/LayerName{}", layer));
}

std::string GetObjectiveSprite()
{
    switch (Rules->WinCondition) {
    case None: return "icon_tourist";
    case RescueSurvivors: return Themed("icon_survivorshelter");
    case GetSurvivorsToLayer:
        // In an event level the height doesn't matter: the penguin icon is used whatever the land
        // value.
        return IsEventLevel() ? "icon_penguinsandtile" : HeightSprite(Rules->WinConditionLandValue);
    // This objective ignores WinConditionLandValue for its icon, although HeightObjective still
    // names the layer from it.
    case GetSurvivorsToMountain: return HeightSprite(kMountainHeight);
    case AllFloatingSurvivorsRescued:
    case SurvivePirates: return Themed("icon_survivorrescueboat");
    case CollectClues: return Themed("icon_luggage");
    case DefeatPirates: return "icon_pirateship";
    case EndlessCrates: return EventDefinitions::GetActiveEventIconSprite();
    }
    return "icon_survivor";
}

std::string GetAlerts()
{
    const char* term = CurrentAlert().Term;
    // The lookup must be skipped for kNoAlert, which has no term.
    return term ? Localisation::Get(term) : "";
}

std::string GetAlertSprite()
{
    return CurrentAlert().Sprite;
}

float GetAlertSpriteWidthAdjustment()
{
    return CurrentAlert().WidthAdjustment;
}

std::string GetLimits(const LevelDefinition& level)
{
    switch (level.GameMode) {
    case Utils::GameMode::Turns:
        // The extra turns are part of the number shown: a value of 20 with 5 extra turns reads as
        // 25. A time limit is shown as it stands.
        return Localisation::Get("Label/TurnsLimit", Culture::Grouped(level.GameModeValue + RULE_EXTRATURNS));
    case Utils::GameMode::Time: return Utils::GetTimerStringUsingColon(level.GameModeValue);
    default: return {};
    }
}

std::string GetLimitSprite()
{
    // Modes other than Time share the turn icon, even those for which GetLimits gives no text.
    return GameMode() == Utils::GameMode::Time ? "icon_stopwatch" : "icon_turn";
}

} // namespace Island::GameRules
