#pragma once

#include "foundation/Prelude.h"
#include "foundation/animation/PartsFade.h"
#include "island_catalogue/TileDetail.h"

#include <array>

namespace Engine {
class ButtonLock;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;

/// The guide's bubble that offers up to four buildings for a new site; each picture is a button.
class TutorialBuildingBubble : public Component {
public:
    using TileDetail = HomeIslandDefinitions::TileDetail;

    /// Not while it shrinks away: its choice is made or gone.
    bool IsActive() const { return ActiveSelf() && !IsLeaving(); }
    bool IsLeaving() const;
    bool IsActiveOrSetup() const { return IsSetup || IsActive(); }
    float Height() const;
    /// Copies the site's options once: a site that offers a second chance draws new ones each time it is asked.
    void Setup(const std::string& coords);
    void Show();
    void Hide(bool animate);
    /// Points the tail at the speaker. The speaker and the bubbles stand still with respect to each other but while the
    /// bubbles are placed, so the guide's screen calls this once they are.
    void AimTail();
    void ShowBuilding2AsTapped();
    void ShowBuilding2AsUntapped();
    /// None for an empty slot or a number outside 1 to 4.
    TileDetail Option(int number) const;
    /// Those that are offered, in order.
    std::vector<TileDetail> Offered() const;

    Ref<OutlinedText> TextLabel;
    Ref<OutlinedText> BuildingName1, BuildingName2, BuildingName3, BuildingName4;
    /// The buttons "BuildingOption1Button" to "BuildingOption4Button" sit on these.
    Ref<Sprite> BuildingSprite1, BuildingSprite2, BuildingSprite3, BuildingSprite4;
    Ref<SlicedSprite> Background;
    Ref<SlicedSprite> Shadow;
    /// Points down from the bubble's foot towards the guide, who offers the choice.
    Ref<Sprite> Tail;
    Ref<Node> Speaker;
    bool IsSetup = false;
    std::array<TileDetail, 4> Options{};

private:
    /// The slots in order.
    std::array<Ref<OutlinedText>*, 4> BuildingNames()
    {
        return {&BuildingName1, &BuildingName2, &BuildingName3, &BuildingName4};
    }
    std::array<Ref<Sprite>*, 4> BuildingSprites()
    {
        return {&BuildingSprite1, &BuildingSprite2, &BuildingSprite3, &BuildingSprite4};
    }
    friend Ref<TutorialBuildingBubble> BuildTutorialBuildingBubble(Node& parent);

    void Layout(bool fourOptions, bool withWords);
    Routine FadeOut();
    void Lock(bool locked);

    Ref<ButtonLock> _lock;
    PartsFade fade;
};

Ref<TutorialBuildingBubble> BuildTutorialBuildingBubble(Node& parent);

} // namespace Island
