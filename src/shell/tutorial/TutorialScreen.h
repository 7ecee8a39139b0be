#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "island_catalogue/TileDetail.h"
#include "shell/tutorial/TutorialMessage.h"

#include <functional>
#include <optional>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Island {

namespace ui {
class ButtonView;
}
class CutSceneLevel1;
class TutorialBubble;
class TutorialBuildingBubble;
class TutorialHand;
class TutorialSpotlight;
class Tile;
class TutorialUnlock;
struct TutorialStep;

/// Shows one tutorial step at a time: the guide slides in and speaks in bubbles, a spotlight, a power-up's card or a
/// pointing hand may join it, and a Next button, a choice of buildings or the action pointed at ends the step.
class TutorialScreen : public Component {
public:
    using TutorialMessage = Island::TutorialMessage;
    using TileDetail = HomeIslandDefinitions::TileDetail;

    // Steps

    /// Replaces the step on screen.
    void ShowTutorial(TutorialMessage step);
    /// For a step that offers the buildings of the site at "x,y".
    void ShowTutorial(TutorialMessage step, std::string coords);
    Routine ShowTutorialWithDelay(TutorialMessage step, float delay);
    /// What the Next button does: the step's scripted swap, then the next step or the end. True when a step follows.
    bool HandleBack();
    /// True when a bubble or the unlock card was showing. The step stays current until Next.
    bool CloseAllTutorials(bool animate);
    bool HideAllBubbles(bool animate);
    void ClearMatchMessage();
    /// Shortens the pauses between the bubbles of this step.
    void RushTutorial();
    bool ShowingTutorial() const { return guideIsVisible; }

    // Choices of a build site, as the bubble copied them

    /// None outside 1 to 4.
    TileDetail GetChosenBuilding(int optionNumber) const;
    std::vector<TileDetail> GetAllBuildingOptions() const;

    // Hands. Each first hides both hands, and places one after its delay; one whose target is missing shows nothing.

    void ShowTutorialHandForTileSwap(int x1, int y1, int x2, int y2, std::string matchMessage, float delay);
    /// `useElementParent` sets the hand beside the element rather than under it, so that it is not scaled with it.
    /// `xOffset` moves the hand along the element, off a word that it would cover.
    void ShowTutorialTapHand_UI(Ref<Node> uiElement, float delay, float yOffset, bool useElementParent,
                                float xOffset = 0);
    void ShowTutorialTapHand_Game(int x1, int y1, float delay);
    void ShowTutorialTapHand_Map(int x, int y, float delay, float xOffset, float yOffset);
    void HideTutorialHands();
    bool IsTutorialHandShowing() const;

    // The power-up cards

    Routine UnlockSpecialPowerButtons(Utils::SpecialPowerType type, float delay);
    Routine TurnOffSpecialPowerBlock(float delay);

    void LoadCutScene(bool show);

    /// The swap that a hand has shown, and the step whose Next asked for it (None for a turn's script).
    struct ScriptedSwap {
        TutorialMessage Step = TutorialMessage::None;
        std::string Praise;
        Pair PraiseCell{-1, -1};
    };
    /// The swap shown last, once: the board asks when a swap has matched.
    std::optional<ScriptedSwap> TakeScriptedSwap();
    /// For a lesson's board that waits for the player with neither the guide nor a hand on show, as when a dialog,
    /// the back key or a power-up closed them: points at the awaited swap again, or else brings back the step whose
    /// Next would show it. False when there is nothing to bring back.
    bool ResumeLesson();
    /// The guide, its coming speech or a hand.
    bool LessonIsOnShow() const;
    /// The guide has been sent away, and is still on its way off the screen.
    bool GuideIsLeaving() const;
    /// The guide speaks over a level's board, rather than over the island or the opening story.
    bool SpeaksOverBoard() const;

    /// What the hand that shows points at, for a player who does as told: a node of the interface, a board cell
    /// or an island cell.
    struct Pointing {
        Ref<Node> Element;
        std::optional<Pair> BoardCell;
        std::optional<Pair> MapCell;
    };
    Pointing PointedAt() const;

    Ref<TutorialHand> TutorialHand_UI;
    Ref<TutorialHand> TutorialHand_Game;
    Ref<TutorialBuildingBubble> BuildingBubble;
    Ref<Node> GuideAnchor;
    Ref<Node> GuideBox;
    Ref<Sprite> Guide;
    Ref<TutorialSpotlight> Spotlight;
    Ref<TutorialUnlock> UnlockScreen;
    Ref<ui::ButtonView> NextButton;
    Ref<Sprite> NextButtonSprite;
    Ref<Node> Background_Blocking;

    TutorialMessage CurrentMessage = TutorialMessage::None;
    TutorialMessage NextMessage = TutorialMessage::None;
    int MatchTextX = -1;
    int MatchTextY = -1;
    std::string MatchText;
    bool guideIsVisible = false;
    /// Builds the opening cut scene under the node given; empty when it cannot be had.
    std::function<Ref<CutSceneLevel1>(Node& parent)> Asset_CutSceneLevel1;
    Ref<CutSceneLevel1> CutScene;

protected:
    void Start() override;
    void Update() override;

private:
    struct MessageSettings {
        float delay;
        bool useSpotlight;
        bool useNextButton;
        bool useTickSrpite;
        Utils::SpecialPowerType unlockedSpecialType;
        bool useTouristGuide;
    };

    void RunStep(const TutorialStep& step);
    Routine ShowTutorialMessage(TutorialMessage step, MessageSettings settings);
    void StepBubbleQueue();
    Routine ShowTutorialBubble(std::string message);
    Routine ShowTutorialBuildingBubble();
    void PointAtBuildingSite();
    /// Moves the bubbles on show up by so much, to make room below them.
    void RaiseBubbles(float by);
    /// Puts the bubbles, which reach `stackTop` above their feet, where they leave the board in play in sight.
    void KeepBubblesOffBoard(float stackTop, bool animate);
    /// Where the bubbles' feet stand, in units above the screen's centre.
    float ScreenHeightOfGuideAnchor() const;
    /// Where the guide's centre rests, in units above the screen's centre.
    float GuideRestY() const;
    /// Over a level, has the board make room above the guide for all the bubbles of a step with these texts.
    void MakeRoomOverBoard(const std::vector<std::string>& texts);
    /// The line that the board keeps above, in units above the screen's centre; none gives the board back its place.
    void SetBoardFloor(std::optional<float> floor);
    /// `speed` in moves a second.
    void SetBoardFloor(std::optional<float> floor, float speed);
    /// A bubble that is neither on show nor set up, made when there is none.
    Ref<TutorialBubble> FreeBubble();
    void ShowGuide(bool useTouristGuide);
    void HideGuide(bool animate);
    Routine PutGuideAway();
    Routine LoadCutSceneAsync();
    void ShowNextButton(bool showTick);
    void HideNextButton(bool animate);
    Routine FadeOutNextButton();
    /// Starts a hand's routine in place of one still waiting to place its hand.
    void PointLater(Routine routine);
    Routine SwapHand(int x1, int y1, int x2, int y2, std::string matchMessage, float delay, TutorialMessage step);
    Routine TapHand_UI(Ref<Node> uiElement, float delay, float yOffset, bool useElementParent, float xOffset);
    Routine TapHand_Game(Pair cell, float delay);
    Routine TapHand_Map(Pair cell, float delay, float xOffset, float yOffset);
    void PointAtSwap(const Tile& from, Pair fromCell, Pair toCell);
    /// Puts a hand under `parent` at `at`, returning it home first, so that it never goes down with a target.
    void PlaceHand(TutorialHand& hand, Node& parent, Vec3 at);

    std::vector<Ref<TutorialBubble>> AllBubbles;
    RoutineHandle speech;
    RoutineHandle pendingHand;
    /// The step on screen when the waiting hand was asked for.
    TutorialMessage pendingHandStep = TutorialMessage::None;
    bool showingBubbles = false;
    bool showNextButtonAtEnd = false;
    bool showNextButtonTick = false;
    bool rushingTutorial = false;
    bool showBuildingOptions = false;
    float waitTime = 1.5f;
    std::vector<std::string> bubbleText;
    std::string buildSiteCoords;
    std::optional<ScriptedSwap> armedSwap;
    bool loadingCutScene = false;
    bool showCutSceneWhenLoaded = false;
    Pointing pointing;
};

Ref<TutorialScreen> BuildTutorialScreen(Node& parent);

} // namespace Island
