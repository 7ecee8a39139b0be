/*
 * Drives the screenshot capture by key presses in the built game scene, then checks the files it
 * writes and the state it leaves. A run lasts many frames, so a test presses a key, steps frames
 * until IsCapturing turns false and only then looks into the folder. Meanwhile the run changes the
 * time scale, screen size, safe-area insets, camera anchor offsets and, for some keys, the
 * language, which is why tests record such values first and compare them afterwards. The last test
 * needs no game scene and checks the offset arithmetic on single anchors.
 */
#include "tools/testing/ScreenshotCapture.h"

#include "app/Scenes.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Localisation.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/widgets/OutlinedText.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "support/Testing.h"

#include <fstream>
#include <set>

namespace Island {
namespace {

using Testing::StepFrames;
using Testing::StepSeconds;

// The screen size is set before the scene is built, and 540 by 960 is what a run has to restore.
// The capture is looked up after one second of frames, below the hub's owner.
class Screenshots : public testing::Test {
protected:
    Screenshots()
    {
        Utils::TestMode = true;
        Utils::Config_AllowTestActions = true;
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
        capture = Hub().Owner().Find("ScreenshotCapture")->Get<ScreenshotCapture>();
    }

    static Game_UI& Hub() { return *Utils::gameUI; }
    static std::filesystem::path Folder() { return Assets::DataFolder() / "Screenshots"; }

    // A missing folder counts as no files, so a test can poll this before the first picture
    // exists. Sorting by name puts one language's files in the order of their numbers, 01 to 04.
    static std::vector<std::filesystem::path> Written()
    {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(Folder())) {
            for (const auto& entry : std::filesystem::directory_iterator(Folder()))
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }

    // The frame between down and up is what lets the game see the press, so a run that the key
    // starts is already going on return.
    void PressKey(Key key)
    {
        Input::Feed::KeyDown(key);
        StepFrames(1);
        Input::Feed::KeyUp(key);
    }

    // The limit of 400 frames turns a run that never ends into a failure instead of a hang. The
    // ASSERT leaves only this helper; the calling test goes on.
    void AwaitEnd()
    {
        for (int frame = 0; frame < 400 && capture->IsCapturing(); ++frame)
            StepFrames(1);
        ASSERT_FALSE(capture->IsCapturing());
    }

    // Kept in the order of the capture's anchors, so two results compare anchor by anchor.
    std::vector<Vec2> Offsets() const
    {
        std::vector<Vec2> offsets;
        for (const Ref<CameraAnchor>& anchor : capture->anchors)
            offsets.push_back(anchor->Offset());
        return offsets;
    }

    Ref<ScreenshotCapture> capture;
};

/// The colour type in a PNG file's header: 2 is three bytes a pixel, 6 four.
int PngColourType(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // The byte follows the signature (8), the chunk's length and type (4 + 4), width and height (4
    // + 4) and the bit depth (1): 25 in all. A shorter file gives end-of-file, which matches no
    // colour type.
    in.seekg(25);
    return in.get();
}

TEST_F(Screenshots, ThePresentLanguageGivesFourOpaqueFilesAndPutsEverythingBack)
{
    const std::string language(Localisation::Current().Name);
    const std::vector<Vec2> offsets = Offsets();
    PressKey(Key::E);
    ASSERT_TRUE(capture->IsCapturing());
    // Game time stands still during a run, although frames go on.
    EXPECT_EQ(Time::Scale(), 0);
    PressKey(Key::Q);
    EXPECT_FALSE(capture->CONFIG_TOGGLE_ALL_LANGUAGES) << "a key during a run is ignored";
    AwaitEnd();

    const std::vector<std::filesystem::path> files = Written();
    ASSERT_EQ(files.size(), 4u);
    // In the order Written sorts them. Only the endings are compared, as the names begin with the
    // time of the run.
    const std::pair<const char*, Vec2> expected[] = {
        {"_en_01_iPhone_6.5.png", {1284, 2778}},
        {"_en_02_iPhone_5.5.png", {1242, 2208}},
        {"_en_03_iPad_3rd_Gen.png", {2048, 2732}},
        {"_en_04_android.png", {1080, 1920}},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto [ending, size] = expected[i];
        EXPECT_TRUE(files[i].filename().string().ends_with(ending)) << files[i];
        const Image picture = Image::Load(files[i]);
        EXPECT_EQ(Vec2(picture.Width, picture.Height), size) << files[i];
        // Type 2 has no alpha channel, which is what makes the picture opaque.
        EXPECT_EQ(PngColourType(files[i]), 2) << files[i];
    }
    EXPECT_EQ(Localisation::Current().Name, language);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Offsets(), offsets);
}

TEST_F(Screenshots, ALanguagePassRewritesTheShellsOwnLabelsAndTheCustomRunStaysInItsLastLanguage)
{
    const std::string language(Localisation::Current().Name);
    const auto levelLabel = [] { return Hub().LevelNumberLabel->GetText(); };
    const std::string english = levelLabel();
    PressKey(Key::W);
    // Each pass writes its four files with the play button in that pass's language.
    std::set<std::string> seen;
    // Samples the language code and label after each frame. The set drops repeats and keeps every
    // distinct pair, including a label that lagged behind its language.
    for (int frame = 0; frame < 400 && capture->IsCapturing(); ++frame) {
        StepFrames(1);
        seen.insert(fmt::format("{} {}", Localisation::Current().Code, levelLabel()));
    }
    AwaitEnd();
    // Two languages with four formats each.
    EXPECT_EQ(Written().size(), 8u);
    EXPECT_EQ(Localisation::Current().Name, "Japanese");
    const std::string japanese = levelLabel();
    EXPECT_NE(japanese, english);
    EXPECT_TRUE(seen.contains("ja " + japanese));
    // A Korean entry that still ends with the English text would mean the language had changed
    // without the label being rewritten.
    for (const std::string& pass : seen)
        EXPECT_FALSE(pass.starts_with("ko ") && pass.ends_with(english)) << pass;
    // This run does not restore the language itself, so the test puts back the one it started
    // with.
    Hub().SettingsScreen->SetLanguage(language);
}

TEST_F(Screenshots, TheFilesAreNamedAfterTheLocalTimeTheRunStartedWithEveryFigurePadded)
{
    Clock::MakeManual();
    // Month, hour, minute and second each have one figure, so each needs its zero: 9:05:07 becomes
    // 090507. The clock is set before the key press because the name takes the starting time.
    Clock::Set(DateTime(2026, 1, 31, 9, 5, 7));
    PressKey(Key::E);
    AwaitEnd();
    const std::vector<std::filesystem::path> files = Written();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front().filename(), "2026-01-31_090507_en_01_iPhone_6.5.png");
}

TEST_F(Screenshots, TheDevicesOwnSafeAreaGivesWayToTheMadeUpOneAndComesBackExactly)
{
    DeviceDisplay& device = *Utils::Device;
    device.UndoSetSafeAreas();
    // An area lower than the 960 high screen gives the device insets of its own. The earlier ones
    // are undone first, and SetSafeAreas then takes up the new area.
    Screen::SetSafeArea({{0, 30}, {540, 900}});
    device.SetSafeAreas(false);
    const DeviceDisplay::SafeAreaInsets own = DeviceDisplay::SafeAreas();
    // With no inset at the top, replacing and adding would give the same result and the test would
    // prove nothing.
    ASSERT_GT(own.Top, 0);
    const std::vector<Vec2> offsets = Offsets();

    PressKey(Key::E);
    // Drawing the first format: the phone's insets alone, not added to the device's.
    for (int frame = 0; frame < 400 && Written().empty(); ++frame)
        StepFrames(1);
    EXPECT_EQ(DeviceDisplay::SafeAreaYDistance_Top, 50) << "the phone's notch, at its own size";
    AwaitEnd();

    EXPECT_EQ(DeviceDisplay::SafeAreas(), own);
    EXPECT_EQ(Offsets(), offsets);
}

TEST_F(Screenshots, AFileThatCannotBeWrittenEndsTheRunWithEverythingBackAndSaysSo)
{
    // A file where the folder should be.
    std::ofstream(Folder()) << "taken";
    const std::vector<Vec2> offsets = Offsets();
    const DeviceDisplay::SafeAreaInsets insets = DeviceDisplay::SafeAreas();
    Testing::ExpectedFailures failures;
    PressKey(Key::E);
    // A failed write must also end the run; otherwise this would use up its frames and fail.
    AwaitEnd();

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    EXPECT_EQ(Offsets(), offsets);
    EXPECT_EQ(Utils::Device->BaseZoomFactor(), 1);
    EXPECT_EQ(DeviceDisplay::SafeAreas(), insets) << "the first format's made-up insets are gone";
    // The message box is given a second to come up after the run has ended.
    StepSeconds(1);
    EXPECT_TRUE(Utils::messageBox->IsActive());
}

TEST_F(Screenshots, TheKeysAreLeftToTheLevelEditorWhileItIsOpen)
{
    ASSERT_TRUE(Utils::levelEditor);
    Hub().ShowLevelEditor(true);
    PressKey(Key::E);
    EXPECT_FALSE(capture->IsCapturing());
    Hub().ShowLevelEditor(false);
    // The same key with the editor closed starts a run, which shows that the open editor alone
    // held it back.
    PressKey(Key::E);
    EXPECT_TRUE(capture->IsCapturing());
}

TEST(ScreenshotOffsets, AnAnchorMovesInwardsFromItsCornerAndTheMiddlesMoveLikeTheLowerLeft)
{
    using Point = CameraAnchor::Point;
    Utils::TestMode = true;
    Node& root = Scene::Root();
    const Ref<Camera> camera = root.AddChild("Camera").Add<Camera>();
    const auto capture = root.AddChild("Capture").Add<ScreenshotCapture>();
    // Each anchor starts at {1, 2} and moves by 10 across and 20 up or down. Upper left gives 1 +
    // 10 = 11 and 2 - 20 = -18; upper right gives 1 - 10 = -9. Upper and lower centre keep their x
    // of 1, while all three middle points, even the right one, get the lower left's {11, 22}.
    const std::pair<Point, Vec2> cases[] = {
        {Point::UpperLeft, {11, -18}}, {Point::UpperCenter, {1, -18}},  {Point::UpperRight, {-9, -18}},
        {Point::LowerLeft, {11, 22}},  {Point::LowerCenter, {1, 22}},   {Point::LowerRight, {-9, 22}},
        {Point::MiddleLeft, {11, 22}}, {Point::MiddleCenter, {11, 22}}, {Point::MiddleRight, {11, 22}},
    };
    for (const auto& [point, offset] : cases) {
        const auto anchor = root.AddChild("Anchor").Add<CameraAnchor>(camera, point);
        capture->PositionOffset(anchor, {1, 2}, 10, 20);
        EXPECT_EQ(anchor->Offset(), offset) << static_cast<int>(point);
    }
    // An empty reference has to be passed over without a crash.
    capture->PositionOffset({}, {1, 2}, 10, 20);
}

} // namespace
} // namespace Island
