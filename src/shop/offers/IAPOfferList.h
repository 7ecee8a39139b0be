#pragma once

#include "foundation/Prelude.h"
#include "shop/offers/OfferContents.h"

namespace Engine {
class Sprite;
}

namespace Island {

class OutlinedText;

/// One line of an IAPOfferList.
class OfferDetailRow : public Component {
public:
    void Setup(std::string_view iconSpriteName, std::string_view nameKey, std::string count);

    Ref<Sprite> IconSprite;
    Ref<OutlinedText> NameLabel;
    Ref<OutlinedText> CountLabel;
};

/// Everything that a product gives, a row each, from its node downwards.
class IAPOfferList : public Component {
public:
    static constexpr float DetailRowYHeight = 68;

    void Show(const IAPDefinition& def);
    /// Reuses the row at `position`, or adds one there.
    void AddDetailRow(std::size_t position, std::string_view iconSpriteName, std::string_view localiseKey,
                      std::string count);
    float GetListHeight() const { return DetailRowYHeight * static_cast<float>(AllRows.size()); }

    /// The middle of the first row, in the list's space.
    float DetailRowFirstYPosition = 0;
    std::vector<Ref<OfferDetailRow>> AllRows;
};

/// 420 wide, with the middle of its first row at `at`.
Ref<IAPOfferList> BuildOfferList(NodeArg parent, Vec2 at);

} // namespace Island
