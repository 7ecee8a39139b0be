/*
 * Hands out random picture names for people and penguins, either a whole exchange between two
 * speakers or a single thought. Exchange deals an alternating list of remarks out to the two
 * speakers, and each getter draws from a Deck of its own. A Deck lives on between calls, so what
 * one caller was given is withheld from the next callers for a few draws. The getters return
 * copies, so a caller can change its result without touching the table.
 */
#include "island/people/Emoji.h"

#include "foundation/Utils.h"

#include <algorithm>
#include <deque>

namespace Island::Emoji {
namespace {

// A picture is named by the code point of the character that it stands for.
constexpr auto smiley = "1f603";
constexpr auto slightly_frowning_face = "1f641";
constexpr auto grimacing = "1f62c";
constexpr auto face_with_tears_of_joy = "1f602";
constexpr auto face_with_rolling_eyes = "1f644";
constexpr auto grinning_face = "1f600";
constexpr auto astonished_face = "1f632";
constexpr auto unamused_face = "1f612";
constexpr auto sleeping_face = "1f634";
constexpr auto slightly_smiling_face = "1f642";
constexpr auto smiling_face_with_sunglasses = "1f60e";
constexpr auto fork_and_knife = "1f374";
constexpr auto hamburger = "1f354";
constexpr auto broccoli = "1f966";
constexpr auto pile_of_poo = "1f4a9";
constexpr auto party_popper = "1f389";
constexpr auto wrapped_gift = "1f381";
constexpr auto birthday_cake = "1f382";
constexpr auto ice_cream = "1f368";
constexpr auto pineapple = "1f34d";
constexpr auto pizza = "1f355";
constexpr auto strawberry = "1f353";
constexpr auto fishing_pole = "1f3a3";
constexpr auto camping = "1f3d5";
constexpr auto guitar = "1f3b8";
constexpr auto singer = "1f3a4";
constexpr auto alien = "1f47d";
constexpr auto hot_beverage = "2615";
constexpr auto beach_with_umbrella = "1f3d6";
constexpr auto sandwich = "1f96a";
constexpr auto stopwatch = "23f1";
constexpr auto fish = "1f41f";
constexpr auto sushi = "1f363";
constexpr auto water_wave = "1f30a";
constexpr auto bubble_tea = "1f9cb";
constexpr auto shrimp = "1f990";
constexpr auto squid = "1f991";
constexpr auto tropical_fish = "1f420";
constexpr auto snowman = "2603";
constexpr auto sun = "2600";
constexpr auto snowflake = "2744";
constexpr auto spouting_whale = "1f433";

/// Draws from a table, leaving out the last few entries that it gave.
template <class Entry>
struct Deck {
    std::vector<Entry> Entries;
    // Has to be smaller than the number of entries. Otherwise every index would in time be
    // withheld and Draw would loop without end.
    std::size_t Remembered;
    // Indices into Entries, the oldest first. Two entries with equal content would still count as
    // different ones.
    std::deque<int> LastGiven{};

    // Picks again until the index is not among the last ones given. With seven entries and four
    // remembered, at least three are free at each draw, and four others come between two showings
    // of the same entry.
    const Entry& Draw()
    {
        int index = 0;
        do
            index = Utils::random.Next(std::ssize(Entries));
        while (std::ranges::find(LastGiven, index) != LastGiven.end());
        // Trimming comes after the push, so the newest index stays and the oldest becomes free
        // again.
        LastGiven.push_back(index);
        if (LastGiven.size() > Remembered)
            LastGiven.pop_front();
        return Entries[index];
    }
};

/// The two speakers take turns.
EmojiConversation Exchange(std::initializer_list<const char*> remarks)
{
    EmojiConversation conversation;
    for (const char* remark : remarks) {
        // Both lists grow by one for each remark, so the length of either is the number of the
        // step. Remarks a, b, c give the opener a, empty, c and the other speaker empty, b, empty.
        const bool openersTurn = conversation.Chat1.size() % 2 == 0;
        conversation.Chat1.push_back(openersTurn ? remark : "");
        conversation.Chat2.push_back(openersTurn ? "" : remark);
    }
    return conversation;
}

} // namespace

EmojiConversation GetRandomConversation()
{
    static Deck<EmojiConversation> Conversations{
        .Entries = {Exchange({fork_and_knife, hamburger, smiley}),
                    Exchange({fork_and_knife, broccoli, slightly_frowning_face}),
                    Exchange({pile_of_poo, grimacing, face_with_tears_of_joy, face_with_rolling_eyes}),
                    Exchange({party_popper, birthday_cake, wrapped_gift, grinning_face, grinning_face}),
                    Exchange({pineapple, pizza, strawberry, ice_cream}),
                    Exchange({fishing_pole, guitar, camping, singer}),
                    Exchange({alien, astonished_face, face_with_tears_of_joy, unamused_face})},
        .Remembered = 4};
    return Conversations.Draw();
}

EmojiConversation GetRandomPenguinConversation()
{
    // Once two are remembered, each draw is between the other two.
    static Deck<EmojiConversation> PenguinConversations{
        .Entries = {Exchange({fish, shrimp, tropical_fish, squid}),
                    Exchange({sun, snowflake, beach_with_umbrella, snowman}),
                    Exchange({hamburger, slightly_frowning_face, sushi, grinning_face}),
                    Exchange({spouting_whale, astonished_face, face_with_tears_of_joy, unamused_face})},
        .Remembered = 2};
    return PenguinConversations.Draw();
}

std::string GetRandomThought()
{
    static Deck<const char*> Thoughts{.Entries = {pizza, slightly_smiling_face, sleeping_face, beach_with_umbrella,
                                                  stopwatch, smiling_face_with_sunglasses, hot_beverage, sandwich,
                                                  bubble_tea},
                                      .Remembered = 4};
    return Thoughts.Draw();
}

std::string GetRandomPenguinThought()
{
    // With one remembered, no thought comes twice running.
    static Deck<const char*> PenguinThoughts{.Entries = {sushi, fish, water_wave}, .Remembered = 1};
    return PenguinThoughts.Draw();
}

} // namespace Island::Emoji
