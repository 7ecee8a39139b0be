/*
 * Checks the helpers for texts and game state at the values where they change behaviour: times and
 * padded numbers, month names in the different languages, groups of diamond balances, the shuffle
 * and deep links. Language, preferences and balances are shared state, so the language tests put
 * back English and empty preferences when they are done.
 */
#include "engine/storage/Preferences.h"
#include "engine/text/Localisation.h"
#include "foundation/util/Shuffle.h"
#include "foundation/util/TextUtils.h"
#include "platform/Links.h"

#include <gtest/gtest.h>

namespace Island::Utils {
namespace {

TEST(Texts, TimesAndNumbersAtTheirBoundaries)
{
    // Hours are not turned into days: 100000 s is 27 * 3600 + 46 * 60 + 40. GetTimeString does not
    // even turn minutes into hours, so 4530 s is 75:30. ZeroPadInt counts the minus sign as a
    // character of the width, hence "0-5", whereas PadIntTwoZeros gives "00" for a negative
    // number.
    const std::pair<std::string, const char*> cases[] = {
        {GetTimerStringUsingColon(0), ""},
        {GetTimerStringUsingColon(3599), "59:59"},
        {GetTimerStringUsingColon(100000), "27:46:40"},
        {GetTimerStringWithFormattedLetters(3600), "1<size=-30>h</size> 0<size=-30>m</size>"},
        {GetTimerStringWithFormattedLetters_Short(3599), "59<size=-30>m</size>"},
        {GetTimerStringWithFormattedLetters_Short(59), "59<size=-30>s</size>"},
        {StringHelper::GetTimeString(4530), "75:30"},
        {PadIntTwoZeros(-3), "00"},
        {ZeroPadInt(-5, 3), "0-5"},
        {StringHelper::ZeroPadNumber(0.125, 2), "0.12"},
        {GetYearMonthKey(3, 2024), "2024_03"},
        {GetMonthName(12, true), "Dec {0}"},
        {GetMonthName(13, false), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Texts, EveryMonthPutsTheDayAndTheYearWhereTheLanguageWantsThem)
{
    // Japanese writes the day after the month and the year before it, so no month can share one text for both.
    ASSERT_TRUE(Localisation::SetLanguage("Japanese"));
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(Localisation::Format(GetMonthName(month, true), 12), fmt::format("{}月12日", month));
        EXPECT_EQ(Localisation::Format(GetMonthName(month, false), 2026), fmt::format("2026年{}月", month));
    }
    Localisation::SetLanguage("English");
    // Reset after the language is switched back, so that nothing the switch may have stored stays
    // behind.
    Preferences::Shared() = Preferences();
}

TEST(Texts, EveryLanguagePutsTheNumberOnTheSameSideOfEveryMonth)
{
    for (const Localisation::Language& language : Localisation::Languages()) {
        ASSERT_TRUE(Localisation::SetLanguage(language.Name));
        for (const bool abbreviated : {true, false}) {
            // January sets the rule for the other months, separately for short and full names,
            // since one language may differ between them: Japanese has the day after the month but
            // the year before it.
            const bool numberFirst = GetMonthName(1, abbreviated).starts_with("{0}");
            for (int month = 2; month <= 12; ++month)
                EXPECT_EQ(GetMonthName(month, abbreviated).starts_with("{0}"), numberFirst)
                    << language.Name << ": " << GetMonthName(month, abbreviated);
        }
    }
    Localisation::SetLanguage("English");
    Preferences::Shared() = Preferences();
}

TEST(Hub, DiamondBalancesFallIntoTheirGroups)
{
    // The edges of the groups: 49999 is the last balance of its group and 50000 the first of the
    // next. A negative balance counts with the lowest.
    for (const auto& [balance, group] :
         {std::pair{-1, "0-99"}, {100, "100-249"}, {49999, "10000-49999"}, {50000, "50000+"}}) {
        Diamonds = balance;
        EXPECT_EQ(GetDiamondBalanceGroup(), group);
    }
}

TEST(Hub, ADerangedShuffleMovesEveryElementAndGivesUpOnEqualOnes)
{
    // A fixed seed gives the same 20 shuffles on each run.
    Random::SetMasterSeed(1);
    for (int round = 0; round < 20; ++round) {
        std::vector list{0, 1, 2, 3};
        DerangedShuffle(list);
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(list[i], i);
    }
    // Two equal elements cannot be arranged so that either place gets a different value, so the
    // shuffle has to return rather than try for ever.
    std::vector equal{7, 7};
    DerangedShuffle(equal);
    EXPECT_EQ(equal, (std::vector{7, 7}));
}

TEST(Hub, ADeepLinkGivesItsEventInCapitals)
{
    // "%43" decodes to "C". The second "eventid" stands after the "#", outside the query, and must
    // not be found.
    const Platform::Links::LinkActivation link{"vorrabel://open?from=mail&eventid=+ab%43#eventid=no"};
    SetDeepLinkedEventID(link.QueryValue("eventid").value_or(""));
    EXPECT_EQ(DeepLinkedEventID, "ABC");
    // Names match whole: "event" does not find "eventid".
    EXPECT_FALSE(link.QueryValue("event"));
}

} // namespace
} // namespace Island::Utils
