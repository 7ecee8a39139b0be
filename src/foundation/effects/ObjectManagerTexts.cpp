#include "engine/scene/Camera.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

constexpr Vec3 kUpperCentreText{0, -150, 0};
constexpr Vec3 kComboText{0, -125, -0.9f};
/// Far enough below the combo's count that the two keep apart as they pop in, each a little bigger for a moment.
constexpr Vec3 kFreeCrateText{0, -185, -1};
/// Puts each text of a combo in front of the one before it.
constexpr float kDepthPerCombo = -0.001f;
constexpr float kScreenMargin = 8;

bool IsSuppressedBy(bool forcedOff)
{
    return Utils::TestMode && (forcedOff || Utils::TestMode_AppPreviewMode_IsUAVideo);
}

TextEffect& Take(ManagedCollectionPool& pool)
{
    return *pool.GetAvailable().Get<TextEffect>();
}

TextEffect& TakeUnder(ManagedCollectionPool& pool, Node& parent)
{
    TextEffect& effect = Take(pool);
    effect.Owner().SetParent(parent, Keep::LocalPlacement);
    return effect;
}

TextEffect* ShowAtTop(ManagedCollectionPool& pool, Vec3 position, std::string text, bool bounce)
{
    if (IsSuppressedBy(Utils::TestMode_ForceComboTextOff))
        return nullptr;
    TextEffect& effect = Take(pool);
    effect.ShowTextOnly(position, std::move(text), bounce, 0, false);
    return &effect;
}

/// A text over one of the board's outer columns would otherwise be cut off.
void KeepOnScreen(TextEffect& effect)
{
    const Rect view = Utils::Device->GameCamera->VisibleArea();
    const float room = std::max((view.Size().x - effect.TextOnlyLabel->GetTextWidth()) / 2 - kScreenMargin, 0.0f);
    Vec3 position = effect.Owner().WorldPosition();
    position.x = std::clamp(position.x, view.Centre().x - room, view.Centre().x + room);
    effect.Owner().SetWorldPosition(position);
}

} // namespace

void ObjectManager::ShowTextEffect_Game(Vec2 position, std::string text)
{
    if (IsSuppressedBy(Utils::TestMode_ForceTextOff))
        return;
    TextEffect& effect = Take(MC_TextEffect_Game);
    effect.ShowTextOnly({position, 0}, std::move(text), false, 0, false);
    KeepOnScreen(effect);
}

void ObjectManager::ShowDiamondTextEffect(Vec2 position, int value)
{
    Take(MC_TextEffect_Game).ShowDiamondsEffect({position, 0}, value);
}

void ObjectManager::ShowDiamondTextEffectUI(Vec2 position, NodeArg parent, int value)
{
    TakeUnder(MC_TextEffect_UI, *parent).ShowDiamondsEffect({position, 0}, value);
}

void ObjectManager::ShowTextEffect_UpperCenterUI(std::string text)
{
    ShowAtTop(MC_TextEffect_UpperCenterUI, kUpperCentreText, std::move(text), false);
}

void ObjectManager::ShowTextEffect_ComboMultiplier(std::string text, int number)
{
    // The counts of a chain come faster than they rise out of each other's way, and there is no room for them to
    // stack under the top bar: each new count stands in for the one before, which goes at once.
    if (risingComboCount && risingComboCount->ActiveSelf())
        risingComboCount->Hide();
    risingComboCount =
        ShowAtTop(MC_TextEffect_Combo, kComboText + Vec3(0, 0, kDepthPerCombo * number), std::move(text), true);
}

void ObjectManager::ShowTextEffect_ComboFreeCrate(std::string text)
{
    ShowAtTop(MC_TextEffect_Combo, kFreeCrateText, std::move(text), true);
}

void ObjectManager::ShowLargeGetRewardEffect_Diamonds(Vec3 worldPosition, NodeArg parent, int value)
{
    TextEffect& effect = TakeUnder(MC_TextEffect_RewardLarge, *parent);
    effect.ShowDiamondsEffectLarge(worldPosition, value);
    ShowTextSparkleBurst(effect, 1.5f, false, true);
}

void ObjectManager::ShowLargeGetRewardEffect_Item(Vec3 worldPosition, NodeArg parent, Utils::SpecialPowerType itemType,
                                                  int value)
{
    TextEffect& effect = TakeUnder(MC_TextEffect_RewardLarge, *parent);
    effect.ShowItemEffectLarge(worldPosition, itemType, value);
    for (const float scale : {1.75f, 1.5f})
        ShowTextSparkleBurst(effect, scale, false, true);
}

void ObjectManager::ShowDeathEffect(Vec2 position)
{
    Take(MC_TextEffect_Game).ShowBubbleEffect(TextEffect::EffectType::Dead, {position, 0});
}

void ObjectManager::ShowHappyEffect(Vec2 position)
{
    Take(MC_TextEffect_Game).ShowBubbleEffect(TextEffect::EffectType::Happy, {position, 0});
}

} // namespace Island
