#pragma once

#include "foundation/Prelude.h"
#include "shell/tutorial/TutorialMessage.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Island {

class TutorialBubble;
struct TutorialStep;

/// Shows one tutorial step at a time: the guide slides in, speaks in bubbles and offers a Next button.
class TutorialScreen : public Component {
public:
    using TutorialMessage = Island::TutorialMessage;

    /// Replaces the step on screen.
    void ShowTutorial(TutorialMessage message);
    /// What the Next button does.
    void HandleBack();
    void CloseAllTutorials(bool animate);
    /// Shortens the pauses between the bubbles of this step.
    void RushTutorial();

    Ref<Node> GuideAnchor;
    Ref<Sprite> Guide;
    Ref<Node> NextButton;
    Ref<Sprite> NextButtonSprite;
    Ref<Node> Background_Blocking;

    TutorialMessage CurrentMessage = TutorialMessage::None;
    TutorialMessage NextMessage = TutorialMessage::None;
    bool guideIsVisible = false;

private:
    Routine ShowTutorialMessage(TutorialStep step);
    TutorialBubble& PushBubble(std::string text);
    void HideAllBubbles(bool animate);
    void ShowGuide();
    void HideGuide();

    std::vector<Ref<TutorialBubble>> AllBubbles;
    RoutineHandle speech;
    bool rushingTutorial = false;
};

Ref<TutorialScreen> BuildTutorialScreen(Node& parent);

} // namespace Island
