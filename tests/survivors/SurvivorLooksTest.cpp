/*
 * Checks which body, head and hair a survivor gets, from fixed VIP variations to the random crowd
 * on the board. Looks are mostly compared as one string of their three sprite names. Several tests
 * draw many times, to show either that a choice does not vary or that its frequency is right. What
 * the player has rescued or unlocked steers some of the choices, so those tests fill
 * Utils::playerSave first.
 */
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "support/Testing.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island::SurvivorDefinitions {
namespace {

using enum SurvivorType;

class SurvivorLooks : public testing::Test {
    // A fixed seed before each test makes the random draws repeat from run to run, so the
    // frequency checks cannot fail now and then.
    void SetUp() override { Random::SetMasterSeed(1); }
};

// Two looks count as the same when all three sprite names agree.
std::string Layers(const SurvivorDefinition& look)
{
    return fmt::format("{} {} {}", look.BodySprite, look.HeadSprite, look.HairSprite);
}

TEST_F(SurvivorLooks, EveryVIPVariationLooksDifferent)
{
    std::set<std::string> looks;
    for (SurvivorType kind : AllVIPTypes()) {
        for (int index = 0; index < 6; ++index)
            looks.insert(Layers(GetSurvivorDefinition(kind, index)));
    }
    // 74 kinds with 6 variations each make 444 looks. A set drops duplicates, so reaching 444
    // proves that no two are alike.
    EXPECT_EQ(AllVIPTypes().size(), 74u);
    EXPECT_EQ(looks.size(), 444u);
    EXPECT_FALSE(IsVIPType(Normal));
}

TEST_F(SurvivorLooks, AVariationIsFoundByGenderAndRaceOrByPosition)
{
    EXPECT_EQ(Layers(GetSurvivorDefinition(SurvivorVariation{Singer, kMale, 2})), "Body45 Head2 Hair31");
    EXPECT_EQ(Layers(GetSurvivorDefinition(Singer, 0)), "Body32 Head1 Hair30");
    EXPECT_EQ(Layers(GetSurvivorDefinition(Luchador, 4)), "Body11b Head2 Hair9");
    // A combination that the kind does not have gives an ordinary survivor instead of the nearest
    // match.
    EXPECT_EQ(GetSurvivorDefinition(SurvivorVariation{Singer, kMale, 4}).SurvivorType, Normal);
}

TEST_F(SurvivorLooks, DressesAFigureFromTheRightCollection)
{
    // The layers start in SC_People, so a figure from another atlas has to switch the collection
    // as well as the sprite name.
    const auto layer = []() -> Sprite& { return *Scene::Root().AddChild("Layer").Add<Sprite>("SC_People"); };
    Sprite &body = layer(), &head = layer(), &hair = layer();

    GetSurvivorDefinitionForPenguinOnHomeIsland().SetSprites(body, head, hair, false, false);
    EXPECT_EQ(body.SpriteName(), "Penguin1");
    EXPECT_FALSE(head.ActiveSelf());

    // Dresses the same three sprites again: the head that the penguin switched off must come back
    // on.
    GetSurvivorDefinition(CandyMaker, 0).SetSprites(body, head, hair, true, true);
    EXPECT_EQ(body.SpriteName(), "Body169_Swim_Large");
    EXPECT_EQ(hair.Collection().Name(), "SC_LargeCharacters3");
    EXPECT_TRUE(head.ActiveSelf());
}

// On the first level the look follows from the number of survivors so far, so 0 and 5 give
// different fixed figures.
TEST_F(SurvivorLooks, TheFirstLevelIsScriptedAndLaterCrowdsAreVaried)
{
    EXPECT_EQ(Layers(ChooseBoardLook({.IsFirstLevel = true})), "Body2 Head1 Hair3a");
    EXPECT_EQ(Layers(ChooseBoardLook({.IsFirstLevel = true, .TotalSurvivorsIncludingDeadAndRescued = 5})),
              "Body6 Head2 Hair4b");

    // A gap of 5 means that a body returns at the earliest on the fifth draw after its last use,
    // with at least four others in between. Tourist levels have 9 outfits instead of 18, and a gap
    // of 3.
    for (const auto& [level, gap, outfits] :
         {std::tuple{LevelSituation{}, 5, 18u}, {{.IsTouristLevel = true}, 3, 9u}}) {
        std::map<std::string, int> lastSeen;
        for (int i = 0; i < 1000; ++i) {
            const SurvivorDefinition look = ChooseBoardLook(level);
            // Asked before indexing, because operator[] would insert a 0 and make a new body look
            // as if it had been seen at draw 0.
            if (lastSeen.contains(look.BodySprite)) {
                ASSERT_GE(i - lastSeen[look.BodySprite], gap);
            }
            lastSeen[look.BodySprite] = i;
            // The hair's letter follows the head's number: Head2 goes with a hair ending in b, as
            // 'b' - 'a' and '2' - '1' are both 1.
            ASSERT_EQ(look.HairSprite.back() - 'a', look.HeadSprite.back() - '1');
            // Body7a has six characters and lies in atlas 1, while Body11b has seven and lies in
            // atlas 2.
            ASSERT_EQ(look.LargeSpriteAtlasID, look.BodySprite.size() > 6 ? 2 : 1);
        }
        EXPECT_EQ(lastSeen.size(), outfits);
    }
}

TEST_F(SurvivorLooks, PenguinsWearTheEventsHatsAndOnTheIslandThePlayersOwn)
{
    Clock::Set({2025, 11, 8});
    EventDefinitions::SetActiveEvent(0);
    Utils::playerSave->UnlockIslandTileDetail(HomeIslandDefinitions::TileDetail::PenguinStatue_StoneWildBee);

    // With 4000 draws the standard deviation of a share near 0.4 is about 0.008, so the tolerance
    // of 0.03 is almost four times that.
    constexpr int kDraws = 4000;
    double pirates = 0, bees = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::string hat = ChooseBoardLook({.IsEventLevel = true, .IsPenguinLevel = true}).HairSprite;
        ASSERT_TRUE(hat.empty() || hat.starts_with("PenguinHat_Pirate")) << hat;
        pirates += !hat.empty();
        bees += GetSurvivorDefinitionForPenguinOnHomeIsland().HairSprite == "PenguinHat_WildBee";
    }
    EXPECT_NEAR(pirates / kDraws, 0.4, 0.03);
    EXPECT_NEAR(bees / kDraws, 0.6 * 0.5 * 0.75, 0.03);
}

TEST_F(SurvivorLooks, ANewVIPEvensOutTheCollectionAndIsNeverADouble)
{
    Utils::playerSave->RescuedVIPs = {{Doctor, kMale, 1}, {Doctor, kMale, 2}, {DJ, kMale, 1}, {DJ, kMale, 3}};
    // Twenty equal results show that the choice follows from the rescued collection and not from
    // chance.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Layers(GetSurvivorDefinition(Astronaut)), "Body7a Head2 Hair7a");

    // The doctor has six variations and two are rescued. Adding each draw to the collection takes
    // it out of the next one, so four different looks follow and then none is left, which yields
    // an ordinary survivor.
    std::set<std::string> looks;
    for (int i = 0; i < 4; ++i) {
        const SurvivorDefinition look = GetSurvivorDefinition(Doctor);
        Utils::playerSave->RescuedVIPs.push_back(look.Variation.value());
        looks.insert(Layers(look));
    }
    EXPECT_EQ(looks.size(), 4u);
    EXPECT_FALSE(GetSurvivorDefinition(Doctor).IsVIP);
}

// A rescued variation of the same kind and race is enough: male 1 is shown as female 1. Race 2 was
// rescued only as a DJ, so an astronaut of race 2 finds nothing.
TEST_F(SurvivorLooks, AWalkerIsTheClosestRescuedVariation)
{
    Utils::playerSave->RescuedVIPs = {{Astronaut, kFemale, 1}, {DJ, kMale, 2}, {Astronaut, kFemale, 3}};
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(Layers(GetRandomRescuedVIPDefinition(Astronaut, kFemale, 3)), "Body7a Head3 Hair7a");
        ASSERT_EQ(Layers(GetRandomRescuedVIPDefinition(Astronaut, kMale, 1)), "Body7a Head1 Hair7a");
    }
    EXPECT_FALSE(GetRandomRescuedVIPDefinition(Astronaut, kMale, 2).IsVIP);
    EXPECT_FALSE(GetRandomRescuedVIPDefinition(Cook).IsVIP);
}

} // namespace
} // namespace Island::SurvivorDefinitions
