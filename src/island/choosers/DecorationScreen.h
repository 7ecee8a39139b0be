#pragma once

#include "island/choosers/ChooserItems.h"

namespace Engine {
class Sprite;
}

namespace Island {

class BuildingSelectCard;
class PageScroll;

/// One entry of the list, and its place in the scroll.
struct DecorationScreenOption {
    HomeIslandDefinitions::TileDetail TileDetail;
    float DefaultY;
    float DefaultX;
    /// The cell holds this item.
    bool Selected;
};

/// The full-screen chooser of whatever may stand on a cell: two columns, in which twelve cards serve the rows in view.
class DecorationScreen : public Component {
public:
    static constexpr int kCardCount = 12;

    void Show(Ref<MapTile> tile);
    void Hide(bool animate);
    /// Steps aside, and keeps its cell and list.
    void HideToShowShop();
    void ReopenScreenAfterShop();
    bool IsActive() const { return ActiveSelf(); }

    Ref<Sprite> Background_Blocking;
    Ref<PageScroll> decorationScroll;
    Ref<Node> CloseButton;
    Ref<Node> DiamondUI;
    std::vector<Ref<BuildingSelectCard>> allCards;

protected:
    void Awake() override;

private:
    void SetupOptions();
    void ShowVisibleCards();
    Ref<BuildingSelectCard> CardFor(int index);
    void Place(BuildingSelectCard& card, int index, float height);
    void ShowFrame();

    Ref<MapTile> SelectedTile;
    std::vector<DecorationScreenOption> options;
    NoticedItems SeenTileDetails;
};

} // namespace Island
