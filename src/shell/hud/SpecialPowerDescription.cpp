#include "shell/hud/SpecialPowerDescription.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/text/Localisation.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/board/GameBoard.h"
#include "level/rules/LevelDefinitions.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

struct Widths {
    /// In pixels of the bubble's picture.
    float Bubble;
    float Text;
};

// Wider than the cards' spacing, so that a description takes two lines where it can, with no word alone on the last.
constexpr Widths kUsual{440, 222};
/// Only the middle card has room for this one.
constexpr Widths kWide{560, 290};

/// In units: the bubble's lower edge, with its tail, stays where it is above the cards, and it grows upwards from
/// there to hold the title and as many lines as the description takes, with even margins.
constexpr float kBubbleFoot = -56;
constexpr float kShortestBubble = 112;
constexpr float kTitleRoom = 44;
constexpr float kMargin = 14;
constexpr float kPixelsPerUnit = 2;
/// The board's cells keep this far above the bubble, which leaves its frame clear too.
constexpr float kBoardClearance = 24;
/// Moves a second. The bubble shows at once, over the bottom row that the player is about to tap, so the board makes
/// room for it about as fast; it takes its place back at the board's own pace once the bubble has gone.
constexpr float kMakingRoomSpeed = 8;
/// The bubble grows out of the card and shrinks back into it; a new card's bubble starts small again.
constexpr float kPopSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kSmallest = 0.2f;

} // namespace

void SpecialPowerDescription::Show(Utils::SpecialPowerType type, float x)
{
    StopAllRoutines();
    Tween::Cancel(Owner());
    Owner().SetLocalScale(1);
    LayOut(type, x);
    SetActive(true);
    // The room was made as the bar was set up; should this bubble stand higher all the same, the board makes room
    // for it as fast as it shows.
    const float floor = TopAboveScreenCentre() + kBoardClearance;
    if (!reserved || floor > *reserved)
        KeepBoardBelow(reserved = floor, kMakingRoomSpeed);
    Owner().SetLocalScale(kSmallest);
    Tween::Scale(Owner(), 1, kPopSeconds).Ease(Ease::OutBack);
}

void SpecialPowerDescription::Hide()
{
    if (!Owner().ActiveInHierarchy()) {
        SetActive(false);
        return;
    }
    StopAllRoutines();
    Tween::Scale(Owner(), kSmallest, kShrinkSeconds).Ease(Ease::InQuad);
    StartRoutine(SwitchOffOnceShrunk());
}

Routine SpecialPowerDescription::SwitchOffOnceShrunk()
{
    co_await Seconds(kShrinkSeconds);
    SetActive(false);
}

void SpecialPowerDescription::ReserveRoom(std::span<const std::pair<Utils::SpecialPowerType, float>> cards)
{
    // The board keeps clear of the tallest bubble that any card of the bar can show from the start of the level,
    // so that it does not move when the player arms a power-up and is about to tap it.
    // The bars may still be on their way in: the bubble's top is taken where it will stand with them at rest.
    const float barsOffRest =
        Utils::gameUI ? DeviceDisplay::SafeAreaYDistance_Bottom - Utils::gameUI->LowerUI->LocalPosition().y : 0;
    // Each is measured at its full size, whatever size the pop or the shrink of the last bubble has left it at.
    const Vec3 shown = Owner().LocalScale();
    Owner().SetLocalScale(1);
    std::optional<float> floor;
    for (const auto& [type, x] : cards) {
        LayOut(type, x);
        const float top = TopAboveScreenCentre() + barsOffRest;
        floor = floor ? std::max(*floor, top) : top;
    }
    Owner().SetLocalScale(shown);
    if (floor)
        *floor += kBoardClearance;
    reserved = floor;
    KeepBoardBelow(floor, GameBoard::kCameraSpeed);
}

void SpecialPowerDescription::LayOut(Utils::SpecialPowerType type, float x)
{
    const bool allowed = Utils::playerSave->AllowPowerUp(type);
    const Widths widths = allowed && type == Utils::SpecialPowerType::Shuffle ? kWide : kUsual;

    Utils::SetLocalX(this, x);
    Title->SetLocalisationTerm(Utils::GetSpecialNameKey(type));
    Description->SetWidth(widths.Text);
    Description->SetText(
        allowed ? Localisation::Get(Utils::GetSpecialDescriptionKey(type))
                : Localisation::Get("Special/UnlockLevel", LevelDefinitions::GetPowerUpTutorialLevelNumber(type)));

    const float textHeight = Description->GetTextHeight();
    const float content = kTitleRoom + textHeight + 2 * kMargin;
    const float height = std::max(kShortestBubble, content);
    // A one-line description leaves the shortest bubble room to spare: the title and its words stay together in the
    // middle of it rather than part to its top and bottom edges.
    const float spare = (height - content) / 2;
    Bubble->SetDimensions({widths.Bubble, height * kPixelsPerUnit});
    Utils::SetLocalY(Bubble, kBubbleFoot + height / 2);
    Utils::SetLocalY(Title, kBubbleFoot + height - spare - kTitleRoom / 2 - kMargin / 2);
    Utils::SetLocalY(Description, kBubbleFoot + spare + kMargin + textHeight / 2);
}

float SpecialPowerDescription::TopAboveScreenCentre() const
{
    return Utils::Device->UnitsAboveCentre(*Utils::Device->UICamera, Bubble->WorldBounds().Max);
}

void SpecialPowerDescription::KeepBoardBelow(std::optional<float> floor, float speed)
{
    if (Utils::game)
        Utils::game->KeepBoardAbove(RoomFor::PowerUpBubble, floor, speed);
}

} // namespace Island
