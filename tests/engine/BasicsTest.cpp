/*
 * Pins down small building blocks of the engine by literal results: named enumerations, seeded
 * random numbers, identifiers, a map in insertion order and strict string helpers.
 */
#include "engine/core/Enum.h"
#include "engine/core/Guid.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Low follows -1 and is 0, Spring follows 5 and is 6, and Usual repeats the value of Low. The list
// also ends in a comma, which the macro has to tolerate.
struct Harbour {
    ENGINE_NESTED_ENUM(Tide, Unknown = -1, Low, // a comment, with a comma
                       High = 5, Spring, Usual = Low, );
};

TEST(Enum, NamesAndValuesComeFromTheList)
{
    using enum Harbour::Tide;
    EXPECT_EQ(EnumValues<Harbour::Tide>(), (std::vector{Unknown, Low, High, Spring, Usual}));
    // No name belongs to 2, so the number itself is written.
    EXPECT_EQ(fmt::format("{} {} {}", Unknown, Spring, Harbour::Tide{2}), "Unknown Spring 2");
    EXPECT_EQ(ParseEnum<Harbour::Tide>("High"), High);
    EXPECT_FALSE(ParseEnum<Harbour::Tide>("high"));
}

TEST(Random, IsTheSameEverywhereAndKeepsToItsRange)
{
    EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAF); // the published first output of SplitMix64

    Random random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Next(-1, 2));
    // The upper bound is excluded: Next(-1, 2) yields -1, 0 and 1. An empty range such as (7, 3)
    // gives its lower bound.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Next(7, 3), 7);
}

TEST(Random, TheMasterSeedAlsoReachesGeneratorsMadeEarlier)
{
    Random first, second;
    const auto draw = [&](int seed) {
        Random::SetMasterSeed(seed);
        return std::array{first.NextBits(), second.NextBits()};
    };
    const auto run = draw(5);
    EXPECT_NE(run[0], run[1]);
    EXPECT_NE(draw(6), run);
    // Setting a seed restarts both existing generators, so 5 repeats its run even after 6, while
    // the two still differ from each other.
    EXPECT_EQ(draw(5), run);
}

TEST(Guid, ReadsBackFromItsText)
{
    const std::string text = "0a1b2c3d-0001-4f00-8abc-00ff00ff00ff";
    EXPECT_EQ(Guid::Parse(text).value().ToString(), text);
    // The length stays at 36, but the dashes shift by one and the last character is no hexadecimal
    // digit.
    EXPECT_FALSE(Guid::Parse(text.substr(1) + "g"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasing)
{
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_FALSE(map.Add("a", 9));
    map.erase("c");
    // An erased key that returns goes to the end, not to its former place.
    map["c"] = 4;
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"a", 2}, {"b", 3}, {"c", 4}}));
    EXPECT_EQ(map.at("b"), 3);
}

TEST(Strings, NumbersAreParsedStrictly)
{
    EXPECT_EQ(Strings::ParseInt("-12"), -12);
    EXPECT_EQ(Strings::ParseDouble("+1.5e2"), 150);
    for (const char* text : {"", " 1", "1 ", "1,5", "+-1", "0x10", "nan", "inf", "1e999"})
        EXPECT_FALSE(Strings::ParseDouble(text)) << text;
    // One more than the largest 32-bit integer is refused, not wrapped or clamped.
    EXPECT_FALSE(Strings::ParseInt("2147483648"));
}

TEST(Strings, SplitsReplacesAndEscapes)
{
    EXPECT_EQ(Strings::Join(Strings::Split("a,,b,", ','), "|"), "a||b|");
    EXPECT_EQ(Strings::Replace("a.a", "a", "aa"), "aa.aa");
    EXPECT_EQ(Strings::ToUpper("az{é"), "AZ{é");
    EXPECT_EQ(Strings::UrlEscape("a b&é~"), "a%20b%26%C3%A9~");
    // Malformed or cut-off escapes stay as they are.
    EXPECT_EQ(Strings::UrlUnescape("%C3%a9%zz%4"), "é%zz%4");
}

} // namespace
} // namespace Engine
