#include "dev/Follow.h"
#include "dev/Intro.h"
#include "dev/Known.h"
#include "dev/Monkey.h"
#include "dev/Player.h"
#include "dev/Prompts.h"
#include "dev/Script.h"
#include "dev/Survey.h"
#include "dev/Values.h"
#include "dev/board/BoardCommands.h"
#include "dev/board/Staging.h"
#include "dev/island/IslandCommands.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localisation.h"
#include "platform/Links.h"

#include <cstdlib>
#include <memory>
#include <set>

namespace Dev {

using namespace Engine;

namespace {

/// Scripts count pixels from the upper left, as a picture does.
Vec2 PixelAt(const Line& line, std::size_t argument)
{
    return {line.Number(argument), Screen::Height() - line.Number(argument + 1)};
}

Common::Pair CellAt(const Line& line, std::size_t argument)
{
    return {line.Int(argument), line.Int(argument + 1)};
}

Key KeyNamed(const std::string& name)
{
    for (const Key key : EnumValues<Key>()) {
        if (Strings::EqualsIgnoreCase(EnumName(key), name) || EnumName(key) == "Digit" + name)
            return key;
    }
    throw Failure("there is no key " + name);
}

void Type(const Line& line)
{
    Input::Feed::Text(line.Text(0));
    Player::StepFrame();
}

void Wheel(const Line& line)
{
    Input::Feed::Wheel(line.Number(0));
    Player::StepFrame();
}

void Await(const Line& line, float seconds)
{
    const std::string& name = line.Text(0);
    if (!Player::WaitUntil([&] { return Values::Matches(name, line.Text(1)); }, seconds))
        throw Failure(fmt::format("{} is {}", name, Values::Read(name)));
}

/// Set to "report", `fit` prints every finding and fails on none, so that a list of known ones can be written.
constexpr const char* kFitSwitch = "VORRABEL_FIT";

/// The place of the line under way, where a watch tells what it sees.
std::string executing;
/// Whether the line under way stages the game, putting it at once where a player could not: what pops meanwhile is
/// the script's doing, not the game's.
bool staging = false;

/// How often `watch` looks, unless it is told: every frame would cost the tour three times as much and see little more.
constexpr float kWatchSeconds = 0.05f;
/// A frame's share of a second may add up to a little less than the interval that it should reach.
constexpr float kStepSlack = 1e-4f;

bool FitOnlyReports()
{
    const char* value = std::getenv(kFitSwitch);
    return value && std::string_view(value) == "report";
}

/// Fails on those of the findings that no list of known ones holds, and tells a known one once a run.
void Judge(const std::vector<Survey::Finding>& findings, std::string_view place, std::string_view when)
{
    // A known finding is told once a run, where the list first lets it pass.
    static std::set<std::string> told;
    const bool onlyReport = FitOnlyReports();
    std::vector<std::string> unknown;
    for (const Survey::Finding& finding : findings) {
        if (onlyReport)
            fmt::print("{}: finding: [{}x{} {}] {}\n", place, Screen::Width(), Screen::Height(),
                       Localisation::Current().Code, finding.Printed());
        else if (const Known::Entry* entry = Known::Lists(finding)) {
            if (told.insert(finding.Line).second)
                fmt::print("{}: known: {}  # {} ({})\n", place, finding.Line, entry->Defect, entry->Place);
        } else {
            unknown.push_back(finding.Printed());
        }
    }
    if (!unknown.empty())
        throw Failure(fmt::format("{} at {}x{}{}:\n  {}", Localisation::Current().Name, Screen::Width(),
                                  Screen::Height(), when, Strings::Join(unknown, "\n  ")));
}

/// Fails on the findings on the screen now that no list of known ones holds.
void FitNow(std::string_view place, std::string_view when, bool inMotion = false)
{
    Judge(inMotion ? Survey::FindingsInMotion() : Survey::Findings(), place, when);
}

void Fit(const Line& line)
{
    FitNow(line.Place, "");
}

/// `watch S` surveys the screen every S seconds of play from then on, whatever the script does, so that what shows
/// only while something opens, closes or flies is seen; `watch 0` stops. A look is skipped while nothing that is
/// drawn has changed since the last one, and looks only at what moves: what is at rest is for `fit`. What pops is
/// looked for in every frame, as it shows only from one frame to the next.
void Watch(const Line& line)
{
    const float every = line.ArgumentCount() > 0 ? line.Number(0) : kWatchSeconds;
    if (every <= 0)
        return Player::SetWatcher({});
    struct Watching {
        std::string Place;
        float Every = 0;
        float Since = 0;
        float Elapsed = 0;
        std::uint64_t Seen = 0;
        Survey::Pops Popped;
    };
    const auto watching = std::make_shared<Watching>();
    watching->Place = line.Place;
    watching->Every = every;
    Player::SetWatcher([watching] {
        watching->Since += Frame::kFixedStep;
        watching->Elapsed += Frame::kFixedStep;
        const std::string_view place = executing.empty() ? watching->Place : executing;
        if (staging)
            watching->Popped.Forget();
        else if (const std::vector<Survey::Finding> popped = watching->Popped.Look(); !popped.empty())
            Judge(popped, place, fmt::format(", watched {:.2f} s in", watching->Elapsed));
        if (watching->Since + kStepSlack < watching->Every)
            return;
        watching->Since = 0;
        const std::uint64_t now = Survey::Fingerprint();
        if (std::exchange(watching->Seen, now) == now)
            return;
        FitNow(place, fmt::format(", watched {:.2f} s in", watching->Elapsed), true);
    });
}

void PressIfThere(const Line& line)
{
    if (Player::WaitUntil([&] { return Survey::FindButton(line.Text(0)).has_value(); }, line.Number(1)))
        Player::Press(line.Text(0));
}

void Follow(const Line& line)
{
    if (line.ArgumentCount() > 0)
        FollowTutorialFor(line.Number(0));
    else
        FollowTutorial();
}

void Shot(const Line& line)
{
    const std::filesystem::path file = std::filesystem::absolute(line.Text(0));
    std::filesystem::create_directories(file.parent_path());
    Renderer::Capture(file);
}

struct Command {
    std::string_view Name;
    /// Those in brackets may be left out.
    std::string_view Arguments;
    void (*Run)(const Line&);
};

// clang-format off
constexpr Command kCommands[] = {
    {"wait",   "S",              [](const Line& l) { Player::Wait(l.Number(0)); }},
    {"press",  "NAME",           [](const Line& l) { Player::Press(l.Text(0)); }},
    {"maybe",  "NAME S",         PressIfThere},
    {"tap",    "X Y",            [](const Line& l) { Player::Tap(PixelAt(l, 0)); }},
    {"drag",   "X1 Y1 X2 Y2",    [](const Line& l) { Player::Drag(PixelAt(l, 0), PixelAt(l, 2)); }},
    {"wheel",  "STEPS",          Wheel},
    {"key",    "NAME",           [](const Line& l) { Player::PressKey(KeyNamed(l.Text(0))); }},
    {"type",   "TEXT",           Type},
    {"away",   "S",              [](const Line& l) { Player::GoAway(l.Number(0)); }},
    {"monkey", "MINUTES SEED",   [](const Line& l) { ReleaseMonkey(l.Number(0), l.Int(1)); }},
    {"seed",   "N",              [](const Line& l) { Random::SetMasterSeed(static_cast<std::uint64_t>(l.Int(0))); }},
    {"link",   "URI",            [](const Line& l) { Platform::Links::Activate(l.Text(0)); }},
    {"size",   "W H",            [](const Line& l) { Screen::SetSize(l.Int(0), l.Int(1)); }},

    {"begin",  "",               [](const Line&) { SkipIntro(); }},
    {"bare",   "",               [](const Line&) { LoadBareBoard(); }},
    {"level",  "GROUP NUMBER",   [](const Line& l) { StartLevel(l.Int(0), l.Int(1)); }},
    {"tile",   "X Y",            [](const Line& l) { TapTile(CellAt(l, 0)); }},
    {"swap",   "X1 Y1 X2 Y2",    [](const Line& l) { SwapTiles(CellAt(l, 0), CellAt(l, 2)); }},
    {"hint",   "",               [](const Line&) { MakeHintedSwap(); }},
    {"follow", "[S]",            Follow},
    {"finish", "",               [](const Line&) { FinishLevel(); }},

    {"cell",   "X Y",            [](const Line& l) { TapCell(CellAt(l, 0)); }},
    {"bubble", "INDEX",          [](const Line& l) { TapMissionBubble(l.Int(0)); }},
    {"balloon", "",              [](const Line&) { TapBalloon(); }},
    {"trader", "",               [](const Line&) { TapTrader(); }},
    {"home",   "STAGE",          [](const Line& l) { SettleOnIsland(l.Int(0)); }},
    {"aboard", "COUNT KIND",     [](const Line& l) { BoardBoat(l.Int(0), l.Text(1)); }},
    {"sail",   "",               [](const Line&) { SailHome(); }},
    {"prompt", "NAME",           [](const Line& l) { OpenPrompt(l.Text(0)); }},

    {"set",    "NAME VALUE",     [](const Line& l) { Values::Write(l.Text(0), l.Text(1)); }},
    {"print",  "NAME",           [](const Line& l) { fmt::print("{}\n", Values::Read(l.Text(0))); }},
    {"expect", "NAME VALUE",     [](const Line& l) { Await(l, 0); }},
    {"until",  "NAME VALUE [S]", [](const Line& l) { Await(l, l.ArgumentCount() > 2 ? l.Number(2) : Player::kPatienceSeconds); }},
    {"shot",   "FILE.png",       Shot},
    {"fit",    "",               Fit},
    {"watch",  "[S]",            Watch},
};
// clang-format on

/// The commands that put the game where they say at once, as no player could.
constexpr std::string_view kStagingCommands[] = {"size",   "begin", "bare",   "level", "home",
                                                 "aboard", "sail",  "prompt", "set"};

void Run(const Line& line)
{
    const auto command = std::ranges::find(kCommands, line.Command(), &Command::Name);
    if (command == std::end(kCommands))
        throw Failure("there is no such command");
    const std::size_t most = Strings::SplitNonEmpty(command->Arguments, ' ').size();
    const std::size_t fewest = most - std::ranges::count(command->Arguments, '[');
    if (line.ArgumentCount() < fewest || line.ArgumentCount() > most)
        throw Failure(fmt::format("expected {} {}", command->Name, command->Arguments));
    staging = std::ranges::find(kStagingCommands, command->Name) != std::end(kStagingCommands);
    const auto staged = std::unique_ptr<bool, void (*)(bool*)>(&staging, [](bool* was) { *was = false; });
    command->Run(line);
    ThrowIfFailureWasReported();
}

} // namespace

void Execute(const Line& line)
{
    const auto placed = [&line](const std::exception& failure) {
        return fmt::format("{}: {}: {}", line.Place, Strings::Join(line.Words, " "), failure.what());
    };
    executing = line.Place;
    try {
        Run(line);
    } catch (const HandOutOfSight& failure) {
        // Kept apart, for the monkey lets it pass.
        throw HandOutOfSight(placed(failure));
    } catch (const std::exception& failure) {
        throw Failure(placed(failure));
    }
}

std::string DescribeCommands()
{
    std::string text;
    for (const Command& command : kCommands)
        text += fmt::format("  {} {}\n", command.Name, command.Arguments);
    return text;
}

} // namespace Dev
