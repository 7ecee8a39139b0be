#pragma once

#include "island/choosers/ChooserItems.h"

#include <array>

namespace Island {

class BuildingSelectCard;

/// A row of cards that is dragged, flung and snapped to its centre. Six cards go round for a list of any length.
class HorizontalSlider : public Component {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;
    using Card = Ref<BuildingSelectCard>;

    static constexpr float itemDistance = 240;

    void Setup(Ref<MapTile> tile, ChooserItems detailList, int selectedDetailIndex, TileDetail tutorialDetail);
    /// Nothing can be chosen, and what is shown stays new.
    void SetupForUnlocks(ChooserItems detailList, int selectedDetailIndex);
    void HandleClose();
    void SetupAutoScrollHome(Card targetCard);
    /// Stops a little past either end of the list.
    void MoveCards(float distance);
    /// Empty for an empty list.
    Card GetCentredCard() const;
    /// Held, flung or snapping.
    bool IsMoving() const { return scrolling || slipperyScrolling || autoScrollCard; }

    std::array<Card, 6> Cards;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Card GetClosestCardLeftOfCentre() const { return ClosestCard(-1); }
    Card GetClosestCardRightOfCentre() const { return ClosestCard(1); }
    Card ClosestCard(float side) const;
    int GuidedIndex() const;
    /// Choosing faces while there is a cell, and faces for new unlocks while there is none.
    void Fill(BuildingSelectCard& card, int detailIndex);
    bool HoldsIndex(BuildingSelectCard& card, int detailIndex);
    void ActivateCard(BuildingSelectCard& card, int detailIndex);
    void ActivateCardForUnlock(BuildingSelectCard& card, int detailIndex);
    void Recycle(BuildingSelectCard& card);
    void HandlePointer();
    void HandleWheel();
    void Drag(float x);
    void Release();
    void SnapOnwards(float velocity);
    void StepFling();
    void StepSnap();

    /// Empty while unlocks are shown.
    Ref<MapTile> SelectedTile;
    ChooserItems TileDetails;
    NoticedItems SeenTileDetails;
    int PreSelectedIndex = 0;
    TileDetail TutorialDetail = TileDetail::None;
    /// Off while unlocks are shown, so that they stay new for the next chooser.
    bool markSeenOnClose = false;

    bool scrolling = false;
    float holdTime = 0;
    /// In pixels.
    float lastXPosition = 0;
    float secondLastXPosition = 0;

    Card autoScrollCard;
    float autoScrollStartX = 0;
    float autoScrollCounter = 0;

    bool slipperyScrolling = false;
    float slipperyScrollCounter = 0;
    float slipperyScrollPixelsPerSecond = 0;
};

} // namespace Island
