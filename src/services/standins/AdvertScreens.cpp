/*
 * Draws the consent form, the video and the inspector that ServiceScreens puts up in place of
 * platform screens, and reports how the player left them. Each method gives StandInScreen::Open a
 * function that fills the window, and ties the caller's callback to the buttons that close it. The
 * video also needs VideoCard, which counts the seconds and shares its result with the callback
 * through a flag that outlives the card.
 */
#include "engine/core/Strings.h"
#include "engine/render/Drawable.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "services/standins/ServiceScreens.h"
#include "services/standins/StandInScreen.h"

namespace Island {
namespace {

constexpr const char* kArt = "SC_Settings";

/// The video: a boat sails to an island while the seconds count down.
class VideoCard : public Component {
public:
    /// Shared, because the answer is given once the card has been destroyed.
    std::shared_ptr<bool> Ended = std::make_shared<bool>(false);

    Ref<Node> Boat;
    Ref<ui::Gauge> Progress;
    Ref<OutlinedText> Caption;
    Ref<Node> CollectButton;

protected:
    void Update() override
    {
        // Real time, so a changed game speed doesn't alter the wait. The cap keeps share at 1 or
        // less, and with it the boat within its path.
        _watched = std::min(_watched + Time::RealDelta(), kSeconds);
        *Ended = _watched >= kSeconds;
        const float share = _watched / kSeconds;
        Utils::SetLocalX(Boat, std::lerp(-120.0f, 60.0f, share));
        Progress->SetValue(share);
        Progress->SetActive(!*Ended);
        // The button fades in as the film ends, rather than stand there at once.
        if (*Ended && !CollectButton->ActiveSelf()) {
            CollectButton->SetActive(true);
            // Each part fades up to the alpha it already has, so half-transparent parts stay so.
            // The check on ActiveSelf lets this start just once.
            for (const Ref<Drawable>& part : CollectButton->GetAllInChildren<Drawable>())
                LeanFade::Fade(part, 0, part->Alpha(), kButtonFadeSeconds);
        }
        // Rounded up, so the count starts at 5 and doesn't show 0 before the end: after 1.2
        // seconds, 3.8 are left and it says 4.
        Caption->SetText(*Ended ? Localisation::Get("StandIn/VideoDone")
                                : Localisation::Get("StandIn/VideoWait", std::ceil(kSeconds - _watched)));
    }

private:
    static constexpr float kSeconds = 5;
    static constexpr float kButtonFadeSeconds = 0.25f;
    float _watched = 0;
};

} // namespace

void InstallStandInScreens()
{
    Platform::StandInScreens::Install(std::make_unique<ServiceScreens>());
}

void ServiceScreens::AskConsent(Asking asking, std::function<void(bool)> answer)
{
    // Asked again from the settings, the form does not send the player to the settings: the line that says so, and
    // its room, are left out.
    const bool saysWhereToChange = asking == Asking::First;
    // The window grows by the whole of note, and what lies above and below the extra line moves by
    // half of it. With the line, the height is 540, the question sits at 0 instead of -22 and the
    // answers at -156 instead of -134.
    const float note = saysWhereToChange ? 44 : 0;
    StandInScreen::Open("ConsentForm", {470, 496 + note}, "Consent/Title", [&](StandInScreen& screen) {
        const auto well = ui::Inset(screen.Window, {0, 118 + note / 2}, {410, 150});
        ui::Rays(well, {0, 0}, 146);
        ui::Bob(ui::Picture(well, {0, 0}, kArt, "setting_shield", 110));
        ui::Label(screen.Window, {0, note / 2 - 22}, ui::kBody.Box(410, 104), Term("Consent/Question"));
        if (saysWhereToChange)
            ui::Label(screen.Window, {0, -78}, ui::kNote.Box(410, 44), Term("Consent/Later"));
        // The two answers look alike, so that neither is the easy one.
        const auto addAnswer = [&](const char* name, float x, const char* term, bool agreed) {
            const auto button = ui::BlueButton(screen.Window, name, {x, -134 - note / 2}, Term(term), {198, 70});
            // Copies the callback and the choice, because the button is pressed long after this
            // function and its locals are gone.
            screen.CloseOn(*button->Button, [answer, agreed] { answer(agreed); });
            return button->Text;
        };
        ui::SharedSize(screen.Window, {addAnswer("Consent_RefuseButton", -106, "Consent/Refuse", false),
                                       addAnswer("Consent_AgreeButton", 106, "Consent/Agree", true)});
    });
}

// Calls closed with true if the film ran to its end and with false if the player left earlier.
// Both buttons give the same answer, so closing with the cross after the end still counts as
// watched.
void ServiceScreens::PlayVideo(std::function<void(bool)> closed)
{
    StandInScreen::Open("Video", {480, 600}, "StandIn/VideoTitle", [&](StandInScreen& screen) {
        const auto card = screen.Window->Add<VideoCard>();
        const auto scene = ui::Picture(screen.Window, {0, 88}, kArt, "video_seascape");
        card->Boat = ui::Group(scene, "Boat", {0, -44});
        ui::Bob(ui::Picture(card->Boat, {0, 0}, kArt, "video_boat"), 4, 1.1f);
        card->Caption = ui::Label(screen.Window, {0, -80}, ui::kHeading);
        card->Progress = ui::Bar(screen.Window, {0, -152}, {380, 32}, ui::Tone::Yellow);

        const auto collect =
            ui::GreenButton(screen.Window, "Video_CollectButton", {0, -156}, Term("StandIn/VideoCollect"));
        card->CollectButton = collect->Owner();
        // Hidden until VideoCard::Update finds the film over. It shares its place with the
        // progress bar, which is switched off in that same update.
        collect->SetActive(false);
        const auto answer = [closed, ended = card->Ended] { closed(*ended); };
        screen.CloseOn(*collect->Button, answer);
        screen.AddCloseButton("Video_CloseButton", answer);
    });
}

void ServiceScreens::ShowInspector(const std::vector<std::string>& lines, std::function<void()> closed)
{
    StandInScreen::Open("Inspector", {470, 340}, "StandIn/InspectorTitle", [&](StandInScreen& screen) {
        ui::Label(screen.Window, {0, 8}, ui::kBody.Box(410, 200), Strings::Join(lines, "\n"));
        screen.AddCloseButton("Inspector_CloseButton", closed);
    });
}

} // namespace Island
