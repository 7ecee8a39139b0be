#pragma once

#include "foundation/animation/PartsFade.h"
#include "island/choosers/ChooserItems.h"

namespace Engine {
class ButtonLock;
class ClipArea;
class SlicedSprite;
class Sprite;
} // namespace Engine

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

/// The full-screen chooser of whatever may stand on a cell: two columns in a window, in which twelve cards serve the
/// rows in view.
class DecorationScreen : public Component {
public:
    static constexpr int kCardCount = 12;

    void Show(Ref<MapTile> tile);
    /// `lingersBehind`: a card opens over it as it goes, whose dim comes in before this one's fades; the list waits at
    /// that world depth, behind the card and its dim.
    void Hide(bool animate, std::optional<float> lingersBehind = std::nullopt);
    /// Closed at once, as Hide(false) is, with the menu bar left as it is; only what shows fades away with its dim.
    void FadeAway();
    /// Steps aside, and keeps its cell and list.
    void HideToShowShop();
    void ReopenScreenAfterShop();
    /// Not while it fades away: it is closed from the moment it begins to go.
    bool IsActive() const { return ActiveSelf() && !leaving.IsRunning(); }
    bool IsLeaving() const { return leaving.IsRunning(); }

    Ref<Sprite> Background_Blocking;
    /// Cuts the list off between the diamond bar and the close button.
    Ref<ClipArea> ListWindow;
    Ref<SlicedSprite> WindowFrame;
    Ref<PageScroll> decorationScroll;
    Ref<Node> CloseButton;
    /// Holds the close button, and shows it only above the menu's foot bar while that slides away.
    Ref<ClipArea> CloseRoom;
    Ref<Node> DiamondUI;
    std::vector<Ref<BuildingSelectCard>> allCards;

protected:
    void Awake() override;

private:
    void FitWindow();
    /// The rows stand this far apart: further than usual where the list is longer than its window, so that the row
    /// that the window cuts shows a glimpse of its picture.
    float RowGapToGlimpseTheLastRow(const ChooserItems& items, std::size_t openingRow) const;
    void SetupOptions();
    /// Whether some of a card whose middle is at that height, in the screen's space, shows in the window.
    bool InWindow(float height) const;
    void ShowVisibleCards();
    Ref<BuildingSelectCard> CardFor(int index);
    void Place(BuildingSelectCard& card, int index, float height);
    /// `balanceDelay`: how long the diamond bar and the close button wait before they slide in.
    void ShowFrame(float balanceDelay = 0);
    void KeepCloseButtonAboveFootBar();
    void Leave(bool animate, std::optional<float> lingersBehind, bool bringsMenu);
    Routine GoAway(std::optional<float> lingersBehind);
    Routine StepAside();

    Ref<MapTile> SelectedTile;
    std::vector<DecorationScreenOption> options;
    NoticedItems SeenTileDetails;
    float windowTop = 0;
    float windowBottom = 0;
    /// The first row's height in the scroll.
    float firstRowY = 0;
    PartsFade fade;
    RoutineHandle leaving;
    Ref<ButtonLock> lock;
    /// Where the list lies among the dialogs, while it lingers behind a card.
    std::optional<float> restZ;
};

} // namespace Island
