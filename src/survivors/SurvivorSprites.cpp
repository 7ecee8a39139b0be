/*
 * Puts a definition's sprite names on the three layers of a figure, adding suffixes for swimming
 * and for the large atlas.
 */
#include "engine/render/Sprite.h"
#include "foundation/effects/ObjectManager.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {

void SurvivorDefinition::SetSprites(Sprite& body, Sprite& head, Sprite& hair, bool isSwimming, bool isLarge) const
{
    const SpriteCollection largeCollection = ObjectManager::GetLargeCharacterSpriteCollection(LargeSpriteAtlasID);
    const auto show = [&](Sprite& layer, const std::string& name) {
        if (isLarge)
            layer.SetSprite(largeCollection, name + "_Large");
        else
            layer.SetSprite(name);
    };
    const auto showIfNamed = [&](Sprite& layer, const std::string& name) {
        // Set in both directions, so a figure that is dressed again gets back a layer that was
        // hidden before.
        layer.SetActive(!name.empty());
        if (!name.empty())
            show(layer, name);
    };
    // Only the body has a swimming picture. Its suffix comes before the size, as in
    // "Body2_Swim_Large".
    show(body, isSwimming ? BodySprite + "_Swim" : BodySprite);
    showIfNamed(head, HeadSprite);
    showIfNamed(hair, HairSprite);
}

} // namespace Island
