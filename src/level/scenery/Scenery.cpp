#include "level/scenery/Scenery.h"

#include "engine/render/QuadBatch.h"
#include "engine/scene/Camera.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "level/BoardArt.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

/// Behind the highest row.
constexpr float kBackingZ = 20;

const SpriteFrame* Picture(std::string_view name)
{
    return SpriteCollection(BoardArt::kCollection).Require(name);
}

void Prefetch(std::initializer_list<const SpriteFrame*> pictures)
{
    for (const SpriteFrame* picture : pictures) {
        if (picture)
            picture->Prefetch();
    }
}

void Stamp(QuadBatch& batch, const SpriteFrame* picture, Vec2 at, float scale = 1, float alpha = 1)
{
    if (!picture)
        return;
    const Rect area = picture->Area();
    const float unitsPerPixel = Sprite::kNaturalScale * scale;
    batch.Add(picture->PageTexture(), Rect{at + area.Min * unitsPerPixel, at + area.Max * unitsPerPixel},
              picture->Source, Color::White().WithAlpha(alpha));
}

/// Things that come and go on the sea: one in each square of a grid, which fades in, drifts and fades out again.
struct Scatter {
    const char* Picture;
    float Spacing;
    float LifeSeconds;
    /// Over one life.
    Vec2 Drift;
    float Alpha;
};

constexpr Scatter kSeaLife[] = {
    {"Sea_Shoal", 330, 16, {-170, 20}, 0.9f},
    {"Sea_Wave1", 150, 7, {26, 0}, 0.75f},
    {"Sea_Wave2", 190, 9, {32, 0}, 0.6f},
    {"Sea_Glint", 170, 2.4f, {4, 0}, 0.7f},
};

/// The same numbers, every frame, for the same arguments.
Random NoiseAt(int x, int y, int kind, int life)
{
    return Random(static_cast<std::uint64_t>(((x * 7919LL + y) * 104729 + kind) * 1299709 + life));
}

/// A gradient over the whole screen, with waves, glints and shoals of fish.
class Sea : public Drawable {
public:
    Rect LocalBounds() const override { return Utils::Device->BackgroundCamera->VisibleArea(); }

    void Prefetch() const override
    {
        Island::Prefetch({Picture("Sea_Depths")});
        for (const Scatter& scatter : kSeaLife)
            Island::Prefetch({Picture(scatter.Picture)});
    }

    void Draw(QuadBatch& batch) override
    {
        const Rect view = LocalBounds();
        if (const SpriteFrame* depths = Picture("Sea_Depths"))
            batch.Add(depths->PageTexture(), view, depths->Source, Color::White());
        for (int kind = 0; kind < std::ssize(kSeaLife); ++kind)
            DrawScatter(batch, kind, view);
    }

private:
    static void DrawScatter(QuadBatch& batch, int kind, const Rect& view)
    {
        const Scatter& scatter = kSeaLife[kind];
        const SpriteFrame* picture = Picture(scatter.Picture);
        const glm::ivec2 first = glm::floor(view.Min / scatter.Spacing) - 1.0f;
        const glm::ivec2 last = glm::floor(view.Max / scatter.Spacing) + 1.0f;
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                const double lives = Time::Now() / scatter.LifeSeconds + NoiseAt(x, y, kind, -1).NextDouble();
                const float age = lives - std::floor(lives);
                Random noise = NoiseAt(x, y, kind, FloorToInt(lives));
                const Vec2 place{x + noise.Range(0.15f, 0.85f), y + noise.Range(0.15f, 0.85f)};
                Stamp(batch, picture, place * scatter.Spacing + scatter.Drift * (age - 0.5f), noise.Range(0.8f, 1.15f),
                      scatter.Alpha * std::sin(age * kPi));
            }
        }
    }
};

/// One rounded patch under each cell; together they take the shape of the board, which keeps it while a match's tiles
/// leave their cells and the refill comes down. A cell that the board gains in play (a lesson's board growing) shows
/// its patch as the refill comes down into it, fading in, so that the frame grows with the tiles, cell by cell, rather
/// than stand dark and empty before them or jump to its new size.
class BoardBacking : public Drawable {
public:
    explicit BoardBacking(const GameBoard& board) : _board(board) {}

    Rect LocalBounds() const override
    {
        return {Vec2(-Utils::TileSize), Vec2(Utils::TileSize * GameRules::MAX_GRID_SIZE)};
    }

    void Prefetch() const override { Island::Prefetch({Picture("BoardShore"), Picture("BoardCell")}); }

    void Draw(QuadBatch& batch) override
    {
        for (const SpriteFrame* layer : {Picture("BoardShore"), Picture("BoardCell")}) {
            for (int x = _board.MinActiveX; x <= _board.MaxActiveX; ++x) {
                // The headroom: the top cell's patch again, raised. While a column's new top cell fades in, the
                // headroom stays over the cell that was its top.
                const int top = _board.GetMaxActiveYAdjustedForMissingTiles(x);
                if (_board.ColumnHasActiveTile(x) && Shown(x, top) > 0)
                    Stamp(batch, layer,
                          {x * Utils::TileSize, _board.HighestColumnPosition.at(x) + Utils::BoardFrameHeadroom}, 1,
                          Alpha() * Shown(x, top));
                if (const std::optional<int> whole = HighestWhollyShown(x, top); whole && Shown(x, top) < 1)
                    Stamp(batch, layer, {x * Utils::TileSize, *whole * Utils::TileSize + Utils::BoardFrameHeadroom}, 1,
                          Alpha() * (1 - Shown(x, top)));
                for (int y = _board.MinActiveY; y <= _board.MaxActiveY; ++y) {
                    if (_board.IsCellOfBoard(x, y) && Shown(x, y) > 0)
                        Stamp(batch, layer, Vec2(x, y) * Utils::TileSize, 1, Alpha() * Shown(x, y));
                }
            }
        }
    }

protected:
    void Update() override { RevealArrivedCells(); }

private:
    static constexpr int kSize = GameRules::MAX_GRID_SIZE;
    /// A cell's patch fades in over this long.
    static constexpr float kRevealSeconds = 0.15f;

    static std::size_t Cell(int x, int y) { return static_cast<std::size_t>(y * kSize + x); }

    /// From 0, hidden, to 1.
    float Shown(int x, int y) const
    {
        const std::optional<double> since = _revealedAt.at(Cell(x, y));
        return since ? std::clamp(static_cast<float>((Time::Now() - *since) / kRevealSeconds), 0.0f, 1.0f) : 0;
    }

    /// Below `top`.
    std::optional<int> HighestWhollyShown(int x, int top) const
    {
        for (int y = top - 1; y >= _board.MinActiveY; --y) {
            if (_board.IsCellOfBoard(x, y) && Shown(x, y) >= 1)
                return y;
        }
        return std::nullopt;
    }

    /// A cell is revealed, for as long as it is one of the board's, once the refill reaches it: at once for a board
    /// laid out with its tiles, and, for the cells that a board gains, as the lowest tile still bound for one of them
    /// comes down past the cell's top edge (the frame's top edge, from behind whose rim the refill comes, for a
    /// column's highest cell).
    void RevealArrivedCells()
    {
        // The board is laid out anew for each level: the cells that the last one gained are gained afresh.
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                if (!_board.IsCellOfBoard(x, y))
                    _revealedAt.at(Cell(x, y)).reset();
            }
        }
        for (int x = _board.MinActiveX; x <= _board.MaxActiveX; ++x) {
            std::optional<float> lowest;
            for (int y = _board.MinActiveY; y <= _board.MaxActiveY; ++y) {
                const Ref<Tile> tile = _revealedAt.at(Cell(x, y)) ? nullptr : _board.GetTile(x, y);
                if (tile)
                    lowest =
                        std::min(lowest.value_or(tile->Owner().LocalPosition().y), tile->Owner().LocalPosition().y);
            }
            if (!lowest)
                continue;
            const int top = _board.GetMaxActiveYAdjustedForMissingTiles(x);
            for (int y = _board.MinActiveY; y <= _board.MaxActiveY; ++y) {
                const Ref<Tile> tile = _revealedAt.at(Cell(x, y)) ? nullptr : _board.GetTile(x, y);
                const float edge = y >= top ? _board.FrameTopOver(x) : (y + 0.5f) * Utils::TileSize;
                if (!tile || *lowest - Utils::TileSize / 2 > edge)
                    continue;
                // A tile laid out in its cell with the board has its patch under it from the start.
                const bool laidOut = std::abs(tile->Owner().LocalPosition().y - y * Utils::TileSize) < 0.5f;
                _revealedAt.at(Cell(x, y)) = Time::Now() - (laidOut ? kRevealSeconds : 0);
            }
        }
    }

    const GameBoard& _board;
    std::vector<std::optional<double>> _revealedAt = std::vector<std::optional<double>>(kSize * kSize);
};

} // namespace

void BuildSea(Node& background)
{
    background.AddChild("Sea").Add<Sea>();
}

void BuildBoardBacking(GameBoard& board)
{
    board.Owner().AddChild("Backing", {0, 0, kBackingZ}).Add<BoardBacking>(board);
}

} // namespace Island
