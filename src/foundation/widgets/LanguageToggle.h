#pragma once

#include "engine/text/Label.h"
#include "foundation/Prelude.h"

namespace Island {

/// Adjusts the few details of the interface whose fit depends on the language, and steps through languages for testers.
/// Outlines shrink with their lettering; two of them are also drawn lighter in the languages that crowd them.
class LanguageToggle : public Component {
public:
    void UpdateForLanguage();
    void ToggleLanguage();
    /// English and the two languages with the longest texts.
    void ToggleLanguageShortlist();

    // Each may be absent.
    Ref<Node> TraderOfferScreen_TraderBoat;
    Ref<Node> EventScreen_PlayButtonEventTicket;
    Ref<Node> ContinueScreen_VIPLabel1;
    Ref<Node> ContinueScreen_VIPLabel2;
    /// Given a weight by the language: see UpdateForLanguage.
    Ref<Label> MainMenu_PlayButton_Outline;
    Ref<Label> CollectionScreen_VIPRescues_Outline;

protected:
    void Start() override;

private:
    /// The place of the last step, in whichever list.
    std::size_t index = 0;
};

} // namespace Island
