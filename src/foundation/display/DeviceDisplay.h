#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class CameraAnchor;
} // namespace Engine

namespace Island {

/// Fits the native 540 by 960 layout to the screen, and holds the values by which screens place themselves.
class DeviceDisplay : public Component {
public:
    /// Pixels per unit at a zoom modifier of 1.
    float BaseZoomFactor() const { return _baseZoomFactor; }
    void SetBaseZoomFactor(float factor);
    /// The game camera's zoom on top of the base.
    float CurrentZoomModifer() const { return _currentZoomModifer; }
    void SetCurrentZoomModifer(float modifier);
    /// The game camera's pixels per unit.
    float CurrentZoomFactor() const { return _baseZoomFactor * _currentZoomModifer; }
    float GetClampedZoom(float zoom, bool isManual) const;
    /// How high a point of the world, as `camera` sees it, stands above the screen's centre, in interface units.
    float UnitsAboveCentre(const Camera& camera, Vec2 worldPoint) const;
    float GetMinZoomLevel() const { return MIN_ZOOM_MODIFIER; }

    /// The pixels per unit at which the native layout just fits an upright screen.
    static float FittingZoom(int width, int height);

    bool IsPortrait() const;
    /// False along the screen's border, where the system's own gestures begin.
    bool IsTouchPositionInSafeTouchZone(Vec2 touchPosition) const;

    void UpdateOrientation(int screenWidth, int screenHeight, bool animateZooms);
    void UpdateDisplayVariables();

    /// Shifts the anchors by the safe area's insets, once. `force` shifts them again, by insets made up for testing.
    void SetSafeAreas(bool force);
    void UndoSetSafeAreas();
    /// The insets in force, so that they can be put back after made-up ones.
    struct SafeAreaInsets {
        bool Initialised = false;
        float Bottom = 0, Top = 0, PositionBottom = 0, PositionTop = 0;
        bool operator==(const SafeAreaInsets&) const = default;
    };
    static SafeAreaInsets SafeAreas();
    /// After `UndoSetSafeAreas`: brings back insets taken earlier, and shifts the anchors by them again.
    void RestoreSafeAreas(const SafeAreaInsets& insets);
    /// How far into the top inset the upper anchors stand, in units, leaving it to the bars' own margin: 0 when there
    /// is no inset, or one too small to share.
    float TopAnchorsWithinInset() const;

    void ShowLetterBox(bool animate);
    void HideLetterBox(bool animate);
    /// A presentation that dims the whole screen fades the bars out, so that its dim has no seams at their edges, and
    /// back in as it closes. They stay where they are; bars that slide away meanwhile come back in only once they are
    /// gone.
    void FadeLetterBox(float alpha, float seconds);
    void ShowWatermark() { LogoWatermark->SetActive(true); }
    void HideWatermark() { LogoWatermark->SetActive(false); }

    /// After the screen has been measured anew; with whether zooms that follow from it should be animated.
    Event<bool> Refitted;

    Ref<Camera> UICamera;
    Ref<Camera> GameCamera;
    Ref<Camera> BackgroundCamera;
    Ref<Node> Letterbox_Parent;
    Ref<Node> Letterbox_Top;
    Ref<Node> Letterbox_Bottom;
    Ref<Node> LogoWatermark;
    Ref<Node> SafeAreaGuide_Bottom;
    Ref<Node> SafeAreaGuide_Top;
    std::vector<Ref<CameraAnchor>> SafeAreaAffectedAnchors_Bottom;
    std::vector<Ref<CameraAnchor>> SafeAreaAffectedAnchors_Top;

    float MAX_ZOOM_MODIFIER = 1.5f;
    static constexpr float MIN_ZOOM_MODIFIER = 0.62f;
    static constexpr float MIN_MANUAL_ZOOM_MODIFIER = 0.9f;
    static constexpr float LetterBoxHeight = 145;

    /// The screen's short and long side in pixels, and the long divided by the short.
    int DeviceScreenWidth = 540;
    int DeviceScreenHeight = 960;
    float ScreenRatio = 1.6f;
    /// The visible area in units, at a zoom modifier of 1.
    float GameScreenWidth = 540;
    float GameScreenHeight = 960;
    /// Half of what is visible beyond the native size.
    float ExtraDisplayWidth = 0;
    float ExtraDisplayHeight = 0;
    /// The room that the board may fill.
    float MaxAllowedGameWidth = 540;
    float MaxAllowedGameHeight = 960;
    /// Units per pixel, and pixels per unit.
    float AdjustedScrollSpeed = 1;
    float AdjustedSwipeDistance = 1;
    /// In pixels.
    float TouchSafeZoneBorderSizeX = 10.8f;
    float TouchSafeZoneBorderSizeY = 19.2f;
    bool LetterboxActive = false;

    static inline bool SafeAreaInitialised = false;
    /// The insets in units.
    static inline float SafeAreaYDistance_Bottom = 0;
    static inline float SafeAreaYDistance_Top = 0;
    /// The safe area's edges in units from the screen's centre.
    static inline float SafeAreaYPosition_Bottom = 0;
    static inline float SafeAreaYPosition_Top = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    /// No insets measured, as before the first display of a process.
    static void ForgetInsets();
    void OnScreenResized();
    void ApplyCameraZooms();
    void MeasureInsets(bool force);
    void ShiftAnchors(float direction);
    void SetUpSafeAreaGuides();
    void StopLetterBox();
    Routine SwitchLetterBoxOffAfterSliding();
    void RestoreLetterBoxAlpha();

    float _baseZoomFactor = 1;
    float _currentZoomModifer = 1;
    float _backgroundCameraBaseZoom = 1;
    RoutineHandle _pendingLetterBoxHide;
};

} // namespace Island
