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
constexpr float kMaskTravel = 0.85f;
constexpr float kPortraitSeconds = 3;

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

Routine Trailer::ZoomOutPortrait()
{
    DeviceDisplay& display = *Utils::Device;
    display.HideLetterBox(false);
    for (const Ref<Node>& mask : Masks())
        mask->SetActive(true);
    for (const auto& [left, right] : {std::pair(LeftGameMask, RightGameMask), std::pair(LeftUIMask, RightUIMask)}) {
        Utils::SetLocalX(left, -250);
        Utils::SetLocalX(right, 250);
    }
    for (float t = 0; t < kPortraitSeconds;) {
        t += Time::Delta();
        const float part = t / kPortraitSeconds;
        SetZoom(display.UICamera, Mathfx::EaseInAndOut(1.6f * baseZoom, 0.5625f * baseZoom, part));
        SetZoom(display.GameCamera, Mathfx::EaseInAndOut(1.92f * baseZoom, 0.65f * baseZoom, part));
        SetZoom(display.BackgroundCamera, baseZoom);
        Utils::SetLocalX(LeftGameMask, Mathfx::EaseInAndOut(-250, -260, part));
        Utils::SetLocalX(RightGameMask, Mathfx::EaseInAndOut(250, 260, part));
        co_await EndOfFrame();
    }
    Utils::SetLocalX(LeftUIMask, -300);
    Utils::SetLocalX(RightUIMask, 300);
}

} // namespace Island
