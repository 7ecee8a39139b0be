/*
 * Fills a product's card and places cards in their row.
 */
#include "shop/page/BuyAgainRow.h"

#include "foundation/widgets/OutlinedText.h"
#include "shop/IAPDefinition.h"

namespace Island {
namespace {

constexpr float kCardZ = -0.01f;

} // namespace

void IAPMiniCard::Setup(const IAPDefinition& iapDef)
{
    // Kept by address: the definition must outlive the card's use of it.
    def = &iapDef;
    IAPName->SetLocalisationTerm(iapDef.NameKey());
}

void HorizontalShopSlider::AddCard(IAPMiniCard& card, int index)
{
    Node& node = card.Owner();
    node.SetParent(Owner());
    node.SetLocalScale(1);
    // Index 2 lands at -150 + 2 * 198 = 246.
    node.SetLocalPosition({kFirstCardX + kCardSpacing * static_cast<float>(index), 0, kCardZ});
    node.SetActive(true);
}

} // namespace Island
