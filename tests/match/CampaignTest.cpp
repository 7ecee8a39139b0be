#include "dev/Player.h"
#include "dev/board/Rating.h"
#include "dev/board/Staging.h"
#include "level/rules/LevelDefinitions.h"
#include "match/PlayTest.h"

namespace Island {
namespace {

// Fails when a change to the rules has made the stored ratings untrue. docs/LEVELS.md says how to renew them.
TEST(Campaign, ASamplePlaysAsItIsRated)
{
    constexpr int kStride = 107, kPlays = 16, kMostDrift = 9;
    int levels = 0, drift = 0;
    for (int number = 1; number <= Utils::LEVEL_CAP; number += kStride, ++levels) {
        const LevelPtr level = Dev::FindLevel(LevelDefinitions::kCoreGroup, number);
        const int stored = level->WinPercentage;
        EXPECT_GT(Dev::RateLevel(level, kPlays, 7).Wins, 0) << "level " << number;
        drift += level->WinPercentage - stored;
    }
    EXPECT_LE(std::abs(drift / levels), kMostDrift);
}

// A swap of the scripted videos that matches nothing is taken back, and the video never gets past it.
TEST(Campaign, EverySwapOfTheStoreVideosMatches)
{
    struct Video {
        int Level;
        bool IsAdvert;
        int Swaps;
    };
    for (const Video video : {Video{15017, false, 2}, Video{15038, true, 8}}) {
        Utils::TestMode_AppPreviewMode = true;
        Utils::TestMode_AppPreviewMode_IsUAVideo = video.IsAdvert;
        Utils::TestMode_AppPreviewMode_IsUAVideoShortVersion = false;
        Dev::LoadBareBoard();
        Dev::StartBareLevel(Dev::FindLevel(LevelDefinitions::kCoreGroup, video.Level));
        EXPECT_TRUE(Dev::Player::WaitUntil([&] { return GameState::TurnsCompleted() == video.Swaps; }, 90))
            << "level " << video.Level;
    }
}

} // namespace
} // namespace Island
