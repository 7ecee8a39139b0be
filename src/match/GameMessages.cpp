#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "match/Game.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace Island {
namespace {

/// Between two messages, which a thick outline and shadow and a bounce draw past their words' bounds, the room is a
/// share of the older one's height.
constexpr float kMessageGapPerHeight = 0.3f;
/// A message is moved down past at most this many others.
constexpr int kMostMoves = 8;
/// A message that has faded further has all but gone, and another may take its place.
constexpr float kFadedOut = 0.01f;
/// How fast a message on show moves out of the way of a thumbs-up that comes over it, in the interface's units a
/// second: about as fast as a tile falls, so that it keeps clear of one that falls onto it.
constexpr float kCheerStepSpeed = 900;

Rect Grown(Rect area, float by)
{
    return {area.Min - by, area.Max + by};
}

Rect WordsOf(const TextEffect& message)
{
    return message.TextOnlyLabel->ParentText->WorldBounds();
}

bool IsOnShow(const TextEffect& message)
{
    return message.ActiveSelf() && message.TimeUntilFinished() > 0 && message.TextOnlyLabel->ActiveSelf() &&
           message.Opacity() >= kFadedOut;
}

/// An area over the board, in the interface's units, which the level's messages are placed in.
Rect InInterface(const Rect& onBoard)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    const Vec2 a = interface.ScreenToWorld(board.WorldToScreen(onBoard.Min));
    const Vec2 b = interface.ScreenToWorld(board.WorldToScreen(onBoard.Max));
    return {glm::min(a, b), glm::max(a, b)};
}

enum class Way : std::uint8_t { Up, Down };

/// How far `words` go, up or down, past one area after another until they are clear of all of them; up is positive.
float Clearance(Rect words, const std::vector<Rect>& areas, Way way)
{
    float moved = 0;
    for (int move = 0; move < kMostMoves; ++move) {
        float step = 0;
        for (const Rect& area : areas) {
            if (area.Overlaps(words))
                step = std::max(step, way == Way::Up ? area.Max.y - words.Min.y : words.Max.y - area.Min.y);
        }
        if (step <= 0)
            break;
        const Vec2 by(0, way == Way::Up ? step : -step);
        words = {words.Min + by, words.Max + by};
        moved += by.y;
    }
    return moved;
}

/// The words of the other messages that show, with the room kept between two messages.
std::vector<Rect> OtherMessagesOnShow(std::span<const Ref<TextEffect>> messages, const TextEffect& shown)
{
    std::vector<Rect> others;
    for (const Ref<TextEffect>& other : messages) {
        if (other.Get() != &shown && IsOnShow(*other)) {
            const Rect words = WordsOf(*other);
            others.push_back(Grown(words, words.Size().y * kMessageGapPerHeight));
        }
    }
    return others;
}

/// Whether a message moved up by `lift` still rises all the way under the top bar and the texts at the top.
bool HasRoomToRise(const TextEffect& message, float lift)
{
    const Camera& interface = *Utils::Device->UICamera;
    const Node* parent = message.Owner().Parent();
    const float rise = message.RiseLeft() * (parent ? glm::length(parent->World().Up) : 1);
    const Rect words = WordsOf(message);
    const Vec2 a = interface.WorldToScreen(words.Min + Vec2(0, lift));
    const Vec2 b = interface.WorldToScreen(words.Max + Vec2(0, lift + rise));
    const Rect swept{glm::min(a, b), glm::max(a, b)};
    return std::ranges::none_of(Utils::objectManager->ReachOfWhatIsAtTop(&message),
                                [&](const Rect& top) { return top.Overlaps(swept); });
}

/// Moves a message's words up or down by `by`, in the interface's units.
void MoveLine(TextEffect& message, float by)
{
    if (by == 0)
        return;
    Node& line = *message.TextOnlyLabel->Owner().Parent();
    Utils::SetLocalY(line, line.LocalPosition().y + by / glm::length(line.World().Up));
}

} // namespace

std::array<Ref<TextEffect>, 4> Game::BoardMessages() const
{
    return {TE_NoMoreMatches, TE_WinConditionProgress, TE_LoseConditionProgress, TE_WhirlpoolWarning};
}

void Game::StandClearOfOtherMessages(TextEffect& shown)
{
    // Each message rises from the one place that it is given, and may come into view while an older one still rises
    // from there. Its line is moved instead, down below the older words; all of them rise alike, so they stay apart.
    // A line that shrank beside what flew past its last showing is whole again.
    Node& line = *shown.TextOnlyLabel->Owner().Parent();
    line.SetLocalPosition(Vec3(0));
    line.SetLocalScale(1);
    std::vector<Rect> older = OtherMessagesOnShow(BoardMessages(), shown);
    // And below the words that rise over the board itself, such as a move's praise, which its own camera shows.
    for (const Ref<Node>& node : Utils::objectManager->MC_TextEffect_Game.GetAllActive()) {
        const Ref<TextEffect> text = node->Get<TextEffect>();
        if (!text || !text->IsRisingText() || text->Opacity() < kFadedOut)
            continue;
        const Rect here = InInterface(WordsOf(*text));
        older.push_back(Grown(here, here.Size().y * kMessageGapPerHeight));
    }
    MoveLine(shown, Clearance(WordsOf(shown), older, Way::Down));
    StandClearOfCheers(shown);
}

std::vector<Rect> Game::CheersInInterface(float gap)
{
    std::erase_if(cheering, [](const Ref<Person_Game>& person) {
        return !person || !person->GivenThumbsUp || !person->BubbleSprite->Owner().ActiveInHierarchy();
    });
    // The bubble, and the face under it, down to the middle of the survivor who gives it.
    std::vector<Rect> cheers;
    for (const Ref<Person_Game>& person : cheering) {
        const Rect bubble = person->BubbleSprite->WorldBounds();
        const Vec2 middle(person->Owner().WorldPosition());
        const Vec2 across(bubble.Size().x / 2, 0);
        const Rect cheer{glm::min(bubble.Min, middle - across), glm::max(bubble.Max, middle + across)};
        cheers.push_back(Grown(InInterface(cheer), gap));
    }
    return cheers;
}

void Game::StandClearOfCheers(TextEffect& shown)
{
    // A rescued survivor's tile may still fall down its column, and the bubble with it, while the message rises: a
    // message above the bubble only parts from it. Where the top leaves it no room to rise there, it stands below the
    // bubble, and keeps below it as the bubble comes down.
    const Rect words = WordsOf(shown);
    const std::vector<Rect> bubbles = CheersInInterface(words.Size().y * kMessageGapPerHeight);
    if (bubbles.empty())
        return;
    const std::vector<Rect> others = OtherMessagesOnShow(BoardMessages(), shown);
    std::vector<Rect> columns = others;
    for (const Rect& bubble : bubbles)
        columns.push_back({{bubble.Min.x, std::numeric_limits<float>::lowest()}, bubble.Max});
    float move = Clearance(words, columns, Way::Up);
    if (move > 0 && !HasRoomToRise(shown, move)) {
        std::vector<Rect> below = others;
        below.insert(below.end(), bubbles.begin(), bubbles.end());
        move = Clearance(words, below, Way::Down);
    }
    MoveLine(shown, move);
}

void Game::KeepMessagesClearOfCheers()
{
    if (cheering.empty() || !Utils::Device->GameCamera || !Utils::Device->UICamera)
        return;
    for (const Ref<TextEffect>& message : BoardMessages()) {
        if (!IsOnShow(*message))
            continue;
        const Rect words = WordsOf(*message);
        const std::vector<Rect> bubbles = CheersInInterface(words.Size().y * kMessageGapPerHeight);
        if (std::ranges::none_of(bubbles, [&](const Rect& bubble) { return bubble.Overlaps(words); }))
            continue;
        std::vector<Rect> around = OtherMessagesOnShow(BoardMessages(), *message);
        around.insert(around.end(), bubbles.begin(), bubbles.end());
        // Out of its way on the nearer side, up where the top leaves room to rise.
        const float up = Clearance(words, around, Way::Up);
        const float down = Clearance(words, around, Way::Down);
        const float move = up < -down && HasRoomToRise(*message, up) ? up : down;
        const float reach = kCheerStepSpeed * Time::Delta();
        MoveLine(*message, std::clamp(move, -reach, reach));
    }
}

void Game::KeepTurnWarning(Ref<TextEffect> warning)
{
    turnWarning = warning;
    turnWarningTurns = GameState::TurnsRemaining();
}

} // namespace Island
