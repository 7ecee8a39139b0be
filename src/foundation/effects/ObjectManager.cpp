/*
 * Hands out plain sprites and shop badges from the pools, and empties groups of pools for the game
 * and for the map.
 */
#include "foundation/effects/ObjectManager.h"

#include "engine/render/Sprite.h"
#include "foundation/ui/Overlaps.h"

namespace Island {

Ref<Sprite> ObjectManager::GetGameTileSprite()
{
    return MC_GameTileSprite.GetAvailable().Get<Sprite>();
}

Ref<Sprite> ObjectManager::GetMapTileSprite()
{
    return MC_MapTileSprite.GetAvailable().Get<Sprite>();
}

Ref<Node> ObjectManager::ShowShopNotificationBadge(NodeArg parent, Vec3 localPosition)
{
    Node& badge = MC_UICameraSprite.GetAvailable();
    badge.SetParent(*parent, Keep::LocalPlacement);
    badge.SetLocalPosition(localPosition);
    // A reused badge keeps the scale and picture of its last use, so both are set anew each time.
    badge.SetLocalScale(1);
    badge.SetActive(true);
    badge.Get<Sprite>()->SetSprite(SC_Shop, "badge_red_v2");
    ui::MayCover(badge, parent, "a badge marks news on the corner of what it is put on");
    return badge;
}

SpriteCollection ObjectManager::GetLargeCharacterSpriteCollection(int collection)
{
    switch (collection) {
    case 2: return "SC_LargeCharacters2";
    case 3: return "SC_LargeCharacters3";
    // Takes 1 and also any number that has no collection.
    default: return "SC_LargeCharacters1";
    }
}

void ObjectManager::ClearGameCollections()
{
    // Only the pools listed here are emptied; those of plain tiles, crates and people keep their
    // copies. The templates stay, so a cleared pool builds afresh when next asked.
    for (ManagedCollectionPool* pool :
         {&MC_Tile_Whale, &MC_Tile_Turtle, &MC_Tile_Propeller, &MC_Tile_Volcano, &MC_PE_PersonResurrect,
          &MC_PE_Dynamite, &MC_PE_VolcanoEruption, &MC_PE_WaterExplosion, &MC_PE_Stars_Small, &MC_PE_Stars_Large,
          &MC_PE_ShipwreckHit, &MC_PE_IcebergHit, &MC_PE_WhaleHit, &MC_PE_Splash, &MC_PE_WickBurn})
        pool->Clear();
    Utils::Log("Game collections cleared");
}

void ObjectManager::ClearMapCollections()
{
    // The sprites, bubbles and people of the map are not in this list and stay pooled.
    for (ManagedCollectionPool* pool : {&MC_PE_Diamonds, &MC_PE_EventTickets_Blue, &MC_PE_EventTickets_Orange,
                                        &MC_PE_UnlimitedLives, &MC_PE_BuildDust, &MC_PE_GrassSmall, &MC_PE_GrassLarge})
        pool->Clear();
    Utils::Log("Map collections cleared");
}

} // namespace Island
