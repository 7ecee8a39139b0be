#pragma once

#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Island {

class MapTile;
class OutlinedText;

/// One item in a chooser: its picture and name, and a button whose look says what a press would do.
class BuildingSelectCard : public Component {
public:
    using Detail = HomeIslandDefinitions::TileDetail;

    /// The face for choosing. `forceDisable` greys the button while the tutorial wants another card.
    void Activate(const MapTile& tile, Detail detailType, int positionIndex, int cost, bool isCurrentSelection,
                  bool forceDisable);
    /// The face for showing off a new item, which has no button.
    void ActivateAsNewUnlock(Detail detailType, int positionIndex);
    void Deactivate() { SetActive(false); }
    void DeactivateAndClear();
    void SetYOffset(float offset);
    /// The button takes presses only at full alpha.
    void SetAlpha(float alpha);
    /// Of the words and the button: a card that peeks in at the screen's edge shows no half of a name or a button, and
    /// takes no press there.
    void SetEdgeAlpha(float alpha);
    /// Whether the item's name, in the language on screen, takes the card's two-line room, which lifts the name and
    /// the picture above it.
    bool NameTakesTwoLines(Detail detail) const;

    Ref<Node> ParentTransform;
    /// The pictures stand on it, and it shrinks for those that would outgrow the card.
    Ref<Node> Stand;
    Ref<Sprite> CardBackground;
    Ref<Sprite> BuildingSprite;
    /// A golden statue, or a penguin's hat.
    Ref<Sprite> RewardSprite;
    Ref<OutlinedText> BuildingNameLabel;
    Ref<OutlinedText> CostLabel;
    Ref<OutlinedText> NewLabel;
    Ref<OutlinedText> NotAllowedLabel;
    Ref<Button> SelectButton;
    Ref<Sprite> TickSprite;
    Ref<Sprite> SelectButtonSprite;
    Ref<Sprite> DiamondSprite;
    /// In the list being shown; a hidden card of the slider keeps one that is out of range.
    int PositionIndex = 0;
    int Cost = 0;
    Detail TileDetail = Detail::None;

private:
    struct Face;

    void Fill(Detail detail, int positionIndex, const Face& face, const std::string& decorationPicture);
    void ShowPictures(const std::string& decorationPicture);
    void ShowButton(bool forceDisable);
};

Ref<BuildingSelectCard> BuildBuildingSelectCard(Node& parent);

} // namespace Island
