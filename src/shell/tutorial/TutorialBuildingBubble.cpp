#include "shell/tutorial/TutorialBuildingBubble.h"

#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/Utils.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"

namespace Island {
namespace {

constexpr float kWidth = 440;
constexpr float kColumnX = 105;
/// Kept low, so that the site it is for stays in sight above it on the shortest screens.
constexpr Vec2 kPictureBox{130, 100};
constexpr Vec2 kButtonSize{190, 150};
constexpr float kNameBelowPicture = 62;
/// The pictures stand on their base, which sits in the frame with room for the name below.
constexpr float kPictureY = -38;
constexpr float kPressedScale = 0.97f;
/// It fades in and out as the guide's word bubbles do.
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.2f;

/// Heights from the bubble's foot, which stays where it is as the bubble grows upwards.
struct Shape {
    float Height;
    float HeadingY;
    float UpperRowY;
};
constexpr Shape kTwoOptions{220, 190, 98};
constexpr Shape kFourOptions{370, 340, 248};
/// For pictures of the store: no heading and no names.
constexpr float kWordlessHeight = 180;
constexpr float kRowGap = 150;
constexpr Vec2 kShadowOffset{0, -6};
/// How near the tail comes to a corner of the bubble, as on the guide's other bubbles.
constexpr float kTailInset = 40;

} // namespace

float TutorialBuildingBubble::Height() const
{
    return Round(Background->Size().y);
}

void TutorialBuildingBubble::Setup(const std::string& coords)
{
    IsSetup = true;
    Options = {};
    if (const HomeIslandBuildSiteOptions* site = HomeIslandDefinitions::GetBuildSiteOptions(coords))
        Options = {site->Option1, site->Option2, site->Option3, site->Option4};
    const auto pictures = BuildingSprites();
    const auto names = BuildingNames();
    for (std::size_t i = 0; i < Options.size(); ++i) {
        const TileDetail detail = Options[i];
        const Ref<Sprite>& picture = *pictures[i];
        // An empty slot shows neither its frame nor its picture.
        picture->Owner().Parent()->SetActive(detail != TileDetail::None);
        picture->SetActive(detail != TileDetail::None);
        (*names[i])->SetActive(detail != TileDetail::None);
        if (detail == TileDetail::None)
            continue;
        picture->SetColor(ui::kWhite);
        picture->SetSprite(HomeIslandDefinitions::GetSpriteAtlas(detail),
                           HomeIslandDefinitions::GetTileDetail_SpriteNameWithBase(detail));
        picture->ScaleToFit(kPictureBox);
        (*names[i])->SetText(HomeIslandDefinitions::GetTileDetail_Name(detail));
    }
    Layout(Options[2] != TileDetail::None, !(Utils::TestMode && Utils::TestMode_ForceTextOff));
}

void TutorialBuildingBubble::Layout(bool fourOptions, bool withWords)
{
    const Shape& shape = fourOptions ? kFourOptions : kTwoOptions;
    const float height = withWords ? shape.Height : kWordlessHeight + (fourOptions ? kRowGap : 0);
    Background->SetSize({kWidth, height});
    Shadow->SetSize({kWidth, height});
    Utils::SetLocalY(Background, height / 2);
    Utils::SetLocalY(Shadow, height / 2 + kShadowOffset.y);
    TextLabel->SetActive(withWords);
    Utils::SetLocalY(TextLabel, shape.HeadingY);
    const auto pictures = BuildingSprites();
    const auto names = BuildingNames();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const float x = i % 2 == 0 ? -kColumnX : kColumnX;
        const float y = shape.UpperRowY - (i < 2 ? 0 : kRowGap);
        (*pictures[i])->Owner().Parent()->SetLocalPosition({x, y, -0.01f});
        if (!withWords)
            (*names[i])->SetActive(false);
    }
}

TutorialBuildingBubble::TileDetail TutorialBuildingBubble::Option(int number) const
{
    return number >= 1 && number <= std::ssize(Options) ? Options[number - 1] : TileDetail::None;
}

std::vector<TutorialBuildingBubble::TileDetail> TutorialBuildingBubble::Offered() const
{
    std::vector<TileDetail> offered;
    std::ranges::copy_if(Options, std::back_inserter(offered), [](TileDetail d) { return d != TileDetail::None; });
    return offered;
}

void TutorialBuildingBubble::Show()
{
    StopAllRoutines();
    Lock(false);
    SetActive(true);
    AimTail();
    // It fades in where it stands, rather than stand there at once: its options take a tap where they rest from the
    // first frame.
    fade.Start(Owner(), {Owner()}, 0, 1, kFadeInSeconds);
}

bool TutorialBuildingBubble::IsLeaving() const
{
    return _lock && _lock->IsEnabled();
}

void TutorialBuildingBubble::Lock(bool locked)
{
    if (!_lock)
        _lock = Owner().Add<ButtonLock>();
    _lock->SetEnabled(locked);
}

void TutorialBuildingBubble::AimTail()
{
    // It stands lowest of the guide's bubbles, those with words above it, so it is the one that points to the guide.
    Tail->SetActive(static_cast<bool>(Speaker));
    if (!Speaker)
        return;
    const float speakerX = Owner().World().Unapply(Speaker->WorldPosition()).x;
    const float reach = std::max(0.0f, Background->Size().x / 2 - kTailInset);
    Utils::SetLocalX(Tail, std::clamp(speakerX, -reach, reach));
}

void TutorialBuildingBubble::Hide(bool animate)
{
    if (animate && Owner().ActiveInHierarchy()) {
        StopAllRoutines();
        StartRoutine(FadeOut());
        return;
    }
    StopAllRoutines();
    fade.End();
    IsSetup = false;
    SetActive(false);
}

Routine TutorialBuildingBubble::FadeOut()
{
    // Its choice is made or gone: no option takes a second press while it fades away, from as far as it had come in.
    Lock(true);
    fade.Start(Owner(), {Owner()}, fade.ShownAs(), 0, kFadeOutSeconds);
    co_await Seconds(kFadeOutSeconds);
    Hide(false);
}

void TutorialBuildingBubble::ShowBuilding2AsTapped()
{
    BuildingSprite2->Owner().SetLocalScale({kPressedScale, kPressedScale, 1});
}

void TutorialBuildingBubble::ShowBuilding2AsUntapped()
{
    BuildingSprite2->Owner().SetLocalScale({1, 1, 1});
}

Ref<TutorialBuildingBubble> BuildTutorialBuildingBubble(Node& parent)
{
    Node& root = ui::Group(parent, "TutorialBuildingBubble");
    const auto bubble = root.Add<TutorialBuildingBubble>();
    bubble->Shadow = ui::Patch(root, {0, 0}, {kWidth, 100}, ui::kInk.WithAlpha(0.2f));
    bubble->Background = ui::Panel(root, {0, 0}, {kWidth, 100});
    bubble->Tail = ui::Picture(root, {0, 0}, "ui_panel_tail");
    bubble->TextLabel = ui::Label(root, {0, 0}, ui::kHeading.Size(250), Term("Tutorial/PickABuilding"));
    const auto pictures = bubble->BuildingSprites();
    const auto names = bubble->BuildingNames();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Node& slot = ui::Group(root, fmt::format("Option{}", i + 1));
        ui::Inset(slot, {0, -10}, kButtonSize - Vec2(14, 14));
        *pictures[i] = ui::Picture(slot, {0, kPictureY}, "");
        ui::Pressable((*pictures[i])->Owner(), fmt::format("BuildingOption{}Button", i + 1), kButtonSize);
        *names[i] = ui::Label(slot, {0, -kNameBelowPicture}, ui::kHeading.Size(190).Box(180, 30));
    }
    bubble->Hide(false);
    return bubble;
}

} // namespace Island
