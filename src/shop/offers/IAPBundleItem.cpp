/*
 * Makes a card with a power-up's picture, its background and a count badge. BuildBundleItem fills
 * the parts with Dynamite and "0" as placeholders, so a card shows its real content after Setup.
 */
#include "shop/offers/IAPBundleItem.h"

#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/PowerUpSprites.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

constexpr float kIconRoom = 74;

} // namespace

void IAPBundleItem::Setup(Utils::SpecialPowerType type, int count)
{
    ItemIcon->SetSprite(Utils::GetSpecialSpriteNameLarge(type));
    ItemIcon->ScaleToFit(Vec2(kIconRoom));
    Background->SetSprite(Utils::GetSpecialCardBackgroundSpriteName(type));
    ItemCount->SetText(Culture::Grouped(count));
    // Hiding comes last and is undone by the next call with a real type, so one card can be set up
    // again and again.
    SetActive(type != Utils::SpecialPowerType::None);
}

Ref<IAPBundleItem> BuildBundleItem(NodeArg parent, Vec2 at)
{
    const auto item = ui::Group(parent, "BundleItem", at).Add<IAPBundleItem>();
    item->Background =
        ui::Picture(item, {0, 0}, Utils::GetSpecialCardBackgroundSpriteName(Utils::SpecialPowerType::Dynamite));
    item->ItemIcon =
        ui::Picture(item, {0, 6}, Utils::GetSpecialSpriteNameLarge(Utils::SpecialPowerType::Dynamite), kIconRoom);
    const auto badge = ui::Badge(item, {34, -40}, "0", ui::Tone::Yellow, 40);
    item->ItemCount = badge.Text;
    return item;
}

} // namespace Island
