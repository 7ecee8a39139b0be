/*
 * Keeps which island tile details the player may use, which they have already seen, and which one
 * sits at each coordinate. A detail is Hidden, Available or Unlocked, and all changes of state
 * pass through SetIslandTileDetailState. Missing entries have defaults on reading, so the maps
 * need not be filled in advance.
 */
#include "progress/PlayerSave.h"

namespace Common {

PlayerSave::DetailState PlayerSave::GetIslandTileDetailState(TileDetail detail) const
{
    return IslandTileDetailStates.GetOr(detail, DetailState::Hidden);
}

void PlayerSave::SetIslandTileDetailState(TileDetail detail, DetailState state)
{
    // None stands for an empty tile and never gets a state, so callers may pass it without
    // checking.
    if (detail != TileDetail::None)
        IslandTileDetailStates[detail] = state;
}

bool PlayerSave::IsIslandTileDetailAvailable(TileDetail detail) const
{
    // Counts unlocked details as well.
    return GetIslandTileDetailState(detail) != DetailState::Hidden;
}

bool PlayerSave::IsIslandTileDetailUnlocked(TileDetail detail) const
{
    return GetIslandTileDetailState(detail) == DetailState::Unlocked;
}

void PlayerSave::MakeIslandTileDetailAvailable(TileDetail detail)
{
    // Without this test, offering a detail again would take it back from a player who has unlocked
    // it.
    if (!IsIslandTileDetailUnlocked(detail))
        SetIslandTileDetailState(detail, DetailState::Available);
}

void PlayerSave::UnlockIslandTileDetail(TileDetail detail)
{
    SetIslandTileDetailState(detail, DetailState::Unlocked);
}

void PlayerSave::ReHideIslandTileDetail(TileDetail detail)
{
    SetIslandTileDetailState(detail, DetailState::Hidden);
}

void PlayerSave::ReLockIslandTileDetail_TestOnly(TileDetail detail)
{
    // Also lifts a Hidden detail to Available, as the old state isn't looked at.
    SetIslandTileDetailState(detail, DetailState::Available);
}

void PlayerSave::MarkIslandTileDetailSeenUnseen(TileDetail detail, bool seen)
{
    if (detail != TileDetail::None)
        SeenTileDetails[detail] = seen;
}

bool PlayerSave::IsTileDetailNew(TileDetail detail) const
{
    // Only a detail explicitly marked unseen is new; one with no entry counts as seen.
    return detail != TileDetail::None && !SeenTileDetails.GetOr(detail, true);
}

void PlayerSave::SetTileDetailAndUnlock(const std::string& coords, TileDetail detail)
{
    // Replaces whatever was at the coordinates, while the replaced detail stays unlocked. With
    // None the tile reads as empty and the unlock does nothing.
    IslandTileDetails[coords] = detail;
    UnlockIslandTileDetail(detail);
}

PlayerSave::TileDetail PlayerSave::GetTileDetailAtCoords(const std::string& coords) const
{
    return IslandTileDetails.GetOr(coords, TileDetail::None);
}

} // namespace Common
