#include "foundation/widgets/EndedEarlyPlate.h"

#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

/// In front of the button's face and words.
constexpr float kOverTheButton = -0.02f;
constexpr float kFaceLift = 4;
constexpr float kIconShare = 0.48f;
constexpr float kWordMargin = 8;
/// Closer than the plate's edge, so that two lines of the longer languages keep their size beside it.
constexpr float kIconGap = 4;
constexpr float kWideEnoughForTheIcon = 200;

} // namespace

Ref<EndedEarlyPlate> EndedEarlyPlate::Over(ui::ButtonView& button, Vec2 size)
{
    Node& holder = *button.Owner().Parent();
    const Vec3 at = button.Owner().LocalPosition();
    const auto plate = ui::Plate(holder, {at.x, at.y}, size, ui::Tone::Grey);
    Node& node = plate->Owner();
    Utils::SetLocalZ(node, at.z + kOverTheButton);
    node.Add<BoxCollider>(size);
    ui::MayCover(node, button.Owner(), "stands in the button's place while it says why nothing was given");

    const auto word = node.Add<EndedEarlyPlate>();
    word->face = plate;
    word->button = button;
    if (button.Background)
        word->buttonAlpha = button.Background->Alpha();
    // A narrow plate gives all its room to the words.
    float wordsLeft = -size.x / 2 + kWordMargin;
    if (size.x >= kWideEnoughForTheIcon) {
        const float icon = size.y * kIconShare;
        word->icon = ui::Picture(node, {wordsLeft + icon / 2, kFaceLift}, "icon_video_grey", icon);
        wordsLeft += icon + kIconGap;
    }
    const float wordsRight = size.x / 2 - kWordMargin;
    word->Word = ui::Label(node, {(wordsLeft + wordsRight) / 2, kFaceLift},
                           ui::kSmallOutlined.Balanced().Box(wordsRight - wordsLeft, size.y - kWordMargin),
                           Term("Label/VideoEndedEarly"));
    node.SetActive(false);
    return word;
}

void EndedEarlyPlate::Say()
{
    // Said again while it shows, it goes on from as much as shows rather than come in once more.
    saidFrom = Time::RealNow() - (IsSaying() ? Shown() * kFadeSeconds : 0);
    saidUntil = Time::RealNow() + kSeconds;
    Show();
    Owner().SetActive(true);
}

void EndedEarlyPlate::Hush()
{
    saidUntil = 0;
    Owner().SetActive(false);
}

bool EndedEarlyPlate::IsSaying() const
{
    return Owner().ActiveSelf() && Time::RealNow() < saidUntil;
}

float EndedEarlyPlate::Shown() const
{
    const double now = Time::RealNow();
    const double in = (now - saidFrom) / kFadeSeconds;
    const double out = (saidUntil - now) / kFadeSeconds;
    return static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0));
}

void EndedEarlyPlate::Show() const
{
    // The face is whole before the words come and after they go, so that the button's own words, seen through a
    // face half come, are never read beside the plate's.
    const float shown = Shown();
    const float face = std::min(2 * shown, 1.0f);
    const float words = std::max(2 * shown - 1, 0.0f);
    const float page = button && button->Background && buttonAlpha > 0 ? button->Background->Alpha() / buttonAlpha : 1;
    this->face->SetAlpha(face * page);
    if (icon)
        icon->SetAlpha(words * page);
    Word->SetFadingAlpha(words * page);
}

void EndedEarlyPlate::Update()
{
    // Real time, as the lives' word keeps: the clock of a player who has put it back still lets the word go.
    if (!IsSaying()) {
        Owner().SetActive(false);
        return;
    }
    Show();
}

} // namespace Island
