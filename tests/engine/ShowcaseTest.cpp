/*
 * Builds a scene with text in several writing systems, tinted and clipped sprites and a burst of
 * particles, and drives it with script commands. For a picture, a child process seeds the random
 * numbers, loads the scene, runs the script and hands back the bytes of the PNG, so that two runs
 * can be compared byte for byte. The second test loads the same scene in the test process and
 * checks the messages of scripts that fail.
 */
#include "dev/ChildProcess.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "foundation/ui/Kit.h"
#include "support/StageFixture.h"

namespace Island {
namespace {

/// One of everything that the engine draws. Its button sets off the particles.
void BuildShowcase(Node& root)
{
    Node& page = ui::Page(BuildStage(root).Interface, "Showcase");
    BuildSoundManager(root);

    const char* lines[] = {"Größe, façade, año", "Chơi tiếp nhé", "Спаси всех!", "みんなを助けよう", "모두 구조하세요"};
    for (int i = 0; i < 5; ++i)
        ui::Label(page, {0, 420 - 58 * i}, ui::kOutlined.Size(400), lines[i]);

    // Additive black adds nothing, so the first emblem shows its own colours beside the two that
    // are changed.
    const std::pair<Tint, Color> tints[] = {
        {Tint::Additive, Color::Black()}, {Tint::Additive, Color::Grey(0.6f)}, {Tint::Multiply, ui::kRed}};
    for (int i = 0; i < 3; ++i)
        ui::Group(page, "Tinted", {-180 + 120 * i, 60})
            .Add<Sprite>("SC_Display", "emblem", tints[i].first)
            ->SetColor(tints[i].second);
    Node& clipped = ui::Group(page, "Clipped", {180, 60});
    clipped.Add<ClipArea>(Rect{{-50, -20}, {10, 50}});
    clipped.Add<Sprite>("SC_Display", "emblem");

    const auto sparks = ui::Group(page, "Sparks", {0, -140})
                            .Add<ParticleSystem>(ParticleSettings{.Collection = "SC_Effects",
                                                                  .Sprites = {"fx_sparkle", "fx_confetti"},
                                                                  .Bursts = {{0, 60}},
                                                                  .Size = {14, 30},
                                                                  .Speed = {80, 420},
                                                                  .Colors = {ui::kYellow, ui::kRed, ui::kWhite},
                                                                  .Gravity = 200,
                                                                  .Spin = {-200, 200}});
    const auto button = ui::GreenButton(page, "Burst", {0, -360}, "Play", ui::kWideButton);
    // The lambda holds its own copy of the handle, since the local one is gone by the time the
    // button is pressed.
    button->Button->Clicked.Subscribe([sparks](Button&) { sparks->Play(); });
}

/// Run with VORRABEL_SHOTS set to a folder to keep the pictures.
std::string PictureAfter(std::string script, int scale)
{
    const char* keepIn = std::getenv("VORRABEL_SHOTS");
    // Runs of one scale share a file name, so a later picture overwrites an earlier one. The test
    // compares the returned bytes, not the files.
    const auto file = (keepIn ? keepIn : Assets::DataFolder()) / fmt::format("showcase-{}x.png", scale);
    Dev::ChildProcess run([&] {
        Dev::CollectReportedFailures();
        // Seed and size come before the scene, so that whatever it picks or lays out while it is
        // built starts from the same state.
        Random::SetMasterSeed(7);
        Screen::SetSize(540 * scale, 960 * scale);
        Scene::Load(BuildShowcase);
        std::ranges::for_each(Dev::ParseScript(script + "\nshot \"" + file.string() + '"', "showcase"), Dev::Execute);
        return Files::Read(file).value();
    });
    return run.Join().value();
}

TEST(Showcase, TheSameSeedAndScriptGiveTheSamePicture)
{
    for (const int scale : {1, 2}) {
        const std::string pressed = "press Burst\nwait 0.3";
        const std::string unpressed = PictureAfter("wait 1", scale);
        const std::string picture = PictureAfter(pressed, scale);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole PNG files.
        EXPECT_TRUE(picture == PictureAfter(pressed, scale));
        // Without this, a button that set off nothing would pass.
        EXPECT_TRUE(picture != unpressed);
    }
}

TEST(Scripts, AWrongLineFailsWithItsPlace)
{
    Scene::Load(BuildShowcase);
    const std::pair<const char*, const char*> cases[] = {
        {"\n# note\njump 1", "s:3: jump 1: there is no such command"},
        {"tap 1", "s:1: tap 1: expected tap X Y"},
        {"wait soon", "s:1: wait soon: \"soon\" is not a number"},
        {"press Nothing", "s:1: press Nothing: Nothing cannot be pressed; these can: Burst"},
        {"expect labels \"Chơi tiếp nhé\"\nexpect buttons !Burst", "s:2: expect buttons !Burst: buttons is Burst"},
        {"print \"open", "s:1: a quote is not closed"},
    };
    for (const auto& [script, message] : cases) {
        try {
            std::ranges::for_each(Dev::ParseScript(script, "s"), Dev::Execute);
            ADD_FAILURE() << script;
        } catch (const Dev::Failure& failure) {
            EXPECT_STREQ(failure.what(), message);
        }
    }
}

} // namespace
} // namespace Island
