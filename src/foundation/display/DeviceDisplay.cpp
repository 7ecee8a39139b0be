#include "foundation/display/DeviceDisplay.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"

#include <optional>

namespace Island {
namespace {

/// Room kept around the board for the interface.
constexpr float SAFE_ZONE_TOP = 200;
constexpr float SAFE_ZONE_BOTTOM = 200;
constexpr float SAFE_ZONE_LEFT = 15;
constexpr float SAFE_ZONE_RIGHT = 15;
constexpr float kBoardHeadroom = 20;

/// Parts of the screen's long side.
constexpr float kTouchBorderY = 0.02f;
constexpr float kTouchBorderX = 0.015f;

/// The bars have a margin of their own, which counts towards an inset.
constexpr float kBarMargin = 10;
constexpr float kLetterBoxSeconds = 1;
constexpr float kTrailerZoomFactor = 3.2f;
/// On a screen taller than this the background is enlarged a little, so that it still covers it.
constexpr float kBackgroundHeight = 1580;

/// Tells the layout survey where the top bar comes to rest, so that what rests in it (the return's counter) is seen to
/// come with it. On its way out it rests nowhere.
void MarkTopBar(Node& bar, std::optional<float> restY)
{
    Ref<ui::TitleBarRest> mark = bar.Get<ui::TitleBarRest>();
    if (!mark)
        mark = bar.Add<ui::TitleBarRest>(bar.LocalPosition());
    mark->SetEnabled(restY.has_value());
    if (restY)
        mark->Rest.y = *restY;
}

bool IsLandscapeVideo()
{
    return Utils::TestMode && Utils::TestMode_AppPreviewMode_IsYouTube;
}

bool IsLetterBoxDisabled()
{
    return Utils::TestMode && Utils::TestMode_DisableLetterBox;
}

double RoundedRatio(double longSide, double shortSide)
{
    return Round(longSide / shortSide * 100) / 100;
}

bool HeightBinds(int width, int height)
{
    return RoundedRatio(height, width) <= RoundedRatio(Utils::NATIVE_SCREEN_HEIGHT, Utils::NATIVE_SCREEN_WIDTH);
}

/// A span of the screen's height in pixels.
struct Band {
    float Bottom, Height;
};

/// The made-up safe area of a phone with a notch and a home bar, in points of its 926-point-high screen. It is scaled
/// to the screen being fitted, whatever its pixels: a fixed band of pixels would be a sliver of a tall screen.
constexpr float kTestPhoneHeight = 926;
constexpr float kTestPhoneNotch = 47;
constexpr float kTestPhoneHomeBar = 34;

Band TestPhoneBand(float screenHeight)
{
    const float scale = screenHeight / kTestPhoneHeight;
    return {kTestPhoneHomeBar * scale, (kTestPhoneHeight - kTestPhoneNotch - kTestPhoneHomeBar) * scale};
}

Band SafeBand(bool force, float screenRatio, float screenHeight)
{
    if (force || (Utils::TestMode && Utils::TestMode_UseTestSafeAreas))
        return Utils::TestMode_AppPreviewMode_IsUAVideo ? Band{100, 1920} : TestPhoneBand(screenHeight);
    if (Utils::TestMode_AppPreviewMode && screenRatio >= 2)
        return {50, 1800};
    return {Screen::SafeArea().Min.y, Screen::SafeArea().Size().y};
}

float LessBarMargin(float inset)
{
    return inset > kBarMargin ? inset - kBarMargin : inset;
}

} // namespace

void DeviceDisplay::Awake()
{
    Utils::Device = this;
    // What a display of an earlier session measured was for its own screen and anchors: this one measures again.
    ForgetInsets();
}

void DeviceDisplay::Start()
{
    if (!LetterboxActive)
        HideLetterBox(false);
    HideWatermark();
    UpdateOrientation(Screen::Width(), Screen::Height(), true);
    SetSafeAreas(false);
    SetUpSafeAreaGuides();
    Screen::Resized.Subscribe(this, &DeviceDisplay::OnScreenResized);
}

void DeviceDisplay::OnScreenResized()
{
    // A desktop window may be wider than it is high. The game stays upright in it, fitted by its height.
    const int width = IsLandscapeVideo() ? Screen::Width() : std::min(Screen::Width(), Screen::Height());
    UpdateOrientation(width, Screen::Height(), false);
}

void DeviceDisplay::SetUpSafeAreaGuides()
{
    const std::pair<Ref<Node>, float> guides[] = {{SafeAreaGuide_Top, SafeAreaYPosition_Top},
                                                  {SafeAreaGuide_Bottom, SafeAreaYPosition_Bottom}};
    for (const auto& [guide, y] : guides) {
        if (Utils::TestMode && Utils::TestMode_ShowSafeAreaGuides) {
            Utils::SetLocalY(guide, y);
            guide->SetActive(true);
        } else {
            guide->Destroy();
        }
    }
}

void DeviceDisplay::SetBaseZoomFactor(float factor)
{
    _baseZoomFactor = factor;
    ApplyCameraZooms();
}

void DeviceDisplay::SetCurrentZoomModifer(float modifier)
{
    _currentZoomModifer = GetClampedZoom(modifier, false);
    ApplyCameraZooms();
}

float DeviceDisplay::GetClampedZoom(float zoom, bool isManual) const
{
    const float lowest = isManual ? MIN_MANUAL_ZOOM_MODIFIER : MIN_ZOOM_MODIFIER;
    return zoom < lowest ? lowest : std::min(zoom, MAX_ZOOM_MODIFIER);
}

void DeviceDisplay::ApplyCameraZooms()
{
    UICamera->SetZoomFactor(_baseZoomFactor);
    GameCamera->SetZoomFactor(CurrentZoomFactor());
    BackgroundCamera->SetZoomFactor(_backgroundCameraBaseZoom * _baseZoomFactor);
}

bool DeviceDisplay::IsPortrait() const
{
    return Screen::Height() >= Screen::Width();
}

bool DeviceDisplay::IsTouchPositionInSafeTouchZone(Vec2 touchPosition) const
{
    const Vec2 border{TouchSafeZoneBorderSizeX, TouchSafeZoneBorderSizeY};
    return Rect{border, Screen::Size() - border}.Contains(touchPosition);
}

float DeviceDisplay::UnitsAboveCentre(const Camera& camera, Vec2 worldPoint) const
{
    const Vec2 pixel = camera.WorldToScreen(worldPoint);
    return (pixel.y - Screen::Height() / 2.0f) * GameScreenHeight / Screen::Height();
}

float DeviceDisplay::FittingZoom(int width, int height)
{
    return HeightBinds(width, height) ? static_cast<float>(height) / Utils::NATIVE_SCREEN_HEIGHT
                                      : static_cast<float>(width) / Utils::NATIVE_SCREEN_WIDTH;
}

void DeviceDisplay::UpdateOrientation(int screenWidth, int screenHeight, bool animateZooms)
{
    DeviceScreenWidth = IsLandscapeVideo() ? screenWidth : std::min(screenWidth, screenHeight);
    DeviceScreenHeight = IsLandscapeVideo() ? screenHeight : std::max(screenWidth, screenHeight);
    TouchSafeZoneBorderSizeY = kTouchBorderY * DeviceScreenHeight;
    TouchSafeZoneBorderSizeX = kTouchBorderX * DeviceScreenHeight;

    constexpr float kWidth = Utils::NATIVE_SCREEN_WIDTH;
    constexpr float kHeight = Utils::NATIVE_SCREEN_HEIGHT;
    const double ratio = RoundedRatio(DeviceScreenHeight, DeviceScreenWidth);
    const bool heightBinds = HeightBinds(DeviceScreenWidth, DeviceScreenHeight);
    ScreenRatio = static_cast<float>(ratio);
    GameScreenWidth = heightBinds ? kHeight / ScreenRatio : kWidth;
    GameScreenHeight = heightBinds ? kHeight : kWidth * ScreenRatio;
    const float fittingZoom = FittingZoom(DeviceScreenWidth, DeviceScreenHeight);
    SetBaseZoomFactor(Utils::Config_OpeningTrailerVideo ? kTrailerZoomFactor : fittingZoom);
    if (IsLandscapeVideo())
        MAX_ZOOM_MODIFIER = 2 / _baseZoomFactor;

    AdjustedScrollSpeed = GameScreenHeight / DeviceScreenHeight;
    AdjustedSwipeDistance = DeviceScreenHeight / GameScreenHeight;
    UpdateDisplayVariables();
    Refitted.Raise(animateZooms);
}

void DeviceDisplay::UpdateDisplayVariables()
{
    MaxAllowedGameWidth = GameScreenWidth - SAFE_ZONE_LEFT - SAFE_ZONE_RIGHT;
    MaxAllowedGameHeight = GameScreenHeight - SAFE_ZONE_TOP - SAFE_ZONE_BOTTOM - SafeAreaYDistance_Bottom -
                           SafeAreaYDistance_Top - kBoardHeadroom;
    ExtraDisplayWidth = std::max(0.0f, (GameScreenWidth - Utils::NATIVE_SCREEN_WIDTH) / 2);
    ExtraDisplayHeight = std::max(0.0f, (GameScreenHeight - Utils::NATIVE_SCREEN_HEIGHT) / 2);
    _backgroundCameraBaseZoom = IsLandscapeVideo() ? 1.1f : GameScreenHeight > kBackgroundHeight ? 1.02f : 1;
}

void DeviceDisplay::SetSafeAreas(bool force)
{
    if (SafeAreaInitialised && !force)
        return;
    MeasureInsets(force);
    ShiftAnchors(1);
    UpdateDisplayVariables();
    SafeAreaInitialised = true;
}

void DeviceDisplay::UndoSetSafeAreas()
{
    ShiftAnchors(-1);
    ForgetInsets();
    UpdateDisplayVariables();
}

void DeviceDisplay::ForgetInsets()
{
    SafeAreaYDistance_Bottom = SafeAreaYDistance_Top = SafeAreaYPosition_Bottom = SafeAreaYPosition_Top = 0;
    SafeAreaInitialised = false;
}

DeviceDisplay::SafeAreaInsets DeviceDisplay::SafeAreas()
{
    return {SafeAreaInitialised, SafeAreaYDistance_Bottom, SafeAreaYDistance_Top, SafeAreaYPosition_Bottom,
            SafeAreaYPosition_Top};
}

void DeviceDisplay::RestoreSafeAreas(const SafeAreaInsets& insets)
{
    SafeAreaYDistance_Bottom = insets.Bottom;
    SafeAreaYDistance_Top = insets.Top;
    SafeAreaYPosition_Bottom = insets.PositionBottom;
    SafeAreaYPosition_Top = insets.PositionTop;
    ShiftAnchors(1);
    UpdateDisplayVariables();
    SafeAreaInitialised = insets.Initialised;
}

float DeviceDisplay::TopAnchorsWithinInset() const
{
    if (!SafeAreaInitialised || SafeAreaYPosition_Top <= SafeAreaYPosition_Bottom)
        return 0;
    const float inset = std::ceil(DeviceScreenHeight / _baseZoomFactor / 2 - SafeAreaYPosition_Top);
    return std::max(0.0f, inset - std::max(SafeAreaYDistance_Top, 0.0f));
}

void DeviceDisplay::MeasureInsets(bool force)
{
    const Band safe = SafeBand(force, ScreenRatio, static_cast<float>(DeviceScreenHeight));
    if (safe.Height >= Screen::Height())
        return;
    // The insets are the interface's, so they are measured at its zoom, whatever the board camera's zoom is.
    const float zoom = _baseZoomFactor;
    const float halfHeight = DeviceScreenHeight / zoom / 2;
    SafeAreaYPosition_Bottom = std::ceil(safe.Bottom / zoom - halfHeight);
    SafeAreaYPosition_Top = std::floor(safe.Height / zoom + SafeAreaYPosition_Bottom);
    SafeAreaYDistance_Bottom = LessBarMargin(std::ceil(safe.Bottom / zoom));
    SafeAreaYDistance_Top = LessBarMargin(std::ceil(halfHeight - SafeAreaYPosition_Top));
}

/// 1 is inwards, -1 back out.
void DeviceDisplay::ShiftAnchors(float direction)
{
    const auto shift = [](const std::vector<Ref<CameraAnchor>>& anchors, float up) {
        for (const Ref<CameraAnchor>& anchor : anchors) {
            if (anchor)
                anchor->SetOffset(anchor->Offset() + Vec2(0, up));
        }
    };
    shift(SafeAreaAffectedAnchors_Bottom, direction * std::max(SafeAreaYDistance_Bottom, 0.0f));
    shift(SafeAreaAffectedAnchors_Top, -direction * std::max(SafeAreaYDistance_Top, 0.0f));
}

void DeviceDisplay::ShowLetterBox(bool animate)
{
    if (IsLetterBoxDisabled())
        return;
    StopLetterBox();
    Letterbox_Parent->SetActive(true);
    const std::pair<Ref<Node>, float> bars[] = {{Letterbox_Top, -(LetterBoxHeight + SafeAreaYDistance_Top)},
                                                {Letterbox_Bottom, LetterBoxHeight + SafeAreaYDistance_Bottom}};
    MarkTopBar(*Letterbox_Top, bars[0].second);
    for (const auto& [bar, y] : bars) {
        if (animate && !LetterboxActive)
            Tween::MoveLocalY(bar, y, kLetterBoxSeconds).Ease(Ease::InOutQuad);
        else
            Utils::SetLocalY(bar, y);
    }
    LetterboxActive = true;
}

void DeviceDisplay::HideLetterBox(bool animate)
{
    if (IsLetterBoxDisabled())
        return;
    const bool slides = animate && LetterboxActive;
    Letterbox_Parent->SetActive(slides);
    if (slides) {
        StopLetterBox();
        MarkTopBar(*Letterbox_Top, std::nullopt);
        // A fade back in that is still under way would show the bars again as they leave.
        for (const Ref<Node>& bar : {Letterbox_Top, Letterbox_Bottom})
            LeanFade::RemoveAllFadesForGameObject(bar->Get<SlicedSprite>());
        for (const Ref<Node>& bar : {Letterbox_Top, Letterbox_Bottom})
            Tween::MoveLocalY(bar, 0, kLetterBoxSeconds).Ease(Ease::InOutQuad);
        _pendingLetterBoxHide = StartRoutine(SwitchLetterBoxOffAfterSliding());
    }
    LetterboxActive = false;
}

void DeviceDisplay::FadeLetterBox(float alpha, float seconds)
{
    // Bars that slide away, or have gone, stay as faded as they are until they are off the screen; they come back
    // whole.
    const bool sliding = !LetterboxActive && Letterbox_Parent->ActiveSelf();
    for (const Ref<Node>& bar : {Letterbox_Top, Letterbox_Bottom}) {
        const auto sprite = bar->Get<SlicedSprite>();
        LeanFade::RemoveAllFadesForGameObject(sprite);
        if (!sliding || alpha < sprite->Alpha())
            LeanFade::Fade(sprite, sprite->Alpha(), alpha, LetterboxActive ? seconds : 0);
    }
}

void DeviceDisplay::RestoreLetterBoxAlpha()
{
    for (const Ref<Node>& bar : {Letterbox_Top, Letterbox_Bottom}) {
        const auto sprite = bar->Get<SlicedSprite>();
        LeanFade::RemoveAllFadesForGameObject(sprite);
        sprite->SetAlpha(1);
    }
}

void DeviceDisplay::StopLetterBox()
{
    _pendingLetterBoxHide.Stop();
    Tween::Cancel(Letterbox_Top);
    Tween::Cancel(Letterbox_Bottom);
}

Routine DeviceDisplay::SwitchLetterBoxOffAfterSliding()
{
    co_await Seconds(kLetterBoxSeconds);
    Letterbox_Parent->SetActive(false);
    RestoreLetterBoxAlpha();
}

} // namespace Island
