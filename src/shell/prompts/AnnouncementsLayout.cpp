// The pop-ups that announce something to play.

#include "foundation/widgets/TimeRemainingLabel.h"
#include "shell/prompts/NewDailyChallengeScreen.h"
#include "shell/prompts/NewEventScreen.h"
#include "shell/prompts/PromptLayout.h"
#include "shell/prompts/TouristModeScreen.h"

namespace Island {

using Prompt::kTextWidth;
using Prompt::kWidth;

// Adds the component to the popup's root and hands it the widgets that NewEventScreen::Show
// changes. Labels built here without a term stay without words until then, so the screen must be
// opened through Show.
Ref<NewEventScreen> BuildNewEventScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "NewEventScreen", {kWidth, 550});
    const auto screen = root.Add<NewEventScreen>();
    screen->Popup = dialog;

    // This picture is the one PosterOf falls back on. Show replaces it on every opening that has
    // an event.
    screen->Background = ui::Picture(window, {0, 104}, Prompt::kPictures, "panel_bday_promo_v3");
    Prompt::Twinkles(screen->Background, {{-160, 80}, {-70, 100}, {120, 92}, {178, 20}});
    screen->NewEventLabel = ui::Title(window, {}, ui::Tone::Purple);
    ui::CloseButton(window, "NewEvent_CloseButton");
    screen->NewEventTitleLabel = ui::Ribbon(window, {0, -28}, 400, {}).Text;
    screen->EventDescriptionLabel = ui::Label(window, {0, -121}, ui::kBody.Box(kTextWidth, 78));

    // The heights -199 here and -121 for the description are repeated as kOpenButtonY and
    // kDescriptionY in NewEventScreen.cpp. Show places both widgets from those constants, so a
    // height changed only here is lost at the first opening.
    screen->OpenButton = ui::GreenButton(window, "NewEvent_OpenButton", {0, -199}, {}, {260, 68});
    screen->OpenButtonLabel = ui::Label(screen->OpenButton, {0, 4}, ui::kTitle.Width(220));
    // Lies at the same spot as OpenButtonLabel. Show activates exactly one of the two: the label
    // for the running event, the countdown for any other.
    screen->NextEventCountdownLabel = AddCountdown(ui::Label(screen->OpenButton, {0, 4}, ui::kTitle.Width(220)));
    // Active only while events are locked. Show then raises the description and button by 18 to
    // clear it.
    screen->UnlocksAtLevel12Label =
        ui::Label(window, {0, -238}, ui::kNote.Box(kTextWidth, 28), Term("Event/UnlocksAtLevel12"));
    return screen;
}

Ref<NewDailyChallengeScreen> BuildNewDailyChallengeScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "NewDailyChallengeScreen", {kWidth, 510});
    const auto screen = root.Add<NewDailyChallengeScreen>();
    screen->Popup = dialog;

    ui::Title(window, Term("Prompt/DailyChallenges"), ui::Tone::Orange);
    // The button's node is kept, not just the button, because Show deactivates it on the first
    // announcement.
    screen->CloseButton = ui::CloseButton(window, "NewDailyChallengeScreen_CloseButton")->Owner();
    Prompt::Hero(Prompt::Scene(window, {0, 118}, "scene_dawn"), {0, 0}, "hero_calendar");
    // Neither label gets a term here: Show picks a pair of terms for the first announcement or for
    // a later one.
    screen->TitleLabel = ui::Label(window, {0, -8}, ui::kHeading.Width(kTextWidth));
    screen->DescriptionLabel =
        ui::Label(window, {0, -82}, ui::kBody.Size(200).Coloured(ui::kLightBrown).Box(kTextWidth, 92));
    ui::GreenButton(window, "NewDailyChallengeScreen_OpenButton", {0, -184}, Term("Label/Open"));
    return screen;
}

Ref<TouristModeScreen> BuildTouristModeScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "TouristModeScreen", {kWidth, 580});
    const auto screen = root.Add<TouristModeScreen>();
    screen->Popup = dialog;

    ui::Title(window, Term("Prompt/TouristTitle"));
    ui::CloseButton(window, "TouristModeScreen_CloseButton");
    Prompt::Hero(Prompt::Scene(window, {0, 153}, "scene_day"), {0, -6}, "hero_tourists");
    ui::Label(window, {0, 6}, ui::kBody.Size(210).Box(kTextWidth, 92), Term("Prompt/TouristText"));

    const auto scores = ui::Inset(window, {0, -106}, {412, 104});
    ui::Picture(scores, {-150, 0}, "icon_trophy_lg", 78);
    // Only the two score labels are handed to the screen. The title and text are fixed terms that
    // need no later access.
    screen->HighScoreLabel = ui::Label(scores, {-96, 18}, ui::kHeading.Left().Width(286));
    screen->AllTimeLabel = ui::Label(scores, {-96, -20}, ui::kNote.Size(200).Wrapped(false).Left().Width(286));
    ui::GreenButton(window, "TouristRescue_PlayButton", {0, -220}, ui::Icon("icon_play", Term("Label/Play")));
    return screen;
}

} // namespace Island
