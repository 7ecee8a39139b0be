/*
 * Builds the nodes that the game scene stands on: the display component, three cameras with a root
 * for each, and the overlays that DeviceDisplay later moves, shows or hides. The world and the
 * interface are kept apart by distance, the background by its layer. Anchored nodes go through
 * AddAnchor, which reads Utils::Device and its UICamera, so both have to be set before the first
 * anchor is made.
 */
#include "foundation/display/Stage.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Scene.h"
#include "foundation/Layers.h"
#include "foundation/Utils.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"

namespace Island {
namespace {

using Point = CameraAnchor::Point;

enum CameraOrder { BackgroundFirst, ThenWorld, ThenInterface };

constexpr float kCameraZ = -100;
/// Far enough that the game camera never sees the interface, nor the interface camera the world.
constexpr float kInterfaceY = 5000;
constexpr Color kDeepSea = Color::Hex(0x0b2c58);

/// Behind every screen and bar of the interface.
constexpr float kLetterboxZ = 5;
// One unit in front of the cameras, which stand at z -100; a lower z is nearer to them.
constexpr float kFrontmostZ = -99;
/// Wider and taller than any screen needs.
constexpr Vec2 kBarSize{2400, 400};

Ref<Camera> AddCamera(Node& root, std::string name, float y, CameraOrder order, LayerMask layers)
{
    return root.AddChild(std::move(name), {0, y, kCameraZ}).Add<Camera>(order, layers);
}

Node& AddRoot(Node& root, std::string name, float y, Layer layer)
{
    Node& node = root.AddChild(std::move(name), {0, y, 0});
    node.SetLayer(layer);
    return node;
}

/// At local y 0 the bar lies just outside the screen.
Node& AddLetterboxBar(Node& parent, std::string name, Point edge)
{
    // Tied to the bare screen edge, because ShowLetterBox adds the safe area's inset itself and
    // Edge::SafeArea would count it twice. The pivot is the bar's inner edge: with an inset of 44
    // the top bar moves to -189, and 211 of its 400 units stay above the screen.
    Node& bar = AddAnchor(parent, name + "Anchor", edge, Edge::Screen).AddChild(name);
    bar.Add<SlicedSprite>("SC_Display", "letterbox", kBarSize)->SetPivot({0.5f, edge == Point::UpperCenter ? 0 : 1});
    return bar;
}

// Stays hidden until DeviceDisplay::Start, which either places and shows the guide or destroys it.
Node& AddSafeAreaGuide(Node& parent, std::string name)
{
    Node& guide = parent.AddChild(std::move(name), {0, 0, kFrontmostZ});
    guide.Add<SlicedSprite>("SC_Display", "safe_area_guide", Vec2(kBarSize.x, 2));
    guide.SetActive(false);
    return guide;
}

void BuildOverlays(DeviceDisplay& device, Node& interface)
{
    Node& letterbox = interface.AddChild("Letterbox", {0, 0, kLetterboxZ});
    device.Letterbox_Parent = letterbox;
    device.Letterbox_Top = AddLetterboxBar(letterbox, "Letterbox_Top", Point::UpperCenter);
    device.Letterbox_Bottom = AddLetterboxBar(letterbox, "Letterbox_Bottom", Point::LowerCenter);

    device.SafeAreaGuide_Top = AddSafeAreaGuide(interface, "SafeAreaGuide_Top");
    device.SafeAreaGuide_Bottom = AddSafeAreaGuide(interface, "SafeAreaGuide_Bottom");

    device.LogoWatermark =
        AddAnchor(interface, "Watermark", Point::LowerRight).AddChild("LogoWatermark", {-56, 56, kFrontmostZ});
    device.LogoWatermark->Add<Sprite>("SC_Display", "emblem");
}

} // namespace

Ref<Camera> AddInterfaceCamera(Node& root)
{
    return AddCamera(root, "UICamera", kInterfaceY, ThenInterface, ~MaskOf(Layers::Background));
}

Node& AddInterfaceRoot(Node& root, std::string name)
{
    return AddRoot(root, std::move(name), kInterfaceY, Layers::UI);
}

Stage BuildStage(Node& root)
{
    // Built and woken first, because the anchors of everything else need it.
    const Ref<DeviceDisplay> device = Scene::Build([&] { return root.AddChild("DeviceDisplay").Add<DeviceDisplay>(); });

    // The complement of this mask is the Background layer alone, so the background and game
    // cameras, both at y 0, share no layer.
    const LayerMask foreground = ~MaskOf(Layers::Background);
    device->BackgroundCamera = AddCamera(root, "BackgroundCamera", 0, BackgroundFirst, ~foreground);
    device->BackgroundCamera->Background = kDeepSea;
    device->GameCamera = AddCamera(root, "GameCamera", 0, ThenWorld, foreground);
    device->UICamera = AddInterfaceCamera(root);

    const Stage stage{
        .Background = AddRoot(root, "Background", 0, Layers::Background),
        .World = AddRoot(root, "World", 0, Layers::Default),
        .Interface = AddInterfaceRoot(root, "Interface"),
        .CameraController = device->GameCamera->Owner().Add<CameraController>(),
    };
    stage.CameraController->GameCameraTransform = device->GameCamera->Owner();
    stage.CameraController->BackgroundCameraTransform = device->BackgroundCamera->Owner();
    // Has to follow the cameras, since its anchors are tied to UICamera, and to precede the
    // display's Start, which uses the letterbox, guides and watermark made here.
    BuildOverlays(*device, *stage.Interface);
    return stage;
}

// Anchors registered before the insets are measured are shifted by SetSafeAreas; later ones start
// with the inset in force, so with a top inset of 40 a new top anchor begins at -40.
Node& AddAnchor(Node& parent, std::string name, CameraAnchor::Point point, Edge edge)
{
    DeviceDisplay& device = *Utils::Device;
    Node& node = parent.AddChild(std::move(name));
    const Ref<CameraAnchor> anchor = node.Add<CameraAnchor>(device.UICamera, point);
    // Relies on the order of Point, with the upper points first and the lower ones last. Points
    // between them are neither offset nor registered.
    if (edge == Edge::SafeArea && point <= Point::UpperRight) {
        device.SafeAreaAffectedAnchors_Top.push_back(anchor);
        anchor->SetOffset({0, -DeviceDisplay::SafeAreaYDistance_Top});
    } else if (edge == Edge::SafeArea && point >= Point::LowerLeft) {
        device.SafeAreaAffectedAnchors_Bottom.push_back(anchor);
        anchor->SetOffset({0, DeviceDisplay::SafeAreaYDistance_Bottom});
    }
    return node;
}

} // namespace Island
