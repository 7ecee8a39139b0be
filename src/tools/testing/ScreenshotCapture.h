#pragma once

#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "foundation/display/DeviceDisplay.h"

#include <filesystem>

namespace Engine {
class CameraAnchor;
}

namespace Island {

class PageScroll;

/// One store format: a screen of that many pixels, and the part of the file name that says which.
struct ScreenshotCaptureDefinition {
    int X = 0;
    int Y = 0;
    std::string Filename;
    /// With a notch and a home bar, made up.
    bool UseSafeArea = false;
};

/// Turns the running game into store screenshots, in test mode: Q in every language, W in the custom ones, E in the
/// present one. Each format is drawn off screen at MASTER_X by MASTER_Y pixels and cut out of its middle.
class ScreenshotCapture : public Component {
public:
    /// One run. A file that cannot be written ends it, with everything put back and the error shown.
    Routine CaptureScreen(bool currentLangOnly, bool hideUI);
    bool IsCapturing() const { return _capturing; }

    void SetOffsets();
    void PositionAllOffsets(int xOffset, int yOffset);
    void PositionOffset(const Ref<CameraAnchor>& anchor, Vec2 baseOffset, int xOffset, int yOffset);
    /// Throws when the file cannot be written.
    void SaveToDisk(int x, int y, const std::string& fileName);
    /// Where the files go.
    static std::filesystem::path Folder();

    std::vector<Ref<CameraAnchor>> anchors;
    std::vector<Vec2> offsets;
    std::vector<Ref<Node>> UIHideElements;
    std::vector<Ref<Node>> UIAlwaysHideElements;
    std::vector<Ref<PageScroll>> PageScrollElements;
    std::vector<bool> hideElementWasOn;
    std::vector<bool> alwaysHideElementWasOn;
    std::vector<ScreenshotCaptureDefinition> ScreenCaptureList;

    static constexpr float MASTER_X = 2048;
    static constexpr float MASTER_Y = 2778;
    bool CONFIG_TOGGLE_ALL_LANGUAGES = true;
    std::vector<std::string> CUSTOM_LANGUAGES{"Korean", "Japanese"};

protected:
    void Awake() override;
    void Update() override;

private:
    /// The languages of the passes, by name; empty for the present one alone.
    std::vector<std::string> PassLanguages(bool currentLangOnly) const;
    void HideElements(bool hideUI);
    void RestoreElements();
    void RefitPages();
    /// Puts back what a failed run left changed.
    void Abandon(const std::string& error, std::string_view language);
    void ApplyTestSafeArea();
    void RemoveTestSafeArea();

    bool _capturing = false;
    bool _safeAreaApplied = false;
    /// The device's own insets, which give way to the made-up ones while a format with them is drawn.
    DeviceDisplay::SafeAreaInsets _deviceInsets;
    /// The screen as it was before the run.
    Vec2 _screenSize{0};
    Rect _safeArea;
};

} // namespace Island
