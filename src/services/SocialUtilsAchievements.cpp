/*
 * Turns raw progress into percentages and reports them to the games service one at a time.
 * UpdateAchievementProgress drops what need not be sent, then either sends at once or queues,
 * depending on submissionInProgress. Each answer calls ProcessNextAchievementInQueue, which keeps
 * the chain going until the queue is empty. A completion enters the player's save only after the
 * service has accepted it.
 */
#include "engine/core/Dispatcher.h"
#include "platform/GamesService.h"
#include "progress/PlayerSave.h"
#include "services/AchievementDefinitions.h"
#include "services/Attempt.h"
#include "services/SocialUtils.h"

namespace Common::SocialUtils {
namespace {

using AchievementDefinitions::AchievementDefinitionsList;
using AchievementDefinitions::AchievementType;

constexpr float kComplete = 100;
/// Lets the service's banner for one completion pass before the next.
constexpr float kSecondsBeforeCompletion = 0.5f;

struct AchievementSubmission {
    // Kept while a report waits or is under way, so the definitions must stay where they are in
    // memory.
    const AchievementDefinition* AchievementDef;
    float ProgressPercentage;

    bool Completes() const { return ProgressPercentage >= kComplete; }
};

std::vector<AchievementSubmission> achievementQueue;
bool submissionInProgress = false;

void UnlockAchievement(AchievementSubmission submission);

bool IsRecorded(AchievementType type)
{
    return std::ranges::count(Utils::playerSave->Achievements, type) > 0;
}

void LogAchievementAnalyticsEvent(AchievementType type)
{
    // The same completion can be queued twice before the first is accepted. This check keeps the
    // second from being saved and logged again.
    if (IsRecorded(type))
        return;
    Utils::Log(fmt::format("Record Achievement: {}", type));
    Utils::playerSave->Achievements.push_back(type);
    KestruneUtils::LogEvent("Achievement_Unlocked", "Achievement", EnumName(type), false, true);
}

void ProcessNextAchievementInQueue()
{
    // The flag stays true through the delay before a completion, so progress arriving meanwhile
    // joins the queue.
    submissionInProgress = !achievementQueue.empty();
    if (!submissionInProgress)
        return;
    // With 40, 100 and 70 waiting, 100 goes first, then 40, then 70. Equal cases keep their order
    // of arrival.
    const auto completion = std::ranges::find_if(achievementQueue, &AchievementSubmission::Completes);
    const auto chosen = completion != achievementQueue.end() ? completion : achievementQueue.begin();
    // Copied because erase invalidates the iterator.
    const AchievementSubmission next = *chosen;
    achievementQueue.erase(chosen);
    if (next.Completes())
        Dispatcher::PostAfter(kSecondsBeforeCompletion, [next] { UnlockAchievement(next); });
    else
        UnlockAchievement(next);
}

/// When the report cannot be sent, the queue waits for the next new one.
void UnlockAchievement(AchievementSubmission submission)
{
    const auto send = [submission] {
        const std::string& id = submission.AchievementDef->GooglePlayID;
        if (submission.AchievementDef->StartsHidden)
            Platform::Games().RevealAchievement(id);
        // A refused report is neither saved nor queued again. As the achievement stays unrecorded,
        // a later progress update can send it anew.
        Platform::Games().ReportProgress(id, submission.ProgressPercentage, [submission](bool succeeded) {
            if (succeeded && submission.Completes())
                LogAchievementAnalyticsEvent(submission.AchievementDef->AchievementType);
            ProcessNextAchievementInQueue();
        });
    };
    // Sign-in is checked again because it may have ended while the submission waited.
    submissionInProgress = IsLoggedIntoGameHub() && Attempt(send);
}

} // namespace

void UpdateAchievementProgress(AchievementType achievementType, int progress)
{
    const AchievementDefinition* definition = AchievementDefinitionsList().Find(achievementType);
    if (!IsLoggedIntoGameHub() || !definition || IsRecorded(achievementType))
        return;
    // A tier stays silent until the one before it is reached. If that needs 10 and this one 40,
    // progress 8 sends nothing and progress 10 sends 25.
    const AchievementDefinition* tierBefore = AchievementDefinitionsList().Find(definition->Prerequisite);
    if (tierBefore && progress < tierBefore->Requirement)
        return;

    const float share = static_cast<float>(progress) / static_cast<float>(definition->Requirement);
    // Rounding down keeps 199 of 200 at 99, short of completion, and the cap turns 10 of 8 into
    // 100.
    const AchievementSubmission submission{definition, std::min(std::floor(share * kComplete), kComplete)};
    if (submissionInProgress)
        achievementQueue.push_back(submission);
    else
        UnlockAchievement(submission);
}

} // namespace Common::SocialUtils
