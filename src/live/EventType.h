#pragma once

#include "engine/core/Enum.h"

namespace Island::EventDefinitions {

/// The theme of an event.
ENGINE_ENUM(EventType, BirthdayRescue, PresentRescue, BeachBallRescue, PicnicRescue, HalloweenRescue, TreasureRescue,
            PenguinRescue, LoveRescue, None);

/// The hats of a penguin event.
ENGINE_ENUM(EventSubType, None, CowboyPenguins, FunnyPenguins, PiratePenguins, WildPenguins, CuddlyPenguins);

} // namespace Island::EventDefinitions
