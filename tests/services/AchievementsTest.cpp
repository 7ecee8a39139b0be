/*
 * Checks which achievement progress reaches the games service and when a completion is recorded in
 * the save. Reports pass through a queue, so Reported first lets time run and then reads the local
 * profile. The save's Achievements list holds only completions that arrived, which is what allows
 * a lost one to be sent again.
 */
#include "engine/core/Overrides.h"
#include "engine/text/Localisation.h"
#include "platform/local/LocalProfiles.h"
#include "progress/PlayerSave.h"
#include "services/AchievementDefinitions.h"
#include "services/SocialUtils.h"
#include "support/AnalyticsLog.h"

namespace {

using namespace Island;
using namespace Testing;
using enum AchievementDefinitions::AchievementType;

class Achievements : public testing::Test {
protected:
    Achievements()
    {
        Overrides::Set("Games.SignedIn", "true");
        StartAnalytics();
    }

    /// What the service holds once the queue has run dry; -1 for nothing.
    static int Reported(AchievementDefinitions::AchievementType type)
    {
        StepSeconds(3);
        const auto& definition = AchievementDefinitions::AchievementDefinitionsList().at(type);
        return Platform::LocalProfiles::Read(1).Percentages.GetOr(definition.GooglePlayID, -1);
    }
};

TEST_F(Achievements, TiersAreReportedUpToTheFirstUnfinishedAndRecordedOnce)
{
    // With 600 rescued the second tier is full and the third stands at 30 percent. The fourth is
    // held back because the third is unfinished. A first tier is reported even at 0, as Events1
    // shows, while VIP2 waits for the tier before it.
    Utils::playerSave->RescuedSurvivorCount = 600;
    AchievementDefinitions::CheckAllAchievements();
    // The second check must log no unlock again, so each name appears once in the events below.
    AchievementDefinitions::CheckAllAchievements();
    EXPECT_EQ(Reported(Survivor2), 100);
    EXPECT_EQ(Reported(Survivor3), 30);
    EXPECT_EQ(Reported(Survivor4), -1);
    EXPECT_EQ(Reported(Events1), 0);
    EXPECT_EQ(Reported(VIP2), -1);
    EXPECT_EQ(TakeEvents("Achievement_Unlocked Achievement=S"),
              (Lines{"Achievement_Unlocked Achievement=Survivor1", "Achievement_Unlocked Achievement=Survivor2"}));
}

TEST_F(Achievements, ACompletionThatDidNotArriveIsSentAgain)
{
    // The service may answer with a failure or throw. Neither may reach the caller or leave a
    // completion in the save.
    for (const char* behaviour : {"fail", "throw"}) {
        Overrides::Set("Games.Report", behaviour);
        SocialUtils::UpdateAchievementProgress(Pirates, 100);
        EXPECT_EQ(Reported(Pirates), -1);
        EXPECT_TRUE(Utils::playerSave->Achievements.empty());
    }
    Overrides::Set("Games.Report", "");
    SocialUtils::UpdateAchievementProgress(Pirates, 100);
    EXPECT_EQ(Reported(Pirates), 100);
    EXPECT_EQ(Utils::playerSave->Achievements.size(), 1u);
}

TEST_F(Achievements, EveryTypeIsDefinedAndHasItsTexts)
{
    const auto& all = AchievementDefinitions::AchievementDefinitionsList();
    // One value of the enum has no definition, hence the subtraction.
    EXPECT_EQ(all.size(), EnumValues<AchievementDefinitions::AchievementType>().size() - 1);
    for (const auto& [type, definition] : all)
        EXPECT_TRUE(Localisation::HasTerm(definition.LocalisationKey) && Localisation::HasTerm(definition.GoalKey));
}

} // namespace
