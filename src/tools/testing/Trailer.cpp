/*
 * Prepares the trailer's recording at start, or destroys the masks and its own node when the
 * recording switch is off. In test mode a key press starts a new game together with a routine that
 * steps the camera's zoom and the two game masks each frame.
 */
#include "tools/testing/Trailer.h"

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera.h"
#include "foundation/Utils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "shell/Game_UI.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

constexpr float kBackgroundAlpha = 0.45f;
// With t at 1 the masks' easing has only reached 0.85 of its input, so they are still short of 424
// either way when the zoom arrives.
constexpr float kMaskTravel = 0.85f;

void SetZoom(const Ref<Camera>& camera, float zoom)
{
    camera->SetZoomFactor(zoom);
}

} // namespace

void Trailer::Start()
{
    if (!Utils::Config_OpeningTrailerVideo) {
        for (const Ref<Node>& mask : Masks()) {
            if (mask)
                mask->Destroy();
        }
        Owner().Destroy();
        return;
    }
    if (GameBackground)
        GameBackground->SetAlpha(kBackgroundAlpha);
    for (const Ref<Node>& mask : Masks())
        mask->SetActive(false);
}

void Trailer::Update()
{
    if (Utils::TestMode && !IsLevelEditorOpen() && Input::KeyPressed(Key::S)) {
        Utils::gameUI->NewGame();
        StartRoutine(ZoomOutForLevelStart());
    }
}

Routine Trailer::ZoomOutForLevelStart()
{
    // At the default baseZoom of 2 the zoom factor goes from 1.3 to 0.8.
    const float start = 0.65f * baseZoom;
    const float end = 0.4f * baseZoom;
    float t = 0;
    while (t < 1) {
        t += Time::Delta();
        SetZoom(Utils::Device->GameCamera, Mathfx::EaseStart(start, end, t));
        Utils::SetLocalX(LeftGameMask, Mathfx::EaseStart(-260, -424, kMaskTravel * t));
        Utils::SetLocalX(RightGameMask, Mathfx::EaseStart(260, 424, kMaskTravel * t));
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
}

} // namespace Island
