#pragma once

#include "foundation/Utils.h"

/// What the files of the tutorial screen share.
namespace Island::TutorialLayout {

/// How far the test switches for recordings raise the guide and its first bubble.
inline constexpr float kRecordingLift = 90;
/// Where the bubbles' feet stand above the guide, unless a board in play leaves no room there.
inline constexpr Vec2 kGuideAnchorAt{170, 80};

inline bool IsRecording()
{
    return Utils::TestMode && Utils::TestMode_AppPreviewMode_IsYouTube;
}

} // namespace Island::TutorialLayout
