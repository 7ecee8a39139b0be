#pragma once

#include "foundation/Prelude.h"
#include "shop/ProductType.h"

#include <deque>

namespace Engine {
class Sprite;
}

namespace Common::HomeIslandDefinitions {
enum class TileDetail : int;
}

namespace Island {

class DialogPopup;
class OutlinedText;
struct IAPDefinition;

/// The one shared message dialog, Utils::messageBox. It has a panel for each kind of message; a new message takes the
/// place of the one on show.
class MessageBox : public Component {
public:
    bool IsActive() const;

    /// `worldZ`, unless 0, is where the panel goes in place of the dialog's own depth.
    void ShowVerySmallMessage(std::string_view term, float worldZ = 0);
    void ShowSmallMessage(std::string_view term);
    void ShowMediumMessage(std::string_view term);
    /// A word that the game has for the player of its own accord, such as that it cannot save. It waits until the
    /// message on show, if any, has been closed, and notices are shown in the order given; one that is already
    /// waiting with the same words is not told twice.
    void ShowNotice(std::string term, std::vector<std::string> values = {});
    /// The notice that the saved game could not be read, and where its damaged copy is kept.
    void ShowSaveUnreadable(std::string_view keptAt);

    void ShowUnlockBuilding(int cost);
    void ShowReplaceBuilding(bool smallVersion);
    void ShowReplaceDecoration(HomeIslandDefinitions::TileDetail item);

    void ShowDiamondIAP(const IAPDefinition& offer);
    void ShowBundleIAP(const IAPDefinition& offer);
    void ShowBuildingIAP(const IAPDefinition& offer);
    void ShowTraderIAP(const IAPDefinition& offer);

    /// Goes on to celebrate what a purchase on show has added to the island.
    void Hide(bool animate);

    /// The OK button also closes the shop, so that the new building can be seen.
    bool ShowNewBuildingsOnClose = false;

    Ref<DialogPopup> dialog;
    Ref<Node> Parent_Message_VerySmall;
    Ref<Node> Parent_Message_Small;
    Ref<Node> Parent_Message_Medium;
    Ref<Node> Parent_DiamondsIAP;
    Ref<Node> Parent_BundleIAP;
    Ref<Node> Parent_BuildingIAP;
    Ref<Node> Parent_TraderIAP;
    Ref<Node> Parent_ReplaceBuilding;
    Ref<Node> Parent_ReplaceBuildingSmall;
    Ref<Node> Parent_UnlockBuilding;
    Ref<Node> Parent_ReplaceDecoration;

    Ref<OutlinedText> MessageLabel_VerySmall;
    Ref<OutlinedText> MessageLabel_Small;
    Ref<OutlinedText> MessageLabel_Medium;
    Ref<OutlinedText> MessageLabel_ReplaceDecoration;
    Ref<OutlinedText> DiamondCountIAPLabel;
    Ref<OutlinedText> DiamondsCountBundleLabel;
    Ref<OutlinedText> BundleDynamiteLabel;
    Ref<OutlinedText> BundleShuffleLabel;
    Ref<OutlinedText> BundleRocketLabel;
    Ref<OutlinedText> BundleMagnetLabel;
    Ref<OutlinedText> BuildingNameLabel;
    Ref<OutlinedText> UnlockBuildingCostLabel;

    Ref<Sprite> DiamondIAPSprite;
    Ref<Sprite> DiamondBundleSprite;
    Ref<Sprite> BuildingSprite;
    Ref<Sprite> UnlockBuildingDiamondSprite;

protected:
    void Update() override;

private:
    struct Notice {
        std::string Term;
        std::vector<std::string> Values;
        bool operator==(const Notice&) const = default;
    };

    void Open(Node& panel, float overrideZ = 0);
    void OpenPurchase(Node& panel, const IAPDefinition& offer);

    std::optional<IAPDefinitions::ProductType> lastShownIAP;
    std::deque<Notice> waitingNotices;
};

Ref<MessageBox> BuildMessageBox(Node& parent);

} // namespace Island
