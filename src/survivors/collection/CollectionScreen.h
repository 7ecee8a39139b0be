#pragma once

#include "foundation/Prelude.h"
#include "foundation/animation/PartsFade.h"

namespace Engine {
class ButtonLock;
} // namespace Engine

namespace Island {

class CloudBackgroundScreen;
class PageScroll;
class VIPCardStack;
struct Bars;

/// The page of all VIP cards, a stack for each kind. It also owns the badge on the menu's button for it.
class CollectionScreen : public Component {
public:
    /// Makes the stacks; once.
    void Setup();
    /// False from the moment it closes: its cards fade away as the sky opens, and take no press meanwhile.
    bool IsActive() const { return ActiveSelf() && !leaving.IsRunning(); }
    void Show();
    /// An animated close counts every card as seen.
    void Hide(bool animate);
    void Refresh();
    void ShowNotificationBadge(bool show, bool animate);

    Ref<PageScroll> pageScroll;
    Ref<Node> VIPNotificationBadge;
    std::vector<Ref<VIPCardStack>> VIPCardStacks;

private:
    Routine FadeAway();

    PartsFade fade;
    RoutineHandle leaving;
    Ref<ButtonLock> lock;
};

Ref<CollectionScreen> BuildCollectionScreen(Node& parent, const Bars& bars, const Ref<CloudBackgroundScreen>& clouds);

} // namespace Island
