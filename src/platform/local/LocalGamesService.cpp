/*
 * Plays a games service on top of LocalProfiles: signing in picks a numbered profile, reports
 * raise numbers in it, and the screens read them back. The sign-in is held twice, in memory for
 * this run and in the account file, from which a later run can sign in silently. Reports and the
 * two result screens need a current profile: without one a working report answers false and a
 * screen does not open. Requests read their Behaviour before they do anything else.
 */
#include "engine/core/Assets.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "platform/GamesService.h"
#include "platform/LocalSavedGames.h"
#include "platform/local/LocalProfiles.h"
#include "platform/local/StandIn.h"

namespace Platform {
namespace {

using namespace Engine;
using LocalProfiles::Profile;

const Overrides::Name kSignIn{"Games.SignIn"};
const Overrides::Name kReport{"Games.Report"};
const Overrides::Name kScreens{"Games.Screens"};

/// Names the profile that this data folder last signed in to.
std::filesystem::path AccountFile()
{
    return Assets::DataFolder() / "account.txt";
}

// No number, or one below 1, counts as cancelled. A number past the last profile creates an empty
// one first: with 2 profiles, choosing 3 writes the third. The current profile is set last, so
// when storing fails, whoever was signed in before stays signed in.
SignInStatus SignInTo(std::optional<int> number)
{
    if (!number || *number < 1)
        return SignInStatus::Cancelled;
    try {
        if (*number > LocalProfiles::Count())
            LocalProfiles::Write(*number, {});
        Files::WriteAtomically(AccountFile(), std::to_string(*number));
    } catch (const StorageError&) {
        return SignInStatus::InternalError;
    }
    LocalProfiles::SetCurrent(*number);
    return SignInStatus::Success;
}

void ServeSignIn(const GamesService::SignInAnswer& answer, std::function<void()> work)
{
    // Told to stay silent, neither branch runs and the sign-in gets no answer.
    const Behaviour behaviour = BehaviourOf(kSignIn);
    if (behaviour == Behaviour::Work)
        Dispatcher::Post(std::move(work));
    else if (behaviour == Behaviour::Fail)
        Dispatcher::Post([answer] { answer(SignInStatus::InternalError); });
}

/// Raises one of the player's numbers; the service never lowers one. False when it cannot be stored.
bool Raise(SerializableDictionary<std::string, int> Profile::*table, const std::string& id, int value)
{
    const auto number = LocalProfiles::Current();
    if (!number)
        return false;
    Profile profile = LocalProfiles::Read(*number);
    // The fallback of -1 lies below 0, so a first value of 0 is stored and makes the id known.
    // With 40 stored, reporting 30 writes nothing and still returns true, because the player
    // already has at least that much.
    if ((profile.*table).GetOr(id, -1) >= value)
        return true;
    (profile.*table)[id] = value;
    try {
        LocalProfiles::Write(*number, profile);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

void ServeReport(SerializableDictionary<std::string, int> Profile::*table, const std::string& id, int value,
                 GamesService::ReportAnswer answer)
{
    const Behaviour behaviour = BehaviourOf(kReport);
    if (behaviour == Behaviour::StaySilent)
        return;
    // Raise runs only for Work, and it runs before the answer is posted, so an answer of true
    // speaks of a number that is already stored.
    const bool stored = behaviour == Behaviour::Work && Raise(table, id, value);
    Dispatcher::Post([stored, answer = std::move(answer)] { answer(stored); });
}

/// Stands in for the games service. `Games.SignIn`, `Games.Report` and `Games.Screens` take a Behaviour.
class LocalGamesService : public GamesService {
public:
    bool IsSignedIn() const override { return LocalProfiles::Current().has_value(); }
    SavedGames& GetSavedGames() override { return _savedGames; }

    void SignInSilently(SignInAnswer answer) override
    {
        ServeSignIn(answer, [answer] {
            // The account in the file comes first, then the current profile, which an override may
            // supply. With neither, SignInTo gets no number and the answer is Cancelled.
            const auto remembered = Strings::ParseInt(Files::Read(AccountFile()).value_or(""));
            answer(SignInTo(remembered ? remembered : LocalProfiles::Current()));
        });
    }

    void SignInInteractively(SignInAnswer answer) override
    {
        ServeSignIn(answer, [answer] {
            StandInScreens::Get().ChooseProfile(LocalProfiles::Count(),
                                                [answer](std::optional<int> number) { answer(SignInTo(number)); });
        });
    }

    void RevealAchievement(const std::string& id) override
    {
        // Progress of 0 adds an entry for an id that has none and leaves existing progress alone.
        // Nobody waits for the result.
        ServeReport(&Profile::Percentages, id, 0, [](bool) {});
    }

    void ReportProgress(const std::string& id, float percent, ReportAnswer answer) override
    {
        // The cast drops the fraction: 99.9 is stored as 99, so rounding cannot complete an
        // achievement early.
        ServeReport(&Profile::Percentages, id, static_cast<int>(percent), std::move(answer));
    }

    void ReportScore(const std::string& leaderboardID, int score, ReportAnswer answer) override
    {
        ServeReport(&Profile::Scores, leaderboardID, score, std::move(answer));
    }

    void ShowAchievements(std::function<void()> closed) override
    {
        const auto current = LocalProfiles::Current();
        // There is no error to give here, so Fail and StaySilent look the same: no screen opens.
        if (BehaviourOf(kScreens) != Behaviour::Work || !current)
            return;
        const Profile profile = LocalProfiles::Read(*current);
        StandInScreens::Get().ShowAchievements({profile.Percentages.begin(), profile.Percentages.end()}, closed);
    }

    void ShowLeaderboard(const std::string& leaderboardID, std::function<void()> closed) override
    {
        const auto current = LocalProfiles::Current();
        if (BehaviourOf(kScreens) != Behaviour::Work || !current)
            return;
        std::vector<StandInScreens::Score> scores;
        // Here -1 stands for no score, so a player with 0 points is listed and one who has not
        // played this board is left out.
        for (int number = 1, count = LocalProfiles::Count(); number <= count; ++number)
            if (const int points = LocalProfiles::Read(number).Scores.GetOr(leaderboardID, -1); points >= 0)
                scores.push_back({number, points});
        // The stable sort keeps equal scores in profile order: with 300, 500 and 300 points for
        // profiles 1, 2 and 3, the order is 2, 1, 3.
        std::ranges::stable_sort(scores, std::greater(), &StandInScreens::Score::Points);
        StandInScreens::Get().ShowLeaderboard(scores, *current, closed);
    }

private:
    LocalSavedGames _savedGames{*this};
};

} // namespace

GamesService& Games()
{
    static LocalGamesService service;
    return service;
}

} // namespace Platform
