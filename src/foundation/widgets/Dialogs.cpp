#include "foundation/widgets/Dialogs.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "foundation/Utils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Screens.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

constexpr float kPopSeconds = DialogPopup::kShrinkSeconds;
constexpr float kSlowPopSeconds = 0.6f;
constexpr float kPopOvershoot = 0.75f;
constexpr float kShrinkOvershoot = 0.6f;
constexpr float kVanishSeconds = 0.01f;
constexpr float kLingerSeconds = 1.2f;
constexpr float kLingerFadeSeconds = 1;
/// A backdrop that fades by itself as its window goes.
constexpr float kBackdropFadeSeconds = 0.45f;

struct Slide {
    float Seconds;
    float SlowerSeconds;
    float Overshoot;
};
constexpr Slide kShortSlide{0.4f, 0.7f, 1};
constexpr Slide kLongSlide{0.5f, 0.8f, 0.75f};
constexpr float kHighestShortSlide = 400;
constexpr float kSheetHiddenY = -10;
/// About the way of the tallest sheet, the calendar, on the least tall screen. A sheet that has further to go on a
/// taller one swings past its place, and lifts as it begins to fall, by no more than over this way: by as many units
/// as there, rather than by a share of a way that grows with the screen.
constexpr float kMostSwingingWay = 870;
/// Below the screen's foot, beyond what a sheet shows above its top: a picture that bobs, a text's outline.
constexpr float kSunkClear = 12;
constexpr float kSheetFadeSeconds = 0.25f;
constexpr float kSlideDownSeconds = DialogPullUp::kSlideAwaySeconds;
constexpr float kSheetOffSeconds = 0.41f;
/// Between the menu's top bar and the title plate of a sheet that has risen as far as it may.
constexpr float kTopBarMargin = 8;
/// Below the safe area's upper edge: the menu's top bar, that margin, and the title plate that stands above a sheet.
float BelowTopBar()
{
    return ui::Reach.MenuTop + kTopBarMargin + ui::kTitleRise;
}

/// The overshoot that swings a sheet over `way` as far as `overshoot` does over kMostSwingingWay at the most.
float OvershootOver(float way, float overshoot)
{
    return way > kMostSwingingWay ? OvershootForSwing(BackSwing(overshoot) * kMostSwingingWay / way) : overshoot;
}

void Play(SoundManager::EffectType effect)
{
    if (Utils::soundManager)
        Utils::soundManager->PlaySound(effect);
}

/// How far the sheet's holder must sink for all that the sheet shows to lie under the screen's foot once it has slid
/// to its hidden place.
float SinkBelowFoot(const Node& sheet)
{
    float top = 0;
    for (const Ref<Drawable>& drawable : sheet.GetAllInChildren<Drawable>()) {
        if (drawable->Owner().ActiveInHierarchy() && !drawable->Owner().Get<ParticleSystem>())
            top = std::max(top, drawable->WorldBounds().Max.y - sheet.WorldPosition().y);
    }
    return top > 0 ? top + kSheetHiddenY + kSunkClear : 0;
}

} // namespace

void DialogOpener::StopChanging()
{
    StopAllRoutines();
    Tween::Cancel(Moving());
    if (Background_Blocking)
        LeanFade::RemoveAllFadesForGameObject(Background_Blocking);
    SetClosing(false);
    BlockTaps(true);
}

void DialogOpener::PutBackdropBehind(float worldZ)
{
    if (Background_Blocking)
        Utils::SetWorldZ(Background_Blocking, worldZ + kBackdropDepth);
}

std::vector<Ref<Node>>& DialogOpener::FlyingOverDialogs()
{
    static std::vector<Ref<Node>> flying;
    return flying;
}

void DialogOpener::FliesOverDialogs(Node& node)
{
    // Those of an interface that has been built anew are gone.
    std::erase_if(FlyingOverDialogs(), [](const Ref<Node>& flying) { return !flying; });
    FlyingOverDialogs().push_back(node);
}

void DialogOpener::SendFlyingBehind(float worldZ)
{
    _behindWindow = worldZ + kBackdropDepth / 2;
    for (const Ref<Node>& node : FlyingOverDialogs()) {
        if (!node || !node->ActiveInHierarchy() || node->WorldPosition().z >= worldZ)
            continue;
        Utils::SetWorldZ(node, _behindWindow);
        if (const Ref<ParticleSystem> burst = node->Get<ParticleSystem>())
            EndsWithIt(burst);
    }
}

float DialogOpener::BehindWindow() const
{
    return _behindWindow != 0 ? _behindWindow : Owner().WorldPosition().z + kBackdropDepth / 2;
}

void DialogOpener::EndsWithIt(const Ref<ParticleSystem>& burst)
{
    std::erase_if(_bursts, [](const Burst& other) { return !other.System; });
    if (burst)
        _bursts.push_back({burst, burst->Owner().WorldPosition().z});
}

void DialogOpener::EndBursts()
{
    constexpr float kSameDepth = 1e-4f;
    for (const Burst& burst : std::exchange(_bursts, {})) {
        if (burst.System && std::abs(burst.System->Owner().WorldPosition().z - burst.WorldZ) < kSameDepth) {
            burst.System->Stop();
            burst.System->Clear();
        }
    }
}

void DialogOpener::FadeBackdrop(float from, float to, float seconds)
{
    if (!Background_Blocking)
        return;
    Background_Blocking->SetActive(true);
    LeanFade::Fade(Background_Blocking, from, to, seconds);
}

void DialogOpener::BeginClosing(float seconds)
{
    StopChanging();
    EndBursts();
    SetClosing(true);
    BlockTaps(!PassesTapsAsItCloses);
    Play(SoundManager::EffectType::Close);
    StartRoutine(DeactiveAfterDelay(seconds));
}

void DialogOpener::SwitchOff()
{
    StopChanging();
    EndBursts();
    Moving().SetActive(false);
    if (Background_Blocking) {
        Background_Blocking->SetActive(false);
        Background_Blocking->SetAlpha(0);
    }
    Gone();
}

void DialogOpener::PlayOpeningSound() const
{
    Play(SoundManager::EffectType::Open);
}

void DialogOpener::OnDisable()
{
    // The routine that would have finished the closing has just ended.
    if (_closing)
        SwitchOff();
}

Routine DialogOpener::DeactiveAfterDelay(float delay)
{
    co_await Seconds(delay);
    SwitchOff();
}

void DialogOpener::SetClosing(bool closing)
{
    _closing = closing;
    if (closing && !_lock)
        _lock = Owner().Add<ButtonLock>();
    if (_lock)
        _lock->SetEnabled(closing);
}

void DialogOpener::BlockTaps(bool block)
{
    if (!Background_Blocking)
        return;
    if (const Ref<BoxCollider> blocker = Background_Blocking->Owner().Get<BoxCollider>())
        blocker->SetEnabled(block);
}

void DialogPopup::Open(bool animate, float overrideZ)
{
    OpenIn(kPopSeconds, animate, overrideZ);
}

void DialogPopup::OpenSlower(bool animate, float overrideZ)
{
    OpenIn(kSlowPopSeconds, animate, overrideZ);
}

void DialogPopup::OpenIn(float seconds, bool animate, float overrideZ)
{
    StopChanging();
    _aside = false;
    SetActive(true);
    Window->SetActive(true);
    SendFlyingBehind(overrideZ != 0 ? overrideZ : Owner().WorldPosition().z);
    if (animate) {
        PlayOpeningSound();
        Window->SetLocalScale(minimumScale);
        Tween::Scale(Window, 1, seconds).Ease(Ease::OutBack).Overshoot(kPopOvershoot);
        PutBackdropBehind(overrideZ != 0 ? overrideZ : Owner().WorldPosition().z);
        FadeBackdrop(0, Background_Blocking_Alpha, kPopSeconds);
        return;
    }
    Window->SetLocalScale(1);
    if (Background_Blocking) {
        Background_Blocking->SetActive(true);
        Background_Blocking->SetAlpha(Background_Blocking_Alpha);
    }
}

void DialogPopup::Close(bool animate)
{
    if (_aside) {
        CloseFadingBackdrop(animate);
        return;
    }
    if (!ShrinkAway(animate, kPopSeconds) || !Background_Blocking)
        return;
    // The shrink eases in, so that the window stays nearly whole for most of it: a backdrop that thinned evenly would
    // leave it standing undimmed over what lies behind. The backdrop goes as the window does, in the same time.
    Background_Blocking->SetActive(true);
    Background_Blocking->SetAlpha(Background_Blocking_Alpha);
    StartRoutine(ThinBackdropWithWindow());
}

Routine DialogPopup::ThinBackdropWithWindow()
{
    const float range = 1 - minimumScale.x;
    for (;;) {
        const float left = range > 0 ? std::clamp((Window->LocalScale().x - minimumScale.x) / range, 0.0f, 1.0f) : 0;
        Background_Blocking->SetAlpha(Background_Blocking_Alpha * left);
        if (left <= 0)
            co_return;
        co_await NextFrame();
    }
}

void DialogPopup::CloseWithBlockingBackgroundSlower(bool animate)
{
    if (!ShrinkAway(animate, kLingerSeconds + kLingerFadeSeconds))
        return;
    Tween::Scale(Window, Vec3(0), kVanishSeconds).Delay(kPopSeconds);
    if (Background_Blocking) {
        Background_Blocking->SetActive(true);
        StartRoutine(LeanFade::FadeWithDelay(Background_Blocking, Background_Blocking_Alpha, 0, kLingerFadeSeconds,
                                             kLingerSeconds));
    }
}

void DialogPopup::CloseFadingBackdrop(bool animate)
{
    if (!ShrinkAway(animate, kBackdropFadeSeconds))
        return;
    StartRoutine(PassTapsOnceTheWindowHasGone());
    if (!Background_Blocking)
        return;
    Background_Blocking->SetActive(true);
    LeanFade::Fade(Background_Blocking, Background_Blocking_Alpha, 0, kBackdropFadeSeconds, LeanFade::ActionOnEnd::None,
                   false, true);
}

Routine DialogPopup::PassTapsOnceTheWindowHasGone()
{
    // What the player does next lies under the fading dim, and a tap on it is not lost: the dialog is no longer open.
    co_await Seconds(kPopSeconds);
    Window->SetActive(false);
    BlockTaps(false);
}

bool DialogPopup::ShrinkAway(bool animate, float secondsUntilOff)
{
    // Out of sight already, where the player last saw it go, the window stays so.
    if (std::exchange(_aside, false) && animate && Owner().ActiveInHierarchy()) {
        BeginClosing(secondsUntilOff);
        if (Window->LocalScale().x > 0)
            Tween::Scale(Window, 0, kPopSeconds).Ease(Ease::InQuad);
        return true;
    }
    if (!animate || !Owner().ActiveInHierarchy()) {
        SwitchOff();
        return false;
    }
    BeginClosing(secondsUntilOff);
    // Closed as it still pops open, it shrinks from the size it has reached rather than jump to its full size first.
    if (!Window->ActiveSelf())
        Window->SetLocalScale(1);
    Window->SetActive(true);
    Tween::Scale(Window, minimumScale, kPopSeconds).Ease(Ease::InBack).Overshoot(kShrinkOvershoot);
    return true;
}

void DialogPopup::StepAside(float seconds)
{
    if (!IsActive() || IsClosing() || _aside)
        return;
    _aside = true;
    Tween::Cancel(*Window);
    Tween::Scale(Window, 0, seconds).Ease(Ease::InBack);
}

void DialogPopup::StepBack(float seconds)
{
    if (!std::exchange(_aside, false) || !IsActive() || IsClosing())
        return;
    Tween::Cancel(*Window);
    Tween::Scale(Window, 1, seconds).Ease(Ease::OutBack);
}

float DialogPullUp::Room()
{
    return Utils::Device->GameScreenHeight - DeviceDisplay::SafeAreaYDistance_Top -
           DeviceDisplay::SafeAreaYDistance_Bottom - BelowTopBar();
}

float DialogPullUp::Width()
{
    return std::max(kNarrowestWidth, Utils::Device->GameScreenWidth - 2 * kSideMargin);
}

void DialogPullUp::Open(float height, bool openSlower)
{
    StopChanging();
    SetActive(true);
    Dialog->SetActive(true);
    PlayOpeningSound();
    if (!std::exchange(_up, true))
        Up.Raise(true);
    const float width = KeepsContentWidth ? kNarrowestWidth : Width();
    if (const auto panel = Dialog->Get<SlicedSprite>())
        panel->SetSize({width, height - kFootMargin});
    for (const Ref<SheetCorner>& corner : Dialog->GetAllInChildren<SheetCorner>()) {
        Node& node = corner->Owner();
        node.SetLocalPosition({width / 2 - corner->Inset.x, -corner->Inset.y, node.LocalPosition().z});
    }

    const Slide& slide = height > kHighestShortSlide ? kLongSlide : kShortSlide;
    Tween::Cancel(*Dialog->Parent());
    SinkHolder(0);
    Utils::SetLocalY(Dialog, kSheetHiddenY);
    const float top = DeviceDisplay::SafeAreaYDistance_Bottom + height;
    Tween::MoveLocalY(Dialog, top, openSlower ? slide.SlowerSeconds : slide.Seconds)
        .Ease(Ease::OutBack)
        .Overshoot(OvershootOver(top - kSheetHiddenY, slide.Overshoot));

    PutBackdropBehind(Owner().WorldPosition().z);
    SendFlyingBehind(Owner().WorldPosition().z);
    FadeBackdrop(0, kBackdropAlpha, kSheetFadeSeconds);
}

float DialogPullUp::HighestTop()
{
    return Utils::Device->GameScreenHeight - DeviceDisplay::SafeAreaYDistance_Top - ui::kTitleRise - kTopBarMargin;
}

void DialogPullUp::Gone()
{
    if (std::exchange(_up, false))
        Up.Raise(false);
}

void DialogPullUp::Close(bool animate)
{
    if (!animate || !Dialog->ActiveInHierarchy()) {
        SwitchOff();
        return;
    }
    BeginClosing(kSheetOffSeconds);
    FadeBackdrop(kBackdropAlpha, 0, kSheetFadeSeconds);
    // The fall first lifts the sheet, but by no more than half the margin that it keeps under the menu's top bar: a
    // sheet that has risen as far as it may would otherwise take its title's plate over the bar's counters. Closed as
    // it swings past its place on opening, that lift would add to the swing and take the plate off the screen's top:
    // it stops at the top, or where the sheet stands if that is higher, and the fall keeps its easing and its timing.
    // Its holder, below, does not lift at all.
    const float way = Dialog->LocalPosition().y - kSheetHiddenY;
    const float overshoot =
        way > 0 ? std::min(OvershootOver(way, 1), OvershootForSwing(kTopBarMargin / 2 / way)) : OvershootOver(way, 1);
    const float top = std::max(Dialog->LocalPosition().y, HighestTop());
    Tween::Cancel(*Dialog);
    Tween::Value(Dialog, Dialog->LocalPosition().y, kSheetHiddenY, kSlideDownSeconds,
                 [this, top](float y) { Utils::SetLocalY(Dialog, std::min(y, top)); })
        .Ease(Ease::InBack)
        .Overshoot(overshoot);
    // The sheet's own slide ends 10 units under the screen's foot, where its title's plate, its close button and a
    // picture that stands above its top still show, to vanish as it is switched off or as a bar rises under them.
    // Its holder sinks with it on the same curve, by as much more as takes all of it out of sight.
    Node& holder = *Dialog->Parent();
    if (const Ref<CameraAnchor> anchor = holder.Get<CameraAnchor>()) {
        const float from = anchor->Offset().y;
        Tween::Value(holder, from, -SinkBelowFoot(*Dialog), kSlideDownSeconds,
                     [this, from](float y) { SinkHolder(std::min(y, from)); })
            .Ease(Ease::InBack)
            .Overshoot(overshoot);
    }
}

void DialogPullUp::SinkHolder(float y)
{
    if (const Ref<CameraAnchor> anchor = Dialog->Parent()->Get<CameraAnchor>())
        anchor->SetOffset({anchor->Offset().x, y});
}

} // namespace Island
