/*
 * Turns command-line text into an Options record. One table, kOptions, holds each option's name,
 * help and the function that parses and stores its value. AddTo registers the table with CLI11 for
 * a real command line, and Options::Take looks up a single option by name, so both ways parse
 * alike. The parsers refuse bad text by throwing CLI::ValidationError, which Parse turns into one
 * logged line and an exit code.
 */
#include "app/Options.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/window/Window.h"
#include "foundation/Utils.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {
namespace {

using namespace Engine;

// Bounds the insets as well as the size.
constexpr int kLargestSide = 8192;

/// At least the smallest window, in both programs, so that a size that one takes the other takes too.
std::pair<int, int> ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const Vec2 smallest = Window::SmallestSize();
    const auto side = [&](std::size_t index, float least) {
        // A wrong number of parts or a part that is no number becomes 0, which the range check
        // below refuses, so every mistake gets the same message. "800" alone fails this way.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (static_cast<float>(pixels) < least || pixels > kLargestSide)
            throw CLI::ValidationError(fmt::format("expected WIDTHxHEIGHT, from {}x{} to {}x{}, not \"{}\"", smallest.x,
                                                   smallest.y, kLargestSide, kLargestSide, text));
        return pixels;
    };
    return {side(0, smallest.x), side(1, smallest.y)};
}

/// "TOP,BOTTOM", the pixels that a notch and a home bar take off the screen's safe area.
std::pair<int, int> ParseInsets(const std::string& text)
{
    const std::vector<std::string> sides = Strings::Split(text, ',');
    const auto side = [&](std::size_t index) {
        // Zero is a valid inset, so -1 stands for malformed text here: "44,0" is taken, "44" is
        // refused.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(-1) : -1;
        if (pixels < 0 || pixels > kLargestSide)
            throw CLI::ValidationError(
                fmt::format("expected TOP,BOTTOM, each from 0 to {}, not \"{}\"", kLargestSide, text));
        return pixels;
    };
    return {side(0), side(1)};
}

DateTime ParseDate(const std::string& text)
{
    if (const std::optional<DateTime> date = DateTime::ParseIso(text))
        return *date;
    throw CLI::ValidationError(fmt::format("expected a date such as 2025-10-03T12:00, not \"{}\"", text));
}

std::pair<std::string, std::string> ParseSetting(const std::string& text)
{
    // Only the first equals sign splits, so "a=b=c" sets a to "b=c". An empty value is allowed, an
    // empty name is not.
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw CLI::ValidationError(fmt::format("expected NAME=VALUE, not \"{}\"", text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

std::uint64_t ParseSeed(const std::string& text)
{
    // Read as a signed number and then converted, so negative seeds are accepted and wrap round:
    // -1 becomes the largest 64-bit value.
    if (const std::optional<std::int64_t> seed = Strings::ParseLong(text))
        return *seed;
    throw CLI::ValidationError(fmt::format("expected a whole number, not \"{}\"", text));
}

using Text = const std::string&;

// Take is a plain function pointer, so the lambdas in the table can't capture anything and are
// given the record to fill in.
struct Option {
    const char* Name;
    const char* Form;
    const char* Help;
    void (*Take)(Options&, Text);
};

// A row added here is known to both AddTo and Options::Take.
constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "Where saves are kept", [](Options& o, Text text) { o.DataFolder = text; }},
    {"--size", "WxH", "The screen's size in pixels", [](Options& o, Text text) { o.Size = ParseSize(text); }},
    {"--insets", "TOP,BOTTOM", "Pixels that a notch and a home bar keep from the screen's safe area",
     [](Options& o, Text text) { o.Insets = ParseInsets(text); }},
    {"--seed", "N", "The seed of all random numbers", [](Options& o, Text text) { o.Seed = ParseSeed(text); }},
    {"--date", "2025-10-03T12:00", "The local time that the clock runs on from",
     [](Options& o, Text text) { o.Date = ParseDate(text); }},
    {"--link", "URI", "A link that opens the game", [](Options& o, Text text) { o.Link = text; }},
    {"--set", "NAME=VALUE", "A switch, a remote value or a service's behaviour; may be repeated",
     [](Options& o, Text text) { o.Settings.push_back(ParseSetting(text)); }},
};

} // namespace

void Options::AddTo(CLI::App& program)
{
    program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), Island::Utils::VersionNumber));
    for (const Option& option : kOptions) {
        // CLI11 calls the function once for each value given. Repeated --set options therefore add
        // up, while for the others the last one wins. The callback keeps pointers to this record
        // and to the table's row, so the record must stay where it is until parsing is done.
        program.add_option(option.Name, option.Help)
            ->type_name(option.Form)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->each([this, &option](Text text) { option.Take(*this, text); });
    }
}

void Options::Take(std::string_view name, const std::string& value)
{
    // The name is compared whole, dashes included. An unknown name throws std::invalid_argument,
    // whereas a bad value throws the parser's CLI::ValidationError.
    const auto option = std::ranges::find(kOptions, name, &Option::Name);
    if (option == std::end(kOptions))
        throw std::invalid_argument(fmt::format("there is no option {}", name));
    option->Take(*this, value);
}

std::optional<int> Parse(CLI::App& program, int argc, char** argv)
{
    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success covers help and version, and derives from ParseError, so it must be caught first
        // or a request for help would end as a usage error.
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        Log(fmt::format("{}: {}", program.get_name(), error.what()));
        return Options::kUsageError;
    }
}

} // namespace App
