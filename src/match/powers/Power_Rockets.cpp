/*
 * Runs an attack in stages that wait for one another: LockOn puts a cross-hair on each obstacle in
 * the square, then Launch fires the rockets. The targets come from a pool, and rocketIndex marks
 * how many of them this attack uses. Launch returns after the last start and not after the last
 * hit, so the pauses at the end of Attack have to cover the flights.
 */
#include "match/powers/Power_Rockets.h"

#include "engine/scene/Scene.h"
#include "level/board/GameBoard.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/PowerUpLayout.h"
#include "match/powers/Power_RocketTarget.h"
#include "match/powers/Power_SelectionBackground.h"

namespace Island {
namespace {

constexpr int kSide = 2 * Power_Rockets::kReach + 1;
/// Seconds from one cross-hair, or one launch, to the next.
constexpr float kInterval = 0.1f;
// A full square would launch 25 rockets; only the first five are heard.
constexpr int kAudibleLaunches = 5;

} // namespace

void Power_Rockets::Show(Tile& tile)
{
    TargetTile = tile;
    FinishedAnimation = false;
    rocketIndex = 0;
    SetActive(true);
    SelectionBackground->ShowAround(Owner(), tile);
    StartRoutine(Attack());
}

Routine Power_Rockets::Attack()
{
    co_await Seconds(0.5f);
    co_await LockOn();
    co_await Seconds(0.24f);
    co_await Launch();
    // A rocket for the top row flies for 0.8 + 0.1 * 4 = 1.2 seconds. The pauses from here to Hide
    // add up to 2.14, which has to stay above that, since Hide also hides the rockets still under
    // way.
    co_await Seconds(0.6f);
    SelectionBackground->ShowBorderFlash();
    co_await Seconds(1.2f);
    SelectionBackground->FadeOut();
    co_await Seconds(0.34f);
    FinishedAnimation = true;
    Hide();
}

Routine Power_Rockets::LockOn()
{
    const int left = TargetTile->X() - kReach;
    const int bottom = TargetTile->Y() - kReach;
    for (int gridX = 0; gridX < kSide; ++gridX) {
        for (int gridY = 0; gridY < kSide; ++gridY) {
            const Ref<Tile> tile = Utils::game->gb->GetTile(left + gridX, bottom + gridY);
            if (tile && tile->IsObstacle()) {
                ShowTarget(*tile, gridX, gridY);
                // Only a cell with an obstacle costs time; the others are passed over at once.
                co_await Seconds(kInterval);
            }
        }
    }
}

Routine Power_Rockets::Launch()
{
    // Locked on column by column, so a stable sort gives the rows from the top, each from the left.
    std::vector<Ref<Power_RocketTarget>> order(AllRockets.begin(), AllRockets.begin() + rocketIndex);
    // Targets locked on as (0,1), (0,3), (1,3) are launched as (0,3), (1,3), (0,1).
    std::ranges::stable_sort(order, std::greater(), [](const auto& rocket) { return rocket->GridY; });

    int launched = 0;
    for (const Ref<Power_RocketTarget>& rocket : order) {
        // Started on the rocket itself and not awaited, so that the flights overlap.
        rocket->StartRoutine(rocket->LaunchRocket(launched++ < kAudibleLaunches));
        co_await Seconds(kInterval);
    }
}

void Power_Rockets::ShowTarget(Tile& tile, int gridX, int gridY)
{
    if (rocketIndex == AllRockets.size())
        AllRockets.push_back(Scene::Build([&] { return BuildRocketTarget(Owner()); }));
    AllRockets[rocketIndex++]->Show(tile, Owner().WorldPosition().z - 0.61f, gridX, gridY);
}

void Power_Rockets::DeactivateAllRockets()
{
    for (const Ref<Power_RocketTarget>& rocket : AllRockets)
        rocket->Hide();
}

void Power_Rockets::Hide()
{
    DeactivateAllRockets();
    SelectionBackground->Hide();
    TargetTile = {};
    SetActive(false);
}

} // namespace Island
