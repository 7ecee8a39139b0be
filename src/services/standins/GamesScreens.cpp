/*
 * Draws the profile chooser, the achievements and the leaderboard for ServiceScreens. Each method
 * works out the size of its window, opens it through StandInScreen and has BuildPagedList call
 * back for the content of one row at a time. The lists are read while the window is being built,
 * so later changes to progress or scores don't show until it is opened again.
 */
#include "engine/core/Strings.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Kit.h"
#include "services/AchievementDefinitions.h"
#include "services/standins/PagedList.h"
#include "services/standins/ServiceScreens.h"
#include "services/standins/StandInScreen.h"
#include "shell/prompts/PromptLayout.h"

namespace Island {
namespace {

constexpr const char* kArt = "SC_Settings";
constexpr float kRowWidth = 444;
constexpr int kComplete = 100;

// An empty percent means that no progress is known, which is not the same as 0: a hidden
// achievement stays hidden when it is empty but shows its name and a bar at 0.
void FillAchievement(Node& row, const AchievementDefinition& definition, std::optional<int> percent)
{
    constexpr auto kName = ui::kHeading.Size(220).Left().Width(250);
    constexpr auto kGoal = ui::kNote.Size(165).Left().Box(250, 40);
    constexpr Vec2 kSize{kRowWidth, 84};
    constexpr float kTextLeft = -144;
    if (definition.StartsHidden && !percent) {
        // With no progress to show, the words have the row to its right end.
        constexpr float kRoom = kRowWidth / 2 - 18 - kTextLeft;
        ui::Inset(row, {0, 0}, kSize);
        ui::Picture(row, {-182, 0}, "icon_locked");
        ui::Label(row, {kTextLeft, 18}, kName.Coloured(ui::kLightBrown).Width(kRoom), Term("StandIn/Hidden"));
        ui::Label(row, {kTextLeft, -13}, kGoal.Box(kRoom, 40), Term("StandIn/HiddenGoal"));
        return;
    }
    ui::Card(row, {0, 0}, kSize);
    // The picture's name comes from the goal's key, with "Achievements/Goal_" turned into
    // "achievement_". A new achievement therefore needs a picture named to match.
    ui::Picture(row, {-182, 2}, kArt, Strings::Replace(definition.GoalKey, "Achievements/Goal_", "achievement_"));
    ui::Label(row, {-144, 20}, kName, Term(definition.LocalisationKey));
    ui::Label(row, {-144, -11}, kGoal, Localisation::Get(definition.GoalKey, Culture::Grouped(definition.Requirement)));
    // An empty optional compares as less than any number, so unknown progress goes on to the bar.
    if (percent >= kComplete) {
        ui::Picture(row, {162, 2}, "icon_trophy");
        return;
    }
    const auto bar = ui::Bar(row, {162, 2}, {96, 30});
    // The cast comes before the division; in whole numbers, anything under 100 would give 0.
    bar->SetValue(static_cast<float>(percent.value_or(0)) / kComplete);
    bar->Text->SetText(Localisation::Get("StandIn/Percent", percent.value_or(0)));
}

void FillScore(Node& row, int rank, const ServiceScreens::Score& score, bool own)
{
    ui::Card(row, {0, 0}, {kRowWidth, 64});
    ui::Badge(row, {-186, 2}, Culture::Grouped(rank), rank == 1 ? ui::Tone::Yellow : ui::Tone::Blue);
    ui::Label(row, {-154, 2}, ui::kHeading.Size(230).Left().Width(220),
              Localisation::Get(own ? "StandIn/OwnProfile" : "StandIn/Profile", score.Profile));
    ui::Label(row, {204, 2}, ui::kHeading.Right().Width(130), Culture::Grouped(score.Points));
}

} // namespace

// Answers with the number of the chosen profile, with profileCount + 1 for a new one, or with
// nothing if the window is closed.
void ServiceScreens::ChooseProfile(int profileCount, std::function<void(std::optional<int>)> answer)
{
    constexpr int kMostRows = 4;
    constexpr float kRowHeight = 80;
    const int rows = profileCount + 1;
    // Two profiles make three rows and a height of 480. Five make six rows, of which four fit on a
    // page, so 64 is added for the page arrows: 624.
    const float height = 240 + kRowHeight * std::min(rows, kMostRows) + (rows > kMostRows ? 64 : 0);
    StandInScreen::Open("SignIn", {440, height}, "StandIn/SignInTitle", [&](StandInScreen& screen) {
        screen.AddCloseButton("SignIn_CloseButton", [answer] { answer({}); });
        ui::Bob(ui::Picture(screen.Window, {0, height / 2 - 102}, kArt, "setting_cloud", 120));
        BuildPagedList(*screen.Window, height / 2 - 168, kRowHeight, kMostRows, rows, [&](Node& row, int index) {
            const int number = index + 1;
            const auto button = number > profileCount
                                    ? ui::BlueButton(row, "SignIn_NewProfile", {0, 0},
                                                     ui::Icon("icon_plus", Term("StandIn/NewProfile")), {340, 70})
                                    : ui::GreenButton(row, fmt::format("SignIn_Profile{}", number), {0, 0},
                                                      Localisation::Get("StandIn/Profile", number), {340, 70});
            screen.CloseOn(*button->Button, [answer, number] { answer(number); });
        });
    });
}

void ServiceScreens::ShowAchievements(const std::map<std::string, int>& percentages, std::function<void()> closed)
{
    const auto& all = AchievementDefinitions::AchievementDefinitionsList();
    StandInScreen::Open("Achievements", {496, 810}, "Settings/Achievements", [&](StandInScreen& screen) {
        screen.AddCloseButton("Achievements_CloseButton", closed);
        BuildPagedList(*screen.Window, 356, 90, 7, static_cast<int>(all.size()), [&](Node& row, int index) {
            const AchievementDefinition& definition = all.begin()[index].second;
            // A missing entry is passed on as empty rather than as 0, which FillAchievement needs
            // to keep hidden achievements hidden.
            const auto known = percentages.find(definition.GooglePlayID);
            FillAchievement(row, definition, known != percentages.end() ? std::optional(known->second) : std::nullopt);
        });
    });
}

// Ranks come from the position in scores, so the caller must pass them sorted with the best first.
void ServiceScreens::ShowLeaderboard(const std::vector<Score>& scores, int ownProfile, std::function<void()> closed)
{
    constexpr float kScoreRow = 66;
    constexpr float kListTop = 120;
    constexpr float kWellY = -40;
    constexpr float kWellMargin = 16;
    constexpr float kSceneHeight = 180;
    constexpr float kNoScoresHeight = 100;
    // A taller screen gives the list whole rows more, from the same share of its extra height as the credits take.
    constexpr float kShareOfExtra = 0.8f;
    const float extra = 2 * kShareOfExtra * std::max(0.0f, Utils::Device->ExtraDisplayHeight);
    // Rounded down to whole rows, and grow is worked out from the rows, not from extra. With an
    // extra of 160, two rows fit, so a page has six and the window grows by 132.
    const int rowsPerPage = 4 + static_cast<int>(extra / kScoreRow);
    const float grow = kScoreRow * static_cast<float>(rowsPerPage - 4);
    const Vec2 well{kRowWidth + 16, 336 + grow};
    const float wellTop = kWellY + well.y / 2;
    StandInScreen::Open("Leaderboard", {496, 640 + grow}, "Settings/Leaderboard", [&](StandInScreen& screen) {
        screen.AddCloseButton("Leaderboard_CloseButton", closed);
        ui::Rays(screen.Window, {0, 206 + grow / 2}, 150);
        ui::Bob(ui::Picture(screen.Window, {0, 206 + grow / 2}, "icon_trophy_lg"));
        ui::Inset(screen.Window, {0, kWellY}, well);
        const auto count = static_cast<int>(scores.size());
        BuildPagedList(*screen.Window, kListTop + grow / 2, kScoreRow, rowsPerPage, count, [&](Node& row, int index) {
            FillScore(row, index + 1, scores[index], scores[index].Profile == ownProfile);
        });
        // What the rows leave of the well shows the podium, and, with no scores, says how to win a place on it.
        const float rowsBottom = kListTop + grow / 2 - kScoreRow * static_cast<float>(std::min(count, rowsPerPage));
        // Room between the last row and the bottom of the well. At four rows a page, one score
        // leaves 262, enough for the 212 that the podium needs with its margins; two leave 196, so
        // it is left out.
        const float free = rowsBottom - (kWellY - well.y / 2);
        const auto podium = [&](float y) {
            Prompt::Hero(Prompt::Scene(screen.Window, {0, y}, "scene_day"), {0, -4}, "hero_podium");
        };
        if (count == 0) {
            // Splits the spare height evenly above, between and below the podium and the text: 56
            // in a well of 336, or about 19 each.
            const float gap = (well.y - kSceneHeight - kNoScoresHeight) / 3;
            podium(wellTop - gap - kSceneHeight / 2);
            ui::Label(screen.Window, {0, kWellY - well.y / 2 + gap + kNoScoresHeight / 2},
                      ui::kBody.Box(380, kNoScoresHeight), Term("StandIn/NoScores"));
        } else if (count < rowsPerPage && free >= kSceneHeight + 2 * kWellMargin) {
            podium(rowsBottom - free / 2);
        }
    });
}

} // namespace Island
