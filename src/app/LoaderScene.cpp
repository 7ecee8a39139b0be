/*
 * Builds the first scene: the two service components, the LoaderScript that drives them, a camera,
 * a sky, a loading indicator and the consent explainer. The script finds nothing by itself; what
 * it works with is handed to it here through its public fields.
 */
#include "app/LoaderScript.h"
#include "app/Scenes.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "services/NotificationManager.h"
#include "services/VideoAds.h"
#include "services/title/TitleScreen.h"

namespace App {

using namespace Island;

namespace {

/// That of the closed clouds, behind which the game scene begins.
constexpr Color kSky{0.55f, 0.8f, 1, 1};

void BuildExplainer(LoaderScript& loader, Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "GDPRExplainer", {440, 400});
    ui::Title(window, Term("Consent/Title"));
    ui::Bob(ui::Picture(window, {0, 95}, "SC_Settings", "setting_shield"));
    ui::Label(window, {0, -20}, ui::kBody.Box(380, 120), Term("Consent/Explainer"));
    loader.GDPRExplainer = dialog;
    loader.GDPRExplainer_ContinueButton =
        ui::GreenButton(window, "GDPRExplainer_ContinueButton", {0, -130}, Term("Consent/Continue"))->Button;
}

} // namespace

void BuildLoaderScene(Node& root)
{
    // Each gets a node of its own, because LoaderScript carries these nodes over to the next scene
    // and nothing else should go with them.
    const auto notifications = root.AddChild("NotificationManager").Add<NotificationManager>();
    const auto adverts = root.AddChild("VideoAds").Add<VideoAds>();

    Node& interface = AddInterfaceRoot(root, "Loader");
    const auto loader = interface.Add<LoaderScript>();
    // LoaderScript::Awake uses these references and the explainer without a check, so they must
    // all be filled in before it runs.
    loader->NotificationManager = notifications;
    loader->VideoAd = adverts;
    loader->UICamera = AddInterfaceCamera(root);
    loader->UICamera->Background = kSky;

    ui::Group(interface, "Sky").Add<SlicedSprite>("SC_Sky", "sky", Vec2(3200, 1800))->SetColor(kSky);
    BuildLoadingIndicator(interface);
    BuildExplainer(*loader, interface);
}

} // namespace App
