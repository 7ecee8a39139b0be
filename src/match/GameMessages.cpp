#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameState.h"
#include "match/Game.h"

namespace Island {
namespace {

/// Between two messages, which a thick outline and shadow and a bounce draw past their words' bounds, the room is a
/// share of the older one's height.
constexpr float kMessageGapPerHeight = 0.3f;
/// A message is moved down past at most this many others.
constexpr int kMostMoves = 8;
/// A message that has faded further has all but gone, and another may take its place.
constexpr float kFadedOut = 0.01f;

Rect Grown(Rect area, float by)
{
    return {area.Min - by, area.Max + by};
}

Rect WordsOf(const TextEffect& message)
{
    return message.TextOnlyLabel->ParentText->WorldBounds();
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
    std::vector<Rect> older;
    for (const Ref<TextEffect>& other : BoardMessages()) {
        if (other.Get() != &shown && other->ActiveSelf() && other->TimeUntilFinished() > 0 &&
            other->TextOnlyLabel->ActiveSelf() && other->Opacity() >= kFadedOut) {
            const Rect words = WordsOf(*other);
            older.push_back(Grown(words, words.Size().y * kMessageGapPerHeight));
        }
    }
    // And below the words that rise over the board itself, such as a move's praise, which its own camera shows.
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    for (const Ref<Node>& node : Utils::objectManager->MC_TextEffect_Game.GetAllActive()) {
        const Ref<TextEffect> text = node->Get<TextEffect>();
        if (!text || !text->IsRisingText() || text->Opacity() < kFadedOut)
            continue;
        const Rect words = WordsOf(*text);
        const Rect here{interface.ScreenToWorld(board.WorldToScreen(words.Min)),
                        interface.ScreenToWorld(board.WorldToScreen(words.Max))};
        older.push_back(Grown(here, here.Size().y * kMessageGapPerHeight));
    }
    const float unit = glm::length(line.World().Up);
    for (int move = 0; move < kMostMoves; ++move) {
        const Rect now = WordsOf(shown);
        float drop = 0;
        for (const Rect& other : older) {
            if (other.Overlaps(now))
                drop = std::max(drop, now.Max.y - other.Min.y);
        }
        if (drop <= 0)
            break;
        line.SetLocalPosition(line.LocalPosition() - Vec3(0, drop / unit, 0));
    }
}

void Game::KeepTurnWarning(Ref<TextEffect> warning)
{
    turnWarning = warning;
    turnWarningTurns = GameState::TurnsRemaining();
}

} // namespace Island
