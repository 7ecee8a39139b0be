#pragma once

#include "foundation/Prelude.h"

namespace Island {

struct IAPDefinition;
class OutlinedText;

/// A small card of one product, for the row of earlier purchases.
class IAPMiniCard : public Component {
public:
    void Setup(const IAPDefinition& iapDef);

    const IAPDefinition* def = nullptr;
    Ref<OutlinedText> IAPName;
};

/// The strip of the row of earlier purchases, which lines its cards up from the left. The row stays hidden, and
/// nothing fills it yet.
class HorizontalShopSlider : public Component {
public:
    static constexpr float kFirstCardX = -150;
    static constexpr float kCardSpacing = 198;

    void AddCard(IAPMiniCard& card, int index);
};

} // namespace Island
