#include "island/choosers/DecorationScreen.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/PageScroll.h"
#include "island/MapTile.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "shell/Game_UI.h"

#include <fmt/format.h>

namespace Island {
namespace {

constexpr float GAP_X = 116;
constexpr float GAP_Y = 240;
/// Over this distance from the centre line a card shrinks to nothing, and drifts SCALE_OFFSET_X to the middle.
constexpr float SCALE_RANGE = 750;
constexpr float SCALE_OFFSET_X = 106;
/// Over this distance beyond the next row a card fades out, and slides MAX_OFFSET_Y back towards the line.
constexpr float FADE_RANGE = 344;
constexpr float MAX_OFFSET_Y = 150;
constexpr float kVisibleRange = GAP_Y + FADE_RANGE;
constexpr float kCardDepthStep = 0.001f;

constexpr float kBackdropAlpha = 0.79f;
constexpr float kBackdropSeconds = 0.2f;
constexpr float kSlideInSeconds = 0.4f;
constexpr float kSlideOutSeconds = 0.3f;
// From the screen's edges.
constexpr float kOffScreen = 50;
constexpr float kBalanceInset = 50;
constexpr float kCloseInset = 75;

float HalfHeight()
{
    return Utils::Device->GameScreenHeight / 2;
}

void SlideIn(Node& node, float from, float to)
{
    Tween::Cancel(node);
    node.SetActive(true);
    Utils::SetLocalY(node, from);
    Tween::MoveLocalY(node, to, kSlideInSeconds).Ease(Ease::OutBack).Overshoot(1);
}

} // namespace

void DecorationScreen::Awake()
{
    decorationScroll->PageMoved.Subscribe(this, &DecorationScreen::ShowVisibleCards);
    decorationScroll->AutoScrollToPositionStopDistance = GAP_Y;
}

void DecorationScreen::Show(Ref<MapTile> tile)
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::Open);
    Utils::gameUI->HideNavBar();
    SelectedTile = tile;
    SetActive(true);
    options.clear();
    decorationScroll->Reset();
    SetupOptions();
    ShowVisibleCards();
    ShowFrame();
}

void DecorationScreen::ShowFrame()
{
    decorationScroll->SetActive(true);
    SlideIn(*CloseButton, -HalfHeight() - kOffScreen,
            DeviceDisplay::SafeAreaYDistance_Bottom - HalfHeight() + kCloseInset);
    SlideIn(*DiamondUI, HalfHeight() + kOffScreen, HalfHeight() - kBalanceInset - DeviceDisplay::SafeAreaYDistance_Top);
    Background_Blocking->SetActive(true);
    LeanFade::Fade(Background_Blocking, 0, kBackdropAlpha, kBackdropSeconds);
}

void DecorationScreen::Hide(bool animate)
{
    SelectedTile = {};
    options.clear();
    SetActive(false);
    if (animate)
        Utils::gameUI->ChangeNavBar(Game_UI::NavBarType::Menu);
    SeenTileDetails.MarkSeen();
}

void DecorationScreen::HideToShowShop()
{
    decorationScroll->SetActive(false);
    CloseButton->SetActive(false);
    // The shop lies behind every dialog.
    Background_Blocking->SetActive(false);
    Tween::MoveLocalY(DiamondUI, HalfHeight() + kOffScreen, kSlideOutSeconds).Ease(Ease::InBack).Overshoot(1);
}

void DecorationScreen::ReopenScreenAfterShop()
{
    ShowFrame();
}

void DecorationScreen::SetupOptions()
{
    SeenTileDetails.Forget();
    for (const auto& card : allCards)
        card->DeactivateAndClear();

    float openAt = 0;
    for (const auto item : ItemsThatFit(*SelectedTile)) {
        const std::size_t row = options.size() / 2;
        const float depth = GAP_Y * static_cast<float>(row);
        const bool selected = item == SelectedTile->TileDetail();
        options.push_back({item, -depth, options.size() % 2 == 0 ? -GAP_X : GAP_X, selected});
        if (selected)
            openAt = depth;
    }
    decorationScroll->MaxYPosition = options.empty() ? 0 : -options.back().DefaultY;
    Utils::SetLocalY(decorationScroll, openAt);
}

void DecorationScreen::ShowVisibleCards()
{
    const float scrolled = decorationScroll->Owner().LocalPosition().y;
    for (const auto& card : allCards) {
        if (std::abs(card->Owner().LocalPosition().y + scrolled) >= kVisibleRange)
            card->Deactivate();
    }
    for (int i = 0; i < std::ssize(options); ++i) {
        const float height = options[i].DefaultY + scrolled;
        if (const auto card = std::abs(height) < kVisibleRange ? CardFor(i) : Ref<BuildingSelectCard>())
            Place(*card, i, height);
    }
}

/// The card that the option had last, or else a spare one filled for it.
Ref<BuildingSelectCard> DecorationScreen::CardFor(int index)
{
    const DecorationScreenOption& option = options[index];
    Ref<BuildingSelectCard> spare;
    for (const auto& card : allCards) {
        if (card->TileDetail == option.TileDetail)
            return card;
        if (!card->ActiveSelf())
            spare = card;
    }
    if (spare) {
        spare->Activate(*SelectedTile, option.TileDetail, index,
                        HomeIslandDefinitions::GetTileDetailCost(option.TileDetail), option.Selected, false);
        // Scripts press a card by its item; the tester's tools also want its place in the list.
        spare->Owner().SetName(Utils::TestMode ? fmt::format("BuildingCard_{}_{}", index, EnumName(option.TileDetail))
                                               : fmt::format("BuildingCard_{}", EnumName(option.TileDetail)));
    }
    return spare;
}

void DecorationScreen::Place(BuildingSelectCard& card, int index, float height)
{
    const DecorationScreenOption& option = options[index];
    const float distance = std::abs(height);
    const float shrunk = Mathfx::EaseStart(0, 1, distance / SCALE_RANGE);
    const float faded = distance > GAP_Y + 1 ? Mathfx::EaseStart(0, 1, (distance - GAP_Y) / FADE_RANGE) : 0;
    const bool aloneInRow = index % 2 == 0 && index + 1 == std::ssize(options);
    const float x = aloneInRow ? 0 : std::copysign(GAP_X - SCALE_OFFSET_X * shrunk, option.DefaultX);

    card.SetActive(true);
    card.Owner().SetLocalPosition({x, option.DefaultY, -kCardDepthStep * index});
    card.Owner().SetLocalScale(1 - shrunk);
    card.SetAlpha(1 - faded);
    card.SetYOffset(-std::copysign(MAX_OFFSET_Y * faded, height));
    if (distance < GAP_Y / 2)
        SeenTileDetails.Notice(option.TileDetail);
}

} // namespace Island
