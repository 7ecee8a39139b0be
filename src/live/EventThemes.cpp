#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "live/EventDefinitions.h"

namespace Island::EventDefinitions {
namespace {

using enum EventType;

/// The terms and the icon of one type of event.
struct Theme {
    EventType Type;
    const char* Objective;
    const char* Collected;
    const char* Doubled;
    const char* Doubler;
    const char* Icon;
    float IconY;
};

// clang-format off
constexpr Theme kThemes[] = {
    {BirthdayRescue, "Objectives/EndlessCrates_Presents", "GameOver/PresentsCollected",
     "GameOver/PresentsDoubled", "GameOver/DoublePresents", "icon_bday_present", 5},
    {PresentRescue, "Objectives/EndlessCrates_Presents", "GameOver/PresentsCollected",
     "GameOver/PresentsDoubled", "GameOver/DoublePresents", "icon_present", 5},
    {BeachBallRescue, "Objectives/EndlessCrates_BeachBalls", "GameOver/BeachBallsCollected",
     "GameOver/BeachBallsDoubled", "GameOver/DoubleBeachBalls", "icon_beachball_multi_v2", 7},
    {PicnicRescue, "Objectives/EndlessCrates_PicnicBaskets", "GameOver/PicnicBasketsCollected",
     "GameOver/PicnicBasketsDoubled", "GameOver/DoublePicnicBaskets", "icon_picnicbasket_black_outline", 8},
    {HalloweenRescue, "Objectives/EndlessCrates_Pumpkins", "GameOver/PumpkinsCollected",
     "GameOver/PumpkinsDoubled", "GameOver/DoublePumpkins", "icon_halloween_pumpkin", 11},
    {TreasureRescue, "Objectives/EndlessCrates_Treasure", "GameOver/TreasuresCollected",
     "GameOver/TreasuresDoubled", "GameOver/DoubleTreasures", "icon_treasure_event_crown", 11},
    {PenguinRescue, "Objectives/RescuePenguins", "GameOver/PenguinsRescued",
     "GameOver/PenguinsDoubled", "GameOver/DoublePenguins", "icon_penguinsolo", 5},
    {LoveRescue, "Objectives/EndlessCrates_Chocolates", "GameOver/ChocolatesCollected",
     "GameOver/ChocolatesDoubled", "GameOver/DoubleChocolates", "icon_valentinesheart_pink_v2", 7},
};

constexpr Theme kFallbackTheme =
    {BeachBallRescue, "Objectives/EndlessCrates_BeachBalls", "GameOver/BeachBallsCollected",
     "GameOver/BeachBallsCollected", "GameOver/DoubleBeachBalls", "icon_beachball_multi_v2", 7};
// clang-format on

constexpr std::pair<EventSubType, const char*> kPenguinTitles[] = {
    {EventSubType::CowboyPenguins, "Event/CowboyPenguinRescue"},
    {EventSubType::FunnyPenguins, "Event/FunnyPenguinRescue"},
    {EventSubType::PiratePenguins, "Event/PiratePenguinRescue"},
    {EventSubType::WildPenguins, "Event/WildPenguinRescue"},
    {EventSubType::CuddlyPenguins, "Event/CuddlyPenguinRescue"},
};

const Theme& ThemeOf(EventType type)
{
    const auto theme = std::ranges::find(kThemes, type, &Theme::Type);
    return theme != std::end(kThemes) ? *theme : kFallbackTheme;
}

const Theme& ActiveTheme()
{
    return ThemeOf(GetActiveEventType());
}

} // namespace

std::string GetActiveEventTicketColour()
{
    return GetActiveEventType() == PenguinRescue ? "orange" : "blue";
}

void SetSpriteEventTicketColour(Sprite& sprite)
{
    const std::string colour = GetActiveEventTicketColour();
    sprite.SetSprite(Strings::Replace(sprite.SpriteName(), colour == "blue" ? "orange" : "blue", colour));
}

std::string GetEventTitleLocaliseKey(EventType type, EventSubType subType)
{
    for (const auto& [hats, title] : kPenguinTitles) {
        if (type == PenguinRescue && subType == hats)
            return title;
    }
    return fmt::format("Event/{}", ThemeOf(type).Type);
}

std::string GetEventIconSprite(EventType type)
{
    return ThemeOf(type).Icon;
}

float GetEventIconY(EventType type)
{
    return ThemeOf(type).IconY;
}

std::string GetActiveEventTitleLocaliseKey()
{
    return GetEventTitleLocaliseKey(GetActiveEventType(), GetActiveEventSubType());
}

std::string GetActiveEventObjectiveLocaliseKey()
{
    return ActiveTheme().Objective;
}

std::string GetActiveEventGameOverLocaliseKey()
{
    return ActiveTheme().Collected;
}

std::string GetActiveEventGameOverDoubledLocaliseKey()
{
    return ActiveTheme().Doubled;
}

std::string GetActiveEventGameOverDoublerLocaliseKey()
{
    return ActiveTheme().Doubler;
}

std::string GetActiveEventIconSprite()
{
    return ActiveTheme().Icon;
}

float GetActiveEventIconY()
{
    return ActiveTheme().IconY;
}

} // namespace Island::EventDefinitions
