/*
 * Declares the game's answers to the local platform's requests for a window; no result is returned
 * directly, for each comes later through the callback passed in: a bool, a profile number that may
 * be absent, or a bare signal of closing.
 */
#pragma once

#include "platform/local/StandIn.h"

namespace Island {

/// The local services' screens, built from the game's own kit.
class ServiceScreens : public Platform::StandInScreens {
public:
    void AskConsent(Asking asking, std::function<void(bool)> answer) override;
    void PlayVideo(std::function<void(bool)> closed) override;
    void ShowInspector(const std::vector<std::string>& lines, std::function<void()> closed) override;

    void ChooseProfile(int profileCount, std::function<void(std::optional<int>)> answer) override;
    void ShowAchievements(const std::map<std::string, int>& percentages, std::function<void()> closed) override;
    void ShowLeaderboard(const std::vector<Score>& scores, int ownProfile, std::function<void()> closed) override;
};

} // namespace Island
