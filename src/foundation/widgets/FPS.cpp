#include "foundation/widgets/FPS.h"

#include "foundation/Utils.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Labels.h"

namespace Island {
namespace {

/// Readings per second.
constexpr float updateRate = 4;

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
}

void FPS::Update()
{
    ++frameCount;
    dt += Time::Delta();
    if (dt <= 1 / updateRate)
        return;
    fps = std::exchange(frameCount, 0) / dt;
    dt -= 1 / updateRate;
    if (FPS_Label->IsActiveAndEnabled())
        FPS_Label->SetText(GetFPS());
}

Ref<FPS> BuildFPS(Node& interface)
{
    constexpr float kFrontZ = -95;
    Node& root = interface.AddChild("FPS", {0, 0, kFrontZ});
    const auto meter = root.Add<FPS>();
    meter->FPS_Label =
        ui::Label(AddAnchor(root, "Corner", CameraAnchor::Point::UpperLeft), {14, -9}, ui::kOutlined.Size(130));
    return meter;
}

} // namespace Island
