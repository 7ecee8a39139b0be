#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What the local services share.
namespace Platform {

/// How a request was told to go, with `--set NAME=fail`, `silent` or `throw`.
enum class Behaviour { Work, Fail, StaySilent };

/// Throws for `throw`.
Behaviour BehaviourOf(std::string_view name);

/// The screens that the real services bring with them. Each calls its function once, as it closes.
class StandInScreens {
public:
    struct Score {
        int Profile;
        int Points;
    };

    /// Until this is set, a request that needs a screen throws.
    static void Install(std::unique_ptr<StandInScreens> screens);
    static StandInScreens& Get();

    virtual ~StandInScreens() = default;

    /// The first time, or again from the game's own privacy choices.
    enum class Asking { First, Again };
    virtual void AskConsent(Asking asking, std::function<void(bool agreed)> answer) = 0;
    virtual void PlayVideo(std::function<void(bool watchedToEnd)> closed) = 0;
    virtual void ShowInspector(const std::vector<std::string>& lines, std::function<void()> closed) = 0;
    /// Profiles count from 1; the answer may be the number after the last, for a new one.
    virtual void ChooseProfile(int profileCount, std::function<void(std::optional<int>)> answer) = 0;
    /// `percentages` holds, by id, the achievements that have been revealed or reported.
    virtual void ShowAchievements(const std::map<std::string, int>& percentages, std::function<void()> closed) = 0;
    /// Best first.
    virtual void ShowLeaderboard(const std::vector<Score>& scores, int ownProfile, std::function<void()> closed) = 0;
};

} // namespace Platform
