/*
 * Builds a small interface of a page, a sheet and a pop-up, then opens, closes and reshapes it
 * while stepping the clock. The tests read back what a player would notice: which button can be
 * reached, how large a window is, how dark its backdrop is and where its edges lie. Opening and
 * closing run over many frames, so a test must step time before it reads a settled state, and
 * stops part way to look at the motion itself. The later tests do the same for captions, twin
 * buttons and titles, which are fitted again after their text changes.
 */
#include "foundation/ui/Kit.h"

#include "engine/render/Drawable.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Screen.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/TopBars.h"
#include "support/Testing.h"

namespace {

using namespace Island;
using Testing::StepSeconds;

/// A page, a sheet over it and a pop-up over both, each with a button.
class KitTest : public testing::Test {
protected:
    // Both dialogs are built but left closed, so a test starts with the page's button within reach
    // and opens what it needs.
    void SetUp() override
    {
        Screen::SetSize(540, 960);
        Scene::Load([this](Node& root) {
            Node& interface = *BuildStage(root).Interface;
            pageButton = ui::BlueButton(ui::Page(interface, "Page"), "Page_Button", {0, 400});

            const auto lower = ui::Sheet(interface, "Sheet");
            sheet = lower.Dialog;
            sheetButton = ui::RedButton(lower.Window, "Sheet_Button", {0, -100});
            sheetClose = ui::CloseButton(lower.Window, "Sheet_CloseButton");

            const auto upper = ui::Popup(interface, "Popup", {420, 300});
            popup = upper.Dialog;
            popupButton = ui::GreenButton(upper.Window, "Popup_Button", {0, 0}, ui::Price(5));
        });
    }

    // Asks for a pixel at which a press would get through to the button. A button that is covered,
    // or whose dialog takes no presses, has none, so this tests more than whether the button is
    // active.
    static bool CanPress(const Ref<ui::ButtonView>& view) { return view->Button->ReachablePixel().has_value(); }

    Ref<DialogPullUp> sheet;
    Ref<DialogPopup> popup;
    Ref<ui::ButtonView> pageButton, sheetButton, sheetClose, popupButton;
};

TEST_F(KitTest, OnlyTheFrontmostOpenScreenTakesPresses)
{
    EXPECT_TRUE(CanPress(pageButton));
    sheet->Open(300);
    StepSeconds(1);
    EXPECT_FALSE(CanPress(pageButton));
    EXPECT_TRUE(CanPress(sheetButton));

    popup->Open(true);
    StepSeconds(1);
    EXPECT_FALSE(CanPress(sheetButton));
    EXPECT_TRUE(CanPress(popupButton));
}

TEST_F(KitTest, AClosingDialogIsActiveButTakesNoPress)
{
    popup->Open(false);
    popup->Close(true);
    // Early enough that the window is still shrinking. The dialog then counts as active and
    // closing at once, and code that asks only whether it is active would take it for open.
    StepSeconds(0.05f);
    EXPECT_TRUE(popup->IsActive() && popup->IsClosing());
    EXPECT_FALSE(CanPress(popupButton));
    StepSeconds(0.2f);
    EXPECT_FALSE(popup->IsActive() || popup->IsClosing());

    sheet->Open(300);
    StepSeconds(1);
    sheet->Close(true);
    StepSeconds(0.05f);
    EXPECT_FALSE(CanPress(sheetButton));
    // By 0.45 s after the call the sheet must have let go of the screen, and presses reach the
    // page again.
    StepSeconds(0.4f);
    EXPECT_TRUE(CanPress(pageButton));
}

TEST_F(KitTest, AClosingPopupsBackdropGoesAsItsWindowShrinks)
{
    popup->Open(false);
    popup->Close(true);
    const auto& backdrop = popup->Background_Blocking;
    const float smallest = popup->minimumScale.x;
    // A frame behind the window at most; a backdrop that thinned evenly would be far lighter.
    for (const float seconds : {0.05f, 0.05f, 0.05f}) {
        StepSeconds(seconds);
        // How much of the way from its smallest scale to full size the window still has: 1 at full
        // size, 0 at the smallest. Halfway between them, the backdrop should be near 0.9 * 0.5 =
        // 0.45. The clamp covers a window that swells past 1 or drops below the smallest scale.
        const float left = std::clamp((popup->Window->LocalScale().x - smallest) / (1 - smallest), 0.0f, 1.0f);
        EXPECT_NEAR(backdrop->Alpha(), 0.9f * left, 0.15f) << "window at " << popup->Window->LocalScale().x;
    }
    StepSeconds(0.1f);
    EXPECT_FALSE(popup->IsActive() || backdrop->ActiveSelf());
    // Alpha is checked as well as activity, since a backdrop switched off with some dim left could
    // show it when switched on again.
    EXPECT_EQ(backdrop->Alpha(), 0);
}

TEST_F(KitTest, APopupStepsAsideUnderAnotherAndClosedThereFadesItsDimWithoutComingBack)
{
    popup->Open(false);
    popup->StepAside(0.2f);
    Testing::StepFrames(1);
    EXPECT_GT(popup->Window->LocalScale().x, 0) << "it shrinks away rather than vanish";
    StepSeconds(0.3f);
    EXPECT_EQ(popup->Window->LocalScale().x, 0);
    // Stepping aside is not closing: the window has no size left, yet the dialog still counts as
    // active, so that StepBack can bring it back.
    EXPECT_TRUE(popup->IsActive() && popup->IsAside());

    popup->StepBack(0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(popup->Window->LocalScale().x, 1);

    popup->StepAside(0.2f);
    StepSeconds(0.3f);
    // Closed while aside, the window is already at scale 0. A closing that began from full size
    // would flash it up for a moment, which is why the scale is read on each of the next 20
    // frames.
    popup->Close(true);
    const auto& backdrop = popup->Background_Blocking;
    float before = backdrop->Alpha();
    for (int frame = 0; frame < 20; ++frame) {
        Testing::StepFrames(1);
        EXPECT_EQ(popup->Window->LocalScale().x, 0) << "out of sight, it stays so";
        // Compares neighbouring frames: a backdrop simply switched to 0 from 0.9 would show a drop
        // of 0.9 here, while a gradual fade stays under 0.1 a frame.
        EXPECT_LT(before - backdrop->Alpha(), 0.1f) << "no frame drops much of the dim";
        before = backdrop->Alpha();
    }
    StepSeconds(0.3f);
    EXPECT_FALSE(popup->IsActive() || popup->IsAside() || backdrop->ActiveSelf());
}

TEST_F(KitTest, APopupClosedAsItOpensShrinksFromTheSizeItHasReached)
{
    popup->OpenSlower(true);
    StepSeconds(0.1f);
    const float reached = popup->Window->LocalScale().x;
    // Guards the test itself: had the window already reached full size, shrinking from there would
    // prove nothing about a half-opened one.
    ASSERT_LT(reached, 0.95f);
    popup->Close(true);
    Testing::StepFrames(1);
    // It went on shrinking from where it stood, rather than jump to its full size first.
    EXPECT_LE(popup->Window->LocalScale().x, reached + 0.01f);
    StepSeconds(0.3f);
    EXPECT_FALSE(popup->IsActive());
    // The interrupted opening must not leave its partial scale behind as the size that the next
    // opening grows to.
    popup->Open(true);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup->Window->LocalScale().x, 1) << "closed whole, it opens whole again";
}

TEST_F(KitTest, ABackdropThatFadesByItselfThinsEvenlyAndOutlastsItsWindow)
{
    popup->Open(false);
    // Here the backdrop has a fade of its own rather than following the window's scale, so the
    // dialog can report itself inactive while its dim is still on the screen.
    popup->CloseFadingBackdrop(true);
    const auto& backdrop = popup->Background_Blocking;
    float before = backdrop->Alpha();
    float steepest = 0;
    for (int frame = 0; frame < 24; ++frame) {
        Testing::StepFrames(1);
        // Keeps the largest drop between two frames, so one abrupt step anywhere in the 24 frames
        // fails the check even if the rest is smooth.
        steepest = std::max(steepest, before - backdrop->Alpha());
        before = backdrop->Alpha();
    }
    EXPECT_LT(steepest, 0.1f) << "no frame drops much of the dim";
    EXPECT_FALSE(popup->IsActive()) << "the window has gone, and the dialog is open no more";
    EXPECT_GT(backdrop->Alpha(), 0) << "the dim outlasts the window";
    StepSeconds(0.1f);
    EXPECT_FALSE(popup->IsActive() || backdrop->ActiveSelf());
}

TEST_F(KitTest, OpeningCancelsWhatAClosingHadStillToDo)
{
    popup->Open(false);
    popup->CloseWithBlockingBackgroundSlower(true);
    sheet->Open(300);
    sheet->Close(true);
    StepSeconds(0.1f);
    // Both dialogs are reopened 0.1 s into their closings, with steps of those closings still to
    // come. The sheet also gets a new height, 500, to show that the later call decides where it
    // rests.
    popup->Open(false);
    sheet->Open(500);

    // Long enough for a left-over step to do its harm: the slow closing takes up to about 2.3 s,
    // as the test of it below measures, and would switch the pop-up off within this wait.
    StepSeconds(3);
    EXPECT_TRUE(CanPress(popupButton));
    EXPECT_EQ(popup->Window->LocalScale(), Vec3(1));
    EXPECT_EQ(popup->Background_Blocking->Alpha(), 0.9f);
    EXPECT_TRUE(sheet->IsActive());
    EXPECT_EQ(sheet->Dialog->LocalPosition().y, 500);
    EXPECT_EQ(sheet->Background_Blocking->Alpha(), 0.9f);
}

TEST_F(KitTest, ASheetRisingAsFarAsItMayShowsItsWholeFrameBelowTheTopBarAtEveryShape)
{
    for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {540, 1260}, {1080, 2340}}) {
        Screen::SetSize(width, height);
        // Room() depends on the shape of the screen, so the new size is given two frames to take
        // effect before it is read.
        Testing::StepFrames(2);
        sheet->Open(DialogPullUp::Room());
        StepSeconds(1);
        const DeviceDisplay& device = *Utils::Device;
        const Vec2 middle = device.UICamera->Owner().WorldPosition();
        // The visible area in world units, centred on the interface camera. The frame's bounds are
        // in world units too, so the two can be compared whatever the pixel size.
        const Rect screen = Rect::Around(middle, {device.GameScreenWidth, device.GameScreenHeight});
        const Rect frame = sheet->Dialog->Get<SlicedSprite>()->WorldBounds();
        const std::string shape = fmt::format("{}x{}", width, height);

        EXPECT_NEAR(frame.Min.y - screen.Min.y, DialogPullUp::kFootMargin, 1) << shape;
        EXPECT_LE(frame.Max.y + ui::kTitleRise, screen.Max.y - ui::Reach.MenuTop)
            << shape << ": a title on it stays clear of the top bar";
        // Equal gaps on the left and right mean that the sheet is centred; the next check limits
        // how wide those gaps may be.
        EXPECT_NEAR(frame.Min.x - screen.Min.x, screen.Max.x - frame.Max.x, 0.5f) << shape;
        EXPECT_LE(frame.Min.x - screen.Min.x, DialogPullUp::kSideMargin + 0.5f) << shape;
        const Rect close = sheetClose->Background->WorldBounds();
        // The close button belongs in the right corner: its middle lies on the frame, and its
        // right edge is less than 10 units inside the frame's.
        EXPECT_TRUE(frame.Contains(close.Centre()) && frame.Max.x - close.Max.x < 10) << shape;
        // Closed, it lifts as it begins to fall, but a title on it stays clear of the top bar.
        sheet->Close(true);
        for (int step = 0; step < 20; ++step) {
            Testing::StepFrames(1);
            const Rect lifted = sheet->Dialog->Get<SlicedSprite>()->WorldBounds();
            EXPECT_LE(lifted.Max.y + ui::kTitleRise, screen.Max.y - ui::Reach.MenuTop) << shape << ", closing";
        }
        // Lets the closing finish, so that the next shape starts from a closed sheet.
        StepSeconds(1);
    }
}

// A sheet that rises as far as it may has further to go on a taller screen, and swings past its place as it rises, and
// lifts as it begins to fall, by as many units as on the least tall one.
TEST_F(KitTest, ATallSheetSwingsByAsManyUnitsOnEveryShape)
{
    // The swings of the first shape, 540x960, which the later shapes are measured against.
    std::optional<std::pair<float, float>> least;
    for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {540, 1260}, {1080, 2340}}) {
        Screen::SetSize(width, height);
        Testing::StepFrames(2);
        sheet->Open(DialogPullUp::Room());
        float highest = -1e9f;
        for (float t = 0; t < 1; t += 1 / 60.f) {
            StepSeconds(1 / 60.f);
            // Sampled at each step because the peak falls between the start and the rest. A peak
            // of 730 over a rest of 700 would count as a swing of 30.
            highest = std::max(highest, sheet->Dialog->LocalPosition().y);
        }
        // Read only after a full second, when the swing has died down; both swings are measured
        // from this height.
        const float rest = sheet->Dialog->LocalPosition().y;
        sheet->Close(true);
        float lifted = rest;
        for (float t = 0; t < 0.3f; t += 1 / 60.f) {
            StepSeconds(1 / 60.f);
            lifted = std::max(lifted, sheet->Dialog->LocalPosition().y);
        }
        StepSeconds(1);
        const std::pair swings{highest - rest, lifted - rest};
        if (!least)
            least = swings;
        const std::string shape = fmt::format("{}x{}, {} units high", width, height, DialogPullUp::Room());
        // Without a real overshoot, the comparisons below would pass on a sheet that did not swing
        // at all.
        EXPECT_GT(swings.first, 20) << shape;
        EXPECT_NEAR(swings.first, least->first, 1.5f) << shape << ": the rise";
        EXPECT_NEAR(swings.second, least->second, 1.5f) << shape << ": the fall";
    }
}

TEST_F(KitTest, AClosingSheetTakesWhatStandsAboveItsTopUnderTheScreensFoot)
{
    // A picture that stands well above the sheet's top, as the balloon's does over its offer.
    ui::Glow(sheet->Dialog, {0, 150}, 200, ui::kWhite);
    const DeviceDisplay& device = *Utils::Device;
    // The bottom edge of the visible area in world units: the camera's height less half the
    // screen's.
    const float foot = device.UICamera->Owner().WorldPosition().y - device.GameScreenHeight / 2;
    const auto frame = [this] { return sheet->Dialog->Get<SlicedSprite>()->WorldBounds(); };

    // Runs twice because the closing has to go deeper for the tall picture. That extra depth must
    // not carry over and leave the second opening too low.
    for (int time = 0; time < 2; ++time) {
        sheet->Open(300);
        StepSeconds(1);
        EXPECT_NEAR(frame().Min.y - foot, DialogPullUp::kFootMargin, 1) << "opened anew, it rises as far as before";
        sheet->Close(true);
        StepSeconds(0.4f);
        // The drawables have to be looked at while they are still active. Once the sheet is off,
        // the filter below would skip them and the test would check nothing.
        ASSERT_TRUE(sheet->IsActive()) << "its slide is over, and it is not yet switched off";
        for (const Ref<Drawable>& drawable : sheet->Dialog->GetAllInChildren<Drawable>()) {
            if (drawable->Owner().ActiveInHierarchy()) {
                // Anything still above the foot at this point would vanish in plain sight when the
                // sheet is switched off.
                EXPECT_LE(drawable->WorldBounds().Max.y, foot) << drawable->Owner().Name();
            }
        }
        StepSeconds(1);
    }
}

TEST_F(KitTest, ASheetClosedAsItSwingsPastItsPlaceKeepsItsTitleOnTheScreen)
{
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2340}}) {
        Screen::SetSize(width, height);
        Testing::StepFrames(2);
        const DeviceDisplay& device = *Utils::Device;
        // The top of the usable screen: the upper edge less the safe area's distance.
        const float top = device.UICamera->Owner().WorldPosition().y + device.GameScreenHeight / 2 -
                          DeviceDisplay::SafeAreaYDistance_Top;
        const auto titleTop = [this] {
            return sheet->Dialog->Get<SlicedSprite>()->WorldBounds().Max.y + ui::kTitleRise;
        };
        // At 0.3 s the sheet is caught while it is still moving; at 1 s it is at rest.
        for (const float closedAt : {0.3f, 1.f}) {
            sheet->Open(DialogPullUp::Room());
            StepSeconds(closedAt);
            // Where the opening swings it past the top, closing takes it no higher.
            const float limit = std::max(top, titleTop());
            sheet->Close(true);
            float highest = titleTop();
            for (int frame = 0; frame < 30; ++frame) {
                Testing::StepFrames(1);
                highest = std::max(highest, titleTop());
            }
            EXPECT_LE(highest, limit) << width << "x" << height << ", closed after " << closedAt << " s";
            StepSeconds(1);
        }
    }
}

TEST_F(KitTest, TheSlowClosingKeepsTheBackdropAfterTheWindow)
{
    popup->Open(true, 5);
    // The second argument of Open sets the depth, and the backdrop lies 0.011 further along the
    // axis than the window's 5.
    EXPECT_NEAR(popup->Background_Blocking->Owner().WorldPosition().z, 5.011f, 1e-4f);
    StepSeconds(1);
    popup->CloseWithBlockingBackgroundSlower(true);
    StepSeconds(1.1f);
    EXPECT_EQ(popup->Window->LocalScale(), Vec3(0));
    // The window has shrunk to nothing, yet the backdrop keeps its full dim of 0.9 and only then
    // starts to fade.
    EXPECT_EQ(popup->Background_Blocking->Alpha(), 0.9f);
    StepSeconds(0.6f);
    // Half of 0.9. The tolerance allows for where the frames happen to fall on the fade.
    EXPECT_NEAR(popup->Background_Blocking->Alpha(), 0.45f, 0.04f);
    StepSeconds(0.6f);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(KitTest, ADialogHiddenWhileClosingDoesNotComeBackHalfClosed)
{
    popup->Open(false);
    popup->Close(true);
    // Hiding the dialog cuts its closing short. It has to count as closed from then on, or
    // switching it on again would show a half-shrunk window that nothing finishes closing.
    popup->SetActive(false);
    popup->SetActive(true);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(CanPress(pageButton));
}

TEST_F(KitTest, ALabelPulsesOnlyForANewTextThatCanBeSeen)
{
    const auto pulses = [](const Ref<OutlinedText>& label, std::string text) {
        // The text is stored in either case; only the pulse depends on the change and on being
        // visible.
        label->SetTextAndPulseIfDifferent(text, true);
        Testing::StepFrames(3);
        EXPECT_EQ(label->GetText(), text);
        return label->Owner().LocalScale() != Vec3(1);
    };
    // New text, but the pop-up is closed, so no pulse. Next "6" is seen but no longer new, and
    // only "7" is both.
    EXPECT_FALSE(pulses(popupButton->Price, "6"));
    popup->Open(false);
    EXPECT_FALSE(pulses(popupButton->Price, "6"));
    EXPECT_TRUE(pulses(popupButton->Price, "7"));
}

TEST_F(KitTest, CaptionsStayCentredAndInsideTheirButton)
{
    popup->Open(false);
    for (const char* price : {"5", "12500", "1234567890123456"}) {
        popupButton->Price->SetText(price);
        Testing::StepFrames(2);
        const Rect face = popupButton->Background->WorldBounds();
        // Icon and price are centred as one group: the gap left of the icon must equal the gap
        // right of the price. The longest price also has to shrink to keep more than 10 units on
        // each side.
        const float leftMargin = popupButton->Icon->WorldBounds().Min.x - face.Min.x;
        const float rightMargin = face.Max.x - popupButton->Price->ParentText->WorldBounds().Max.x;
        EXPECT_NEAR(leftMargin, rightMargin, 0.01f) << price;
        EXPECT_GT(leftMargin, 10) << price;
    }
}

TEST_F(KitTest, TwinsShowAtTheSizeOfTheOneThatHasToShrinkMost)
{
    const auto [short_, other] = Scene::Build([&] {
        const auto first = ui::GreenButton(popup->Window, "First", {-100, -80}, "Yes", ui::kHalfButton);
        const auto second = ui::RedButton(popup->Window, "Second", {100, -80}, "No", ui::kHalfButton);
        ui::SharedSize(popup->Window, {first->Text, second->Text});
        return std::pair(first->Text, second->Text);
    });
    popup->Open(false);
    // Changes only the second caption but reads both sizes, so a change in the first can come only
    // from the size they share.
    const auto sizes = [&, short_ = short_, other = other](const char* text) {
        other->SetText(text);
        Testing::StepFrames(1);
        return std::pair(short_->ParentText->Layout().FontSize, other->ParentText->Layout().FontSize);
    };
    const auto [alone, _] = sizes("No");
    const auto [shrunk, longer] = sizes("No thanks, later");
    EXPECT_LT(shrunk, 0.9f * alone);
    // The laid-out sizes need only agree within 1, as each text is laid out on its own.
    EXPECT_NEAR(shrunk, longer, 1);
    EXPECT_FALSE(other->ParentText->Overflows());
    EXPECT_EQ(sizes("No").first, alone) << "both grow back";
}

TEST_F(KitTest, TwinButtonsGrowTogetherBeforeTheirWordsShrink)
{
    const auto [twins, retry, home, standIn] = Scene::Build([&] {
        const auto first =
            ui::GreenButton(popup->Window, "First", {-100, -80}, ui::Icon("icon_retry", "Retry"), {168, 68});
        const auto second =
            ui::BlueButton(popup->Window, "Second", {100, -80}, ui::Icon("icon_home", "Home"), {168, 68});
        const auto twins = ui::Twins(popup->Window, {first, second}, 230);
        // The grey plate that shows in the place of one that cannot be pressed.
        const auto plate = ui::Plate(popup->Window, {100, -160}, {168, 68}, ui::Tone::Grey);
        twins->AddStandIn(plate);
        return std::tuple(twins, first, second, plate);
    });
    popup->Open(false);
    // The style holds the size asked for, the layout the size the text is drawn at. While the two
    // agree, the caption has not been shrunk.
    const float own = home->Text->ParentText->Style().FontSize;
    const auto show = [&, twins = twins, retry = retry, home = home, standIn = standIn](const char* words) {
        home->Text->SetText(words);
        Testing::StepFrames(1);
        EXPECT_EQ(retry->Background->Size().x, twins->Width()) << words;
        EXPECT_EQ(standIn->Size().x, twins->Width()) << words;
        EXPECT_EQ(home->Background->Size().x, twins->Width()) << words;
        // The area that takes presses must grow with the picture, or the button's new edges would
        // be dead.
        EXPECT_EQ(home->Collider->Size.x, twins->Width()) << words;
        EXPECT_NEAR(retry->Text->ParentText->Layout().FontSize, home->Text->ParentText->Layout().FontSize, 1) << words;
        return home->Text->ParentText->Layout().FontSize;
    };
    EXPECT_EQ(show("Home"), own);
    EXPECT_EQ(twins->Width(), 168);
    // Longer words first widen both, and shrink only once the widest is reached.
    EXPECT_EQ(show("Homeward"), own);
    EXPECT_GT(twins->Width(), 168);
    EXPECT_LT(twins->Width(), 230);
    EXPECT_LT(show("Back to the island"), 0.9f * own);
    EXPECT_EQ(twins->Width(), 230);
    EXPECT_FALSE(home->Text->ParentText->Overflows());
    show("Home");
    EXPECT_EQ(twins->Width(), 168) << "both narrow again";
}

TEST_F(KitTest, TwinsOutOfViewAreFittedAsTheyComeIntoView)
{
    const auto [short_, longer] = Scene::Build([&] {
        const auto first = ui::GreenButton(popup->Window, "First", {-100, -80}, "Yes", ui::kHalfButton);
        const auto second = ui::RedButton(popup->Window, "Second", {100, -80}, "No thanks, later", ui::kHalfButton);
        ui::SharedSize(popup->Window, {first->Text, second->Text});
        return std::pair(first->Text, second->Text);
    });
    // A closed popup's texts keep their own sizes, unmeasured, until it opens.
    const float own = short_->ParentText->Style().FontSize;
    popup->Open(false);
    // No frame is stepped between Open and this line, so the fitting has to happen within the
    // opening. It is written into the style itself, which is why the unfitted size was read
    // beforehand.
    EXPECT_LT(short_->ParentText->Style().FontSize, 0.9f * own) << "fitted before the first frame shows them";
    EXPECT_NEAR(short_->ParentText->Layout().FontSize, longer->ParentText->Layout().FontSize, 1);
}

TEST_F(KitTest, ATitleWidensItsPlateBeforeItsTextShrinks)
{
    const auto [plain, closable] = Scene::Build([&] {
        Node& plainWindow = ui::Panel(popup->Window, {0, 0}, {440, 200})->Owner();
        Node& closableWindow = ui::Panel(popup->Window, {0, 0}, {440, 200})->Owner();
        const auto plainTitle = ui::Title(plainWindow, "Short");
        const auto closableTitle = ui::Title(closableWindow, "Short");
        ui::CloseButton(closableWindow, "Close");
        return std::pair(plainTitle, closableTitle);
    });
    popup->Open(false);
    const auto measure = [](const Ref<OutlinedText>& title, const char* text) {
        title->SetText(text);
        Testing::StepFrames(1);
        // The plate is the sprite on the title's parent. The second figure is drawn size over
        // wanted size: 1 for text left whole, less once it had to shrink.
        const float plate = title->Owner().Parent()->Get<SlicedSprite>()->LocalBounds().Size().x;
        return std::pair(plate, title->ParentText->Layout().FontSize / title->ParentText->Style().FontSize);
    };
    const auto [narrow, whole] = measure(plain, "Short");
    EXPECT_EQ(whole, 1);
    const auto [wide, stillWhole] = measure(plain, "Somewhat longer title");
    EXPECT_GT(wide, narrow);
    EXPECT_EQ(stillWhole, 1) << "the plate had room to grow";
    const auto [widest, shrunk] = measure(plain, "A very much longer title than any plate holds");
    // The panel is 440 wide, and the plate may not stick out past it.
    EXPECT_LE(widest, 440);
    EXPECT_LT(shrunk, 1);

    // The corner's close button keeps a title's plate from growing as far.
    EXPECT_LT(measure(closable, "A very much longer title than any plate holds").first, widest);
}

} // namespace
