#include "shell/hud/SpecialPowerDescription.h"

#include "engine/render/SlicedSprite.h"
#include "engine/text/Localisation.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

struct Widths {
    /// In pixels of the bubble's picture.
    float Bubble;
    float Text;
};

constexpr Widths kUsual{400, 190};
/// Only the middle card has room for this one.
constexpr Widths kWide{520, 246};

} // namespace

void SpecialPowerDescription::Show(Utils::SpecialPowerType type, float x)
{
    const bool allowed = Utils::playerSave->AllowPowerUp(type);
    const Widths widths = allowed && type == Utils::SpecialPowerType::Shuffle ? kWide : kUsual;

    Utils::SetLocalX(this, x);
    Bubble->SetDimensions({widths.Bubble, Bubble->Dimensions().y});
    Title->SetLocalisationTerm(Utils::GetSpecialNameKey(type));
    Description->SetWidth(widths.Text);
    Description->SetText(
        allowed ? Localisation::Get(Utils::GetSpecialDescriptionKey(type))
                : Localisation::Get("Special/UnlockLevel", LevelDefinitions::GetPowerUpTutorialLevelNumber(type)));
    SetActive(true);
}

} // namespace Island
