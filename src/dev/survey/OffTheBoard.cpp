#include "dev/survey/Kinds.h"
#include "dev/survey/Look.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "foundation/Utils.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Dev::Survey {

using namespace Island;

namespace {

/// How far, in units, the edge of what a clip leaves may miss the line it was set to, after the trip to the world's
/// space and back.
constexpr float kClipRounding = 0.01f;

/// Whether a point in the board's space lies on its frame: on the dark face around a cell of the board, with a tile
/// in it or not, or over a column's highest cell as far as the frame's top edge, where new tiles come in from behind
/// it. Ships and crates that sail in from below come out from behind the face's bottom edge.
bool IsOnFrame(const GameBoard& board, Vec2 point)
{
    const int nearestX = RoundToInt(point.x / Utils::TileSize);
    const int nearestY = RoundToInt(point.y / Utils::TileSize);
    for (int x = nearestX - 1; x <= nearestX + 1; ++x) {
        const float sideways = std::abs(point.x - x * Utils::TileSize);
        if (x < 0 || x >= GameRules::MAX_GRID_SIZE || sideways > GameBoard::kFaceSideways)
            continue;
        for (int y = nearestY - 1; y <= nearestY + 1; ++y) {
            const float up = point.y - y * Utils::TileSize;
            if (board.IsCellOfBoard(x, y) && up <= GameBoard::kFaceUp + kClipRounding &&
                up >= -GameBoard::kFaceDown - kClipRounding)
                return true;
        }
        if (board.ColumnHasActiveTile(x) && point.y >= board.HighestColumnPosition.at(x) &&
            point.y <= board.FrameTopOver(x) + kClipRounding)
            return true;
    }
    return false;
}

} // namespace

std::vector<Finding> OffTheBoard()
{
    std::vector<Finding> found;
    if (!Utils::game || !Utils::game->gb || !Utils::game->gb->Owner().ActiveInHierarchy())
        return found;
    const GameBoard& board = *Utils::game->gb;
    const Node& frame = board.Owner();
    // The tiles of which something shows in a camera's view, found from what the views hold up to the tiles.
    std::unordered_map<const Node*, bool> drawnOn;
    const std::vector<Ref<Tile>>& tiles = BoardTiles();
    for (const Ref<Tile>& tile : tiles)
        drawnOn.emplace(&tile->Owner(), false);
    for (const auto& [drawable, facts] : AllFacts()) {
        if (!drawable->IsActiveAndEnabled() || drawable->Alpha() < kUnseenAlpha || facts.Bounds.Size().x <= 0 ||
            (facts.Clip && !facts.Clip->Contains(facts.Bounds.Centre())))
            continue;
        for (const Node* step = &drawable->Owner(); step && step != &frame; step = step->Parent()) {
            if (const auto on = drawnOn.find(step); on != drawnOn.end())
                on->second = true;
        }
    }
    const auto check = [&](const Node& node, std::string_view what, float half) {
        const std::optional<Rect> shown = drawnOn.at(&node) ? ShownPart(node, frame, half) : std::nullopt;
        if (!shown)
            return;
        const std::array<Vec2, 4> corners{shown->Min, shown->Max, Vec2(shown->Min.x, shown->Max.y),
                                          Vec2(shown->Max.x, shown->Min.y)};
        if (!std::ranges::all_of(corners, [&](Vec2 corner) { return IsOnFrame(board, corner); })) {
            const Vec2 at = frame.World().Unapply(node.WorldPosition());
            found.push_back({Prefix(node, "off the board") + fmt::format("{} {}", what, PathFrom(ScreenOf(node), node)),
                             fmt::format("at {:.0f},{:.0f} of the board", at.x, at.y)});
        }
    };
    const float rim = Utils::TileSize * (0.5f - kTileRim);
    for (const Ref<Tile>& tile : tiles) {
        if (tile->IsActiveAndEnabled())
            check(tile->Owner(), "tile", rim);
    }
    return found;
}

} // namespace Dev::Survey
