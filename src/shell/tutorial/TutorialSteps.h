#pragma once

#include "foundation/Utils.h"
#include "shell/tutorial/TutorialMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace Island {

class TutorialScreen;

/// What closes a step once the guide has spoken.
enum class StepEnd {
    Arrow,
    Tick,
    /// The bubble of buildings; the step has no Next button.
    Choice,
    /// The player makes the action that the step points at.
    Action,
};

/// How one step is shown, where its Next button leads, and what it does besides talking.
struct TutorialStep {
    TutorialMessage Message;
    /// Seconds before the guide and bubbles.
    float Delay = 0;
    bool Spotlight = false;
    StepEnd End = StepEnd::Arrow;
    TutorialMessage Then = TutorialMessage::None;
    /// The power-up whose card opens before the bubbles.
    Utils::SpecialPowerType Card = Utils::SpecialPowerType::None;
    bool TouristGuide = false;
    /// Runs as the step is shown, after its bubbles have been set off.
    void (*SideEffect)(TutorialScreen&) = nullptr;
    /// Where the subscription edition differs.
    std::optional<StepEnd> SubscriptionEnd;
    TutorialMessage SubscriptionThen = TutorialMessage::None;

    StepEnd EndInThisEdition() const;
    TutorialMessage ThenInThisEdition() const;
};

/// Null for a step that shows nothing.
const TutorialStep* FindTutorialStep(TutorialMessage message);
/// One text for each bubble: the step's plain term, or else those that end in A to D. `buildSite` is the "x,y" of
/// the site that a choice of buildings is for.
std::vector<std::string> GetMessageText(TutorialMessage message, const std::string& buildSite = {});

} // namespace Island
