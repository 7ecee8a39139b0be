#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorType.h"

namespace Engine {
class Sprite;
}

namespace Island {

class PageScroll;
class VIPCard;

/// The cards of one kind of VIP. A tap or a sideways swipe shuffles the next rescued one to the front.
class VIPCardStack : public Component {
public:
    static constexpr float DOT_GAP = 12;

    /// Call Refresh afterwards.
    void Setup(SurvivorDefinitions::SurvivorType type, bool showNavDots);
    void Refresh();

    Routine RotateCardsHorizontal(bool forwards);
    /// The same up and down, and always forwards.
    Routine RotateCards();
    int NextVIPIndex() const { return VIPIndex + 1 < VIPCount ? VIPIndex + 1 : 0; }
    int PreviousVIPIndex() const { return VIPIndex > 0 ? VIPIndex - 1 : VIPCount - 1; }

    /// These two change roles with every rotation.
    Ref<VIPCard> FrontCard;
    Ref<VIPCard> BackCard;
    std::vector<Ref<Sprite>> Dots;
    /// The list that the stack is in, if any.
    Ref<PageScroll> linkedPageScroll;

    SurvivorDefinitions::SurvivorType VIPType = SurvivorDefinitions::SurvivorType::Normal;
    /// The card in front, among the kind's rescues in their order.
    int VIPIndex = 0;
    int VIPCount = 0;
    int VIPTotal = 0;
    bool CompleteCollection = false;

protected:
    void Awake() override;

private:
    void Deal(VIPCard& card, int index) const;
    void SetupDots();
    void ScaleDots();
    void Rotate(bool forwards);
    void BeginRotation(int index);
    void SwapCards();

    void OnDown();
    void OnReleased();
    void OnClicked();

    bool showDots = false;
    Vec2 buttonDownMousePosition{0};
    /// The press has been neither a swipe nor a scroll so far.
    bool allowRotate = false;
    RoutineHandle rotation;
};

Ref<VIPCardStack> BuildVIPCardStack(Node& parent, Vec2 at);

} // namespace Island
