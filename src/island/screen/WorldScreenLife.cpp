/*
 * Keeps the idle island lively with walkers, chats, thoughts and gulls. UpdateIslandLife counts
 * two waits down by the time that has passed and acts when one runs out; each action sets its own
 * next wait, without which it would fire again on the next update. A chat turn becomes either a
 * talk between a pair or a thought over one walker. The gulls do not depend on these waits and are
 * set going by StartSeagulls.
 */
#include "foundation/SceneQueries.h"
#include "foundation/people/Person.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/Seagull.h"
#include "island/people/Emoji.h"
#include "island/people/Person_Map.h"

namespace Island {
namespace {

constexpr double kChanceOfPairChat = 0.45;
constexpr float kSecondsBeforeFirstWord = 0.3f;
constexpr float kSecondsWhileCovered = 5;
/// The others set off at once.
constexpr int kGullsWithDelayedStart = 2;

/// `least` seconds and two dice of 0 to `pips`, so that middling waits are the likeliest.
float RollWait(int least, int pips)
{
    return least + Utils::random.Next(pips + 1) + Utils::random.Next(pips + 1);
}

} // namespace

void WorldScreen::UpdateIslandLife()
{
    wanderingSurvivorWait -= Time::Delta();
    if (wanderingSurvivorWait <= 0)
        SendSurvivorWalking();
    chattingSurvivorWait -= Time::Delta();
    if (chattingSurvivorWait <= 0)
        StartSurvivorChat();
}

void WorldScreen::StartSurvivorChat()
{
    // Nothing is shown behind clouds or a dialog; the next try comes five seconds later.
    if (Utils::IsCloudBackgroundActive() || Utils::IsADialogOpen())
        chattingSurvivorWait = kSecondsWhileCovered;
    else if (Utils::random.NextDouble() < kChanceOfPairChat)
        StartPairChat();
    else
        StartThought();
}

void WorldScreen::StartPairChat()
{
    // 12 to 18 seconds, most often 15. Set before the empty check, so that an island without pairs
    // waits as well.
    chattingSurvivorWait = RollWait(12, 3);
    if (chattingPeople.empty())
        return;
    if (chattingPeople.size() > 1) {
        // The draw starts at index 1 and the chosen pair moves to the front, so the pair that
        // spoke last is passed over. Two pairs simply take turns.
        const auto chosen = chattingPeople.begin() + Utils::random.Next(1, std::ssize(chattingPeople));
        std::rotate(chattingPeople.begin(), chosen, chosen + 1);
    }

    // These are copies, so the swap leaves the stored pair as it was.
    auto [opener, listener] = chattingPeople.front();
    if (Utils::random.NextDouble() < 0.5)
        std::swap(opener, listener);
    const bool penguins = opener->Definition.IsPenguin && listener->Definition.IsPenguin;
    const EmojiConversation conversation =
        penguins ? Emoji::GetRandomPenguinConversation() : Emoji::GetRandomConversation();
    opener->Person->ShowChattingAnimation(kSecondsBeforeFirstWord, conversation.Chat1);
    listener->Person->ShowChattingAnimation(kSecondsBeforeFirstWord, conversation.Chat2);
}

void WorldScreen::StartThought()
{
    People thinkers;
    std::ranges::copy_if(walkingPeople, std::back_inserter(thinkers), &Person_Map::CanHaveThoughtBubble);
    if (thinkers.empty()) {
        // Nobody can think just now, so look again after 2 to 4 seconds instead of the usual 7 to
        // 11.
        chattingSurvivorWait = Utils::random.Next(2, 5);
        return;
    }
    chattingSurvivorWait = RollWait(7, 2);
    const Ref<Person_Map> thinker = Utils::random.Pick(thinkers);
    thinker->Person->ShowThinkingAnimation(thinker->Definition.IsPenguin ? Emoji::GetRandomPenguinThought()
                                                                         : Emoji::GetRandomThought());
}

void WorldScreen::StartSeagulls()
{
    for (int i = 0; i < std::ssize(Seagulls); ++i)
        StartSeagull(*Seagulls[i], i < kGullsWithDelayedStart);
}

void WorldScreen::StartSeagull(Seagull& gull, bool randomDelay)
{
    // Without raised land there is no place to start from, and the gull is left alone.
    if (!allRaisedLandTiles.empty())
        gull.StartAnimation(Utils::random.Pick(allRaisedLandTiles)->Owner().LocalPosition(), randomDelay);
}

} // namespace Island
