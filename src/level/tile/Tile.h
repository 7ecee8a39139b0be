#pragma once

#include "foundation/Prelude.h"
#include "level/layers/TileCrate.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class BoxCollider;
class ClipArea;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class Bounce;
class GameBoard;
class Person_Game;
class TilePropeller;
class TileTurtle;
class TileVolcano;
class TileWhale;

/// One cell of the board, whose type is at once its kind and its height, with the supplies and survivors on it.
///
/// Tiles are pooled, and so is everything that they carry: a part is given back by hiding it. Positions are in the
/// board's own space.
class Tile : public Component {
public:
    /// The matching type of a tile that matches nothing, and of a cell without a tile.
    static constexpr int kNoType = -99;

    /// The things of which a tile shows one picture at most.
    enum class Property { Destructable, TileCover, Raft, Fire, Shelter, Mine, Count };

    // Life cycle and kinds (Tile.cpp)

    /// Makes a pooled tile a new one. Unless it is a `startingTile` it waits at `startingY` to fall into its cell.
    /// The caller puts it into the grid.
    void Activate(int typeID, int x, int y, float startingY, bool startingTile, bool setupLocked);
    void Deactivate();

    int X() const { return _x; }
    int Y() const { return _y; }
    /// A tile is drawn only while its cell is active.
    void SetX(int x) { UpdateXYTemporarily(x, _y); }
    void SetY(int y) { UpdateXYTemporarily(_x, y); }

    int TypeID() const { return _typeID; }
    void SetTypeID(int typeID);
    int TypeIDForMatching() const { return SwappingInProgress ? kNoType : TypeIDForMatchingIgnoreSwapping(); }
    int TypeIDForMatchingIgnoreSwapping() const { return CanBeMatched ? _typeID : kNoType; }
    /// Joins the tiles of one match into one shape.
    int TypeIDForDuringAMatch() const { return MatchID > 0 ? MatchID : TypeIDForMatching(); }

    /// These also move the tile to the board's list of its new kind.
    void ChangeToIceberg();
    void ChangeToVolcano();
    void ChangeToWhale();
    void ChangeToTurtle();
    void ChangeToOrca();
    void ChangeToStartingCrate();
    void ChangeToStartingDebris(bool allowMoving);
    void ChangeToCoral();
    void ChangeToStartingPirate();
    void ChangeToStartingFloatingIceSheet();

    void SetupVolcano();
    void SetupWhale();
    void SetupOrca();
    /// A new turtle faces the middle of the board.
    void SetupTurtle();

    bool MovesUp() const { return _movesUp; }
    /// Debris that moves up gets a propeller.
    void SetMovesUp(bool movesUp);

    void UpdateName();

    // Queries (TileQueries.cpp)

    bool IsWaterTile() const;
    bool IsLandTile() const;
    /// Water or land of any height.
    bool IsTerrain() const;
    bool IsCrate() const;
    bool IsDebris() const;
    bool IsCoral() const;
    bool IsIceberg() const;
    bool IsFloatingIceSheet() const;
    bool IsPirate() const;
    bool IsVolcano() const;
    bool IsWhale() const;
    bool IsTurtle() const;
    bool IsOrca() const;
    /// A whale, a turtle or an orca.
    bool IsAnimal() const;
    bool IsCovered() const { return _coverHealth > 0; }
    bool IsDestructible() const;
    bool IsObstacle() const;
    bool IsVolcanoAndReadyToErupt() const;
    bool CanBeShuffled(bool isTornado) const;
    bool IsAdjacent(const Tile& t) const;
    /// How much a hint favours a match next to this tile.
    int GetObstaclePriority() const;
    /// How far above its cell the tile's surface is drawn.
    float GetYHeight() const;
    float GetWhaleOrcaHeightAdjustment() const;
    float GetTurtleHeightAdjustment() const;

    // Health, cover and raising (TileHealth.cpp)

    int Health() const { return _health; }
    void SetHealth(int health);
    void SetStartingHealth();
    void SetVariation(int forcedVariation);
    int CoverHealth() const { return _coverHealth; }
    void SetCoverHealth(int coverHealth);
    void UpdateCanBeMatchedAndRaised();

    /// Wears down an obstacle, shrinks a volcano or raises an animal. The caller removes what is broken.
    void TakeDamage(int damage);
    /// Destructible and worn out. A covered tile has no health of its own: it is broken once it has been hit.
    bool IsBroken() const;
    /// Raises the tile and gives it the supplies of the tiles that merged into it.
    void Upgrade(int levels, bool hasRaft, bool hasFire, bool hasFood, bool hasShelter, int mines);

    // Supplies (TileSupplies.cpp)

    bool HasRaft() const { return _hasRaft; }
    bool HasFire() const { return _hasFire; }
    bool HasFood() const { return _hasFood; }
    bool HasShelter() const { return _hasShelter; }
    int MineCount() const { return _mineCount; }
    /// Only water keeps a raft.
    void SetHasRaft(bool hasRaft);
    void SetHasFire(bool hasFire);
    void SetHasFood(bool hasFood);
    /// Only land keeps a shelter. The survivors on the tile walk into it.
    void SetHasShelter(bool hasShelter);
    void SetMineCount(int mineCount);

    /// These announce the supply with a text, stars and a sound. `matchSize` is the number of tiles matched.
    void GiveTileRaft(int matchSize);
    void GiveTileFire();
    void GiveTileFood();
    void GiveTileShelter(int matchSize, bool playSound);
    void GiveTileMine(int matchSize);
    void GiveValuable(TileCrate::Contents valuableType);
    float GetRaftZIndex() const;
    /// A text rising over the board from `place`, clear of the bubbles over the tile's survivors.
    void ShowTextClearOfBubbles(Vec2 place, std::string text) const;

    // Survivors (TileSurvivors.cpp)

    int ActiveSurvivorCount() const { return static_cast<int>(Survivors.size()); }
    bool HasSurvivors() const { return !Survivors.empty(); }
    bool HasSurvivorsInNeed() const;
    bool HasSurvivorsInShelter() const { return !SurvivorIDsInShelter.empty() || !SurvivorsEnteringShelter.empty(); }
    /// The survivors that the tile has received and not passed on, also those in its shelter.
    int ActiveAndRescuedSurvivorCount() const { return _survivorCount; }
    void SetActiveAndRescuedSurvivorCount(int count) { _survivorCount = count; }
    int GetHighestSurvivorPriority() const;

    /// A number above 0 lets the running tutorial script the survivor's countdowns.
    void AddSurvivor(int tutorialSurvivorNumber);
    /// On some levels the tile first turns into the ice sheet or the animal that survivors arrive on.
    Ref<Person_Game> GetAndAddSurvivor();
    /// Adopts a survivor who has landed here.
    void TakeSurvivor(Ref<Person_Game> p);
    void TakeSurvivors(Tile& oldTile);
    void TakeSurvivorsWithMagnet();
    void TakeSurvivorsWithMagnetFromTile(int x, int y);

    void UpdateSurvivors();
    void UpdateSurvivorPositionsForRaft();
    /// The survivors' step at the end of a turn.
    void UpdateSurvivorNeeds();
    void RescueAllSurvivors(bool instantRescue);
    bool SurvivorRescueInProgress() const;
    void GetSurvivorsOutOfShleter();
    void KillAllSurvivors();
    /// Removes every survivor without a death.
    void ClearSurvivors();

    // Movement (TileMovement.cpp). A `counter` runs from 0 to 1.

    void UpdatePosition(float counter);
    /// Starts a fall.
    void UpdateY(int newY);
    /// Starts a slide.
    void UpdateXY(int newX, int newY);
    /// Changes the cell and nothing else.
    void UpdateXYTemporarily(int newX, int newY);
    void SetupSwapPositions(Vec3 endPosition, int newX, int newY);
    void SetupReversePositions(int oldX, int oldY);
    void SetupMatchPosition(Vec3 destination);
    void UpdateSwapPosition(float counter);
    void UpdateMatchPositionAndHighlight(float counter);
    void UpdateZPosition();
    void UpdateMagnetAnimation(float counter, float worldZ);
    void UpdateFlyingSurvivorAnimation(float counter);

    // Pictures (TilePictures.cpp)

    /// Joins the tile to its neighbours of the same height.
    void UpdateCorners(const GameBoard& gb);
    /// The corner's name after the height: `position` and two digits that say which neighbours join.
    std::string GetCornerSpriteName(int xTypeID, int xyTypeID, int yTypeID, std::string_view position,
                                    bool checkAltCorner, int yTypeID2, int xyTypeID2) const;
    void UpdateTileLevelNumber();
    /// Black is the normal look, and a grey brightens the tile.
    void SetHighlightColor(Color c);
    /// An empty `spriteName` removes the picture.
    void UpdatePropertySprite(Property key, std::string_view spriteName, Node& parent, Vec3 localPosition);
    /// Hands the picture, if there is one, over to the caller.
    Ref<Sprite> GivePropertySprite(Property key);
    Ref<Sprite> GetPropertySprite(Property key) const { return PropertySprites[static_cast<std::size_t>(key)]; }
    void AddExtraSprite(std::string_view spriteName, Node& parent, Vec3 localPosition, bool checkUnique);
    void ClearExtraSprites();

    // Animation (TileAnimation.cpp)

    /// Whether the tile belongs to the hinted match.
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void UpdatePulseColor(float counter, bool pulseUp);
    /// Once a frame, called by the board.
    void UpdateAnimation();
    void UpdateShelterAnimation(Vec3 scale, Color c);
    void UpdateBounce();
    void ForceBounceLayerOn();
    void SpinPropeller();

    // The template's parts

    Ref<Node> ShowLayer;
    /// Lies on the tile's surface, and holds the fire and the shelter.
    Ref<Node> TopLayer;
    /// Holds what floats and who stands on the tile.
    Ref<Node> BounceLayer;
    Ref<Bounce> TopLayerBounce;
    Ref<BoxCollider> buttonCollider;
    /// On while the tile comes in above its column's top cell or below its lowest, or goes out that way, so that it
    /// passes behind the frame's edge.
    Ref<ClipArea> EntryClip;
    Ref<Node> IslandLayer;
    Ref<Sprite> Island_TopLeft;
    Ref<Sprite> Island_TopRight;
    Ref<Sprite> Island_BottomLeft;
    Ref<Sprite> Island_BottomRight;
    /// The iceberg or the volcano's island.
    Ref<Sprite> Island_SpecialSprite;

    // Borrowed while the kind needs them

    Ref<TileCrate> Crate;
    Ref<TileVolcano> VolcanoLayer;
    Ref<TileWhale> WhaleLayer;
    Ref<TileTurtle> TurtleLayer;
    Ref<TileWhale> OrcaLayer;
    Ref<TilePropeller> Propeller;
    Ref<Sprite> TileLevelNumberSprite;
    Ref<Sprite> TileLevelNumberSpriteNoBG;
    Ref<ParticleSystem> WickBurnEffect;

    // State

    /// The match that the tile is shown in, or -1.
    int MatchID = -1;
    /// A moving tile does not match.
    bool SwappingInProgress = false;
    /// A volcano that was hit does not grow at the end of that turn.
    bool VolcanoUpdatedThisTurn = true;
    bool MovingTileReachedTopThisTurn = false;
    int PirateDamageDuringMove = 0;
    bool CanBeRaised = true;
    bool CanBeMatched = true;
    /// Placed by the level's layout: the set-up neither removes nor moves it.
    bool SetupLocked = false;
    /// The look of coral and of pirate ships, 1 to 3.
    int variation = 1;

    /// The path of a fall or a slide.
    float startX = 0;
    float endX = 0;
    float startY = 0;
    float endY = 0;
    /// The path of a swap or a merge.
    Vec3 swapStart{0};
    Vec3 swapEnd{0};

    std::vector<Ref<Person_Game>> Survivors;
    std::vector<Ref<Person_Game>> SurvivorsEnteringShelter;
    std::vector<int> SurvivorIDsInShelter;

    /// Those on their way here, each with a path in the space of BounceLayer.
    std::vector<Ref<Person_Game>> SurvivorsMovingWithMagnet;
    std::vector<Vec3> SurvivorsMovingWithMagnet_StartPosition;
    std::vector<Vec3> SurvivorsMovingWithMagnet_MiddlePosition;
    std::vector<Vec3> SurvivorsMovingWithMagnet_EndPosition;
    std::vector<Ref<Person_Game>> SurvivorsMovingFromVolcano;
    std::vector<Vec3> SurvivorsMovingFromVolcano_StartPosition;
    std::vector<Vec3> SurvivorsMovingFromVolcano_MiddlePosition;
    std::vector<Vec3> SurvivorsMovingFromVolcano_EndPosition;

protected:
    void Awake() override;

private:
    static GameBoard& Board();
    /// Hands back what is there, and forgets it.
    template <class Part>
    static void Release(Ref<Part>& part)
    {
        if (part)
            std::exchange(part, nullptr)->SetActive(false);
    }

    /// `alongColumn`: the tile moves straight up or down its own column.
    void ClipToFrame(bool alongColumn);
    void DropPartsOfOldKind();
    void UpdateLayers();
    void UpdateTouchBox();
    void SetupKind();
    void ChangeTo(int typeID);
    void UpdateKindLists();
    void SetEffectsFree();

    void DrawHealth();
    void DrawCover();
    bool HasStrength() const;
    void LiftSurvivorsOntoAnimal();

    void Announce(const std::string& heading, std::string_view term) const;
    void PlayLaunchEffects();
    void WarnOfSurvivorsInDanger();

    Ref<Person_Game> BorrowSurvivor();
    void BuildFreeShelterOnSummit();
    void UpdateSurvivorsEnteringShelter();
    void AdoptArrivals(std::vector<Ref<Person_Game>>& arrivals);
    void ClearArrivalPaths();

    /// What a neighbour must report to join this tile.
    int JoiningType() const { return MatchID > 0 ? MatchID : _typeID; }
    void UpdateCornerSprites(const GameBoard& gb);
    void ShowLevelNumber(Ref<Sprite>& number, std::string_view prefix, float z);

    float UpgradeHighlightColor() const;
    void UpdateShelterPop();

    int _x = 0;
    int _y = 0;
    int _typeID = 0;
    int _health = 0;
    int _coverHealth = 0;
    bool _wasHit = false;
    bool _movesUp = false;
    bool _selected = false;

    bool _hasRaft = false;
    bool _hasFire = false;
    bool _hasFood = false;
    bool _hasShelter = false;
    int _mineCount = 0;
    int _survivorCount = 0;

    /// The height, then a bit for each joining neighbour, as the corners show them now.
    int _drawnShape = -1;
    /// What is left of the merge's flash, from 1 to 0.
    float resetColorCounter = 0;
    bool animateShelter = false;
    float animateShelterCounter = 0;
    /// True while the hut swells.
    bool animateShelterDirection = true;

    std::vector<Ref<Sprite>> ExtraSprites;
    std::array<Ref<Sprite>, static_cast<std::size_t>(Property::Count)> PropertySprites;
};

} // namespace Island
