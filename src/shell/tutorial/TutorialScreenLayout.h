#pragma once

#include "foundation/Utils.h"

/// What the files of the tutorial screen share.
namespace Island::TutorialLayout {

/// How far the test switches for recordings raise the guide and its first bubble.
inline constexpr float kRecordingLift = 90;

inline bool IsRecording()
{
    return Utils::TestMode && Utils::TestMode_AppPreviewMode_IsYouTube;
}

} // namespace Island::TutorialLayout
