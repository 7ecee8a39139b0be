/*
 * Animates a label that rises, grows and rocks in an endless loop. ShowEffect sets the start pose
 * and a wait, Update counts the wait down and then drives the counter from 0 to 1, and Pose turns
 * the counter into rotation, scale, height and opacity. At the end of a rise Update calls
 * ShowEffect again with a short pause.
 */
#include "survivors/VIPTextEffect.h"

#include "foundation/animation/Mathfx.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

constexpr float kRisesPerSecond = 0.75f;
constexpr float kPauseSeconds = 0.1f;
constexpr float kRockDegrees = 15;
constexpr float kSmallest = 0.6f;
/// It rocks one way in each quarter, and fades during the first and the last.
constexpr int kPhases = 4;

} // namespace

void VIPTextEffect::ShowInTurn(const Trio& effects, float distance)
{
    constexpr float kDelays[] = {0, 0.35f, 0.55f};
    for (std::size_t i = 0; i < effects.size(); ++i)
        effects[i]->ShowEffect(kDelays[i], distance);
}

void VIPTextEffect::ShowEffect(float delay, float distance)
{
    verticalDistance = distance;
    counter = 0;
    waitCounter = delay;
    Pose();
    // Just the label is hidden during the wait; the component itself stays active so that Update
    // can count it down.
    VIPLabel->SetActive(delay <= 0);
    SetActive(true);
}

void VIPTextEffect::Hide()
{
    VIPLabel->SetActive(false);
    SetActive(false);
}

void VIPTextEffect::Update()
{
    if (waitCounter > 0) {
        waitCounter -= Time::Delta();
        return VIPLabel->SetActive(waitCounter <= 0);
    }
    counter += kRisesPerSecond * Time::Delta();
    counter < 1 ? Pose() : ShowEffect(kPauseSeconds, verticalDistance);
}

void VIPTextEffect::Pose()
{
    // A counter of 0.3 gives 1.2, so phase 1, a fifth of the way from 15 to -15 degrees. Each
    // phase starts at the angle where the last one ended, so the rocking has no jumps.
    const int phase = FloorToInt(counter * kPhases);
    const float from = phase % 2 == 0 ? -kRockDegrees : kRockDegrees;
    Node& label = VIPLabel->Owner();
    label.SetLocalRotation(Mathfx::EaseInAndOut(from, -from, counter * kPhases - phase));
    label.SetLocalScale(Lerp(kSmallest, 1.0f, counter));
    label.SetLocalPosition({0, counter * verticalDistance, 0});
    // At 0.1 the opacity is 0.4; from 0.25 to 0.75 it is full.
    VIPLabel->SetAlpha(Clamp01(kPhases * std::min(counter, 1 - counter)));
}

VIPTextEffect::Trio BuildVIPTextEffects(Node& parent, float spread, Vec2 third)
{
    const Vec2 places[] = {{-spread, -20}, {spread, -10}, third};
    VIPTextEffect::Trio effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i] = ui::Group(parent, "VIPTextEffect", places[i]).Add<VIPTextEffect>();
        effects[i]->VIPLabel =
            ui::Label(effects[i], {0, 0}, ui::kNumber.Coloured(ui::kYellow).Width(90), Term("Label/VIP"));
        effects[i]->Hide();
    }
    return effects;
}

} // namespace Island
