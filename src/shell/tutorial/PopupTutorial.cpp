/*
 * Runs a message box that grows to full size and shrinks back to nothing. Show and Hide only set
 * the starting state; Update then moves the scale on each frame, and Close switches the nodes off
 * once shrinking ends. They share counter, which runs from 0 to 1 whether opening or closing,
 * while direction tells which of the two it is.
 */
#include "shell/tutorial/PopupTutorial.h"

#include "foundation/Utils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/Screens.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

/// Per second: a third of a second from one end to the other.
constexpr float kAnimationSpeed = 3;
constexpr Vec2 kSize{440, 260};
constexpr float kTextWidth = 380;

} // namespace

// The message is taken by value, so the routine keeps its own copy through the wait even if the
// caller's string is gone.
Routine PopupTutorial::Show(std::string message, bool animate, float delay)
{
    Showing = true;
    co_await Seconds(delay);
    SetText(message);
    if (animate) {
        Utils::soundManager->PlaySound(SoundManager::EffectType::Open);
        counter = 0;
        animating = true;
        direction = true;
        // Scaled to zero before the node is activated, so it cannot appear at full size before the
        // first Update.
        Owner().SetLocalScale(Vec3(0));
    } else {
        counter = 1;
        animating = false;
        direction = true;
        Owner().SetLocalScale(Vec3(1));
    }
    if (Background_Blocking)
        Background_Blocking->SetActive(true);
    SetActive(true);
}

void PopupTutorial::Hide(bool animate)
{
    Showing = false;
    if (!animate) {
        animating = false;
        Close();
        return;
    }
    Utils::soundManager->PlaySound(SoundManager::EffectType::Close);
    counter = 0;
    animating = true;
    direction = false;
}

void PopupTutorial::SetText(const std::string& text)
{
    TextLabel->SetText(text);
}

void PopupTutorial::Update()
{
    if (!animating)
        return;
    // The clamp makes the last step land exactly on the end scale: at 60 frames a second counter
    // gains 0.05 a frame and finishes in about 20, while a half-second frame would add 1.5 and is
    // held at 1.
    counter = std::min(1.0f, counter + kAnimationSpeed * Time::Delta());
    Owner().SetLocalScale(direction ? Mathfx::EaseEndVector(Vec3(0), Vec3(1), counter)
                                    : Mathfx::EaseStartVector(Vec3(1), Vec3(0), counter));
    if (counter < 1)
        return;
    animating = false;
    if (!direction)
        Close();
}

void PopupTutorial::Close()
{
    if (Background_Blocking)
        Background_Blocking->SetActive(false);
    SetActive(false);
}

Ref<PopupTutorial> BuildPopupTutorial(Node& parent)
{
    // The blocker is a sibling of the pop-up, not a child, so it keeps its size while the pop-up
    // scales, and has to be switched on and off separately.
    Node& blocker = ui::Blocker(parent, "PopupTutorialBackground_Blocking");
    Node& root = ui::Group(parent, "PopupTutorial");
    const auto popup = root.Add<PopupTutorial>();
    popup->Background_Blocking = blocker;
    ui::Panel(root, {0, 0}, kSize);
    popup->TextLabel = ui::Label(root, {0, 0}, ui::kBody.Size(230).Width(kTextWidth));
    blocker.SetActive(false);
    root.SetActive(false);
    return popup;
}

} // namespace Island
