#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"

#include <algorithm>
#include <array>

namespace Island {
namespace {

constexpr Vec3 kUpperCentreText{0, -150, 0};
constexpr Vec3 kComboText{0, -125, -0.9f};
/// Far enough below the combo's count that the two keep apart as they pop in, each a little bigger for a moment.
constexpr Vec3 kFreeCrateText{0, -185, -1};
/// Puts each text of a combo in front of the one before it.
constexpr float kDepthPerCombo = -0.001f;
/// How far the lowest text of a combo, "BONUS CRATE!", reaches below its place, with room for its bounce.
constexpr float kComboTextsReach = 35;
/// Between the lowest of a combo's texts and the board's frame, where they come down to it.
constexpr float kComboGapAboveBoard = 12;
/// How far the combo's count reaches above its place as it rises, its words' top at the end of the rise.
constexpr float kComboCountReachAbove = 52;
constexpr float kScreenMargin = 8;
/// The room that a board's text keeps from what it stays clear of, in pixels.
constexpr float kTextGap = 4;
/// Between two board texts, which a thick outline and shadow draw past their words' bounds, the room is a share of
/// the older one's height, so that two stacked texts read as two lines at any size of screen.
constexpr float kBoardTextGapPerHeight = 0.3f;
/// A board's text is moved down past at most this many others.
constexpr int kMostMoves = 8;
/// How long a board's text takes to slide out of the way of something that starts flying past it.
constexpr float kStepAsideSeconds = 0.2f;
/// A text that has faded further has all but gone, and others may pass over it; one that is still to be seen, even
/// half faded, keeps its room, or the new words would be read through the old.
constexpr float kFadedOut = 0.01f;

bool IsSuppressedBy(bool forcedOff)
{
    return Utils::TestMode && (forcedOff || Utils::TestMode_AppPreviewMode_IsUAVideo);
}

TextEffect& Take(ManagedCollectionPool& pool)
{
    return *pool.GetAvailable().Get<TextEffect>();
}

Rect Grown(Rect area, float by)
{
    return {area.Min - by, area.Max + by};
}

/// What a text covers on the screen now, in pixels.
Rect OnScreen(const TextEffect& effect, const Camera& camera)
{
    const Rect bounds = effect.TextOnlyLabel->ParentText->WorldBounds();
    const Vec2 min = camera.WorldToScreen(bounds.Min);
    const Vec2 max = camera.WorldToScreen(bounds.Max);
    return {glm::min(min, max), glm::max(min, max)};
}

/// What a text covers on the screen from now until it has risen as far as it goes, in pixels.
Rect SweptOnScreen(const TextEffect& effect, const Camera& camera)
{
    Rect area = OnScreen(effect, camera);
    const Node* parent = effect.Owner().Parent();
    const float unit = parent ? glm::length(parent->World().Up) : 1;
    area.Max.y += effect.RiseLeft() * unit * camera.ZoomFactor();
    return area;
}

/// How far past its words a text reaches at the peak of the bounce that it comes in with, in pixels.
Vec2 BounceReach(const TextEffect& effect, const Camera& camera)
{
    return OnScreen(effect, camera).Size() * ((AnimationUtils::kTextBouncePeak - 1) / 2);
}

/// What a text at the top covers from now until it has risen as far as it goes, in pixels, with room for the bounce
/// that it comes in with, and for the gap that a board's text keeps from it.
Rect ReachOfTextAtTop(const TextEffect& effect, const Camera& camera)
{
    const Vec2 bounce = BounceReach(effect, camera);
    const Rect swept = SweptOnScreen(effect, camera);
    return {swept.Min - bounce - kTextGap, swept.Max + bounce + kTextGap};
}

/// The top bar's panels and the sparkles that spill from behind them, and everything above them, in pixels.
/// `upperCentre` hangs from the middle of the safe area's top edge.
Rect TopPanelsOnScreen(const Node& upperCentre, const Camera& camera)
{
    const Node& edge = upperCentre.Parent() ? *upperCentre.Parent() : upperCentre;
    const float bottom = camera.WorldToScreen(edge.World().Apply(Vec2(0, -ui::Reach.LevelTopSparkles))).y;
    const Vec2 screen = Screen::Size();
    return {{0, bottom}, {screen.x, std::max(bottom, screen.y)}};
}

/// Whether a text rises with its words in view, not yet all but faded.
bool IsShowingWords(const Ref<TextEffect>& effect)
{
    return effect && effect->IsRisingText() && effect->TextOnlyLabel->ActiveSelf() && effect->Opacity() >= kFadedOut;
}

TextEffect& TakeUnder(ManagedCollectionPool& pool, Node& parent)
{
    TextEffect& effect = Take(pool);
    effect.Owner().SetParent(parent, Keep::LocalPlacement);
    return effect;
}

} // namespace

namespace {

/// Between a board's text and what it rises clear of, in world units.
constexpr float kTextGapOverBoard = 4;
/// Words beside what they keep clear of shrink no further for want of room.
constexpr float kSmallestBesideShare = 0.8f;

Rect WordsOf(const TextEffect& effect)
{
    return effect.TextOnlyLabel->ParentText->WorldBounds();
}

/// What holds a text's words, about whose middle they shrink for want of room.
Node& Line(const TextEffect& effect)
{
    return *effect.TextOnlyLabel->Owner().Parent();
}

/// Where a text's words stand once they have gone `drop` pixels further down, on the screen that `camera` shows, in
/// the local units of what holds them.
float LineYDroppedBy(const TextEffect& effect, const Camera& camera, float drop)
{
    return Line(effect).LocalPosition().y - drop / camera.ZoomFactor() / glm::length(effect.Owner().World().Up);
}

/// Puts a text's words at once below `area`, in pixels, where they lie under it now.
void DropBelow(TextEffect& effect, const Camera& camera, const Rect& area)
{
    const Rect words = OnScreen(effect, camera);
    const Rect room = Grown(area, kTextGap);
    if (room.Overlaps(words))
        Utils::SetLocalY(Line(effect), LineYDroppedBy(effect, camera, words.Max.y - room.Min.y));
}

/// A text over one of the board's outer columns would otherwise be cut off.
void KeepOnScreen(TextEffect& effect)
{
    const Rect view = Utils::Device->GameCamera->VisibleArea();
    const Rect words = WordsOf(effect);
    const float room = std::max((view.Size().x - words.Size().x) / 2 - kScreenMargin, 0.0f);
    const float middle = words.Centre().x;
    const float shift = std::clamp(middle, view.Centre().x - room, view.Centre().x + room) - middle;
    effect.Owner().SetWorldPosition(effect.Owner().WorldPosition() + Vec3(shift, 0, 0));
}

} // namespace

TextEffect* ObjectManager::ShowAtTop(ManagedCollectionPool& pool, Vec3 position, std::string text, bool bounce)
{
    if (IsSuppressedBy(Utils::TestMode_ForceComboTextOff))
        return nullptr;
    TextEffect& effect = Take(pool);
    // A slide aside that the pool's text had not finished before it went is not this one's.
    Tween::Cancel(effect.Owner());
    Tween::Cancel(Line(effect));
    Line(effect).SetLocalScale(1);
    effect.ShowTextOnly(position, std::move(text), bounce, 0, false);
    // It stands aside from what already flies past its place, as the level's messages do.
    if (Utils::Device->UICamera)
        StepAside(effect, *Utils::Device->UICamera, 0, bounce);
    SpaceBoardTexts();
    return &effect;
}

void ObjectManager::ShowTextEffect_Game(Vec2 position, std::string text)
{
    if (const Ref<TextEffect> effect = StartBoardText(position, std::move(text)))
        SpaceBoardTexts();
}

void ObjectManager::ShowTextEffect_Game(Vec2 position, std::string text, const Rect& clearOf)
{
    const Ref<TextEffect> effect = StartBoardText(position, std::move(text));
    if (!effect)
        return;
    const Rect room = Grown(clearOf, kTextGapOverBoard);
    if (const float under = room.Max.y - WordsOf(*effect).Min.y; under > 0)
        effect->Owner().SetWorldPosition(effect->Owner().WorldPosition() + Vec3(0, under, 0));
    SpaceBoardTexts();
    // Moved down clear of the texts at the top, it may now lie under what it stays clear of, or rise into it.
    const Rect words = WordsOf(*effect);
    const Node* parent = effect->Owner().Parent();
    const float rise = effect->RiseLeft() * (parent ? glm::length(parent->World().Up) : 1);
    if (!Rect{words.Min, words.Max + Vec2(0, rise)}.Overlaps(room))
        return;
    // Kept down under the top bar: the words stand beside it, on the side with more of the screen. Where even that
    // side is narrower than they are, they shrink to it, down to a share of their size; past that they keep whole on
    // the screen, a little over the edge of what they keep clear of.
    const Rect view = Utils::Device->GameCamera->VisibleArea();
    const bool toTheRight = view.Max.x - room.Max.x >= room.Min.x - view.Min.x;
    const float beside = (toTheRight ? view.Max.x - room.Max.x : room.Min.x - view.Min.x) - kScreenMargin;
    if (words.Size().x > beside)
        Line(*effect).SetLocalScale(std::max(beside / words.Size().x, kSmallestBesideShare));
    const Rect fitted = WordsOf(*effect);
    const float across = toTheRight ? room.Max.x - fitted.Min.x : room.Min.x - fitted.Max.x;
    effect->Owner().SetWorldPosition(effect->Owner().WorldPosition() + Vec3(across, 0, 0));
    KeepOnScreen(*effect);
}

Ref<TextEffect> ObjectManager::StartBoardText(Vec2 position, std::string text)
{
    if (IsSuppressedBy(Utils::TestMode_ForceTextOff))
        return nullptr;
    const Ref<TextEffect> effect = MC_TextEffect_Game.GetAvailable().Get<TextEffect>();
    Line(*effect).SetLocalScale(1);
    // A slide aside that the pool's text had not finished before it went is not this one's.
    Tween::Cancel(effect->Owner());
    Tween::Cancel(Line(*effect));
    Line(*effect).SetLocalPosition(Vec3(0));
    effect->ShowTextOnly({position, 0}, std::move(text), false, 0, false);
    KeepOnScreen(*effect);
    if (Utils::Device->GameCamera)
        StepAside(*effect, *Utils::Device->GameCamera, 0, false);
    // The pool hands out a text again once it has gone, so it is put at the end of the list afresh.
    std::erase(risingBoardTexts, effect);
    risingBoardTexts.push_back(effect);
    return effect;
}

void ObjectManager::Update()
{
    // The board's camera may move or zoom while texts rise over the board, as the board makes room for a bar, and so
    // bring them up to the combo's texts, which stand still under the top bar: they are spaced again as it goes.
    if (!Utils::Device || !Utils::Device->GameCamera)
        return;
    const Rect view = Utils::Device->GameCamera->VisibleArea();
    if (!risingBoardTexts.empty() && (view.Min != boardView.Min || view.Max != boardView.Max))
        SpaceBoardTexts();
    boardView = view;
}

void ObjectManager::SpaceBoardTexts()
{
    // A text rises from the place that the game gives it, over its tile. Where that would take it under the top bar,
    // under the combo's texts or a message of the level, which the interface draws over the board, or over an older
    // text that still rises, it starts lower, below them: each stacks clear of those before it, as the combo's count
    // and "BONUS CRATE!" do.
    std::erase_if(risingBoardTexts, [](const Ref<TextEffect>& effect) { return !effect || !effect->IsRisingText(); });
    if (risingBoardTexts.empty() || !Utils::Device->GameCamera || !Utils::Device->UICamera)
        return;
    const Camera& board = *Utils::Device->GameCamera;
    const std::vector<Rect> atTop = ReachOfWhatIsAtTop(nullptr);
    // Board texts all rise alike, so one that is clear of an older one now stays clear of it.
    std::vector<Rect> older;
    for (const Ref<TextEffect>& effect : risingBoardTexts) {
        for (int move = 0; move < kMostMoves; ++move) {
            const Rect now = OnScreen(*effect, board);
            const Rect swept = SweptOnScreen(*effect, board);
            float drop = 0;
            for (const Rect& top : atTop) {
                if (top.Overlaps(swept))
                    drop = std::max(drop, swept.Max.y - top.Min.y);
            }
            for (const Rect& other : older) {
                if (other.Overlaps(now))
                    drop = std::max(drop, now.Max.y - other.Min.y);
            }
            if (drop <= 0)
                break;
            Vec3 place = effect->Owner().WorldPosition();
            place.y -= drop / board.ZoomFactor();
            effect->Owner().SetWorldPosition(place);
        }
        if (effect->Opacity() >= kFadedOut) {
            const Rect now = OnScreen(*effect, board);
            older.push_back(Grown(now, std::max(kTextGap, now.Size().y * kBoardTextGapPerHeight)));
        }
    }
}

void ObjectManager::SetBoardMessages(std::span<const Ref<TextEffect>> messages)
{
    BoardMessages.assign(messages.begin(), messages.end());
    for (const Ref<TextEffect>& message : BoardMessages)
        message->Appeared.Subscribe(this, &ObjectManager::StandAsideAsItAppears);
}

bool ObjectManager::IsTextAtTop(const TextEffect& effect) const
{
    return std::ranges::any_of(std::array{&MC_TextEffect_Combo, &MC_TextEffect_UpperCenterUI}, [&](const auto* pool) {
        return std::ranges::any_of(pool->GetAllActive(),
                                   [&](const Ref<Node>& node) { return node.Get() == &effect.Owner(); });
    });
}

bool ObjectManager::IsBoardMessage(const TextEffect& effect) const
{
    return std::ranges::any_of(BoardMessages, [&](const Ref<TextEffect>& message) { return message.Get() == &effect; });
}

std::vector<Rect> ObjectManager::ReachOfWhatIsAtTop(const TextEffect* stepping) const
{
    const Camera& interface = *Utils::Device->UICamera;
    std::vector<Rect> atTop{TopPanelsOnScreen(*Parent_UpperCenterUI, interface)};
    const auto add = [&](const Ref<TextEffect>& effect) {
        if (effect.Get() != stepping && IsShowingWords(effect))
            atTop.push_back(ReachOfTextAtTop(*effect, interface));
    };
    for (const ManagedCollectionPool* pool : {&MC_TextEffect_Combo, &MC_TextEffect_UpperCenterUI}) {
        for (const Ref<Node>& node : pool->GetAllActive())
            add(node->Get<TextEffect>());
    }
    if (stepping && IsBoardMessage(*stepping))
        return atTop;
    for (const Ref<TextEffect>& message : BoardMessages)
        add(message);
    return atTop;
}

void ObjectManager::KeepBoardTextsOutOf(std::vector<Rect> lane, float seconds, std::optional<Rect> setsOffOver)
{
    lanes.push_back({std::move(lane), Time::Now() + seconds});
    if (!Utils::Device->GameCamera || !Utils::Device->UICamera)
        return;
    // The texts that already rise slide out of its way as they go on rising: the board's own, the level's messages,
    // which the interface draws over the board, and the combo's under the top bar.
    std::erase_if(risingBoardTexts, [](const Ref<TextEffect>& effect) { return !effect || !effect->IsRisingText(); });
    struct Shown {
        const std::vector<Ref<TextEffect>>& Texts;
        const Camera& ShownBy;
        bool Bounces;
    };
    std::vector<Ref<TextEffect>> atTop;
    for (const Ref<Node>& node : MC_TextEffect_Combo.GetAllActive())
        atTop.push_back(node->Get<TextEffect>());
    const Shown shown[] = {
        {risingBoardTexts, *Utils::Device->GameCamera, false},
        {BoardMessages, *Utils::Device->UICamera, true},
        {atTop, *Utils::Device->UICamera, true},
    };
    for (const auto& [texts, camera, bounces] : shown) {
        for (const Ref<TextEffect>& effect : texts) {
            if (!IsShowingWords(effect))
                continue;
            if (setsOffOver)
                DropBelow(*effect, camera, *setsOffOver);
            StepAside(*effect, camera, kStepAsideSeconds, bounces);
        }
    }
}

void ObjectManager::StandAsideAsItAppears(TextEffect& message)
{
    // A slide aside from its last showing is not this one's.
    Tween::Cancel(message.Owner());
    if (Utils::Device->UICamera)
        StepAside(message, *Utils::Device->UICamera, 0, true);
}

void ObjectManager::StepAside(TextEffect& effect, const Camera& camera, float seconds, bool bounces)
{
    // To the nearer side of what flies past, or to the other where the screen has no room on that one.
    std::erase_if(lanes, [](const Lane& lane) { return lane.Until <= Time::Now(); });
    if (lanes.empty())
        return;
    const Vec2 reach = bounces ? BounceReach(effect, camera) : Vec2(0);
    const Rect swept{SweptOnScreen(effect, camera).Min - reach, SweptOnScreen(effect, camera).Max + reach};
    float right = 0;
    float left = 0;
    for (const Lane& lane : lanes) {
        for (const Rect& area : lane.Areas) {
            if (!area.Overlaps(swept))
                continue;
            right = std::max(right, area.Max.x + kTextGap - swept.Min.x);
            left = std::max(left, swept.Max.x - (area.Min.x - kTextGap));
        }
    }
    if (right <= 0)
        return;
    const float roomRight = Screen::Size().x - kScreenMargin - swept.Max.x;
    const float roomLeft = swept.Min.x - kScreenMargin;
    Node& line = Line(effect);
    const float lineScale = line.LocalScale().x;
    float scale = lineScale;
    float shift = 0;
    if (right <= roomRight && (right <= left || left > roomLeft)) {
        shift = right;
    } else if (left <= roomLeft) {
        shift = -left;
    } else {
        // Neither side has room for the whole of it. Its words shrink about their middle to the side with more room
        // beside what flies past, down to a share of their size, as they do beside the top bar; past that they go as
        // far as the screen lets them on that side, whole on the screen, where what flies past crosses only their end.
        const float width = swept.Size().x;
        const float besideRight = roomRight + width - right;
        const float besideLeft = roomLeft + width - left;
        const bool toTheRight = besideRight > besideLeft;
        if (effect.IsRisingText())
            scale = std::clamp(lineScale * std::max(besideRight, besideLeft) / width,
                               std::min(lineScale, kSmallestBesideShare), lineScale);
        const float half = width * scale / lineScale / 2;
        const float middle = swept.Centre().x;
        shift = toTheRight ? std::min(swept.Min.x + right - (middle - half),
                                      Screen::Size().x - kScreenMargin - (middle + half))
                           : std::max(swept.Max.x - left - (middle + half), kScreenMargin - (middle - half));
    }
    // Where the side that it steps to is level with the combo's count or another text at the top, its words go down
    // below them as they step, as they would have started there.
    const Vec2 step(shift, 0);
    const Rect stepped{swept.Min + step, swept.Max + step};
    float drop = 0;
    const auto keepBelow = [&drop](const Rect& words, const Rect& other) {
        if (other.Overlaps(words))
            drop = std::max(drop, words.Max.y - other.Min.y);
    };
    // A text at the top stands still under the top bar, above the texts that rise below it: it only steps across.
    if (Utils::Device->UICamera && !IsTextAtTop(effect)) {
        for (const Rect& top : ReachOfWhatIsAtTop(&effect))
            keepBelow(stepped, top);
    }
    // The level's messages all rise alike, so one keeps below another as the level stacks them, by where their words
    // are now: below all that the other sweeps as it rises, it would go down the board by as much again. It keeps
    // below only those that stand above it: one that stands below, bigger for a moment as it bounces in, would
    // otherwise take it down through its own words.
    if (IsBoardMessage(effect)) {
        const Rect words = OnScreen(effect, camera);
        for (const Ref<TextEffect>& other : BoardMessages) {
            if (other.Get() == &effect || !IsShowingWords(other))
                continue;
            const Rect above = OnScreen(*other, camera);
            if (above.Centre().y <= words.Centre().y)
                continue;
            keepBelow({words.Min + step, words.Max + step},
                      Grown(above, std::max(kTextGap, above.Size().y * kBoardTextGapPerHeight)));
        }
    }
    Node& owner = effect.Owner();
    const Vec3 target = owner.WorldPosition() + Vec3(shift / camera.ZoomFactor(), 0, 0);
    const float lineY = LineYDroppedBy(effect, camera, drop);
    if (seconds <= 0) {
        owner.SetWorldPosition(target);
        if (scale < lineScale)
            line.SetLocalScale(scale);
        return Utils::SetLocalY(line, lineY);
    }
    const float localX = owner.Parent() ? owner.Parent()->World().Unapply(target).x : target.x;
    Tween::MoveLocalX(owner, localX, seconds).Ease(Ease::OutQuad);
    if (drop > 0)
        Tween::MoveLocalY(line, lineY, seconds).Ease(Ease::OutQuad);
    if (scale < lineScale)
        Tween::Scale(line, scale, seconds).Ease(Ease::OutQuad);
}

void ObjectManager::ShowDiamondTextEffect(Vec2 position, int value)
{
    Take(MC_TextEffect_Game).ShowDiamondsEffect({position, 0}, value);
}

void ObjectManager::ShowDiamondTextEffectUI(Vec2 position, NodeArg parent, int value)
{
    TakeUnder(MC_TextEffect_UI, *parent).ShowDiamondsEffect({position, 0}, value);
}

void ObjectManager::ShowTextEffect_UpperCenterUI(std::string text)
{
    ShowAtTop(MC_TextEffect_UpperCenterUI, kUpperCentreText, std::move(text), false);
}

void ObjectManager::ShowTextEffect_ComboMultiplier(std::string text, int number)
{
    // The counts of a chain come faster than they rise out of each other's way, and there is no room for them to
    // stack under the top bar: each new count stands in for the one before, which goes at once.
    if (risingComboCount && risingComboCount->ActiveSelf())
        risingComboCount->Hide();
    const Vec3 place = kComboText + Vec3(0, -comboTextsDrop, kDepthPerCombo * number);
    risingComboCount = ShowAtTop(MC_TextEffect_Combo, place, std::move(text), true);
}

void ObjectManager::ShowTextEffect_ComboFreeCrate(std::string text)
{
    const TextEffect* crate =
        ShowAtTop(MC_TextEffect_Combo, kFreeCrateText - Vec3(0, comboTextsDrop, 0), std::move(text), true);
    // The words may come in the holder of a count that has risen away: the next count must not take them with it.
    if (crate && crate == risingComboCount.Get())
        risingComboCount = {};
}

float ObjectManager::PlaceComboTextsAbove(float frameTopOnScreen, std::optional<Rect> overTheTopOnScreen)
{
    comboTextsDrop = 0;
    if (!Utils::Device->UICamera)
        return 0;
    const auto here = [&](float screenY) {
        const Vec2 world = Utils::Device->UICamera->ScreenToWorld({0, screenY});
        return Parent_UpperCenterUI->World().Unapply(Vec3(world, 0)).y;
    };
    const float lowest = kFreeCrateText.y - kComboTextsReach;
    const float top = overTheTopOnScreen ? overTheTopOnScreen->Max.y : frameTopOnScreen;
    const float downToTop = lowest - (here(top) + kComboGapAboveBoard);
    comboTextsDrop = std::max(downToTop, 0.0f);
    // Where the bar leaves no room for the texts above what stands over the board's top, and there is none beside it
    // for words as wide, the count rises under it, the bonus crate's words keeping their place below the count.
    if (overTheTopOnScreen && downToTop < 0) {
        const float highest = kComboText.y + kComboCountReachAbove;
        comboTextsDrop = std::max(highest - (here(overTheTopOnScreen->Min.y) - kTextGapOverBoard), 0.0f);
    }
    return comboTextsDrop;
}

void ObjectManager::ShowLargeGetRewardEffect_Diamonds(Vec3 worldPosition, NodeArg parent, int value)
{
    TextEffect& effect = TakeUnder(MC_TextEffect_RewardLarge, *parent);
    effect.ShowDiamondsEffectLarge(worldPosition, value);
    ShowTextSparkleBurst(effect, 1.5f, false, true);
}

void ObjectManager::ShowLargeGetRewardEffect_Item(Vec3 worldPosition, NodeArg parent, Utils::SpecialPowerType itemType,
                                                  int value)
{
    TextEffect& effect = TakeUnder(MC_TextEffect_RewardLarge, *parent);
    effect.ShowItemEffectLarge(worldPosition, itemType, value);
    for (const float scale : {1.75f, 1.5f})
        ShowTextSparkleBurst(effect, scale, false, true);
}

void ObjectManager::ShowDeathEffect(Vec2 position)
{
    Take(MC_TextEffect_Game).ShowBubbleEffect(TextEffect::EffectType::Dead, {position, 0});
}

void ObjectManager::ShowHappyEffect(Vec2 position)
{
    Take(MC_TextEffect_Game).ShowBubbleEffect(TextEffect::EffectType::Happy, {position, 0});
}

} // namespace Island
