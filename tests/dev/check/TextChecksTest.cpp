/*
 * Runs the text check on a small English and French set written into the data folder and compares
 * the problems with exact lists. The first round holds one fault of each kind, the second leaves
 * just a missing term. The localisation is reloaded after each change, and at the end the real
 * source folder and its texts return for later tests.
 */
#include "dev/check/Checks.h"
#include "engine/core/Assets.h"
#include "engine/storage/Files.h"
#include "engine/text/Localisation.h"
#include "support/Testing.h"

namespace Dev {
namespace {

using namespace Engine;

TEST(TextChecks, ATranslationMustMatchEnglishTermForTermAndBeDrawable)
{
    const std::filesystem::path realAssets = Assets::Source("");
    Assets::SetSourceFolder(Assets::DataFolder());
    const auto write = [](const char* file, std::string_view json) {
        Files::WriteAtomically(Assets::Source("text") / file, json);
    };
    write("en/Menu.json", R"({"Menu/Level": "Level {0} of {1}", "Menu/Tip": "<size=-20>[b]Tap[/b]</size> here",
                             "Menu/Play": "Play", "Menu/Gone": "Gone"})");
    // One fault per entry: {0} twice instead of {0} and {1}, a lost size tag, a character without
    // a glyph, an empty text and a key unknown to English.
    write("fr/Menu.json", R"({"Menu/Level": "Niveau {0} sur {0}", "Menu/Tip": "[b]Touche[/b] ici",
                             "Menu/Play": "Jouer \u1200", "Menu/Gone": "", "Menu/Extra": "En trop"})");
    Localisation::Reload();

    Problems problems;
    CheckTexts(problems);
    const std::vector<std::string> expected = {
        "French \"Menu/Gone\" is empty",
        "French \"Menu/Level\" has other placeholders than English",
        "French \"Menu/Tip\" has other tags than English",
        "French has \"Menu/Extra\", which English does not",
        "French \"Menu/Play\" has characters that no font draws: U+1200",
    };
    EXPECT_EQ(problems.Found(), expected) << "and a language without a folder is no problem";

    // A language may keep its own words whole where English needs nothing of the kind.
    write("fr/Menu.json", R"({"Menu/Level": "Niveau {1} sur {0}",
                             "Menu/Tip": "<size=-20>[b]Touche[/b]</size> <nobr>ici</nobr>", "Menu/Play": "Jouer"})");
    Localisation::Reload();
    Problems lacking;
    CheckTexts(lacking);
    // Swapping {0} and {1} is accepted, and so is the added nobr tag. A key left out altogether
    // counts as lacking, not as empty.
    EXPECT_EQ(lacking.Found(), std::vector<std::string>{"French lacks \"Menu/Gone\""});

    Assets::SetSourceFolder(realAssets);
    Localisation::Reload();
}

} // namespace
} // namespace Dev
