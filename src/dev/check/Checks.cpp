/*
 * Runs the checks of one table in order within a headless session, prints what each found under
 * its name, and turns the outcome into the process's exit code. While a check runs, the engine's
 * failures go to that check's own Problems, so it can fail without adding anything itself.
 */
#include "dev/check/Checks.h"

#include "app/Scenes.h"
#include "dev/Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Dev {
namespace {

struct Check {
    std::string_view Name;
    void (*Run)(Problems&);
};

constexpr Check kChecks[] = {
    {"scene", CheckScene},
    {"level packs", CheckLevelPacks},
    {"levels", CheckLevels},
    {"campaign curve", CheckCurve},
    {"campaign order", CheckCampaignOrder},
    {"campaign yield", CheckCampaignYield},
    {"level variety", CheckLevelVariety},
    {"daily list", CheckDailyList},
    {"objective texts", CheckObjectiveTexts},
    {"objective icons", CheckObjectiveIcons},
    {"island stages", CheckIslandStages},
    {"buildings", CheckBuildings},
    {"golden statues", CheckGoldenStatues},
    {"decorations", CheckDecorations},
    {"people", CheckPeople},
    {"chat pictures", CheckChatPictures},
    {"event and product names", CheckEventAndProductNames},
    {"event and product pictures", CheckEventAndProductPictures},
    {"texts", CheckTexts},
    {"terms in code", CheckTermsInCode},
};

} // namespace

void CheckScene(Problems&)
{
    // The argument is unused, since failures while the scene is built arrive through the handler
    // set in RunChecks.
    Engine::Scene::Load(App::BuildGameScene);
}

int RunChecks(const App::Options& options)
{
    const HeadlessSession session(options);
    std::size_t failed = 0;
    for (const Check& check : kChecks) {
        Problems problems;
        // The handler holds a reference to this pass's Problems, so the previous one must be back
        // before the pass ends. The message goes in as a value for "{}", so braces within it, such
        // as "{0}", are not read as a pattern.
        const auto previous = Engine::SetFailureHandler([&](std::string_view what) { problems.Add("{}", what); });
        Engine::Guarded([&] { check.Run(problems); });
        Engine::SetFailureHandler(previous);

        for (const std::string& problem : problems.Found())
            fmt::print("{}: {}\n", check.Name, problem);
        if (problems.Found().empty())
            fmt::print("{}: ok\n", check.Name);
        else
            ++failed;
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
