#include "shell/tutorial/TutorialBubble.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

constexpr float kPadding = 40;
constexpr float kTextWidth = 400;
constexpr float MIN_BACKGROUND_X = 93;
constexpr float kShadowAlpha = 0.2f;
constexpr float kShadowDrop = 6;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.33f;
/// How faint the box is when its words begin to fade with it.
constexpr float kWordsFullDownTo = 0.3f;
/// A highlighted phrase is read as one: it does not break across lines.
constexpr std::pair<std::string_view, std::string_view> kMarks[] = {{"[b]", "<nobr><color=#C85200>"},
                                                                    {"[/b]", "</color></nobr>"}};
/// How near the tail comes to a corner of its bubble.
constexpr float kTailInset = 40;

} // namespace

void TutorialBubble::Setup(std::string text)
{
    IsSetup = true;
    leaving = false;
    subject = {};
    TopTail->SetActive(false);
    for (const auto& [mark, tag] : kMarks)
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), tag);
    TextLabel->SetText(std::move(text));
    const Vec2 size{std::max(MIN_BACKGROUND_X, Round(TextLabel->GetTextWidth() + kPadding)),
                    Round(TextLabel->GetTextHeight() + kPadding)};
    Background->SetSize(size);
    Shadow->SetSize(size);
    Utils::SetLocalY(Background, size.y / 2);
    Utils::SetLocalY(Shadow, size.y / 2 - kShadowDrop);
    Utils::SetLocalY(TextLabel, size.y / 2 + 2);
    Utils::SetLocalY(TopTail, size.y);
}

void TutorialBubble::PointAt(Ref<Node> island)
{
    subject = std::move(island);
    if (Owner().ActiveSelf())
        LeanFade::Fade(TopTail, 0, 1, kFadeInSeconds);
}

bool TutorialBubble::IsLowest()
{
    const float y = Owner().LocalPosition().y;
    Owner().Parent()->CopyChildren(siblings);
    for (const Ref<Node>& sibling : siblings) {
        if (&*sibling != &Owner() && sibling->ActiveSelf() && sibling->LocalPosition().y < y)
            return false;
    }
    return true;
}

void TutorialBubble::Update()
{
    ShowTails();
}

void TutorialBubble::ShowTails()
{
    const bool shows = Speaker && IsLowest();
    Tail->SetActive(shows);
    if (shows)
        AimTail(*Tail, Owner().World().Unapply(Speaker->WorldPosition()).x);
    TopTail->SetActive(subject && subject->ActiveInHierarchy());
    // The subject is seen through the island's camera, the bubble through the interface's.
    if (TopTail->ActiveSelf())
        AimTail(*TopTail, Owner().World().Unapply(Utils::WorldToGameUIPosition(subject->WorldPosition())).x);
}

void TutorialBubble::AimTail(Sprite& tail, float x)
{
    const float reach = std::max(0.0f, Background->Size().x / 2 - kTailInset);
    Utils::SetLocalX(tail, std::clamp(x, -reach, reach));
}

float TutorialBubble::Height() const
{
    return Background->Size().y;
}

void TutorialBubble::Show()
{
    SetActive(true);
    // The bubble above stops pointing at the guide in this frame, rather than reach down into these words for one.
    Owner().Parent()->CopyChildren(siblings);
    for (const Ref<Node>& sibling : siblings) {
        const Ref<TutorialBubble> other = sibling->Get<TutorialBubble>();
        if (other && other.Get() != this && sibling->ActiveSelf())
            other->ShowTails();
    }
    ShowTails();
    FadeTo(0, 1, kFadeInSeconds);
}

void TutorialBubble::Hide(bool animate)
{
    if (animate && Owner().ActiveInHierarchy()) {
        leaving = true;
        StartRoutine(FadeOut());
        return;
    }
    Tween::Cancel(TextLabel->Owner());
    IsSetup = false;
    leaving = false;
    subject = {};
    SetActive(false);
}

void TutorialBubble::FadeTo(float from, float to, float seconds)
{
    Tween::Cancel(TextLabel->Owner());
    SetShown(from);
    Tween::Value(TextLabel->Owner(), from, to, seconds, [this](float shown) { SetShown(shown); });
}

void TutorialBubble::SetShown(float shown)
{
    shownAs = shown;
    Background->SetAlpha(shown);
    Tail->SetAlpha(shown);
    Shadow->SetAlpha(kShadowAlpha * shown);
    // Dark words on the light box: faded with it, they would sink into the dark board behind the half-clear box and
    // leave it empty while it still shows. They keep their strength until the box is faint, and so go as one with it.
    TextLabel->SetAlpha(std::min(1.0f, shown / kWordsFullDownTo));
}

Routine TutorialBubble::FadeOut()
{
    LeanFade::Fade(TopTail, 1, 0, kFadeOutSeconds);
    FadeTo(shownAs, 0, kFadeOutSeconds);
    co_await Seconds(kFadeOutSeconds);
    Hide(false);
}

Ref<TutorialBubble> BuildTutorialBubble(Node& parent)
{
    Node& root = ui::Group(parent, "TutorialBubble");
    const auto bubble = root.Add<TutorialBubble>();
    bubble->Shadow = ui::Patch(root, {0, 0}, {kTextWidth + kPadding, 100}, ui::kInk);
    bubble->Background = ui::Panel(root, {0, 0}, {kTextWidth + kPadding, 100});
    bubble->Tail = ui::Picture(root, {0, 0}, "ui_panel_tail");
    bubble->TopTail = ui::Picture(root, {0, 0}, "ui_panel_tail");
    bubble->TopTail->SetScale(bubble->TopTail->Scale() * Vec2(1, -1));
    bubble->TopTail->SetActive(false);
    bubble->TextLabel = ui::Label(root, {0, 0}, ui::kBody.Size(230).Width(kTextWidth));
    bubble->Hide(false);
    return bubble;
}

} // namespace Island
