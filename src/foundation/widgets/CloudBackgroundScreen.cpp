#include "foundation/widgets/CloudBackgroundScreen.h"

#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

using State = CloudBackgroundScreen::DisplayState;

struct Look {
    std::array<float, CloudBackgroundScreen::CloudCount> CloudX;
    float Scale;
    Color Sky;
};

// clang-format off
constexpr Look kLooks[] = {
    {{-1000, -1000, 1000, 1000}, 1.25f, {0.55f, 0.8f,  1,     0}},    // Opened
    {{ -700,  -660,  689,  670}, 1,     {0.55f, 0.8f,  1,     0}},    // PartialOpened
    {{-1000, -1000, 1000, 1000}, 1.25f, {0.2f,  0.3f,  0.4f,  0.9f}}, // SkyOnly_Dark
    {{ -650,  -605,  640,  600}, 1,     {0.4f,  0.85f, 0.95f, 1}},    // PartialClosed_Light
    {{ -650,  -605,  640,  600}, 1,     {0.55f, 0.8f,  1,     1}},    // PartialClosed_Normal
    {{ -650,  -605,  640,  600}, 1,     {0.2f,  0.3f,  0.4f,  1}},    // PartialClosed_Dark
    {{ -600,  -522,  600,  489}, 1,     {0.55f, 0.8f,  1,     1}},    // Closed
};
// clang-format on

const Look& LookOf(State state)
{
    const auto index = static_cast<std::size_t>(state);
    return kLooks[index < std::size(kLooks) ? index : 0];
}

// Seconds, at a speed modifier of 1.
constexpr float leftFastSpeed = 0.45f;
constexpr float leftSlowSpeed = 0.5f;
constexpr float rightFastSpeed = 0.47f;
constexpr float rightSlowSpeed = 0.52f;
constexpr float skySpeed = 0.5f;
constexpr float titleSpeed = 0.5f;
/// Clearing, the sky stays whole for the first share of its time, while the clouds part over it, and then thins out in
/// the second as they leave: a sky as blue as the sea, thinning all along, leaves the sea looking clear while the
/// island still looks faint, as if the island, the boat and the balloon were see-through.
constexpr float kSkyStaysWhileClearing = 0.4f;
constexpr float kSkyThinsWhileClearing = 0.2f;
/// Closing over the island, the sky is whole by this share of its time, before the page that stands on it comes in;
/// and the title bar waits until then, rather than slide in over the bright island.
constexpr float kSkyCoversWhileClosing = 0.6f;
/// As it thins, the clearing sky also pales to this mist, which veils the deep sea as much as the bright island, so
/// that the two come in as one. It is all mist by the first third of the thinning.
constexpr Color kClearingMist{0.93f, 0.97f, 1, 1};
constexpr float kPalesFaster = 3;

struct Motion {
    float SlideSeconds;
    /// Where on its circle the cloud starts, and which way it goes.
    float Phase;
    float Turn;
};
constexpr Motion kMotions[] = {
    {leftFastSpeed, 0.25f, 1}, {leftSlowSpeed, 0.25f, -1}, {rightFastSpeed, 0.25f, -1}, {rightSlowSpeed, 0, 1}};
constexpr float kCircleRadius = 7;
constexpr float kRadiansPerSecond = 0.5f;

constexpr float ShopTitleBarStart = 195;
constexpr float ShopTitleBarEnd = 0;

Ease SlideEase(State from, State to)
{
    const bool fromPartialClosed = from >= State::PartialClosed_Light && from <= State::PartialClosed_Dark;
    // Parting, the clouds leave from where they stood still: they set off slowly and speed up, rather than leap their
    // first steps and seem to vanish from the edge of the screen, also when they part over the dark sky of an offer
    // to play on.
    if (to == State::Opened || to == State::SkyOnly_Dark)
        return Ease::InQuad;
    return to == State::PartialOpened || fromPartialClosed ? Ease::InOutQuad : Ease::OutQuad;
}

} // namespace

void CloudBackgroundScreen::ChangeDisplayState(DisplayState newState, bool animate, TitleBarType titleBar,
                                               float speedModifier, bool changeColor)
{
    CancelChange();
    PreviousState = std::exchange(CurrentState, newState);
    SetActive(animate || newState != State::Opened);
    if (animate && newState == State::Closed)
        StartsClosing.Raise();
    if (animate) {
        FadeSky(speedModifier, changeColor);
        SlideClouds(speedModifier);
        if (newState == State::Opened)
            pendingHide = StartRoutine(HideAfterDelay(Owner(), leftSlowSpeed / speedModifier));
    } else {
        PlaceClouds(newState);
        SkyBackground->SetColor(LookOf(newState).Sky);
    }
    ShowHideTitleBar(titleBar, animate, speedModifier);
}

bool CloudBackgroundScreen::IsParting() const
{
    if (!pendingHide.IsRunning())
        return false;
    // Fainter than this, the sky hides nothing.
    constexpr float kClearSky = 0.05f;
    if (SkyBackground->Alpha() >= kClearSky)
        return true;
    const Camera& camera = *Utils::Device->UICamera;
    const auto inView = [&camera](const Cloud& cloud) {
        const Rect bounds = cloud.Picture->Get<Sprite>()->WorldBounds();
        const Vec2 left = camera.WorldToScreen(bounds.Min);
        const Vec2 right = camera.WorldToScreen(bounds.Max);
        return std::max(left.x, right.x) > 0 && std::min(left.x, right.x) < static_cast<float>(Screen::Width());
    };
    return std::ranges::any_of(Clouds, inView);
}

void CloudBackgroundScreen::CancelChange()
{
    pendingHide.Stop();
    Tween::Cancel(SkyBackground);
    Tween::Cancel(CloudParent);
    for (const Cloud& cloud : Clouds)
        Tween::Cancel(cloud.Slider);
}

void CloudBackgroundScreen::PlaceClouds(DisplayState state)
{
    for (int i = 0; i < CloudCount; ++i)
        Utils::SetLocalX(Clouds[i].Slider, LookOf(state).CloudX[i]);
    CloudParent->SetLocalScale(LookOf(state).Scale);
}

void CloudBackgroundScreen::FadeSky(float speedModifier, bool changeColor)
{
    const Color target = LookOf(CurrentState).Sky;
    if (PreviousState == State::Opened)
        SkyBackground->SetColor(target.WithAlpha(0));
    const Color startColor = SkyBackground->GetColor();
    const bool clearing = CurrentState == State::Opened;
    // A dark sky without clouds, such as the dim over the board, has no clouds to wait for as it clears: it thins all
    // along in its own colour, rather than hold and then flash to mist and vanish in a tenth of a second.
    const bool cloudsPart = clearing && PreviousState != State::SkyOnly_Dark;
    // Cleared, it keeps its own colour for the next closing.
    const Color endColor = clearing || changeColor ? target : startColor.WithAlpha(target.a);
    const float stays = cloudsPart ? kSkyStaysWhileClearing : 0;
    const float thins = cloudsPart                       ? kSkyThinsWhileClearing
                        : PreviousState == State::Opened ? kSkyCoversWhileClosing
                                                         : 1;
    Tween::Value(SkyBackground, 0, 1, skySpeed / speedModifier, [=, sky = SkyBackground](float t) {
        const float thinned = std::clamp((t - stays) / thins, 0.0f, 1.0f);
        const float alpha = Lerp(startColor.a, endColor.a, thinned);
        const Color colour = cloudsPart ? Lerp(startColor, kClearingMist, std::min(1.0f, thinned * kPalesFaster))
                             : clearing ? startColor
                                        : Lerp(startColor, endColor, thinned);
        sky->SetColor(t < 1 ? colour.WithAlpha(alpha) : endColor);
    });
}

/// From where each cloud is: at the last state's place, or on its way from it when that change is still under way,
/// so that a change that comes in the middle of a slide turns it round rather than throwing the clouds back.
void CloudBackgroundScreen::SlideClouds(float speedModifier)
{
    const Look& look = LookOf(CurrentState);
    for (int i = 0; i < CloudCount; ++i)
        Tween::MoveLocalX(Clouds[i].Slider, look.CloudX[i], kMotions[i].SlideSeconds / speedModifier)
            .Ease(SlideEase(PreviousState, CurrentState));
    Tween::Scale(CloudParent, look.Scale, skySpeed / speedModifier).Ease(Ease::InOutQuad);
}

void CloudBackgroundScreen::ShowHideTitleBar(TitleBarType titleBar, bool animate, float speedModifier)
{
    const bool wasShowing = std::exchange(CurrentTitleBar, titleBar) != TitleBarType::None;
    const bool showing = titleBar != TitleBarType::None;
    // Over the island, the bars go once the sky that fades in over them covers them, so that none of them vanishes
    // in sight; the page's own bar waits for the sky as well. A level's bars wait for it under a darkened sky too, as
    // when the shop opens from the offer to play on.
    pendingBarsHide.Stop();
    const bool levelBars = std::exchange(BarsGoWithTheSky, false);
    const float skyCovers =
        animate && showing && PreviousState == State::Opened ? kSkyCoversWhileClosing * skySpeed / speedModifier : 0;
    const bool underDarkenedSky = animate && showing && !wasShowing && levelBars && PreviousState != State::Closed;
    const float barsCovered = skyCovers > 0 ? skyCovers : underDarkenedSky ? skySpeed / speedModifier : 0;
    if (barsCovered > 0)
        pendingBarsHide = StartRoutine(HideBarsAfterDelay(barsCovered));
    else
        ShowBarsUnderTitleBar(!showing);
    if (animate && wasShowing && showing)
        return SetupTitleBar(titleBar);

    pendingTitleBarHide.Stop();
    Tween::Cancel(TitleBar);
    for (const Ref<Node>& rider : TitleBarRiders)
        Tween::Cancel(rider);
    if (!animate || wasShowing == showing) {
        SetupTitleBar(titleBar);
        PlaceTitleBar(ShopTitleBarEnd);
        return;
    }

    // The corners of the pages slide by the same tween as the bar, and so stay on it in every frame.
    const float seconds = titleSpeed / speedModifier;
    // Leaving, it goes from where it is: it may still be on its way in, or waiting for the sky.
    const float from = showing ? ShopTitleBarStart : TitleBar->LocalPosition().y;
    const float to = showing ? ShopTitleBarEnd : ShopTitleBarStart;
    PlaceTitleBar(from);
    Tween::MoveLocalY(TitleBar, to, seconds).Ease(Ease::OutQuad).Delay(skyCovers);
    for (const Ref<Node>& rider : TitleBarRiders)
        Tween::MoveLocalY(rider, to - ShopTitleBarEnd, seconds).Ease(Ease::OutQuad).Delay(skyCovers);
    if (showing)
        SetupTitleBar(titleBar);
    else
        pendingTitleBarHide = StartRoutine(HideTitleBarAfterDelay(seconds));
}

void CloudBackgroundScreen::PlaceTitleBar(float y)
{
    Utils::SetLocalY(TitleBar, y);
    for (const Ref<Node>& rider : TitleBarRiders)
        Utils::SetLocalY(rider, y - ShopTitleBarEnd);
}

void CloudBackgroundScreen::ShowBarsUnderTitleBar(bool show)
{
    for (const Ref<Node>& bar : HiddenUnderTitleBar)
        bar->SetActive(show);
}

Routine CloudBackgroundScreen::HideBarsAfterDelay(float delay)
{
    co_await Seconds(delay);
    ShowBarsUnderTitleBar(false);
}

Routine CloudBackgroundScreen::HideTitleBarAfterDelay(float delay)
{
    co_await Seconds(delay);
    TitleBar->SetActive(false);
    // A page that shows without the bar has its corners in place.
    PlaceTitleBar(ShopTitleBarEnd);
}

void CloudBackgroundScreen::SetupTitleBar(TitleBarType titleBar)
{
    TitleBar->SetActive(titleBar != TitleBarType::None);
    MainBar_Shop->SetActive(titleBar == TitleBarType::Shop);
    MainBar_Settings->SetActive(titleBar == TitleBarType::Settings);
    MainBar_VIP->SetActive(titleBar == TitleBarType::VIP);
}

/// How long the sky takes, closing over the island at the usual speed, to hide it.
constexpr float kSkyCoversSeconds = kSkyCoversWhileClosing * skySpeed;

float SkyCoversSeconds()
{
    return kSkyCoversSeconds;
}

Routine BringInOnceSkyCovers(Ref<Node> content)
{
    constexpr float kComesFrom = 0.9f;
    constexpr float kSettleSeconds = 0.2f;
    StopBringingIn(*content);
    content->SetLocalScale(0);
    co_await Seconds(kSkyCoversSeconds);
    content->SetLocalScale(kComesFrom);
    Tween::Scale(content, 1, kSettleSeconds).Ease(Ease::OutBack);
}

Routine FadeInOnceSkyCovers(Ref<Node> content, std::function<void(float)> fade)
{
    constexpr float kFadeSeconds = 0.25f;
    StopBringingIn(*content);
    content->SetLocalScale(0);
    fade(0);
    co_await Seconds(kSkyCoversSeconds);
    content->SetLocalScale(1);
    Tween::Value(content, 0, 1, kFadeSeconds, std::move(fade)).Ease(Ease::OutQuad);
}

void StopBringingIn(Node& content)
{
    Tween::Cancel(content);
    content.SetLocalScale(1);
}

Routine CloudBackgroundScreen::HideAfterDelay(Ref<Node> go, float delay)
{
    co_await Seconds(delay);
    go->SetActive(false);
}

void CloudBackgroundScreen::Update()
{
    if (CurrentState == State::Opened || CurrentState == State::SkyOnly_Dark)
        return;
    counter += Time::Delta() * kRadiansPerSecond;
    for (int i = 0; i < CloudCount; ++i) {
        const float angle = kMotions[i].Turn * (counter + kMotions[i].Phase);
        Clouds[i].Picture->SetLocalPosition(kCircleRadius * Vec3(std::sin(angle), std::cos(angle), 0));
    }
}

} // namespace Island
