#pragma once

#include "shell/tutorial/TutorialMessage.h"

#include <string>
#include <vector>

namespace Island {

/// How one step of the guide is shown, and where its Next button leads.
struct TutorialStep {
    TutorialMessage Message;
    /// Seconds before the guide speaks.
    float Delay = 0;
    TutorialMessage Then = TutorialMessage::None;
};

/// Null for a step that shows nothing.
const TutorialStep* FindTutorialStep(TutorialMessage message);
/// One text for each bubble: the step's plain term, or else those that end in A to D.
std::vector<std::string> GetMessageText(TutorialMessage message);

} // namespace Island
