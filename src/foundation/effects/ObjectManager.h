#pragma once

#include "engine/render/SpriteCollection.h"
#include "foundation/Utils.h"
#include "foundation/effects/ManagedCollectionPool.h"

#include <optional>
#include <span>

namespace Engine {
class Camera;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class CollectedItem;
class MissionBubble;
class Person_Game;
class Person_LargeUI;
class Person_Map;
class Person_UI;
class RewardBubble;
class TextEffect;
class Tile;
class TileCrate;
class TilePropeller;
class TileTurtle;
class TileVolcano;
class TileWhale;

/// Owns the game's pools, hands out their objects and plays the pooled effects. It is Utils::objectManager.
class ObjectManager : public Component {
public:
    ObjectManager() { Utils::objectManager = this; }

    void Update() override;

    // These come inactive, for the caller to set up and activate. The folder of each type defines its accessor, and
    // gives the pool its template.

    Ref<Tile> GetTile();
    Ref<TileCrate> GetTileCrate();
    Ref<TileVolcano> GetTileVolcano();
    Ref<TileWhale> GetTileWhale();
    Ref<TileTurtle> GetTileTurtle();
    Ref<TilePropeller> GetTilePropeller();
    Ref<CollectedItem> GetCollectedItem();
    Ref<Person_Game> GetGamePerson();
    Ref<Person_Map> GetMapPerson();
    Ref<Person_UI> GetUIPerson();
    Ref<Person_LargeUI> GetLargeUIPerson();
    Ref<MissionBubble> GetMissionBubble();
    Ref<RewardBubble> GetRewardBubble();

    Ref<Sprite> GetGameTileSprite();
    Ref<Sprite> GetMapTileSprite();
    /// Returned active. Deactivating it hands it back.
    Ref<Node> ShowShopNotificationBadge(NodeArg parent, Vec3 localPosition);
    static SpriteCollection GetLargeCharacterSpriteCollection(int collection);

    // Floating texts. Those without a parent rise over the board, at a depth of their own.

    void ShowTextEffect_Game(Vec2 position, std::string text);
    /// The same, but clear of `clearOf`, an area of the world such as a survivor's need bubble: above it, or, where
    /// the top bar leaves no room there, beside it.
    void ShowTextEffect_Game(Vec2 position, std::string text, const Rect& clearOf);
    /// Something flies over the board for `seconds` through `lane`, the screen's areas in pixels that it passes
    /// through: the texts that rise over the board meanwhile stand aside, out of its way. Where it comes into view
    /// over a text, `setsOffOver` being where it shows there, the text goes down below it at once, as it cannot step
    /// aside before the first frame.
    void KeepBoardTextsOutOf(std::vector<Rect> lane, float seconds, std::optional<Rect> setsOffOver = {});
    void ShowDiamondTextEffect(Vec2 position, int value);
    void ShowDiamondTextEffectUI(Vec2 position, NodeArg parent, int value);
    void ShowTextEffect_UpperCenterUI(std::string text);
    void ShowTextEffect_ComboMultiplier(std::string text, int number);
    void ShowTextEffect_ComboFreeCrate(std::string text);
    /// On a tall screen the board stands well below the top bar: a combo's texts come down to just above its frame,
    /// whose top edge is given in screen pixels, so that they read as the board's, but never higher than their places
    /// under the bar. Where something stands over the board's top edge (the rescue boat), `overTheTopOnScreen` is where
    /// it shows: the texts come down to just above it, or the count rises under it where the bar leaves no room above.
    /// Gives how far down they come, in the interface's units.
    float PlaceComboTextsAbove(float frameTopOnScreen, std::optional<Rect> overTheTopOnScreen = {});
    void ShowLargeGetRewardEffect_Diamonds(Vec3 worldPosition, NodeArg parent, int value);
    void ShowLargeGetRewardEffect_Item(Vec3 worldPosition, NodeArg parent, Utils::SpecialPowerType itemType, int value);
    void ShowDeathEffect(Vec2 position);
    void ShowHappyEffect(Vec2 position);

    // Particles of the interface

    /// The burst, which lies over no counter, unless it is marked as the shine of a reward that lands on one.
    Node& ShowTextSparkleBurst(NodeArg parent, float scale, bool showInFront, bool isUILayer);
    void ShowSparkleBurst(Vec3 worldPosition, float scale, bool isUILayer);
    Ref<ParticleSystem> PlayDiamondEffect(NodeArg parent, Vec3 worldPosition, int amount);
    Ref<ParticleSystem> PlayEventTicketEffect_Blue(NodeArg parent, Vec3 worldPosition);
    Ref<ParticleSystem> PlayEventTicketEffect_Orange(NodeArg parent, Vec3 worldPosition);
    Ref<ParticleSystem> PlayUnlimitedLivesEffect(NodeArg parent, Vec3 worldPosition);

    // Particles of the board. A position is local: to the parent where there is one, else to the board.

    void PlayDynamiteEffect(Vec3 position);
    void PlayVolcanoEruptionEffect(Vec3 position);
    void PlayWaterExplosionEffect(Vec3 position, bool showFullWaterCloud);
    void PlayPersonResurrectEffect(Vec3 worldPosition);
    void PlaySpecialItemDestroyedEffect(Vec3 worldPosition);
    void PlaySmallStarEffect(NodeArg parent, Vec3 position);
    void PlayLargeStarEffect(NodeArg parent, Vec3 position);
    void PlaySplashEffect(NodeArg parent, Vec3 position);
    /// These three stay on the board, because the tile that was hit may be about to go.
    void PlayCrateHitEffect(NodeArg parent, Vec3 position);
    void PlayIcebergHitEffect(NodeArg parent, Vec3 position);
    void PlayWhaleHitEffect(NodeArg parent, Vec3 position);
    /// Burns until the caller stops it.
    Ref<ParticleSystem> GetWickBurnEffect(NodeArg parent);

    // Particles of the island

    void PlayBuildDustEffect(Vec3 worldPosition);
    void PlayGrassEffect(Vec3 worldPosition, bool small);
    /// These belong to no pool: the caller destroys them. They play whenever they are active.
    Ref<ParticleSystem> GetTileDetailEffect_ScienceLab(NodeArg parent, Vec3 localPosition);
    Ref<ParticleSystem> GetTileDetailEffect_Nightclub(NodeArg parent, Vec3 localPosition);
    Ref<ParticleSystem> GetTileDetailEffect_MusicStage(NodeArg parent, Vec3 localPosition);

    void ClearGameCollections();
    void ClearMapCollections();

    Ref<Node> GameBoard;
    Ref<Node> Parent_GeneralUI;
    Ref<Node> Parent_GameTextEffects;
    Ref<Node> Parent_UpperCenterUI;
    Ref<Node> Parent_UIPerson;
    Ref<Node> Parent_GameOver;
    Ref<Node> Parent_MapUI;
    Ref<Node> Parent_MapIsland;
    Ref<Node> Parent_MapDetail;
    Ref<Node> Parent_WorldEffects;

    const SpriteCollection SC_UI{"SC_UI"};
    const SpriteCollection SC_LargeCharacters1{"SC_LargeCharacters1"};
    const SpriteCollection SC_LargeCharacters2{"SC_LargeCharacters2"};
    const SpriteCollection SC_LargeCharacters3{"SC_LargeCharacters3"};
    const SpriteCollection SC_Map{"SC_Map"};
    const SpriteCollection SC_MapIsland{"SC_MapIsland"};
    const SpriteCollection SC_Shop{"SC_Shop"};
    const SpriteCollection SC_ShopExtra2{"SC_ShopExtra2"};
    const SpriteCollection SC_ShopExtra4{"SC_ShopExtra4"};
    const SpriteCollection SC_EventExtra{"SC_EventExtra"};
    const SpriteCollection SC_LargeBuildings1{"SC_LargeBuildings1"};
    const SpriteCollection SC_LargeBuildings2{"SC_LargeBuildings2"};
    const SpriteCollection SC_LargeBuildings3{"SC_LargeBuildings3"};
    const SpriteCollection SC_LargeBuildings4{"SC_LargeBuildings4"};
    const SpriteCollection SC_LargeBuildings5{"SC_LargeBuildings5"};
    const SpriteCollection SC_LargeRewards{"SC_LargeRewards"};

    ManagedCollectionPool MC_Tile{GameBoard};
    ManagedCollectionPool MC_Tile_Crate{GameBoard};
    ManagedCollectionPool MC_Tile_Volcano{GameBoard};
    ManagedCollectionPool MC_Tile_Whale{GameBoard};
    ManagedCollectionPool MC_Tile_Turtle{GameBoard};
    ManagedCollectionPool MC_Tile_Propeller{GameBoard};
    ManagedCollectionPool MC_CollectedItem{Parent_GeneralUI};
    ManagedCollectionPool MC_TextEffect_Game{Parent_GameTextEffects};
    ManagedCollectionPool MC_TextEffect_UpperCenterUI{Parent_UpperCenterUI};
    ManagedCollectionPool MC_TextEffect_UI{Parent_GeneralUI};
    ManagedCollectionPool MC_TextEffect_Combo{Parent_UpperCenterUI};
    ManagedCollectionPool MC_TextEffect_RewardLarge{Parent_GeneralUI};
    ManagedCollectionPool MC_TextSparkleBurst{Parent_GeneralUI};
    ManagedCollectionPool MC_PeopleGame{GameBoard};
    ManagedCollectionPool MC_PersonMap{Parent_MapDetail};
    ManagedCollectionPool MC_PersonUI{Parent_UIPerson};
    ManagedCollectionPool MC_PersonLargeUI{Parent_GameOver};
    ManagedCollectionPool MC_PE_PersonResurrect{Parent_GameTextEffects};
    ManagedCollectionPool MC_PE_Diamonds{GameBoard};
    ManagedCollectionPool MC_PE_EventTickets_Blue{GameBoard};
    ManagedCollectionPool MC_PE_EventTickets_Orange{GameBoard};
    ManagedCollectionPool MC_PE_UnlimitedLives{GameBoard};
    ManagedCollectionPool MC_PE_Dynamite{GameBoard};
    ManagedCollectionPool MC_PE_VolcanoEruption{GameBoard};
    ManagedCollectionPool MC_PE_WaterExplosion{GameBoard};
    ManagedCollectionPool MC_PE_Stars_Small{GameBoard};
    ManagedCollectionPool MC_PE_Stars_Large{GameBoard};
    ManagedCollectionPool MC_PE_ShipwreckHit{GameBoard};
    ManagedCollectionPool MC_PE_IcebergHit{GameBoard};
    ManagedCollectionPool MC_PE_WhaleHit{GameBoard};
    ManagedCollectionPool MC_PE_Splash{GameBoard};
    ManagedCollectionPool MC_PE_WickBurn{GameBoard};
    ManagedCollectionPool MC_PE_SpecialItemDestroy{Parent_WorldEffects};
    ManagedCollectionPool MC_PE_BuildDust{Parent_WorldEffects};
    ManagedCollectionPool MC_PE_GrassSmall{Parent_WorldEffects};
    ManagedCollectionPool MC_PE_GrassLarge{Parent_WorldEffects};
    ManagedCollectionPool MC_GameTileSprite{GameBoard};
    ManagedCollectionPool MC_MapTileSprite{Parent_MapIsland};
    ManagedCollectionPool MC_MissionBubble{Parent_MapUI};
    ManagedCollectionPool MC_RewardBubble{Parent_MapUI};
    ManagedCollectionPool MC_UICameraSprite{Parent_GeneralUI};

    /// The level's messages over the board, such as the turns left: a text that rises on the board after one has shown
    /// keeps clear of it, as of the texts at the top.
    std::vector<Ref<TextEffect>> BoardMessages;
    /// Lists the level's messages, which also stand aside from what flies over the board when they come into view.
    void SetBoardMessages(std::span<const Ref<TextEffect>> messages);
    /// What the board's texts keep clear of at the top, in pixels: the top bar, the combo's texts and the level's
    /// messages, each as far as it reaches until it has risen; for a message that is `stepping` aside, all but the
    /// messages, which it keeps below by where their words are.
    std::vector<Rect> ReachOfWhatIsAtTop(const TextEffect* stepping) const;

private:
    /// A text at the top, under the top bar; none while test mode turns the combo's texts off.
    TextEffect* ShowAtTop(ManagedCollectionPool& pool, Vec3 position, std::string text, bool bounce);
    /// Moves the board's rising texts down where they would pass under the top bar, the texts at the top or an older
    /// one of their own.
    void SpaceBoardTexts();
    /// A text over the board, kept on screen and listed with the others that rise there; none while test mode turns
    /// such texts off.
    Ref<TextEffect> StartBoardText(Vec2 position, std::string text);
    bool IsBoardMessage(const TextEffect& effect) const;
    /// A combo's text or another under the top bar.
    bool IsTextAtTop(const TextEffect& effect) const;
    /// Moves a text over the board, which `camera` shows, sideways out of the lanes of what flies over the board, over
    /// `seconds` or at once; one that `bounces` in, clear of them also at the bounce's peak.
    void StepAside(TextEffect& effect, const Camera& camera, float seconds, bool bounces);
    /// A level's message that comes into view while something flies over the board.
    void StandAsideAsItAppears(TextEffect& message);

    struct Lane {
        std::vector<Rect> Areas;
        double Until = 0;
    };
    /// What flies over the board now, and where.
    std::vector<Lane> lanes;

    /// The combo's count that is still rising, which the next count takes the place of.
    Ref<TextEffect> risingComboCount;
    /// How far below their places under the bar a combo's texts rise, in the interface's units.
    float comboTextsDrop = 0;
    /// What the board's camera showed when the board's texts were last spaced.
    Rect boardView;
    /// The board's texts, in the order in which they were shown; some may have gone since.
    std::vector<Ref<TextEffect>> risingBoardTexts;
};

} // namespace Island
