/*
 * Keeps a tile's volcano level and turns it into a cone scale and a lava height. Each change of
 * level passes through StoreLevel, which also starts or stops the eruption effect. SetLevel then
 * draws the new size at once, while Grow and Shrink leave it to Update to ease the drawn size
 * there.
 */
#include "level/layers/TileVolcano.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameRules.h"

namespace Island {
namespace {

using GameRules::VOLCANO_MAXTURNS;

constexpr Vec3 minScale{0.7f, 0.7f, 1};
constexpr Vec3 maxScale{1, 1.2f, 1};
constexpr float minLavaHeight = 4;
constexpr float maxLavaHeight = 10;
constexpr float kResizeSeconds = 0.5f;

} // namespace

void TileVolcano::SetLevel(int startingLevel)
{
    StoreLevel(startingLevel);
    // Ends a running animation, which would otherwise overwrite this size in the next Update.
    animating = false;
    currentLevel = SizeOfLevel();
    UpdateSize();
}

void TileVolcano::Reset()
{
    SetLevel(0);
}

bool TileVolcano::Grow()
{
    if (ReadyToErupt()) {
        EruptEffect->Play();
        return false;
    }
    // The step from 6 to 7 still returns true and starts the effect; the next call returns false.
    AnimateToLevel(_level + 1);
    return true;
}

void TileVolcano::Shrink()
{
    AnimateToLevel(std::max(_level - GameRules::VOLCANO_HITAMOUNT, 0));
}

bool TileVolcano::ReadyToErupt() const
{
    return _level >= VOLCANO_MAXTURNS;
}

void TileVolcano::UpdateSize()
{
    Volcano->SetLocalScale(Lerp(minScale, maxScale, currentLevel));
    Utils::SetLocalY(Lava, Lerp(minLavaHeight, maxLavaHeight, currentLevel));
}

void TileVolcano::Update()
{
    if (!animating)
        return;
    counter = std::min(counter + Time::Delta() / kResizeSeconds, 1.0f);
    animating = counter < 1;
    currentLevel = Mathfx::EaseInAndOut(startLevel, endLevel, counter);
    UpdateSize();
}

void TileVolcano::StoreLevel(int level)
{
    _level = level;
    if (ReadyToErupt())
        EruptEffect->Play();
    else
        EruptEffect->Stop();
}

void TileVolcano::AnimateToLevel(int level)
{
    StoreLevel(level);
    // Starts from the size on screen, so a change during an animation causes no jump.
    startLevel = currentLevel;
    endLevel = SizeOfLevel();
    counter = 0;
    animating = true;
}

float TileVolcano::SizeOfLevel() const
{
    // The cast avoids integer division: level 3 of 7 gives about 0.43, not 0.
    return static_cast<float>(_level) / VOLCANO_MAXTURNS;
}

} // namespace Island
