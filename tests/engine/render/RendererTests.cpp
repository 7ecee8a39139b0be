/*
 * Draws small scenes and checks the renderer by the pixels it reads back and by the counts in
 * Renderer::Batch, which tell what was left out or joined into one call. The screen is 100 by 100
 * with the origin of the world at its middle, and one unit is one pixel until the camera zooms.
 * The plain sprite is a white square, 20 units wide until its scale is set.
 */
#include "engine/core/Overrides.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/ClipArea.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Swatches.h"

namespace Testing {
namespace {

constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();

class Drawing : public Swatches {
protected:
    struct Probe {
        Vec2 Point;
        Color Expected;
    };

    /// Draws the frame and looks at points of the world.
    testing::AssertionResult Shows(std::initializer_list<Probe> probes) const
    {
        const Image image = Renderer::ReadBack();
        for (const auto& [point, expected] : probes) {
            const Vec2 pixel = camera->WorldToScreen(point);
            // The screen counts rows from the bottom and the image from the top: of 100 rows, a
            // point at y = 5 is at 55, which is row 44.
            const Color seen = image.At(FloorToInt(pixel.x), image.Height - 1 - FloorToInt(pixel.y));
            const Color off = seen - expected;
            if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) > 0.01f) {
                return testing::AssertionFailure() << "at " << point.x << ", " << point.y << ": " << seen.r << " "
                                                   << seen.g << " " << seen.b << " " << seen.a;
            }
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(Drawing, ASpriteStandsOnItsAnchorAndMirrorsTurnsAndClips)
{
    const auto flag = Put<Sprite>({0, 0, 0}, art, "Flag");
    EXPECT_EQ(flag->LocalBounds(), (Rect{{-10, 0}, {10, 20}}));
    EXPECT_TRUE(Shows({{{-5, 15}, kRed}, {{-5, 5}, kGreen}, {{5, 5}, kBlue}, {{0, -1}, kBlack}, {{10, 5}, kBlack}}));

    // A scale of 1 is twice the size seen so far: the flag is now 40 by 40 and its red part spans
    // 20 to 40 in height, on the right as it is mirrored.
    flag->SetScale({-1, 1});
    EXPECT_TRUE(Shows({{{15, 35}, kRed}, {{-15, 5}, kBlue}}));

    flag->SetScale(0.5f);
    // A quarter turn takes x, y to -y, x, so red moves from -5, 15 to -15, -5.
    flag->Owner().SetLocalRotation(90);
    EXPECT_TRUE(Shows({{{-15, -5}, kRed}, {{-5, 5}, kBlue}}));

    flag->Owner().SetLocalRotation(0);
    // Fractions of the sprite from its lower left: this keeps x from -10 to 0 and y from 5 to 20.
    flag->SetClip({{0, 0.25f}, {0.5f, 1}});
    EXPECT_TRUE(Shows({{{-2, 11}, kRed}, {{-2, 8}, kGreen}, {{-2, 3}, kBlack}, {{2, 11}, kBlack}}));
}

TEST_F(Drawing, TintsAreClampedAndBlendedOverWhatIsBehind)
{
    struct Case {
        Tint Kind;
        Color Given;
        Color Expected;
    };
    camera->Background = Color{0, 0, 0.4f, 1};
    // Half transparent, so that a colour which was not premultiplied would show.
    const auto sprite = Put<Sprite>({0, 0, 0}, MakeCollection("Veil", {0.8f, 0.4f, 0, 0.5f}), "Plain");
    // Colours are clamped first, so {0.5, 7, -1, 0.5} counts as {0.5, 1, 0, 0.5}. Red is then 0.8
    // * 0.5 at an opacity of 0.25, or 0.1, and the blue behind comes through as 0.4 * 0.75 = 0.3.
    // An additive tint joins the sprite's colour before opacity counts, so white gives 1 * 0.5 in
    // red. Glow leaves the background undimmed, and its blue stays 0.4.
    for (const auto& [kind, given, expected] : {
             Case{Tint::Multiply, kWhite, {0.4f, 0.2f, 0.2f}},
             Case{Tint::Multiply, {0.5f, 7, -1, 0.5f}, {0.1f, 0.1f, 0.3f}},
             Case{Tint::Additive, kBlack, {0.4f, 0.2f, 0.2f}},
             Case{Tint::Additive, kWhite, {0.5f, 0.5f, 0.7f}},
             Case{Tint::Additive, {0, 0.4f, 0, 3}, {0.4f, 0.4f, 0.2f}},
             Case{Tint::Glow, kWhite, {0.4f, 0.2f, 0.4f}},
         }) {
        sprite->SetTint(kind);
        sprite->SetColor(given);
        EXPECT_TRUE(Shows({{{0, 0}, expected}}));
    }
}

TEST_F(Drawing, NearerThenLaterThenTheLaterCameraIsInFront)
{
    const auto first = Put<Sprite>({0, 0, 0}, art, "Plain");
    const auto second = Put<Sprite>({0, 0, 0}, art, "Plain");
    first->SetColor(kRed);
    second->SetColor(kGreen);
    // Switching the first off and on must not bring it to the front: at equal depth the one made
    // later still covers it.
    first->SetActive(false);
    first->SetActive(true);
    for (const float depth : {-50.0f, 0.0f, 50.0f}) {
        second->Owner().SetLocalPosition({0, 0, depth});
        first->Owner().SetLocalPosition({0, 0, depth});
        EXPECT_TRUE(Shows({{{0, 0}, kGreen}}));
        first->Owner().SetLocalPosition({0, 0, depth - 0.00005f});
        EXPECT_TRUE(Shows({{{0, 0}, kRed}}));
    }

    camera->Layers = MaskOf(Layer{0});
    second->Owner().SetLayer(Layer{1});
    // This camera stands 5 to the right, so the second sprite appears from -15 to 5. It covers the
    // middle although the first is nearer, and leaves red at 8.
    Put<Camera>({5, 0, 0}, 1, MaskOf(Layer{1}));
    EXPECT_TRUE(Shows({{{0, 0}, kGreen}, {{8, 0}, kRed}}));
}

TEST_F(Drawing, ANineSliceKeepsItsBordersUntilThereIsNoRoom)
{
    const auto frame = Put<SlicedSprite>({0, 0, 0}, art, "Frame", Vec2{80, 40});
    EXPECT_EQ(frame->Dimensions(), Vec2(160, 80));
    EXPECT_TRUE(Shows({{{-37, 0}, kRed}, {{-33, 0}, kGreen}, {{0, 17}, kRed}, {{0, 14}, kGreen}, {{40, 0}, kBlack}}));

    frame->SetPivot({0, 0.5f});
    // Four units are too few for both borders, so they fill the whole width and no green is left.
    frame->SetSize({4, 40});
    EXPECT_TRUE(Shows({{{-1, 0}, kBlack}, {{0, 0}, kRed}, {{3, 0}, kRed}, {{4, 0}, kBlack}}));
}

TEST_F(Drawing, ClipAreasCutTheirDescendantsForDrawingAndPicking)
{
    const auto outer = Put<ClipArea>({0, 0, 0}, Rect{{-30, -30}, {30, 8}});
    const auto inner = Put<ClipArea>({10, 0, 0}, Rect{{-20, -50}, {50, 50}});
    const auto diamond = Put<Sprite>({0, 0, 0}, art, "Plain");
    Put<Sprite>({-40, 0, -1}, art, "Plain");
    // SetParent keeps a node's place in the world: the diamond stays around the origin though its
    // new parent stands at 10.
    inner->Owner().SetParent(outer->Owner());
    diamond->Owner().SetParent(inner->Owner());
    diamond->SetScale(1);
    diamond->Owner().SetLocalRotation(45);

    // Together the areas leave x from -10 to 30 and y from -30 to 8. The diamond reaches 28.3 from
    // its middle, so 18, -18 is black for lying outside it, not for being clipped. The last sprite
    // has no clip area above it and is drawn whole.
    EXPECT_TRUE(Shows({{{-10, 7}, kWhite},
                       {{-11, 0}, kBlack},
                       {{0, 8}, kBlack},
                       {{25, 0}, kWhite},
                       {{0, -25}, kWhite},
                       {{18, -18}, kBlack},
                       {{-40, 9}, kWhite}}));
    EXPECT_TRUE(ClipArea::Admits(diamond->Owner(), {0, 0}));
    EXPECT_FALSE(ClipArea::Admits(diamond->Owner(), {0, 9}));
}

TEST_F(Drawing, AbuttingPiecesLeaveNoSeamAtAnyZoom)
{
    // Half transparent, so that an overlap shows as well as a gap.
    for (int i = 0; i < 144; ++i)
        Put<Sprite>({900 + i % 12 * 20, 900 + i / 12 * 20, 0}, art, "Plain")->SetAlpha(0.5f);
    constexpr float kFirstZoom = 0.62f;
    constexpr float kZoomStep = 0.0317f;
    // Zoom is worked out from the step, so rounding does not add up: 76 zooms from 0.62 to 2.9975.
    for (int step = 0; kFirstZoom + static_cast<float>(step) * kZoomStep < 3; ++step) {
        const float zoom = kFirstZoom + static_cast<float>(step) * kZoomStep;
        camera->SetZoomFactor(zoom);
        camera->Owner().SetLocalPosition({1010 + zoom, 1010 - zoom * 1.7f, 0});
        const Image image = Renderer::ReadBack();
        // White at half opacity over black is 128. A gap would come out darker and an overlap
        // brighter, near 191.
        for (int i = 0; i < image.Width * image.Height; ++i)
            ASSERT_NEAR(image.Pixels[static_cast<std::size_t>(i) * 4], 128, 1) << "zoom " << zoom;
    }
}

/// Runs with each of the two ways in which a call's textures are read.
class ManyTextures : public Drawing, public testing::WithParamInterface<const char*> {};

TEST_P(ManyTextures, ShareDrawCallsAndWhatIsOutOfSightIsLeftOut)
{
    Overrides::Set("Renderer", GetParam());
    const auto put = [](int i, Vec3 at) {
        return Put<Sprite>(at, MakeCollection("Grey" + std::to_string(i), Color::Grey(i / 10.0f)), "Plain");
    };
    for (int i = 0; i < 3 * QuadBatch::kTexturesPerCall; ++i)
        put(i % 8 + 1, {i % 8 * 10 - 40, 0, 0});
    // None of these three adds a quad: one is out of view, one fully transparent and one disabled.
    put(9, {500, 0, 0});
    put(9, {0, 0, 0})->SetAlpha(0);
    put(9, {0, 0, 0})->SetEnabled(false);
    EXPECT_EQ(Renderer::Batch().Quads, 24);
    EXPECT_EQ(Renderer::Batch().DrawCalls, 1);

    // Eight textures fill a call, so a ninth in sight opens a second one.
    put(9, {40, 0, 0});
    EXPECT_EQ(Renderer::Batch().DrawCalls, 2);
    // Neighbours overlap by half, so each sprite is probed in the left half that the next leaves
    // free: the first, at -45, shows 0.1.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(Shows({{{i * 10 - 45, 0}, Color::Grey((i + 1) / 10.0f)}}));
}
INSTANTIATE_TEST_SUITE_P(Drawing, ManyTextures, testing::Values("hardware", "software"));

TEST_F(Drawing, WritingToATextureShowsInTheNextFrame)
{
    struct Patch : Drawable {
        Rect LocalBounds() const override { return {{-15, -15}, {15, 15}}; }
        void Draw(QuadBatch& batch) override { batch.Add(Mask, LocalBounds(), {0, 0, 30, 30}, kGreen); }
        Texture Mask{30, 30, Texture::Format::Coverage};
    };
    const auto patch = Put<Patch>({0, 0, 0});
    EXPECT_TRUE(Shows({{{-15, 14}, kBlack}}));

    const std::vector<std::uint8_t> opaque(25, 255);
    // Left, top, width and height from the upper left: columns 25 to 29 and rows 20 to 24 are x
    // from 10 to 15 and y from -10 to -5.
    patch->Mask.Write({25, 20, 5, 5}, opaque);
    patch->Mask.Write({0, 0, 5, 5}, opaque);
    EXPECT_TRUE(Shows({{{-15, 14}, kGreen}, {{12, -8}, kGreen}, {{0, 0}, kBlack}}));
    EXPECT_THROW(patch->Mask.Write({26, 0, 5, 5}, opaque), std::out_of_range);
}

TEST_F(Drawing, ATallCoverageTextureReachesTheCardWhole)
{
    // Its rows go up a few at a time; the lowest are the last to go.
    constexpr int kHeight = 3000;
    struct Patch : Drawable {
        Rect LocalBounds() const override { return {{-15, -15}, {15, 15}}; }
        void Draw(QuadBatch& batch) override { batch.Add(Mask, LocalBounds(), {0, kHeight - 30, 30, 30}, kGreen); }
        Texture Mask{30, kHeight, Texture::Format::Coverage};
    };
    const auto patch = Put<Patch>({0, 0, 0});
    std::vector<std::uint8_t> pixels(std::size_t{30} * kHeight);
    // The patch shows rows 2970 to 2999. The last five come out at y from -15 to -10, and rows
    // 2975 to 2979 at 5 to 10.
    std::fill(pixels.end() - 30 * 5, pixels.end(), 255);
    std::fill(pixels.end() - 30 * 25, pixels.end() - 30 * 20, 255);
    patch->Mask.Write({0, 0, 30, kHeight}, pixels);
    EXPECT_TRUE(Shows({{{0, -13}, kGreen}, {{0, 7}, kGreen}, {{0, 2}, kBlack}, {{0, 12}, kBlack}}));
}

TEST_F(Drawing, ACaptureOfAnotherSizeLeavesTheScreenAsItWas)
{
    Put<Sprite>({0, 0, 0}, art, "Flag");
    Renderer::Capture(Assets::DataFolder() / "shot.png", 301, 700);
    const Image shot = Image::Load(Assets::DataFolder() / "shot.png");
    EXPECT_EQ(shot.Width, 301);
    EXPECT_EQ(shot.At(145, 335), kRed);
    // The folder does not exist, so the picture cannot be written, and the screen must keep its
    // size after this failure too.
    EXPECT_THROW(Renderer::Capture(Assets::DataFolder() / "none/shot.png", 50, 50), std::runtime_error);
    EXPECT_EQ(Screen::Size(), Vec2(100, 100));
}

TEST_F(Drawing, WhatAnOpaqueCoverHidesIsNotDrawnButMadeReady)
{
    const auto behind = Put<Sprite>({0, 0, 10}, MakeCollection("Behind", kRed), "Plain");
    const auto cover = Put<SlicedSprite>({0, 0, 0}, art, "Plain", Vec2{120, 120});
    const auto before = Put<Sprite>({20, 20, -10}, art, "Plain");
    before->SetColor(kGreen);
    cover->SetOpaque(true);
    // The first camera, and what lies behind the cover in the second, are out of sight.
    camera->Layers = MaskOf(Layer{0});
    behind->Owner().SetLayer(Layer{0});
    cover->Owner().SetLayer(Layer{1});
    before->Owner().SetLayer(Layer{1});
    Put<Camera>({0, 0, 0}, 1, MaskOf(Layer{1}));
    // These are the cover, 120 wide on a screen of 100, and the sprite in front of it.
    EXPECT_EQ(Renderer::Batch().Drawables, 2);
    EXPECT_TRUE(Shows({{{0, 0}, kWhite}, {{20, 20}, kGreen}}));

    SpriteCollection::EnablePreloading();
    const AtlasPage& page = *behind->CurrentFrame()->Page;
    for (int frame = 0; frame < 100 && !page.IsOnCard(); ++frame) {
        Renderer::Draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(page.IsOnCard());

    struct Case {
        const char* Name;
        std::function<void()> Change;
    };
    // Each case breaks one condition for a cover, which brings the hidden sprite back as the third
    // drawable. The clip area is larger than the screen and cuts nothing in view, yet it counts.
    const Case cases[] = {
        {"see-through", [&] { cover->SetAlpha(0.99f); }},
        {"not promised", [&] { cover->SetOpaque(false); }},
        {"too small",
         [&] {
             cover->SetSize({90, 120});
         }},
        {"turned", [&] { cover->Owner().SetLocalRotation(30); }},
        {"glowing", [&] { cover->SetTint(Tint::Glow); }},
        {"cut by a clip area",
         [&] {
             cover->Owner().SetParent(Put<ClipArea>({0, 0, 0}, Rect{{-80, -80}, {80, 80}})->Owner());
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(Renderer::Batch().Drawables, 3);
        // Puts back whatever a case may have changed, so a new case needs its own property
        // restored here.
        cover->SetAlpha(1);
        cover->SetOpaque(true);
        cover->SetSize({120, 120});
        cover->Owner().SetLocalRotation(0);
        cover->SetTint(Tint::Multiply);
        cover->Owner().SetParent(Scene::Root());
        EXPECT_EQ(Renderer::Batch().Drawables, 2);
    }
}

TEST_F(Drawing, AMissingSpriteIsReportedWhenItIsSet)
{
    const auto sprite = Put<Sprite>({0, 0, 0}, art, "Flag");
    ExpectedFailures failures;
    EXPECT_FALSE(sprite->SetSprite("NoSuchCollection", "Flag"));
    EXPECT_FALSE(sprite->SetSprite(art, "Unicorn"));
    ASSERT_EQ(failures.Reports.size(), 2u);
    EXPECT_NE(failures.Reports[1].find("Unicorn"), std::string::npos);
    // The failed calls leave nothing to draw; the flag set before is not kept.
    EXPECT_EQ(Renderer::Batch().Quads, 0);
}

TEST_F(Drawing, PixelsAreReadWhenNeededAndReleasedWhenIdle)
{
    const auto sprite = Put<Sprite>({0, 0, 0}, art, "Plain");
    const RoutineHandle withoutWindow = sprite->StartRoutine(art.Load());
    StepFrames(1);
    EXPECT_FALSE(withoutWindow.IsRunning());
    EXPECT_FALSE(art.HasPixelsInMemory());

    SpriteCollection::EnablePreloading();
    for (const RoutineHandle load = sprite->StartRoutine(art.Load()); load.IsRunning();)
        StepFrames(1);
    EXPECT_TRUE(art.HasPixelsInMemory());
    EXPECT_TRUE(Shows({{{0, 0}, kWhite}}));

    StepSeconds(2);
    // After 2 seconds the pixels stay under a limit of 3 and go under a limit of 1, and the sprite
    // still draws without them in memory beforehand.
    SpriteCollection::ReleaseUnused(3);
    EXPECT_TRUE(art.HasPixelsInMemory());
    SpriteCollection::ReleaseUnused(1);
    EXPECT_FALSE(art.HasPixelsInMemory());
    EXPECT_TRUE(Shows({{{0, 0}, kWhite}}));
}

} // namespace
} // namespace Testing
