#include "foundation/widgets/FPS.h"

#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

/// Readings per second.
constexpr float updateRate = 4;
/// Below the corner of the safe area, in units.
constexpr Vec2 kFromCorner{14, -9};

/// The corner's anchor may stand within a notch by the margin that the bars keep; the readout stays below it.
void KeepBelowNotch(OutlinedText& label)
{
    Utils::SetLocalY(label.Owner(), kFromCorner.y - Utils::Device->TopAnchorsWithinInset());
}

} // namespace

std::string FPS::GetFPS() const
{
    return std::to_string(RoundToInt(fps));
}

std::string FPS::GetFPSToNearest2() const
{
    return std::to_string(RoundToInt(fps) / 2 * 2);
}

std::string FPS::GetFPSToNearest15() const
{
    return std::to_string(15 * std::clamp(FloorToInt(fps / 15 + 0.5f), 1, 4));
}

void FPS::Start()
{
    FPS_Label->SetText("60");
    FPS_Label->Owner().Parent()->SetActive(Utils::TestMode);
    KeepBelowNotch(*FPS_Label);
}

void FPS::Update()
{
    ++frameCount;
    dt += Time::Delta();
    if (dt <= 1 / updateRate)
        return;
    fps = std::exchange(frameCount, 0) / dt;
    dt -= 1 / updateRate;
    if (FPS_Label->IsActiveAndEnabled()) {
        FPS_Label->SetText(GetFPS());
        KeepBelowNotch(*FPS_Label);
    }
}

Ref<FPS> BuildFPS(Node& interface)
{
    constexpr float kFrontZ = -95;
    Node& root = interface.AddChild("FPS", {0, 0, kFrontZ});
    const auto meter = root.Add<FPS>();
    meter->FPS_Label =
        ui::Label(AddAnchor(root, "Corner", CameraAnchor::Point::UpperLeft), kFromCorner, ui::kOutlined.Size(130));
    ui::MayCover(root, "the testers' frame counter stands in the corner over whatever is there");
    return meter;
}

} // namespace Island
