#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;

/// The panel that drops in to say what the level asks, with its limit and a warning hanging below it.
class ObjectivesPopup : public Component {
public:
    /// Shows the panel and closes it again after a while. It ends whatever an earlier showing had still to do.
    /// The caller starts it, on a component of its own.
    Routine Show(float initialDelay);
    void Hide(bool animate);
    /// The player tapped: closes now, or as soon as the panel has landed.
    void CloseEarly();
    /// Hands the close on to the hub, once for each showing.
    void Close();
    void Reset();
    bool IsActive() const { return ActiveSelf(); }

    Ref<Node> ObjectivesPanel;
    Ref<OutlinedText> ObjectiveLabel;
    Ref<Sprite> ObjectiveSprite;
    Ref<Node> HardLevelTab;
    /// These two lie within the main panel, and slide out from behind it.
    Ref<Node> LevelLimitsPanel;
    Ref<Node> LevelAlertsPanel;
    Ref<OutlinedText> LimitsLabel;
    Ref<Sprite> LimitSprite;
    Ref<OutlinedText> AlertLabel;
    Ref<Sprite> AlertSprite;
    Ref<SlicedSprite> MainBackground1;
    Ref<SlicedSprite> MainBackground2;
    Ref<SlicedSprite> MainBackground3;
    /// Dims the board.
    Ref<SlicedSprite> Shade;

    bool HasClosed = false;
    bool AnimationFinished = false;
    bool SpeedUpClose = false;

private:
    void StopAnimating();
    void DescribeLevel();
    /// Those that have something to say, from the top.
    std::vector<Ref<Node>> PanelsBelow() const;
    void DropIn();
    void FadeShade(float alpha, float seconds);
    Routine Present(float initialDelay);
    Routine DelayedHide();
};

} // namespace Island
