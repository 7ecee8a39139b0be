#include "Generator.h"

#include "Tuning.h"
#include "level/rules/LevelFaults.h"

namespace Campaign {
namespace {

using Drops = Utils::TileDropInType;
using enum Kind;

constexpr int kMostDrafts = 4000;
/// Debris beyond the target is empty, and a few of those keep the player guessing.
constexpr int kMostEmptyDebris = 2;
constexpr double kSecondTwistChance = 0.3;
/// The auto-player's three seconds a move leave a person about one to think, so only gentle levels are timed.
constexpr int kLowestAimAgainstTheClock = 70;
/// With their own numbers for seeds, these come out as twins of earlier levels, which `vorrabel-dev check` refuses.
constexpr int kReseeded[] = {889, 1761};

/// A level in the making.
struct Draft {
    Draft(const Order& order, Random& random) : Level(NewLevel(order.What, order.Count)), Dice(random)
    {
        Level.LevelNumber = order.LevelNumber;
    }

    int Between(int lowest, int highest) { return Dice.Next(lowest, highest + 1); }
    bool Chance(double chance) { return Dice.NextDouble() < chance; }

    /// Lays a pattern over the free cells, mirrored about the board's middle. Its "o" and "x" become these tokens.
    /// Gives the number of cells that it took.
    int Stamp(const std::string& first, const std::string& second)
    {
        static const std::vector<Drawing> patterns = ReadDrawings("patterns.txt");
        const Drawing& pattern = patterns[Dice.Next(std::ssize(patterns))];
        const int bottom = Between(0, std::max(Shape->Height() - pattern.Height(), 0));
        const int middleRight = Shape->Left() + Shape->Width() / 2;
        const int middleLeft = Shape->Left() + (Shape->Width() - 1) / 2;
        int taken = 0;
        for (int out = 0; out < pattern.Width(); ++out) {
            for (int y = 0; y < pattern.Height(); ++y) {
                const std::string& mark = pattern.At(out, y);
                for (const int x : {middleLeft - out, middleRight + out})
                    taken += mark != "." && Put(x, bottom + y, mark == "o" ? first : second);
            }
        }
        return taken;
    }

    /// One on the middle line, or a mirrored pair.
    void PutPair(const std::string& token)
    {
        const int x = Between(1, (Shape->Width() - 1) / 2);
        const int y = Between(1, Shape->Height() - 2);
        Put(Shape->Left() + x, y, token);
        Put(Shape->Left() + Shape->Width() - 1 - x, y, token);
    }

    bool Put(int x, int y, const std::string& token)
    {
        const bool isFree = x >= 0 && x < std::ssize(Board) && y < std::ssize(Board) && Board[x][y] == "X";
        if (isFree)
            Board[x][y] = token;
        return isFree;
    }

    std::string Coral() { return fmt::format("-3H{}V{}", Between(1, 3), Between(1, 3)); }
    std::string Cover() { return fmt::format("XC{}", Between(1, 2)); }

    LevelDefinition Level;
    Random& Dice;
    const Drawing* Shape = nullptr;
    Grid<std::string> Board;
};

// Shapes

bool HasRisingTiles(Kind kind)
{
    return kind == Convoy || kind == Floating || kind == Pirates || kind == Siege;
}

/// A shape's heading says what it suits: "any" board, or also "lanes" for tiles that rise.
void ChooseShape(Draft& draft, Kind kind)
{
    static const std::vector<Drawing> shapes = ReadDrawings("shapes.txt");
    std::vector<const Drawing*> suitable;
    for (const Drawing& shape : shapes) {
        if (!HasRisingTiles(kind) || shape.Heading.at(1) == "lanes")
            suitable.push_back(&shape);
    }
    draft.Shape = draft.Dice.Pick(suitable);
    draft.Board = draft.Shape->AsBoard();
}

// What each kind puts on its board

/// False when the debris did not come out near the target.
bool ScatterDebris(Draft& draft)
{
    const int wanted = draft.Level.WinConditionSurvivorValue;
    int placed = 0;
    for (int stamps = 0; stamps < 3 && placed < wanted; ++stamps) {
        const std::string outer = fmt::format("-2H{}", draft.Between(2, 4));
        placed += draft.Stamp(outer, fmt::format("-2H{}", draft.Between(3, 4)));
    }
    return placed >= wanted && placed <= wanted + kMostEmptyDebris;
}

void MusterPirates(Draft& draft)
{
    LevelDefinition& level = draft.Level;
    level.Pirates_StartCount = draft.Between(1, 2);
    level.Pirates_FirstAppear = draft.Between(3, 5);
    const bool isSiege = level.Pirates_TotalCount == 0;
    level.Pirates_Cooldown = (isSiege ? draft.Between(4, 6) : draft.Between(7, 13)) / 2.0;
    if (!isSiege)
        level.Pirates_TotalCount = draft.Between(4, 7);
    if (draft.Chance(0.65)) {
        const std::string mined = fmt::format("XM{}", draft.Between(1, 2));
        draft.Stamp(mined, fmt::format("XM{}", draft.Between(1, 3)));
    }
}

void AddScenery(Draft& draft)
{
    const std::string first = draft.Chance(0.6) ? draft.Coral() : draft.Cover();
    const std::string rare[] = {draft.Coral(), draft.Cover(), "X"};
    draft.Stamp(first, draft.Dice.Pick(rare));
}

bool Furnish(Draft& draft, Kind kind)
{
    LevelDefinition& level = draft.Level;
    if (level.GameMode == Utils::GameMode::Lives)
        level.GameModeValue = draft.Between(2, 4);
    switch (kind) {
    case Valuables: return ScatterDebris(draft);
    case Pirates:
    case Siege: MusterPirates(draft); return true;
    case Convoy:
        level.MovingCrates_StartCount = draft.Between(2, 4);
        level.MovingCrates_Cooldown = draft.Between(2, 3);
        break;
    default: break;
    }
    if (draft.Chance(0.7))
        AddScenery(draft);
    return true;
}

// Twists

void AddVolcanoes(Draft& draft)
{
    draft.Level.Volcano_Allow = true;
    draft.PutPair(fmt::format("13H{}", draft.Between(1, 3)));
    if (draft.Chance(0.5)) {
        draft.Level.Volcano_FirstAppear = draft.Between(6, 10);
        draft.Level.Volcano_Cooldown = draft.Between(9, 14);
    }
}

void AddWhirlpool(Draft& draft)
{
    draft.Level.IsWhirlpoolLevel = true;
    draft.Level.Whirlpool_CoolDown = draft.Between(4, 7);
}

void AddOrcas(Draft& draft)
{
    draft.Level.Orcas = true;
    draft.PutPair("16");
}

void SetClock(Draft& draft)
{
    draft.Level.GameMode = Utils::GameMode::Time;
}

/// Only a plain rectangle grows, so this starts the board afresh.
void LetGrow(Draft& draft)
{
    static const std::vector<Drawing> seeds = ReadDrawings("seedlings.txt");
    draft.Shape = &seeds[draft.Dice.Next(std::ssize(seeds))];
    draft.Board = draft.Shape->AsBoard();
    const auto& schedules = draft.Shape->Heading;
    const std::string& schedule = schedules[draft.Between(1, std::ssize(schedules) - 1)];
    const auto growth = ParseEnum<LevelDefinitions::GrowthType>(schedule);
    if (!growth)
        throw std::runtime_error(fmt::format("seedlings.txt: \"{}\" is no way of growing", schedule));
    draft.Level.GrowthType = *growth;
    if (draft.Chance(0.7))
        AddScenery(draft);
}

void Deepen(Draft& draft)
{
    const Drops onLand[] = {Drops::Tiles_0_3, Drops::Tiles_0_4};
    draft.Level.TileDropInType = draft.Level.IsIcebergLevel ? Drops::Tiles_0_3_Iceberg : draft.Dice.Pick(onLand);
}

/// A level has at most one twist of each family.
enum class Family { Plain, Hazard, Water, Limit };

struct Twist {
    Family Of;
    /// A designed level introduces it before this.
    int FromLevel;
    int Weight;
    std::vector<Kind> Suits;
    void (*Apply)(Draft&);
};

// clang-format off
const Twist kTwists[] = {
    {Family::Plain,    1, 14, {Rescue, Mountain, Beach, Highlands, Valuables, Convoy, Floating, Pirates, Siege}, [](Draft&) {}},
    {Family::Hazard,   4,  8, {Rescue, Mountain}, LetGrow},
    {Family::Hazard,  23, 10, {Beach, Highlands}, AddWhirlpool},
    {Family::Hazard,  23,  3, {Rescue, Valuables}, AddWhirlpool},
    {Family::Hazard,  55,  5, {Rescue, Beach, Valuables, Floating, Pirates}, AddVolcanoes},
    {Family::Hazard,  91,  7, {Rescue}, [](Draft& d) { d.Level.TrappedSurvivors = true; }},
    {Family::Hazard, 151,  7, {Rescue}, [](Draft& d) { d.Level.Turtles = true; }},
    {Family::Hazard, 251,  4, {Rescue, Beach}, AddOrcas},
    {Family::Water,   65,  3, {Rescue, Beach, Valuables, Convoy}, [](Draft& d) { d.Level.IsIceLevel = true; }},
    {Family::Water,  101,  3, {Rescue, Valuables, Convoy, Floating, Pirates}, Deepen},
    {Family::Limit,   17,  4, {Beach, Highlands, Valuables, Floating}, SetClock},
    {Family::Limit,   38,  2, {Rescue}, [](Draft& d) { d.Level.Food_Turns = 1; }},
    {Family::Limit,   82,  2, {Rescue}, [](Draft& d) { d.Level.Fire_Turns = 1; }},
};
// clang-format on

/// Gives the family of the one that it applied.
Family AddTwist(Draft& draft, const Order& order, std::optional<Family> taken)
{
    std::vector<const Twist*> lots;
    for (const Twist& twist : kTwists) {
        const bool suits = std::ranges::find(twist.Suits, order.What) != twist.Suits.end();
        if (suits && twist.FromLevel <= order.LevelNumber && (twist.Of != taken || twist.Of == Family::Plain))
            lots.insert(lots.end(), twist.Weight, &twist);
    }
    const Twist& twist = *draft.Dice.Pick(lots);
    twist.Apply(draft);
    return twist.Of;
}

/// Null when the dice gave something that is not a sound level.
LevelPtr Compose(const Order& order, Random& random)
{
    Draft draft(order, random);
    ChooseShape(draft, order.What);
    if (!Furnish(draft, order.What))
        return nullptr;
    const Family first = AddTwist(draft, order, std::nullopt);
    if (draft.Chance(kSecondTwistChance))
        AddTwist(draft, order, first);
    draft.Level.SetLayout(draft.Board);
    return FindLevelFaults(draft.Level).empty() ? std::make_shared<LevelDefinition>(draft.Level) : nullptr;
}

} // namespace

Dev::RatedLevel Generate(const Order& order)
{
    const Difficulty difficulty = DifficultyOf(order.LevelNumber);
    Random random(order.LevelNumber + Utils::LEVEL_CAP * std::ranges::count(kReseeded, order.LevelNumber));
    for (int drafts = 0; drafts < kMostDrafts; ++drafts) {
        const LevelPtr level = Compose(order, random);
        if (!level || (level->GameMode == Utils::GameMode::Time && difficulty.Aim < kLowestAimAgainstTheClock))
            continue;
        Dev::RatedLevel rated = Tune(level, difficulty);
        if (difficulty.Admits(level->WinPercentage))
            return rated;
    }
    throw std::runtime_error(fmt::format("no {} level fits number {}", order.What, order.LevelNumber));
}

} // namespace Campaign
