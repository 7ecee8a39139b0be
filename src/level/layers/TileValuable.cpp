/*
 * Shows a valuable lying on a tile and flies it off when it is released. It is first activated
 * with its picture hidden, then attached to a tile, and `Show` reveals it. Releasing it records
 * the start of the flight and enables `Update`, which plays the flight once and switches the
 * object off.
 */
#include "level/layers/TileValuable.h"

#include "engine/render/Sprite.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/animation/SpriteFlash.h"
#include "foundation/util/TextUtils.h"

namespace Island {
namespace {

constexpr Vec3 kPlaceOnTile{0, 1, -0.0001f};
constexpr float kAngleOnTile = 45;
constexpr float kScaleOnTile = 0.3f;

/// In front of the whole board.
constexpr Vec3 kFlightDepth{0, 0, -51};
constexpr Vec3 kFlightRise{0, 50, 0};
constexpr Vec3 kScaleAfterFlight{0.5f, 0.5f, 1};

} // namespace

void TileValuable::Activate(int valuableID)
{
    ValuableID = valuableID;
    Show(false);
    ValuableSprite->SetSprite("CrateValuable_" + Utils::PadIntTwoZeros(valuableID));
    ValuableSprite->SetColor(Color::Black());
    SetActive(true);
}

void TileValuable::Show(bool show)
{
    // Hides the picture alone, while `Deactivate` switches off the whole object.
    ValuableSprite->SetActive(show);
}

void TileValuable::Deactivate()
{
    SetActive(false);
}

void TileValuable::AddToTile(Node& tileParent)
{
    Owner().SetParent(tileParent, Keep::LocalPlacement);
    Owner().SetLocalPosition(kPlaceOnTile);
    ValuableSprite->Owner().SetLocalRotation(kAngleOnTile);
    ValuableSprite->Owner().SetLocalScale(kScaleOnTile);
    // Stops a flight that may still be running, which would move it off the tile again.
    SetEnabled(false);
}

void TileValuable::ReleaseFromTile(Node& worldParent)
{
    counter = 0;
    Owner().SetParent(worldParent);
    // Read after the change of parent, so start and end of the flight are both in the new parent's
    // space.
    startPosition = Owner().LocalPosition() + kFlightDepth;
    Owner().SetLocalPosition(startPosition);
    startScale = ValuableSprite->Owner().LocalScale();
    startAngle = ValuableSprite->Owner().LocalAngles();
    FlashScript->Flash(1, /*deactiveAfter*/ false, /*reverse*/ true);
    SetEnabled(true);
}

void TileValuable::Update()
{
    counter = std::min(counter + Time::Delta() * animationSpeed, 1.0f);
    // Position, angle and scale share one counter and arrive together: 50 higher, turned from 45
    // degrees to upright, and grown from 0.3 to 0.5.
    Owner().SetLocalPosition(Mathfx::EaseEndVector(startPosition, startPosition + kFlightRise, counter));
    ValuableSprite->Owner().SetLocalAngles(Mathfx::EaseEndVector(startAngle, Vec3(0), counter));
    ValuableSprite->Owner().SetLocalScale(Mathfx::EaseEndVector(startScale, kScaleAfterFlight, counter));
    if (counter == 1) {
        SetEnabled(false);
        Deactivate();
    }
}

} // namespace Island
