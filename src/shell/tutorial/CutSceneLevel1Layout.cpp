#include "engine/render/Sprite.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "shell/tutorial/CutSceneLevel1.h"

namespace Island {
namespace {

/// Where sky meets sea, in units above the screen's centre. The guide and its bubbles keep to the lower half.
constexpr float kHorizonY = 150;
/// Wide and tall enough for any screen from 3:4 to 9:21.
constexpr float kBackdropWidth = 800;
constexpr float kBackdropHeight = 900;
/// One run of swell, which repeats without a seam.
constexpr float kWaveWidth = 380;

// Depths in the scene: smaller is in front.
constexpr float kBackdropZ = 0.4f;
constexpr float kFarZ = 0.3f;
constexpr float kShipZ = 0.2f;
constexpr float kFrontZ = 0.1f;

Ref<Sprite> Place(Node& parent, Vec2 at, float z, std::string_view name, float scale = 1, bool mirrored = false)
{
    const auto sprite = ui::Picture(parent, at, name);
    Utils::SetLocalZ(sprite, z);
    sprite->SetScale(Sprite::kNaturalScale * scale);
    sprite->SetMirrored(mirrored);
    return sprite;
}

} // namespace

Ref<CutSceneLevel1> BuildCutSceneLevel1(Node& parent)
{
    Node& root = ui::Group(parent, "CutSceneLevel1");
    Utils::SetLocalZ(root, 1);
    const auto scene = root.Add<CutSceneLevel1>();
    ui::MayCover(root, "the opening story fills the screen in front of the level that it leads into");

    for (const auto& [name, y] : {std::pair{"cutscene_sky", kHorizonY + kBackdropHeight / 2},
                                  std::pair{"cutscene_sea", kHorizonY - kBackdropHeight / 2}}) {
        const auto piece = ui::Sliced(root, {0, y}, {kBackdropWidth, kBackdropHeight}, name);
        Utils::SetLocalZ(piece, kBackdropZ);
        scene->BackgroundSprites.push_back(piece);
    }

    // The storm, and the island that the crew makes for.
    auto& fade = scene->FadeSprites;
    fade.push_back(Place(root, {-210, kHorizonY}, kFarZ, "cutscene_island", 0.8f));
    fade.push_back(Place(root, {-170, 240}, kFarZ, "cutscene_rain"));
    fade.push_back(Place(root, {150, 270}, kFarZ, "cutscene_rain", 1.1f));
    fade.push_back(Place(root, {215, 262}, kFarZ, "cutscene_lightning", 0.9f));
    fade.push_back(Place(root, {-150, 350}, kFarZ - 0.01f, "cutscene_cloud"));
    fade.push_back(Place(root, {180, 400}, kFarZ - 0.01f, "cutscene_cloud", 1.1f, true));
    fade.push_back(Place(root, {0, 450}, kFarZ - 0.005f, "cutscene_cloud", 0.9f));
    fade.push_back(Place(root, {-120, 570}, kFarZ - 0.005f, "cutscene_cloud", 1.2f, true));

    Node& ship = ui::Group(root, "Ship", {CutSceneLevel1::kShipRestX, kHorizonY - 45});
    Utils::SetLocalZ(ship, kShipZ);
    scene->ShipParent = ship;
    Node& rocking = ui::Group(ship, "Rocking");
    ui::Bob(rocking, 5, 2.2f);
    ui::Picture(rocking, {0, 0}, "cutscene_ship");
    ui::Picture(ship, {0, -6}, "cutscene_ship_foam");

    for (const Vec2 at : {Vec2{-200, -10}, Vec2{170, -170}, Vec2{-60, -200}, Vec2{220, -520}, Vec2{-190, -430},
                          Vec2{40, -590}, Vec2{-250, 20}, Vec2{90, 30}}) {
        const auto ripple = Place(root, at, kFarZ, "cutscene_ripple");
        ui::Bob(ripple->Owner(), 2, 3.1f);
        fade.push_back(ripple);
    }

    // Rows of swell across the whole width, nearer and larger towards the bottom; the first hides the ship's keel.
    struct Row {
        float Y, Shift, Scale;
    };
    for (const Row row : {Row{kHorizonY - 66, 0, 1}, Row{-70, 120, 1.15f}, Row{-330, -80, 1.3f}}) {
        Node& swell = ui::Group(root, "Swell", {row.Shift, row.Y});
        ui::Bob(swell, 3, 2.4f + row.Scale);
        const float width = kWaveWidth * row.Scale;
        for (const float x : {-width, 0.0f, width})
            fade.push_back(Place(swell, {x, 0}, kFrontZ, "cutscene_wave", row.Scale));
    }

    scene->SetActive(false);
    return scene;
}

} // namespace Island
