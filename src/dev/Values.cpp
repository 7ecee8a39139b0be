/*
 * Lets the running game's state be read, set and tested by name, with each value passed as text. A
 * table pairs a name, or the start of a family of names, with a function that reads it and perhaps
 * one that sets it. Reading and writing both look the name up there and hand that function
 * whatever follows the matched part. Testing builds on reading and compares line by line, so
 * values with several entries put one on each line. Bad names and values end in a thrown Failure.
 * The "link" value has nothing to tell until CaptureLinks has put its opener in place.
 */
#include "dev/Values.h"

#include "dev/Player.h"
#include "dev/Survey.h"
#include "dev/board/BoardCommands.h"
#include "dev/island/IslandCommands.h"
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "level/Rescues.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "platform/Links.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "progress/save/SaveDocuments.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialScreen.h"

namespace Dev::Values {

using namespace Island;

namespace {

/// What follows the dot of a name such as "save.".
using Path = const std::string&;
using Text = const std::string&;

// Holds just the latest address and is not cleared by a read, so the same link can be read again.
std::string lastLink;

// One label makes one line. Breaks inside a text become spaces, as Matches would otherwise take
// its parts for separate entries: "Level\n5" is given as "Level 5".
std::string LabelTexts(Path)
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Survey::VisibleLabels())
        texts.push_back(Strings::Replace(label->Text(), "\n", " "));
    return Strings::Join(texts, "\n");
}

// The bracketed detail is part of the line, so an exact match must include it; a "~" match on part
// of the line need not.
std::string PrintedFindings(const std::vector<Survey::Finding>& findings)
{
    std::vector<std::string> lines;
    for (const Survey::Finding& finding : findings)
        lines.push_back(finding.Printed());
    return Strings::Join(lines, "\n");
}

// Throws instead of falling back to a number, so a setter that converts first leaves the old value
// in place.
int WholeNumber(Text value)
{
    if (const std::optional<int> number = Strings::ParseInt(value))
        return *number;
    throw Failure("not a whole number");
}

Utils::SpecialPowerType PowerUpNamed(Path name)
{
    const auto type = ParseEnum<Utils::SpecialPowerType>(name);
    if (!type)
        throw Failure(fmt::format("there is no power-up {}", name));
    return *type;
}

int StockOf(Path name)
{
    return Utils::playerSave->GetPowerUpCount(PowerUpNamed(name));
}

// The save is changed by a difference, not to a total: with 3 in stock, "5" adds 2 and "1" adds
// -2. A bad name or number throws before the save is touched.
void SetStock(Path name, Text value)
{
    Utils::playerSave->AddPowerUps(PowerUpNamed(name), WholeNumber(value) - StockOf(name));
}

void SetDiamonds(Path, Text value)
{
    Utils::Diamonds = WholeNumber(value);
    // Raised after the assignment, so that a listener that reads the balance finds the new one.
    Utils::DiamondBalanceChanged.Raise(0);
}

void SetLanguage(Path, Text value)
{
    // The code is tried before the name, so a text that could be either counts as a code.
    const Localisation::Language* language = Localisation::FindLanguageByCode(value);
    if (!language)
        language = Localisation::FindLanguage(value);
    if (!language)
        throw Failure("there is no such language");
    if (!Localisation::SetLanguage(language->Name))
        throw Failure("that language has no texts yet");
}

// The value goes to two places, but "option." is read back from Overrides alone.
void SetOption(Path name, Text value)
{
    Utils::SetSwitch(name, value);
    Overrides::Set(name, value);
}

/// Whether the tutorial's hand points at the board.
std::string BoardHand(Path)
{
    const bool shown = Utils::tutorialScreen && Utils::tutorialScreen->TutorialHand_Game->Owner().ActiveInHierarchy();
    return shown ? "board" : "none";
}

// Plain function pointers suffice because the functions capture nothing and reach the game through
// globals. A null Set marks a value that can only be read.
struct Value {
    /// With a final dot, the start of a family of names.
    std::string_view Name;
    // Gets an empty path when the name is not a family's.
    std::string (*Get)(Path);
    void (*Set)(Path, Text) = nullptr;
};

// clang-format off
constexpr Value kValues[] = {
    {"buttons",   [](Path) { return Strings::Join(Survey::PressableButtons(), "\n"); }},
    {"labels",    LabelTexts},
    {"unfit",     [](Path) { return PrintedFindings(Survey::Findings()); }},
    {"findings",  [](Path) { return PrintedFindings(Survey::Findings()); }},
    {"link",      [](Path) { return lastLink; }},
    {"language",  [](Path) { return std::string(Localisation::Current().Name); }, SetLanguage},
    {"option.",   [](Path name) { return Overrides::Get(name); }, SetOption},
    {"diamonds",  [](Path) { return std::to_string(Utils::Diamonds); }, SetDiamonds},
    {"score",     [](Path) { return std::to_string(Utils::LeaderboardScore); },
                  [](Path, Text value) { Utils::LeaderboardScore = WholeNumber(value); }},
    {"stock.",    [](Path name) { return std::to_string(StockOf(name)); }, SetStock},
    {"save.",     [](Path path) { return GetByPath(SaveUtils::FieldsOf(*Utils::playerSave), path); },
                  [](Path path, Text value) { SetByPath(SaveUtils::FieldsOf(*Utils::playerSave), path, value); }},
    {"settings.", [](Path path) { return GetByPath(SaveUtils::FieldsOf(*Utils::settingsSave), path); },
                  [](Path path, Text value) { SetByPath(SaveUtils::FieldsOf(*Utils::settingsSave), path, value); }},
    {"island.",   DescribeIsland},
    {"tutorial",  [](Path) { return Utils::tutorialScreen ? EnumName(Utils::tutorialScreen->CurrentMessage) : "None"; }},
    {"guide",     [](Path) { return std::string(Utils::tutorialScreen && Utils::tutorialScreen->ShowingTutorial() ? "shown" : "hidden"); }},

    {"state",     [](Path) { return EnumName(Utils::game->CurrentTileState); }},
    {"board",     [](Path) { return DescribeBoard(); }},
    {"camera",    [](Path) { return DescribeBoardCamera(); }},
    {"hand",      BoardHand},
    {"lesson",    [](Path) { return EnumName(GameState::CurrentTutorial()); }},
    {"outcome",   [](Path) { return EnumName(GameState::GameOverReason); }},
    {"rescued",   [](Path) { return std::to_string(Rescues::SurvivorCount()); }},
    {"collected", [](Path) { return std::to_string(Rescues::ValuableCount()); }},
    {"earned",    [](Path) { return std::to_string(GameState::DiamondsEarnt); },
                  [](Path, Text value) { GameState::DiamondsEarnt = WholeNumber(value); }},
    {"turns",     [](Path) { return std::to_string(GameState::TurnsRemaining()); },
                  [](Path, Text value) { GameState::SetTurnsRemaining(WholeNumber(value)); }},
    {"seconds",   [](Path) { return std::to_string(GameState::TimeRemaining()); },
                  [](Path, Text value) { GameState::SetTimeRemaining(WholeNumber(value)); }},
    {"lives",     [](Path) { return std::to_string(GameState::LivesRemaining()); },
                  [](Path, Text value) { GameState::SetLivesRemaining(WholeNumber(value)); }},
    {"rules.",    [](Path path) { return GetByPath(Field::Of(*GameRules::Rules), path); },
                  [](Path path, Text value) { SetByPath(Field::Of(*GameRules::Rules), path, value); }},
};
// clang-format on

const Value& Find(const std::string& name)
{
    for (const Value& value : kValues) {
        // A family takes any name that begins with it, dot included, while other names must be
        // equal: "stock.X" finds "stock.", but "stock" finds nothing. The first match in the table
        // wins.
        if (value.Name.ends_with('.') ? name.starts_with(value.Name) : name == value.Name)
            return value;
    }
    throw Failure("there is no value " + name);
}

// Tests one entry: "~x" asks whether it contains x, ">5" and "<5" compare numbers, and anything
// else must be equal to it.
bool EntryMatches(std::string_view entry, std::string_view wanted)
{
    if (wanted.starts_with('~'))
        return Strings::Contains(entry, wanted.substr(1));
    if (wanted.starts_with('>') || wanted.starts_with('<')) {
        const auto number = Strings::ParseDouble(entry);
        const auto bound = Strings::ParseDouble(wanted.substr(1));
        // Both bounds are strict: "12" passes ">5" but not ">12". If either side is no number, the
        // whole text is compared instead, sign included, so a label such as "> Next" can still be
        // matched.
        if (number && bound)
            return wanted.front() == '>' ? *number > *bound : *number < *bound;
    }
    return entry == wanted;
}

} // namespace

std::string Read(const std::string& name)
{
    const Value& value = Find(name);
    // Find has matched this many characters at the start, so the cut is never past the end:
    // "save.a.b" leaves "a.b".
    return value.Get(name.substr(value.Name.size()));
}

void Write(const std::string& name, const std::string& text)
{
    const Value& value = Find(name);
    // Must come before the call below, as calling through a null function pointer is undefined.
    if (!value.Set)
        throw Failure(name + " cannot be set");
    value.Set(name.substr(value.Name.size()), text);
}

// True when at least one entry fits.
bool Matches(const std::string& name, std::string_view wanted)
{
    // Turns round the answer for the whole list, not for each entry: "!Play" on "labels" holds
    // when no label reads "Play", not when some label reads otherwise.
    if (wanted.starts_with('!'))
        return !Matches(name, wanted.substr(1));
    const auto matches = [wanted](std::string_view entry) { return EntryMatches(entry, wanted); };
    // Handing the test to the survey spares it the buttons with other names, which going through
    // Read would not.
    if (name == "buttons")
        return !Survey::PressableButtons(matches).empty();
    return std::ranges::any_of(Strings::Split(Read(name), '\n'), matches);
}

// The opener only notes the address and opens nothing itself.
void CaptureLinks()
{
    Platform::Links::SetOpener([](const std::string& address) { lastLink = address; });
}

} // namespace Dev::Values
