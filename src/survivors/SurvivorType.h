#pragma once

#include "engine/core/Enum.h"

namespace Island::SurvivorDefinitions {

// clang-format off
/// An ordinary survivor (tourists and penguins too), or a kind of VIP. Saves and terms hold the names.
ENGINE_ENUM(SurvivorType,
    Normal,
    Astronaut, Luchador, Footballer, PizzaDude, Doctor, DJ, Shopkeeper, BasketballPro, TennisPro, Scientist, Singer,
    Pirate, Ninja, Manager, Baker, Farmer, Barista, Cook, Artist, Writer, Firefighter, Professor, Skateboarder,
    VRGamer, ProSurfer, Gardener, ScubaDiver, F1Driver, FashionDesigner, Teacher, Librarian, Chocolatier, Golfer,
    Photographer, Florist, Architect, TeaMaker, FitnessInstructor, IceCreamMaker, YogaInstructor, Camper, Carpenter,
    BubbleTeaMaker, NewsReporter, Explorer, HairStylist, Astronomer, RecordShopOwner, ProSwimmer, Magician,
    JuiceMaker, BaseballPro, Ringmaster, MuseumCurator, ToyMaker, Gymnast, LemonadeMaker, KaraokeSinger, BugCatcher,
    Detective, Birdwatcher, HotdogVendor, ProBowler, TacoVendor, YarnShopOwner, MovieStar, Potter, DonutMascot,
    RamenChef, PartyHost, PretzelSeller, FortuneTeller, Violinist, CandyMaker);
// clang-format on

/// The values of a `GenderID`.
constexpr int kMale = 1;
constexpr int kFemale = 2;
/// A `RaceID` runs from 1 to this, and is also the number of the head sprite.
constexpr int kRaceCount = 3;

} // namespace Island::SurvivorDefinitions
