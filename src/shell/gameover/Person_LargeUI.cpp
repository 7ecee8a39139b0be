/*
 * Shows one large figure, a person or a valuable, and lets the diamonds it earned rise and fade
 * above it. Both ways of activating it set Definition first and then call Appear, which reads it
 * to choose between the person and the valuable's sprite. Award comes after that, since Appear
 * hides the diamonds. BuildPerson_LargeUI makes the parts, and ObjectManager hands out a figure
 * that still has to be activated.
 */
#include "shell/gameover/Person_LargeUI.h"

#include "engine/text/Culture.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

constexpr float kFlashSpeed = 4;
constexpr float kAwardFromY = 135;
constexpr float kAwardToY = 185;
// The room a valuable is scaled to fit; its height also sets how high the sprite stands.
constexpr Vec2 kValuableBox{92, 92};

} // namespace

void PulseFigure(NodeArg figure)
{
    Tween::Scale(figure, 1.25f, 0.1f);
    // The delay equals the length of the swelling, so the shrinking starts as that ends and the
    // whole pulse takes 0.22 seconds.
    Tween::Scale(figure, 1, 0.12f).Delay(0.1f);
}

void Person_LargeUI::Activate(const SurvivorDefinition& definition, Node& parent, Vec3 localPosition, Entrance entrance)
{
    Definition = definition;
    Appear(parent, localPosition);
    Person->Setup(definition, false, true);
    Person->ShowLoiteringAnimation();
    if (entrance.Pulse)
        PulseFigure(Person);
    if (entrance.ShowWhiteFlash)
        Person->ShowWhiteFlash(kFlashSpeed);
    if (entrance.DiamondAward > 0) {
        // Shifts the award for wider numbers: 99 stays at 0, while 100 moves to 15.
        Utils::SetLocalX(DiamondParent, entrance.DiamondAward < 100 ? 0 : 15);
        Award(entrance.DiamondAward, 1.5f, 0.75f);
    }
}

void Person_LargeUI::ActivateAsValuable(TileCrate::Contents valuableType, Node& parent, Vec3 localPosition,
                                        int diamondAward)
{
    // Must be empty before Appear, or a person from an earlier showing would be shown in place of
    // the valuable.
    Definition.reset();
    Appear(parent, localPosition);
    ValuableSprite->SetSprite(TileCrate::GetValuableSpriteName(valuableType));
    ValuableSprite->ScaleToFit(kValuableBox);
    PulseFigure(ValuableSprite);
    // Award plays its own sound, so the pop is heard just when there are no diamonds.
    if (diamondAward > 0)
        Award(diamondAward, 1.25f, 0.5f);
    else
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
}

void Person_LargeUI::Appear(Node& parent, Vec3 localPosition)
{
    Owner().SetParent(parent, Keep::LocalPlacement);
    Owner().SetLocalPosition(localPosition);
    Person->SetActive(Definition.has_value());
    ValuableSprite->SetActive(!Definition);
    DiamondParent->SetActive(false);
    // Comes last, once the parts are chosen and placed, and before Award starts its routine on
    // this component.
    SetActive(true);
}

void Person_LargeUI::Award(int diamonds, float riseSeconds, float fadeDelay)
{
    DiamondParent->SetActive(true);
    // DelayFade leaves both at alpha 0, so a figure shown again needs them made visible.
    DiamondSprite->SetAlpha(1);
    DiamondLabel->SetAlpha(1);
    DiamondLabel->SetText(fmt::format("+{}", Culture::Grouped(diamonds)));
    Utils::SetLocalY(DiamondParent, kAwardFromY);
    DiamondParent->SetLocalScale(1.25f);
    Tween::MoveLocalY(DiamondParent, kAwardToY, riseSeconds);
    Tween::Scale(DiamondParent, 1, 0.25f);
    // The callers choose the delay so that the fade ends with the rise: 0.75 + 0.75 is 1.5 seconds
    // for a person, 0.5 + 0.75 is 1.25 for a valuable.
    StartRoutine(DelayFade(fadeDelay));
    Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
}

Routine Person_LargeUI::DelayFade(float delay)
{
    co_await Seconds(delay);
    LeanFade::Fade(DiamondLabel, 1, 0, 0.75f);
    LeanFade::Fade(DiamondSprite, 1, 0, 0.75f);
}

Ref<Person_LargeUI> BuildPerson_LargeUI(Node& parent)
{
    Node& root = parent.AddChild("Person_LargeUI");
    const auto figure = root.Add<Person_LargeUI>();
    figure->Person = BuildPerson(root);
    // Half the box less 6 puts the sprite's position at a height of 40.
    figure->ValuableSprite = ui::Picture(root, {0, kValuableBox.y / 2 - 6}, "");
    figure->DiamondParent = root.AddChild("Diamonds", {0, kAwardFromY, -0.2f});
    figure->DiamondSprite = ui::Picture(figure->DiamondParent, {24, 0}, "icon_diamond_sm");
    figure->DiamondLabel = ui::Label(figure->DiamondParent, {6, 0}, ui::kOutlined.Right().Width(0));
    return figure;
}

Ref<Person_LargeUI> ObjectManager::GetLargeUIPerson()
{
    return MC_PersonLargeUI.GetAvailable().Get<Person_LargeUI>();
}

} // namespace Island
