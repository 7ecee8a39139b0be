/*
 * Runs one shared dialog in which each kind of message has its own panel. A Show method fills its
 * panel's widgets, then Open makes that panel the only active one and opens the dialog. Purchases
 * go through OpenPurchase, which remembers the product until Hide takes it and celebrates it.
 * Notices go into a queue instead, and Update brings out the front one whenever the dialog is not
 * active.
 */
#include "shell/prompts/MessageBox.h"

#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shop/IAPDefinition.h"
#include "shop/PurchaseCelebration.h"

namespace Island {
namespace {

// Used in an integer division: 250 diamonds give 25 sparkles, and fewer than 10 give 0.
constexpr int kDiamondsPerSparkle = 10;
constexpr Vec2 kDiamondsBurstOffset{0, 0};
constexpr Vec2 kBundleBurstOffset{0, 65};
constexpr Vec2 kPictureRoom{300, 150};

/// The products' pictures are spread over several collections.
void ShowProductPicture(Sprite& picture, const std::string& name, float scale = 1)
{
    const ObjectManager& objects = *Utils::objectManager;
    // The first collection that has the name wins, so the order matters if a name occurs in two.
    // If none has it, the picture keeps the sprite it already had.
    for (const SpriteCollection& collection : {objects.SC_Shop, objects.SC_ShopExtra2, objects.SC_ShopExtra4,
                                               objects.SC_EventExtra, objects.SC_LargeBuildings5}) {
        if (collection.Exists() && collection.Has(name)) {
            picture.SetSprite(collection, name);
            // The scale can only shrink the room: 0.5 fits the picture into 150 by 75, while 1.5
            // is capped and leaves 300 by 150.
            picture.ScaleToFit(kPictureRoom * std::min(scale, 1.0f));
            return;
        }
    }
}

void ShowGain(OutlinedText& label, int amount)
{
    label.SetText(fmt::format("+{}", Culture::Grouped(amount)));
}

/// Out of the picture, but from behind the window, with the confetti, so that the gems fly out around the panel
/// rather than over its words.
void BurstDiamonds(DialogPopup& dialog, Node& panel, Vec2 offset, int diamonds)
{
    const Vec3 from{Vec2(panel.WorldPosition()) + offset, dialog.BehindWindow()};
    dialog.EndsWithIt(Utils::objectManager->PlayDiamondEffect(Utils::gameUI, from, diamonds / kDiamondsPerSparkle));
}

/// A path breaks only after one of its folders, never after the "/" that it begins with: each name is held together,
/// and a line may begin after the "/" between two.
std::string BreakableAtFolders(std::string_view path)
{
    std::string text;
    // Starting the search at 1 keeps a leading slash with its first name: "/a/b" becomes
    // "<nobr>/a</nobr>/<nobr>b</nobr>".
    const std::size_t firstName = path.starts_with('/') ? 1 : 0;
    // The test is <= so that an empty path, or the end after a trailing slash, still yields one
    // empty piece. The last step sets from to size + 1, which ends the loop.
    for (std::size_t from = 0; from <= path.size();) {
        // When no slash is left, find returns npos, the largest value, and min turns it into the
        // end of the path.
        const std::size_t slash = std::min(path.find('/', std::max(from, firstName)), path.size());
        text += fmt::format("<nobr>{}</nobr>", path.substr(from, slash - from));
        if (slash < path.size())
            text += '/';
        from = slash + 1;
    }
    return text;
}

} // namespace

bool MessageBox::IsActive() const
{
    return dialog->IsActive();
}

void MessageBox::Open(Node& panel, float overrideZ)
{
    // Every child of the window other than the given panel is switched off, so a panel must be a
    // direct child of the window to be shown, and anything else placed there directly would vanish
    // with the first message.
    for (const Ref<Node>& other : dialog->Window->Children())
        other->SetActive(other.Get() == &panel);
    dialog->Open(true, overrideZ);
}

void MessageBox::OpenPurchase(Node& panel, const IAPDefinition& offer)
{
    // Kept for Hide, which may come much later. A second purchase shown before then overwrites the
    // first, and only the latest is celebrated.
    lastShownIAP = offer.ProductType;
    Open(panel);
    Utils::gameUI->ShowConfettiBurstBehind(*dialog);
}

void MessageBox::ShowVerySmallMessage(std::string_view term, float worldZ)
{
    MessageLabel_VerySmall->SetLocalisationTerm(term);
    // The panel keeps its depth between messages, so a call without worldZ has to undo the one an
    // earlier call may have set.
    if (worldZ == 0)
        Utils::SetLocalZ(Parent_Message_VerySmall, 0);
    else
        Utils::SetWorldZ(Parent_Message_VerySmall, worldZ);
    Open(*Parent_Message_VerySmall, worldZ);
}

void MessageBox::ShowSmallMessage(std::string_view term)
{
    MessageLabel_Small->SetLocalisationTerm(term);
    Open(*Parent_Message_Small);
}

void MessageBox::ShowMediumMessage(std::string_view term)
{
    MessageLabel_Medium->SetLocalisationTerm(term);
    // Update lifts this same panel to the depth of notices, so an ordinary message must bring it
    // back first.
    Utils::SetLocalZ(Parent_Message_Medium, 0);
    Open(*Parent_Message_Medium);
}

void MessageBox::ShowNotice(std::string term, std::vector<std::string> values)
{
    Notice notice{std::move(term), std::move(values)};
    // Two notices are equal when both term and values match. The one on show has already left the
    // queue, so the same words can be queued again while it is being read.
    if (std::ranges::find(waitingNotices, notice) == waitingNotices.end())
        waitingNotices.push_back(std::move(notice));
    // With nothing on show, the notice opens at once instead of at the next update.
    Update();
}

void MessageBox::ShowSaveUnreadable(std::string_view keptAt)
{
    ShowNotice("Message/SaveUnreadable", {BreakableAtFolders(keptAt)});
}

void MessageBox::Update()
{
    if (waitingNotices.empty() || IsActive())
        return;
    // The notice is moved out before the pop, because pop_front destroys the element at the front.
    const Notice notice = std::move(waitingNotices.front());
    waitingNotices.pop_front();
    MessageLabel_Medium->ParentText->SetText(Term(notice.Term), notice.Values);
    // It comes of its own accord, over whatever is on screen: the guide on the island speaks over the dialogs, and
    // would take the taps meant for the notice's button while its words stood over the guide's.
    Utils::SetWorldZ(Parent_Message_Medium, Depth::kNotices);
    Open(*Parent_Message_Medium, Depth::kNotices);
}

void MessageBox::ShowUnlockBuilding(int cost)
{
    UnlockBuildingCostLabel->SetText(Culture::Grouped(cost));
    // Moves the diamond right as the number grows: a cost of 950 puts it at 40, 1000 at 50 and
    // 10000 at 60.
    Utils::SetLocalX(UnlockBuildingDiamondSprite, cost < 1000 ? 40 : cost < 10000 ? 50 : 60);
    Open(*Parent_UnlockBuilding);
}

void MessageBox::ShowReplaceBuilding(bool smallVersion)
{
    Open(smallVersion ? *Parent_ReplaceBuildingSmall : *Parent_ReplaceBuilding);
}

void MessageBox::ShowReplaceDecoration(HomeIslandDefinitions::TileDetail item)
{
    MessageLabel_ReplaceDecoration->SetText(
        Localisation::Get("Label/ReplaceItem", HomeIslandDefinitions::GetTileDetail_Name(item)));
    Open(*Parent_ReplaceDecoration);
}

void MessageBox::ShowDiamondIAP(const IAPDefinition& offer)
{
    ShowGain(*DiamondCountIAPLabel, offer.Diamonds);
    ShowProductPicture(*DiamondIAPSprite, offer.GetNoCropSpriteName());
    Utils::SetLocalY(DiamondIAPSprite, offer.SpriteYOffeset);
    OpenPurchase(*Parent_DiamondsIAP, offer);
    BurstDiamonds(*dialog, *Parent_DiamondsIAP, kDiamondsBurstOffset, offer.Diamonds);
}

void MessageBox::ShowBundleIAP(const IAPDefinition& offer)
{
    ShowGain(*DiamondsCountBundleLabel, offer.Diamonds);
    ShowGain(*BundleDynamiteLabel, offer.Dynamite);
    ShowGain(*BundleShuffleLabel, offer.Shuffle);
    ShowGain(*BundleRocketLabel, offer.Rocket);
    ShowGain(*BundleMagnetLabel, offer.Magnet);
    // Bundles alone pass their own scale; the other pictures use the full room.
    ShowProductPicture(*DiamondBundleSprite, offer.GetNoCropSpriteName(), offer.SpriteScale);
    OpenPurchase(*Parent_BundleIAP, offer);
    BurstDiamonds(*dialog, *Parent_BundleIAP, kBundleBurstOffset, offer.Diamonds);
}

void MessageBox::ShowBuildingIAP(const IAPDefinition& offer)
{
    BuildingNameLabel->SetLocalisationTerm(offer.NameKey());
    ShowProductPicture(*BuildingSprite, offer.SpriteName);
    ShowNewBuildingsOnClose = true;
    Utils::soundManager->PlaySound(SoundManager::EffectType::GetReward);
    OpenPurchase(*Parent_BuildingIAP, offer);
}

void MessageBox::ShowTraderIAP(const IAPDefinition& offer)
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::Gold);
    OpenPurchase(*Parent_TraderIAP, offer);
}

void MessageBox::Hide(bool animate)
{
    // The exchange empties the field before celebrating, so a second Hide does not celebrate the
    // same purchase again. After ordinary messages it is normally empty and the dialog just
    // closes.
    if (const auto product = std::exchange(lastShownIAP, std::nullopt))
        CelebratePurchase(*product);
    dialog->Close(animate);
}

} // namespace Island
