/*
 * Tests the pools that lend out effects, and the placing of the texts that ObjectManager shows
 * over the board and the interface. The fixture loads a stage with a manager, a host node and a
 * message. A test asks the manager for effects, finds the lent copies through a pool's active
 * list, moves time on and checks where they are or whether they have gone back. Texts are drawn by
 * two cameras, so their bounds are turned into screen pixels before they are compared. Many checks
 * come straight after a call, with no frame between, because the manager has to find a text its
 * place within the call.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/EffectsLayout.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/widgets/OutlinedText.h"
#include "support/Testing.h"

namespace Island {
namespace {

using namespace Testing;

TEST(Pool, HandsOutTheFirstFreeCopyAndSkipsDestroyedOnes)
{
    const Ref<Node> shelf = Scene::Root().AddChild("Shelf");
    ManagedCollectionPool pool(
        shelf, [](Node& parent) -> Node& { return parent.AddChild("Copy"); }, 1);
    // A copy is free while it is inactive, so it has to be activated here. Otherwise the next call
    // could hand out the same one.
    const auto take = [&pool] {
        const Ref<Node> copy = pool.GetAvailable();
        copy->SetActive(true);
        return copy;
    };
    const Ref<Node> first = take();
    const Ref<Node> second = take();
    const Ref<Node> third = take();
    EXPECT_EQ(pool.Count(), 3);

    third->SetActive(false);
    second->SetActive(false);
    first->Destroy();
    EXPECT_TRUE(pool.GetAllActive().empty());
    // Second and third are both free, and second comes first in the pool.
    EXPECT_EQ(take(), second);
    // The destroyed copy no longer counts, and none was made, so two of the three are left.
    EXPECT_EQ(pool.Count(), 2);

    // Clear has to reach a copy that was moved away from the shelf, and must cope with one already
    // destroyed. A Ref tests false once its node is gone.
    second->SetParent(Scene::Root());
    third->Destroy();
    pool.Clear();
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.Count(), 0);
}

class PooledEffects : public testing::Test {
protected:
    void SetUp() override
    {
        Scene::Load([this](Node& root) {
            const Stage stage = BuildStage(root);
            objects = BuildObjectManager(stage);
            host = stage.Interface->AddChild("Host", {40, 50, 0});
            message = BuildMessageEffect(*stage.Interface, "Message");
        });
        // Lets the loaded scene live through one frame before a test makes use of it.
        StepFrames(1);
    }

    Ref<ObjectManager> objects;
    Ref<Node> host;
    Ref<TextEffect> message;
};

TEST_F(PooledEffects, EveryOneShowsSomethingAndHandsItselfBack)
{
    ObjectManager& o = *objects;
    Node& board = *o.GameBoard;
    const Vec3 here(0);
    // For the effects that take a place in the interface: the host's position in world space, not
    // its local 40, 50.
    const Vec3 inInterface = host->WorldPosition();
    // Pairs a call with the pool that must lend its copy. The pools are held by reference, so the
    // loop sees their live state. A new effect needs a row here to be covered.
    const std::pair<ManagedCollectionPool&, std::function<void()>> effects[] = {
        {o.MC_TextEffect_Game, [&] { o.ShowTextEffect_Game(here, "Raft"); }},
        {o.MC_TextEffect_Game, [&] { o.ShowDeathEffect(here); }},
        {o.MC_TextEffect_UI, [&] { o.ShowDiamondTextEffectUI(here, host, 5); }},
        {o.MC_TextEffect_UpperCenterUI, [&] { o.ShowTextEffect_UpperCenterUI("Life"); }},
        {o.MC_TextEffect_Combo, [&] { o.ShowTextEffect_ComboMultiplier("Combo", 2); }},
        {o.MC_TextEffect_RewardLarge,
         [&] { o.ShowLargeGetRewardEffect_Item(inInterface, host, Utils::SpecialPowerType::Rocket, 1); }},
        {o.MC_PE_PersonResurrect, [&] { o.PlayPersonResurrectEffect(here); }},
        {o.MC_PE_EventTickets_Blue, [&] { o.PlayEventTicketEffect_Blue(host, inInterface); }},
        {o.MC_PE_EventTickets_Orange, [&] { o.PlayEventTicketEffect_Orange(host, inInterface); }},
        {o.MC_PE_UnlimitedLives, [&] { o.PlayUnlimitedLivesEffect(host, inInterface); }},
        {o.MC_PE_Dynamite, [&] { o.PlayDynamiteEffect(here); }},
        {o.MC_PE_VolcanoEruption, [&] { o.PlayVolcanoEruptionEffect(here); }},
        {o.MC_PE_WaterExplosion, [&] { o.PlayWaterExplosionEffect(here, true); }},
        {o.MC_PE_Stars_Small, [&] { o.PlaySmallStarEffect(host, here); }},
        {o.MC_PE_Stars_Large, [&] { o.PlayLargeStarEffect(host, here); }},
        {o.MC_PE_Splash, [&] { o.PlaySplashEffect(host, here); }},
        {o.MC_PE_ShipwreckHit, [&] { o.PlayCrateHitEffect(board, here); }},
        {o.MC_PE_IcebergHit, [&] { o.PlayIcebergHitEffect(board, here); }},
        {o.MC_PE_WhaleHit, [&] { o.PlayWhaleHitEffect(board, here); }},
        {o.MC_PE_SpecialItemDestroy, [&] { o.PlaySpecialItemDestroyedEffect(here); }},
        {o.MC_PE_BuildDust, [&] { o.PlayBuildDustEffect(here); }},
        {o.MC_PE_GrassSmall, [&] { o.PlayGrassEffect(here, true); }},
        {o.MC_PE_GrassLarge, [&] { o.PlayGrassEffect(here, false); }},
    };
    // The quads drawn with no effect showing, against which an effect has to add some of its own.
    const int scenery = Renderer::Batch().Quads;
    for (int row = 0; const auto& [pool, play] : effects) {
        // Names the row in a failure's message, as the lambdas have no names to show.
        SCOPED_TRACE(row++);
        play();
        StepSeconds(0.25f);
        EXPECT_EQ(pool.GetAllActive().size(), 1u);
        EXPECT_GT(Renderer::Batch().Quads, scenery);
        StepSeconds(2.5f);
        // Also prepares the next row: the first two share a pool, and a copy still out would make
        // the count of one fail.
        EXPECT_TRUE(pool.GetAllActive().empty());
    }
}

TEST_F(PooledEffects, BuildingsAndFusesGoOnUntilTheyAreStopped)
{
    const Ref<ParticleSystem> loops[] = {
        objects->GetTileDetailEffect_ScienceLab(host, Vec3(0)), objects->GetTileDetailEffect_Nightclub(host, Vec3(0)),
        objects->GetTileDetailEffect_MusicStage(host, Vec3(0)), objects->GetWickBurnEffect(host)};
    // Far longer than the 2.75 seconds after which the effects of the test above have to be over.
    StepSeconds(10);
    for (const auto& loop : loops) {
        EXPECT_GT(loop->ParticleCount(), 0);
        loop->Stop();
    }
    // Stopping needn't clear the particles at once, so they get time to die out before the copies
    // are looked for.
    StepSeconds(3);
    EXPECT_TRUE(std::ranges::none_of(loops, [](const auto& loop) { return loop->IsPlaying(); }));
    EXPECT_TRUE(objects->MC_PE_WickBurn.GetAllActive().empty());
}

TEST_F(PooledEffects, ADiamondBurstGrowsWithTheAmount)
{
    // The amounts stand on both sides of the steps: 14 still gives the least burst of 15 and 15
    // already gives 30, while 149 gives 150 and 150 jumps to the most, 200. A negative amount
    // counts as the least.
    for (const auto& [amount, diamonds] :
         {std::pair{-3, 15}, {14, 15}, {15, 30}, {149, 150}, {150, 200}, {9000, 200}}) {
        objects->PlayDiamondEffect(host, Vec3(0), amount);
        StepSeconds(0.2f);
        EXPECT_EQ(host->Find("Diamonds")->Get<ParticleSystem>()->ParticleCount(), diamonds) << amount;
        // Takes the burst away, so that the next round's Find can't come upon the old one under
        // the host.
        objects->ClearMapCollections();
    }
}

TEST_F(PooledEffects, ASparkleBurstDoesNotStayWithTheHiddenParentOfItsLastUse)
{
    objects->ShowTextSparkleBurst(host, 2, true, true);
    // Hides the burst through its parent while it is still running. No time passes before the next
    // call.
    host->SetActive(false);
    objects->ShowSparkleBurst({7, 8, 0}, 1, true);

    // One copy for both calls: the hidden one was lent again, so it had to be moved out from under
    // the host to be seen.
    ASSERT_EQ(objects->MC_TextSparkleBurst.Count(), 1);
    const Ref<Node> sparkles = objects->MC_TextSparkleBurst.GetAllActive().at(0);
    EXPECT_TRUE(sparkles->ActiveInHierarchy());
    EXPECT_EQ(sparkles->WorldPosition(), Vec3(7, 8, 0));
    StepSeconds(2);
    EXPECT_FALSE(sparkles->ActiveSelf());
}

TEST_F(PooledEffects, TextsAreSuppressedOnlyInTestModeAndStayOnScreen)
{
    Utils::TestMode_ForceTextOff = true;
    // One flag alone must not suppress a text; the second text, asked for with both set, is the
    // one that must not appear.
    objects->ShowTextEffect_Game({260, 0}, "At the very edge");
    Utils::TestMode = true;
    objects->ShowTextEffect_Game({0, 0}, "Unseen");
    // Both flags are global, so they are cleared before the checks, where a failed ASSERT would
    // leave the test early.
    Utils::TestMode = Utils::TestMode_ForceTextOff = false;

    ASSERT_EQ(objects->MC_TextEffect_Game.Count(), 1);
    const auto shown = objects->MC_TextEffect_Game.GetAllActive().at(0)->Get<TextEffect>();
    // Centred on 260 the text would run far past that point. It is pushed back until its right end
    // lies between 260 and 270.
    EXPECT_NEAR(shown->TextOnlyLabel->ParentText->WorldBounds().Max.x, 265, 5);
}

/// Where a text shows on the screen, in pixels.
Rect OnScreen(const TextEffect& effect, const Camera& camera)
{
    // The camera has to be the one that draws the text, GameCamera for the board's and UICamera
    // for the interface's. Then the rectangles of both can be compared. Max.y is the upper edge.
    const Rect bounds = effect.TextOnlyLabel->ParentText->WorldBounds();
    return {camera.WorldToScreen(bounds.Min), camera.WorldToScreen(bounds.Max)};
}

TEST_F(PooledEffects, ABoardsTextRisesClearOfTheTextsAtTheTopAndOfTheOlderOnesAroundIt)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    // Takes the last active copy for the newest. That holds here, as the older texts are either
    // all still showing or all gone when one is added.
    const auto shownLast = [&] {
        const auto all = objects->MC_TextEffect_Game.GetAllActive();
        return all.back()->Get<TextEffect>();
    };
    // How far a board's text still rises, in pixels.
    const float rise = 2 * 15 * board.ZoomFactor();

    objects->ShowTextEffect_Game({0, 0}, "Alone");
    const auto alone = shownLast();
    EXPECT_EQ(Vec2(alone->Owner().WorldPosition()), Vec2(0)) << "nothing is in its way";

    objects->ShowTextEffect_Game({0, 0}, "Over the first");
    const auto second = shownLast();
    // No frame has passed, so the place below was chosen in the call and not reached by moving.
    EXPECT_LE(OnScreen(*second, board).Max.y, OnScreen(*alone, board).Min.y) << "it stacks below the older one";

    // A text given a place under the bonus crate's starts below it, far enough that it never rises into it.
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    const auto crate = objects->MC_TextEffect_Combo.GetAllActive().at(0)->Get<TextEffect>();
    const Rect crateArea = OnScreen(*crate, interface);
    // Asks for the very middle of the crate's text, the worst place it could be given.
    objects->ShowTextEffect_Game(board.ScreenToWorld(crateArea.Centre()), "Under the crate");
    const auto under = shownLast();
    EXPECT_LE(OnScreen(*under, board).Max.y + rise, crateArea.Min.y);

    // One already rising where a count comes is moved out of its way.
    StepSeconds(3);
    ASSERT_TRUE(objects->MC_TextEffect_Game.GetAllActive().empty());
    objects->ShowTextEffect_Game(board.ScreenToWorld(crateArea.Centre()), "Before the count");
    const auto before = shownLast();
    // The crate's text has gone and only its old area is used, so nothing is in the way and the
    // text stands exactly where it was asked for.
    EXPECT_EQ(Vec2(before->Owner().WorldPosition()), board.ScreenToWorld(crateArea.Centre()));
    objects->ShowTextEffect_ComboMultiplier("Combo x2", 2);
    const auto count = objects->MC_TextEffect_Combo.GetAllActive().at(0)->Get<TextEffect>();
    // The older text has to be moved in the call that brings the count, and far enough that the
    // rest of its rise stays below it.
    EXPECT_LE(OnScreen(*before, board).Max.y + rise, OnScreen(*count, interface).Min.y);
}

TEST_F(PooledEffects, TheCombosCountRisesUnderWhatStandsOverTheBoardsTopAndTheCrateStaysBelowIt)
{
    const Camera& interface = *Utils::Device->UICamera;
    // Finds a text by its words, as the crate's and the count's come from the same pool. Gives an
    // empty Ref if none matches, which the ASSERT below catches before it is used.
    const auto shown = [&](std::string_view words) {
        for (const Ref<Node>& node : objects->MC_TextEffect_Combo.GetAllActive()) {
            if (node->Get<TextEffect>()->TextOnlyLabel->GetText() == words)
                return node->Get<TextEffect>();
        }
        return Ref<TextEffect>();
    };
    // Where the frame leaves the texts at their places, the boat stands over the count's middle.
    objects->PlaceComboTextsAbove(0);
    objects->ShowTextEffect_ComboMultiplier("Combo x2", 2);
    // Half of the count would lie behind a boat whose lower edge is here. The area below reaches
    // from this height to the top of the screen, so the count can only go down.
    const float hullBottom = OnScreen(*shown("Combo x2"), interface).Centre().y;
    StepSeconds(3);

    // With no room above the boat under the bar.
    objects->PlaceComboTextsAbove(0, Rect{{0, hullBottom}, Screen::Size()});
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    objects->ShowTextEffect_ComboMultiplier("Combo x5", 5);
    const auto crate = shown("BONUS CRATE!");
    const auto count = shown("Combo x5");
    ASSERT_TRUE(crate && count);
    EXPECT_LT(OnScreen(*crate, interface).Max.y, OnScreen(*count, interface).Min.y);
    // Follows the count for as long as it rises and can be seen, since a start below the boat is
    // not enough if it then climbs into it.
    for (int frame = 0; count->IsRisingText() && count->Opacity() > 0; ++frame) {
        EXPECT_LT(OnScreen(*count, interface).Max.y, hullBottom) << "frame " << frame;
        StepFrames(1);
    }

    // Where the bar leaves room above the boat, the texts come down to just above it.
    StepSeconds(3);
    const Rect boat{{0, 100}, {Screen::Size().x, 150}};
    objects->PlaceComboTextsAbove(0, boat);
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    EXPECT_GT(OnScreen(*shown("BONUS CRATE!"), interface).Min.y, boat.Max.y);
    // With the boat's upper edge at 150, the words' lower edge has to lie between 150 and 210:
    // above the boat, but brought down to it.
    EXPECT_LT(OnScreen(*shown("BONUS CRATE!"), interface).Min.y, boat.Max.y + 60);
}

TEST_F(PooledEffects, ABoardsTextThatStepsOutOfAFlightsLaneKeepsClearOfTheCombosCount)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    objects->ShowTextEffect_ComboMultiplier("Combo x2", 2);
    const auto count = objects->MC_TextEffect_Combo.GetAllActive().at(0)->Get<TextEffect>();
    // Level with the count and just to its left, a praise stands clear of it; a flight's lane over its left part sends
    // it to the right, towards the count.
    const Rect countArea = OnScreen(*count, interface);
    objects->ShowTextEffect_Game(board.ScreenToWorld({countArea.Min.x - 90, countArea.Centre().y}), "Great");
    const auto praise = objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>();
    const Rect before = OnScreen(*praise, board);
    // Makes sure of the start: the words are clear of the count but level with it. From any other
    // height they could step right without ever coming near it.
    ASSERT_LT(before.Max.x, countArea.Min.x);
    ASSERT_TRUE(before.Overlaps({{countArea.Min.x - 200, countArea.Min.y}, {countArea.Min.x, countArea.Max.y}}));
    // The lane covers the left 60 percent of the words and 100 pixels beyond. To the right they
    // have to move 0.6 of their width, to the left more than all of it, so right is the shorter
    // way.
    const float across = before.Min.x + 0.6f * before.Size().x;
    objects->KeepBoardTextsOutOf({{{before.Min.x - 100, 0}, {across, Screen::Size().y}}}, 1);
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        EXPECT_FALSE(OnScreen(*praise, board).Overlaps(OnScreen(*count, interface))) << "frame " << frame;
    }
    // Shows that the words did move. Standing still would also have kept them clear of the count.
    EXPECT_GT(OnScreen(*praise, board).Min.x, across) << "it has left the lane";
}

TEST_F(PooledEffects, ABoardsTextKeepsClearOfTheCombosCountAsTheBoardMovesUpUnderIt)
{
    Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    objects->ShowTextEffect_ComboMultiplier("Combo x2", 2);
    const auto count = objects->MC_TextEffect_Combo.GetAllActive().at(0)->Get<TextEffect>();
    const Rect countArea = OnScreen(*count, interface);
    objects->ShowTextEffect_Game(board.ScreenToWorld({countArea.Centre().x, countArea.Min.y - 60}), "Great");
    const auto praise = objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>();
    // They have to start apart, or the first frames would fail for the wrong reason.
    ASSERT_FALSE(OnScreen(*praise, board).Overlaps(countArea));
    // The board's camera goes down, so the board and its texts go up the screen, as when the board makes room below.
    const float perFrame = 3 / board.ZoomFactor();
    // 40 frames of 3 pixels lift the board by 120, twice the 60 by which the text was placed under
    // the count. Carried along unchecked, it would run into it.
    for (int frame = 0; frame < 40; ++frame) {
        board.Owner().SetWorldPosition(board.Owner().WorldPosition() - Vec3(0, perFrame, 0));
        StepFrames(1);
        EXPECT_FALSE(OnScreen(*praise, board).Overlaps(OnScreen(*count, interface))) << "frame " << frame;
    }
}

TEST_F(PooledEffects, ABoardsTextKeepsClearOfWhatItMustNotCoverAboveItOrBesideItWhereTheTopLeavesNoRoom)
{
    const Camera& board = *Utils::Device->GameCamera;
    const auto shownLast = [&] { return objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>(); };
    // In the board's units, not in pixels, as the bubbles' areas below are given in those units
    // too.
    const auto words = [](const TextEffect& effect) { return effect.TextOnlyLabel->ParentText->WorldBounds(); };
    const Vec2 bubbleSize{24, 24};

    // In the middle of the board there is room above.
    const Rect middle{Vec2(-30, 40), Vec2(-30, 40) + bubbleSize};
    objects->ShowTextEffect_Game({-40, 60}, "Last turn!", middle);
    const Rect over = words(*shownLast());
    EXPECT_FALSE(over.Overlaps(middle));
    // The bubble reaches from 40 to 64 and the text was asked for at 60, so it had to be lifted to
    // clear the upper edge.
    EXPECT_GE(over.Min.y, middle.Max.y);
    StepSeconds(3);

    // Just under the texts at the top there is not: the words stand beside the bubble, on the wider side.
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    const auto crate = objects->MC_TextEffect_Combo.GetAllActive().at(0)->Get<TextEffect>();
    const Rect crateArea = OnScreen(*crate, *Utils::Device->UICamera);
    const Vec2 underCrate = board.ScreenToWorld({crateArea.Min.x, crateArea.Min.y - 10});
    // Its upper edge lies 10 pixels under the crate's text and its left edge in line with it, so
    // no words fit between the two.
    const Rect high{underCrate - Vec2(0, bubbleSize.y), underCrate + Vec2(bubbleSize.x, 0)};
    objects->ShowTextEffect_Game(high.Centre() + Vec2(-10, -20), "Last turn!", high);
    const auto beside = shownLast();
    EXPECT_FALSE(words(*beside).Overlaps(high));
    EXPECT_GE(words(*beside).Min.x, high.Max.x);
    StepSeconds(3);

    // Where neither side has room for the whole of them, as beside the bubbles of two survivors side by side in the
    // middle, the words shrink to the room beside them, and stay on the screen.
    objects->ShowTextEffect_Game({0, 0}, "Last turn, last turn!");
    // The full width, measured where nothing is in the way, serves both the check on the room and
    // the one on the reused copy.
    const float unshrunk = words(*shownLast()).Size().x;
    StepSeconds(3);
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    const Rect view = board.VisibleArea();
    const float pair = 3 * bubbleSize.x;
    // Three bubble widths, 72 units, centred in the view, so both sides offer the same room and
    // neither is a way out.
    const Rect middleTop{{view.Centre().x - pair / 2, high.Min.y}, {view.Centre().x + pair / 2, high.Max.y}};
    objects->ShowTextEffect_Game(middleTop.Centre() + Vec2(0, -20), "Last turn, last turn!", middleTop);
    const Rect wide = words(*shownLast());
    ASSERT_GT(unshrunk, view.Max.x - middleTop.Max.x) << "words wider than the room on either side";
    EXPECT_GE(wide.Min.x, view.Min.x);
    EXPECT_LE(wide.Max.x, view.Max.x);
    EXPECT_FALSE(wide.Overlaps(middleTop));
    StepSeconds(3);
    // Copies are lent again, so a scale left over from the shrinking would show in this text.
    objects->ShowTextEffect_Game({0, 0}, "Last turn, last turn!");
    EXPECT_NEAR(words(*shownLast()).Size().x, unshrunk, 0.5f) << "the next text that the pool hands out is whole again";
}

TEST_F(PooledEffects, TextsOverTheBoardStandAsideFromWhatFliesPastAndKeepWholeOnTheScreen)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Camera& interface = *Utils::Device->UICamera;
    const Vec2 screen = Screen::Size();
    const auto shownLast = [&] { return objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>(); };
    // Looks at the left and right ends alone, as stepping aside moves the words across.
    const auto whole = [&](const Rect& words) { return words.Min.x >= 0 && words.Max.x <= screen.x; };
    // Something flies up the screen, as a collected item does from the board to its counter.
    const auto upTheScreen = [&](float x, float across) {
        return Rect{{x - across / 2, 0}, {x + across / 2, screen.y}};
    };

    // The level's messages, which the interface draws over the board, and the board's own texts.
    const Rect lane = upTheScreen(screen.x * 0.6f, 40);
    // The fixture built this message itself, outside the manager's pools, so the manager has to be
    // told of it before it can move it aside.
    objects->SetBoardMessages(std::array{message});
    message->ShowTextOnly(Vec3(0), "Last turn!", false, 0, false);
    objects->ShowTextEffect_Game(board.ScreenToWorld({screen.x / 2, screen.y * 0.3f}), "Well done!");
    const auto praise = shownLast();
    // Both texts have to stand in the lane to begin with, or being clear of it later would prove
    // nothing.
    ASSERT_TRUE(OnScreen(*message, interface).Overlaps(lane));
    ASSERT_TRUE(OnScreen(*praise, board).Overlaps(lane));
    objects->KeepBoardTextsOutOf({lane}, 1);
    // Time for the words to glide aside, while the lane is still being kept free.
    StepSeconds(0.3f);
    for (const auto& [words, what] :
         {std::pair{OnScreen(*message, interface), "message"}, {OnScreen(*praise, board), "praise"}}) {
        EXPECT_FALSE(words.Overlaps(lane)) << what;
        EXPECT_TRUE(whole(words)) << what;
    }
    // While it still flies, a message that comes into view stands aside at once.
    message->ShowTextOnly(Vec3(0), "Last turn!", false, 0.1f, false);
    // The message waits 0.1 seconds before it shows, so it has been in view for about 0.1 when it
    // is checked: too early to be seen standing in the lane.
    StepSeconds(0.2f);
    EXPECT_FALSE(OnScreen(*message, interface).Overlaps(lane));

    // Words too wide for the room on either side go as far as the screen lets them, whole.
    StepSeconds(1);
    objects->KeepBoardTextsOutOf({upTheScreen(screen.x / 2, 80)}, 1);
    objects->ShowTextEffect_Game(board.ScreenToWorld({screen.x / 2, screen.y * 0.2f}), "Last turn, last turn!");
    // Asks for whole words and not for a clear lane, because here the edge of the screen goes
    // before the flight.
    EXPECT_TRUE(whole(OnScreen(*shownLast(), board)));
}

TEST_F(PooledEffects, TheCombosTextsStepAcrossOutOfAFlightsWayAndKeepTheirPlaceUnderTheBar)
{
    const Camera& interface = *Utils::Device->UICamera;
    const Vec2 screen = Screen::Size();
    const auto combo = [&] { return objects->MC_TextEffect_Combo.GetAllActive(); };
    objects->ShowTextEffect_ComboMultiplier("Combo x3", 3);
    const auto count = combo().at(0)->Get<TextEffect>();
    const Rect before = OnScreen(*count, interface);
    // Diamonds fly up across its left end on their way to their counter.
    const Rect lane{{before.Min.x + 10, 0}, {before.Min.x + 40, screen.y}};
    // The lane takes a strip 30 pixels wide, starting 10 inside the count's left end, so a short
    // step to the right is enough.
    objects->KeepBoardTextsOutOf({lane}, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(OnScreen(*count, interface).Overlaps(lane));

    // One that comes while they still fly stands aside at once; the next, once they have gone, stands in its place.
    objects->ShowTextEffect_ComboFreeCrate("BONUS CRATE!");
    const auto crate = combo().back()->Get<TextEffect>();
    // Checked with no frame in between: a text that comes into a lane has to start beside it, not
    // glide out of it.
    EXPECT_FALSE(OnScreen(*crate, interface).Overlaps(lane));
    EXPECT_LE(OnScreen(*crate, interface).Max.y, OnScreen(*count, interface).Min.y)
        << "it steps across, not up or down";
    StepSeconds(3);
    objects->ShowTextEffect_ComboMultiplier("Combo x2", 2);
    // Neither the lane nor the step aside may outlast the flight: the new count is centred where
    // the first one was.
    EXPECT_NEAR(OnScreen(*combo().back()->Get<TextEffect>(), interface).Centre().x, before.Centre().x, 1);
}

TEST_F(PooledEffects, WordsThatSomethingSetsOffOverGoBelowItBeforeItsFirstFrame)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Vec2 screen = Screen::Size();
    objects->ShowTextEffect_Game(board.ScreenToWorld(screen / 2.0f), "Turns: +5");
    const auto words = objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>();
    const Rect before = OnScreen(*words, board);
    // A collected item comes into view over the words' right end, a little into their top, and flies up the screen.
    const Rect picture{{before.Max.x - 20, before.Max.y - 6}, {before.Max.x + 20, before.Max.y + 34}};
    const Rect lane{{picture.Min.x, picture.Min.y}, {picture.Max.x, screen.y}};
    // The third argument is the area the item covers at its start. The words leave that at once
    // and downwards, while the lane above it is left by gliding across.
    objects->KeepBoardTextsOutOf({lane}, 1, picture);
    const Rect now = OnScreen(*words, board);
    EXPECT_FALSE(now.Overlaps(picture));
    // The picture reaches 6 pixels into the words from above. With the gap of 4 they go down by 10
    // in all.
    EXPECT_NEAR(now.Max.y, picture.Min.y - 4, 1) << "only as far down as it lay under the picture, and the gap";
    EXPECT_NEAR(now.Min.x, before.Min.x, 0.5f) << "it steps aside from the lane as it goes on rising";
    StepSeconds(0.3f);
    EXPECT_FALSE(OnScreen(*words, board).Overlaps(lane));
}

TEST_F(PooledEffects, WordsTooWideForEitherSideOfAFlightShrinkToTheRoomierOneAndKeepWhole)
{
    const Camera& board = *Utils::Device->GameCamera;
    const Vec2 screen = Screen::Size();
    const auto shownLast = [&] { return objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>(); };
    const std::string text = "Last turn, last turn, last turn!";
    const Vec2 at = board.ScreenToWorld({screen.x / 2, screen.y * 0.3f});
    objects->ShowTextEffect_Game(at, text);
    // Taken before any lane is kept, so it is the natural width on which the shares below are
    // based.
    const float width = OnScreen(*shownLast(), board).Size().x;
    // What flies up the screen leaves a share of the words' width on its left, inside the screen's margin and the
    // gap, and less on its right: they shrink to the left, down to four fifths, and past that its lane crosses their
    // right end.
    for (const auto& [share, clear] : {std::pair{0.9f, true}, {0.6f, false}}) {
        SCOPED_TRACE(share);
        // Lets the previous text and its lane run out, so that the last active copy is the new
        // text.
        StepSeconds(3);
        // The 12 pixels are the 8 at which the words will begin and a gap of 4. For the share of
        // 0.9 they end at 8 + 0.9 of the width, just short of the lane. For 0.6 they stop
        // shrinking at 0.8 and reach into it.
        const Rect lane{{12 + share * width, 0}, {screen.x - 12 - 0.3f * width, screen.y}};
        // The lane is what the two shares leave of the screen, so on a narrower screen or with
        // longer words it could come out empty.
        ASSERT_GT(lane.Size().x, 0);
        objects->KeepBoardTextsOutOf({lane}, 1);
        objects->ShowTextEffect_Game(at, text);
        const Rect words = OnScreen(*shownLast(), board);
        EXPECT_NEAR(words.Min.x, 8, 1);
        EXPECT_NEAR(words.Size().x, std::max(share, 0.8f) * width, 1);
        EXPECT_EQ(!words.Overlaps(lane), clear);
    }
}

TEST_F(PooledEffects, ASurvivorsLastBubbleRisesBehindTheWordsOverTheBoard)
{
    objects->ShowTextEffect_Game({0, 0}, "Last turn!");
    const auto words = objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>();
    objects->ShowDeathEffect({0, 0});
    const auto bubble = objects->MC_TextEffect_Game.GetAllActive().back()->Get<TextEffect>();
    // Words and bubble come from the same pool. If both names meant one copy, the depths compared
    // below would belong to a single effect.
    ASSERT_NE(words, bubble);
    // Smaller z is in front.
    EXPECT_LT(words->TextOnlyLabel->ParentText->Owner().WorldPosition().z,
              bubble->BubbleSprite->Owner().WorldPosition().z);
}

TEST_F(PooledEffects, AMessageWaitsRisesAndFades)
{
    // A wait this long leaves nothing pending: the message counts as finished straight away.
    message->ShowTextOnly(Vec3(0), "Stale", false, 10.01f, false);
    EXPECT_EQ(message->TimeUntilFinished(), 0);

    message->ShowWhirlpoolTurns(Vec3(0), "3 turns", true, 0.5f, false);
    // The half second of waiting and two seconds of rising and fading.
    EXPECT_EQ(message->TimeUntilFinished(), 2.5f);
    StepSeconds(0.4f);
    // At 0.4 seconds the wait is not over, so nothing may show yet.
    EXPECT_FALSE(message->TextOnlyLabel->ActiveSelf());
    StepSeconds(1.6f);
    EXPECT_TRUE(message->WhirlpoolSprite->ActiveSelf());
    EXPECT_NEAR(message->WhirlpoolSprite->Alpha(), 0.5f, 0.04f);
    // Two seconds have passed, of which 1.5 were spent rising: at 15 units a second that makes
    // 22.5.
    EXPECT_NEAR(message->Owner().LocalPosition().y, 22.5f, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FALSE(message->ActiveSelf());

    message->ShowScaleEffect(Vec3(0), "Pulse");
    StepSeconds(2);
    // The pulse is at its smallest after two seconds and back at full size after four, and it
    // doesn't fade meanwhile as the rising texts do.
    EXPECT_NEAR(message->Owner().LocalScale().x, 0.85f, 0.001f);
    StepSeconds(2);
    EXPECT_NEAR(message->Owner().LocalScale().x, 1, 0.001f);
    EXPECT_EQ(message->TextOnlyLabel->GetAlpha(), 1);
}

TEST_F(PooledEffects, RisingWordsKeepAllTheirAlphaUntilLateInTheirFade)
{
    // Pale words over a bright effect cannot be read, so they stay whole and go quickly at the end.
    message->ShowTextOnly(Vec3(0), "Last turn!", false, 0, false);
    StepSeconds(1.5f);
    // Three quarters of the two seconds are over and nothing has faded yet.
    EXPECT_EQ(message->TextOnlyLabel->GetAlpha(), 1);
    EXPECT_EQ(message->Opacity(), 1);
    StepSeconds(0.35f);
    // Half gone, the white letters keep their dark rim, or they would pale into a white effect behind them.
    const OutlinedText& words = *message->TextOnlyLabel;
    // At 1.85 seconds the words have to be somewhere within the fade. Before or after it the
    // comparison with the outline would hold without showing anything.
    ASSERT_LT(words.GetAlpha(), 0.9f);
    ASSERT_GT(words.GetAlpha(), 0.1f);
    ASSERT_TRUE(words.OutlineText);
    EXPECT_GE(words.OutlineText->Alpha(), words.GetAlpha());
    StepSeconds(0.1f);
    EXPECT_LT(message->Opacity(), 0.3f);
    // At 1.95 seconds the words are faint but still there. The next step passes the two seconds,
    // and the node switches itself off.
    EXPECT_TRUE(message->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(message->ActiveSelf());
}

} // namespace
} // namespace Island
