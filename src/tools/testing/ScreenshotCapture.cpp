/*
 * Takes store screenshots of the running game on a key press, as a routine spread over many
 * frames. Update chooses the languages and starts CaptureScreen, which makes one pass for each: it
 * hides nodes, sets the screen to the master size, then for each format moves the anchors inwards,
 * waits for frames to be drawn and saves the middle of the picture. Offsets, screen and node
 * states are noted before they change, and both ways out, the normal end and Abandon, put them
 * back.
 */
#include "tools/testing/ScreenshotCapture.h"

#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/PageScroll.h"
#include "live/events/EventScreen.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

using Point = CameraAnchor::Point;

/// As a choice in the settings does: the labels that the shell writes from a term are written again as well.
void SwitchLanguage(std::string_view language)
{
    Game_UI& hub = *Utils::gameUI;
    hub.SettingsScreen->SetLanguage(language);
    hub.UpdateLevelNumberLabel();
    if (hub.EventScreen->IsThereAComingSoonEvent())
        hub.EventScreen->RefreshComingSoonLabelForNewLocalisation();
}

/// The local time, as "2026-01-31_142500_".
std::string DatePrefix()
{
    const DateTime now = DateTime::Now();
    return fmt::format("{:04}-{:02}-{:02}_{:02}{:02}{:02}_", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

/// Which way an anchor at that point moves, towards the middle of a narrower or lower screen.
Vec2 InwardShift(Point point, int x, int y)
{
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // With x 382 and y 0, an upper left anchor moves 382 to the right and an upper right one 382
    // to the left. Since y grows upwards, the upper points take a negative y.
    switch (point) {
    case Point::UpperLeft: return {fx, -fy};
    case Point::UpperCenter: return {0, -fy};
    case Point::UpperRight: return {-fx, -fy};
    case Point::LowerLeft: return {fx, fy};
    case Point::LowerCenter: return {0, fy};
    case Point::LowerRight: return {-fx, fy};
    case Point::MiddleLeft:
    case Point::MiddleCenter:
    case Point::MiddleRight: return {fx, fy};
    }
    return {0, 0};
}

/// Shows the real screen again, and fits the display to it.
void RestoreScreen(Vec2 size, Rect safeArea)
{
    // Compared before SetSize, after which the two would always match.
    const bool sameSize = Screen::Size() == size;
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
    Screen::SetSafeArea(safeArea);
    // The display was fitted to the formats since; a screen of the frame's own size would not say it was resized.
    if (sameSize)
        Screen::Resized.Raise();
}

} // namespace

void ScreenshotCapture::Awake()
{
    if (!Utils::TestMode) {
        Owner().Destroy();
        return;
    }
    // No format may be wider than MASTER_X or taller than MASTER_Y, since each is cut out of that
    // frame: the first uses its full height of 2778, the third its full width of 2048.
    ScreenCaptureList = {
        {1284, 2778, "01_iPhone_6.5", true},
        {1242, 2208, "02_iPhone_5.5", false},
        {2048, 2732, "03_iPad_3rd_Gen", false},
        {1080, 1920, "04_android", false},
    };
}

void ScreenshotCapture::Update()
{
    // A run already under way ignores the keys.
    if (!Utils::TestMode || _capturing || IsLevelEditorOpen())
        return;
    if (Input::KeyPressed(Key::Q)) {
        // Set before the routine starts, because PassLanguages reads it there and the end of each
        // pass reads it again.
        CONFIG_TOGGLE_ALL_LANGUAGES = true;
        StartRoutine(CaptureScreen(false, true));
    } else if (Input::KeyPressed(Key::W)) {
        CONFIG_TOGGLE_ALL_LANGUAGES = false;
        StartRoutine(CaptureScreen(false, true));
    } else if (Input::KeyPressed(Key::E)) {
        CONFIG_TOGGLE_ALL_LANGUAGES = false;
        StartRoutine(CaptureScreen(true, true));
    }
}

std::vector<std::string> ScreenshotCapture::PassLanguages(bool currentLangOnly) const
{
    if (currentLangOnly)
        return {""};
    if (CONFIG_TOGGLE_ALL_LANGUAGES)
        return {std::begin(SettingsScreen::AllLanguages), std::end(SettingsScreen::AllLanguages)};
    return CUSTOM_LANGUAGES;
}

Routine ScreenshotCapture::CaptureScreen(bool currentLangOnly, bool hideUI)
{
    // Set here and cleared at both exits, so that Update starts no second run, which would note
    // the changed state as the original.
    _capturing = true;
    _screenSize = Screen::Size();
    _safeArea = Screen::SafeArea();
    // Must come before the first PositionAllOffsets, which adds its shift to these resting
    // offsets.
    SetOffsets();
    const std::string notedLanguage(Localisation::Current().Name);
    const std::string datePrefix = DatePrefix();
    DeviceDisplay& display = *Utils::Device;

    for (const std::string& language : PassLanguages(currentLangOnly)) {
        if (!currentLangOnly)
            SwitchLanguage(language);
        const std::string prefix = fmt::format("{}{}_", datePrefix, Localisation::Current().Code);
        Time::SetScale(0);
        HideElements(hideUI);
        // The frame that the formats are cut from.
        Screen::SetSize(RoundToInt(MASTER_X), RoundToInt(MASTER_Y));

        for (const ScreenshotCaptureDefinition& format : ScreenCaptureList) {
            display.UpdateOrientation(format.X, format.Y, false);
            co_await EndOfFrame();
            const float zoom = display.BaseZoomFactor();
            // Half the surplus on each side, divided by the zoom to suit the anchors' offsets: a
            // width of 1284 gives (2048 - 1284) / 2 = 382, or 191 at a zoom of 2. That format is
            // as high as the frame, so its y shift is 0.
            PositionAllOffsets(RoundToInt((MASTER_X - format.X) / 2 / zoom),
                               RoundToInt((MASTER_Y - format.Y) / 2 / zoom));
            co_await EndOfFrame();
            if (format.UseSafeArea) {
                ApplyTestSafeArea();
                co_await EndOfFrame();
            }
            // Done after the anchors and the insets have moved, so that the pages fit the final
            // layout; the frame awaited next draws them before SaveToDisk reads it back.
            RefitPages();
            co_await EndOfFrame();

            std::string error;
            try {
                SaveToDisk(format.X, format.Y, prefix + format.Filename);
            } catch (const std::exception& failure) {
                // Copied out, because the text belongs to the exception, which ends with the
                // handler.
                error = failure.what();
            }
            if (!error.empty()) {
                Abandon(error, notedLanguage);
                co_return;
            }
            co_await EndOfFrame();
            if (format.UseSafeArea) {
                RemoveTestSafeArea();
                co_await EndOfFrame();
            }
        }

        PositionAllOffsets(0, 0);
        RestoreScreen(_screenSize, _safeArea);
        if (CONFIG_TOGGLE_ALL_LANGUAGES)
            SwitchLanguage(notedLanguage);
        RefitPages();
        RestoreElements();
        Time::SetScale(1);
    }
    _capturing = false;
}

// Does what the end of a pass does, for a run that stops among the formats, where the made-up
// insets may still be on. The language is switched only if the run had changed it.
void ScreenshotCapture::Abandon(const std::string& error, std::string_view language)
{
    Utils::Log("Screenshots stopped: " + error);
    if (_safeAreaApplied)
        RemoveTestSafeArea();
    PositionAllOffsets(0, 0);
    RestoreScreen(_screenSize, _safeArea);
    if (Localisation::Current().Name != language)
        SwitchLanguage(language);
    RefitPages();
    RestoreElements();
    Time::SetScale(1);
    _capturing = false;
    Utils::messageBox->ShowSmallMessage("Tester/ScreenshotFailed");
}

void ScreenshotCapture::ApplyTestSafeArea()
{
    // The made-up insets stand in for the device's, rather than adding to them.
    _deviceInsets = DeviceDisplay::SafeAreas();
    // The order matters: the device's insets are noted before they are undone, so that
    // RemoveTestSafeArea can hand them back.
    Utils::Device->UndoSetSafeAreas();
    Utils::Device->SetSafeAreas(true);
    _safeAreaApplied = true;
    Utils::gameUI->FixUIForScreenshot();
}

void ScreenshotCapture::RemoveTestSafeArea()
{
    Utils::Device->UndoSetSafeAreas();
    Utils::Device->RestoreSafeAreas(_deviceInsets);
    _safeAreaApplied = false;
    Utils::gameUI->FixUIForScreenshot();
}

void ScreenshotCapture::SetOffsets()
{
    // An empty anchor still gets an entry, so that offsets[i] belongs to anchors[i].
    offsets.clear();
    for (const Ref<CameraAnchor>& anchor : anchors)
        offsets.push_back(anchor ? anchor->Offset() : Vec2(0));
}

// Each shift starts from the resting offset, not the present one, so those of successive formats
// do not add up, and a shift of 0 puts the anchors back.
void ScreenshotCapture::PositionAllOffsets(int xOffset, int yOffset)
{
    Utils::Log(fmt::format("Offsets: {}, {}", xOffset, yOffset));
    for (std::size_t i = 0; i < anchors.size() && i < offsets.size(); ++i)
        PositionOffset(anchors[i], offsets[i], xOffset, yOffset);
}

void ScreenshotCapture::PositionOffset(const Ref<CameraAnchor>& anchor, Vec2 baseOffset, int xOffset, int yOffset)
{
    if (anchor)
        anchor->SetOffset(baseOffset + InwardShift(anchor->GetPoint(), xOffset, yOffset));
}

std::filesystem::path ScreenshotCapture::Folder()
{
    std::string data = Assets::DataFolder().string();
    // The first "Assets" in the path is replaced: /game/Assets gives /game/Screenshots/.
    if (const std::size_t at = data.find("Assets"); at != std::string::npos)
        return data.replace(at, std::string_view("Assets").size(), "Screenshots") + "/";
    return data + "/Screenshots/";
}

void ScreenshotCapture::SaveToDisk(int x, int y, const std::string& fileName)
{
    const std::filesystem::path folder = Folder();
    const std::filesystem::path file = folder / (fileName + ".png");
    Utils::Log("Writing to: " + file.string());
    // A failure here is left to show at the save below, which cannot write into a folder that is
    // not there.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const Image frame = Renderer::ReadBack();
    // The cut-out's lower left corner is at ((MASTER_X - x) / 2, (MASTER_Y - y) / 2); the picture's rows run down.
    const int left = (RoundToInt(MASTER_X) - x) / 2;
    const int bottom = (RoundToInt(MASTER_Y) - y) / 2;
    // For 1080 by 1920, left is 484 and bottom 429; in a frame 2778 high the cut starts at row
    // 2778 - 429 - 1920 = 429.
    frame.Cropped({left, frame.Height - bottom - y, x, y}).SaveOpaquePng(file);
}

void ScreenshotCapture::HideElements(bool hideUI)
{
    const auto hide = [](const std::vector<Ref<Node>>& elements, std::vector<bool>& wasOn) {
        wasOn.assign(elements.size(), false);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i]) {
                wasOn[i] = elements[i]->ActiveSelf();
                elements[i]->SetActive(false);
            }
        }
    };
    hide(UIAlwaysHideElements, alwaysHideElementWasOn);
    // The list is cleared otherwise, so that RestoreElements leaves alone the nodes that this pass
    // did not hide.
    if (hideUI)
        hide(UIHideElements, hideElementWasOn);
    else
        hideElementWasOn.clear();
}

void ScreenshotCapture::RestoreElements()
{
    const auto restore = [](const std::vector<Ref<Node>>& elements, std::vector<bool>& wasOn) {
        for (std::size_t i = 0; i < elements.size() && i < wasOn.size(); ++i) {
            if (elements[i])
                elements[i]->SetActive(wasOn[i]);
        }
        wasOn.clear();
    };
    restore(UIAlwaysHideElements, alwaysHideElementWasOn);
    restore(UIHideElements, hideElementWasOn);
}

void ScreenshotCapture::RefitPages()
{
    for (const Ref<PageScroll>& page : PageScrollElements) {
        if (page)
            page->UpdateForScreenshot();
    }
}

} // namespace Island

namespace Island {

// Moves the bars inside the present insets: a top distance of 100 puts the upper bars at local y
// -100, a bottom one of 60 puts the lower bar at 60. With no navigation bar they stay where they
// are.
void Game_UI::FixUIForScreenshot()
{
    if (CurrentNavBarType == NavBarType::None)
        return;
    for (const Ref<Node>& bar : {UpperUI, UpperUI_2, UpperUI_3})
        Utils::SetLocalY(bar, -DeviceDisplay::SafeAreaYDistance_Top);
    Utils::SetLocalY(LowerUI, DeviceDisplay::SafeAreaYDistance_Bottom);
}

} // namespace Island
