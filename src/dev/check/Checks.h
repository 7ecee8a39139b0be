#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Dev {

/// What one check of the content has found wrong.
class Problems {
public:
    template <class... Values>
    void Add(fmt::format_string<Values...> pattern, Values&&... values)
    {
        _found.push_back(fmt::format(pattern, std::forward<Values>(values)...));
    }

    const std::vector<std::string>& Found() const { return _found; }

private:
    std::vector<std::string> _found;
};

// A failure that the game reports during a check, such as a missing sprite, fails it too.

/// Building the scene asks for every sprite, sound and text that its layouts name.
void CheckScene(Problems& problems);
void CheckIslandStages(Problems& problems);

/// Every pack can be read, and each group's numbers run on without a gap.
void CheckLevelPacks(Problems& problems);
void CheckLevels(Problems& problems);
void CheckObjectiveTexts(Problems& problems);
void CheckObjectiveIcons(Problems& problems);

/// The stored ratings keep to their bands, with a breather after each hard level.
void CheckCurve(Problems& problems);
/// No level repeats another, objectives take turns, features arrive in order and each on a level that brings nothing
/// else new, and something new comes every ten levels at first.
void CheckCampaignOrder(Problems& problems);
/// The survivors and valuables brought home keep pace with the island.
void CheckCampaignYield(Problems& problems);
/// Every objective, limit, drop-in table and growth schedule is played on some level of the campaign, the tourists
/// or the events.
void CheckLevelVariety(Problems& problems);
void CheckDailyList(Problems& problems);

// These walk the catalogues for every sprite and term that they can name.
void CheckBuildings(Problems& problems);
void CheckGoldenStatues(Problems& problems);
void CheckDecorations(Problems& problems);
void CheckPeople(Problems& problems);
/// What the islanders say to each other and think.
void CheckChatPictures(Problems& problems);
void CheckEventAndProductNames(Problems& problems);
void CheckEventAndProductPictures(Problems& problems);

/// Every translation that exists has every English term, with the same placeholders and tags, and every character of
/// every language has a glyph. A language without a folder is only reported as not yet translated.
void CheckTexts(Problems& problems);
/// Every term that the code names as it stands exists.
void CheckTermsInCode(Problems& problems);

} // namespace Dev
