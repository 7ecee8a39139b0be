/*
 * Turns the drawings of three text files into levels. A heading picks the kind and count that give
 * a level its defaults, the picture becomes its layout, and the last words overwrite single
 * fields. One faulty drawing ends the whole read, with its file and heading in the message.
 */
#include "Designs.h"

#include "Kinds.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "level/rules/LevelFaults.h"

#include <ranges>

namespace Campaign {
namespace {

constexpr const char* kFiles[] = {"tutorials.txt", "campaign.txt", "special.txt"};

/// The heading is: group, number, kind, count, then "fixed" or fields of the level as Name=Value.
Design Read(const Drawing& drawing)
{
    const auto& words = drawing.Heading;
    const auto number = [&](std::size_t index) { return Strings::ParseInt(words.at(index)).value(); };
    Design design{std::make_shared<LevelDefinition>(NewLevel(ParseEnum<Kind>(words.at(2)).value(), number(3)))};
    LevelDefinition& level = *design.Level;
    level.LevelGroup = number(0);
    level.LevelNumber = number(1);
    level.SetLayout(drawing.AsBoard());
    // These come after the kind's defaults, so they win: "0 12 Rescue 8 Land_Turns=10" is level 12
    // of group 0, and its Land_Turns drops from 25 to 10.
    for (const std::string& word : words | std::views::drop(4)) {
        const std::vector<std::string> sides = Strings::Split(word, '=');
        if (word == "fixed")
            design.IsFixed = true;
        else
            SetByPath(Field::Of(level), sides.at(0), sides.at(1));
    }
    // Checked last, since a field set above can cause a fault or cure it.
    if (const std::vector<std::string> faults = FindLevelFaults(level); !faults.empty())
        throw std::runtime_error(faults.front());
    return design;
}

} // namespace

std::vector<Design> ReadDesigns()
{
    std::vector<Design> designs;
    for (const char* file : kFiles) {
        for (const Drawing& drawing : ReadDrawings(file)) {
            try {
                designs.push_back(Read(drawing));
            } catch (const std::exception& error) {
                throw std::runtime_error(
                    fmt::format("{}: {}: {}", file, Strings::Join(drawing.Heading, " "), error.what()));
            }
        }
    }
    return designs;
}

} // namespace Campaign
