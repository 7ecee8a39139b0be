/*
 * Turns the saved records into XML and back, and mends a player record as it is read.
 * ReadPlayerDocument parses the document, runs Repair over the record and tells by comparing two
 * serialisations whether anything changed. Repair first walks all fields generically through
 * NumberRepair, then applies the narrower rules for single members. Settings are read without any
 * repair.
 */
#include "progress/save/SaveDocuments.h"

#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "island_catalogue/BuildSites.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"

namespace Common::SaveUtils {
namespace {

/// Far beyond anything that play reaches, and far enough from the limit of an int to go on counting.
constexpr int kLargestCount = 1'000'000'000;

/// Makes every number in a record safe to calculate with.
struct NumberRepair {
    // Picks the overload for the field's shape. The overloads for records, lists, maps and
    // nullables call back into this one, so the walk goes down to scalars at any depth.
    void Apply(const Field& field) const { std::visit(*this, field.Shape); }

    void operator()(const ScalarField& scalar) const
    {
        std::visit(
            []<class Pointer>(const Pointer& value) {
                // Other scalar types pass through unchanged. NaN and the infinities become 0,
                // while a finite value is kept whatever its size.
                if constexpr (std::is_same_v<Pointer, int*>)
                    *value = std::clamp(*value, -kLargestCount, kLargestCount);
                else if constexpr (std::is_same_v<Pointer, float*> || std::is_same_v<Pointer, double*>)
                    *value = std::isfinite(*value) ? *value : 0;
            },
            scalar.Value);
    }

    void operator()(const RecordField& record) const
    {
        for (const auto& member : record.Members)
            Apply(member.Value);
    }

    void operator()(const ListField& list) const
    {
        for (size_t index = 0; index < list.Size(); ++index)
            list.WithElement(index, [this](const Field& element) { Apply(element); });
    }

    void operator()(const MapField& map) const
    {
        // Only the values are repaired; the keys stay as they were read.
        map.ForEach([this](const Field&, const Field& value) { Apply(value); });
    }

    void operator()(const NullableField& nullable) const
    {
        if (nullable.HasValue())
            nullable.WithValue([this](const Field& value) { Apply(value); });
    }
};

/// Counts that play only ever raises from 0, and the points and cargo waiting to be counted: below 0 they would show
/// as such, or take away once counted.
constexpr int PlayerSave::*kCounts[] = {
    &PlayerSave::RescuedSurvivorCount,     &PlayerSave::RescuedTouristCount,
    &PlayerSave::RescuedPenguinCount,      &PlayerSave::ValuableQueue,
    &PlayerSave::EventProgressQueue,       &PlayerSave::ActiveEventProgress,
    &PlayerSave::UnlimitedLivesMaxSeconds, &PlayerSave::SeasonalOfferCount,
};

void RepairCounts(PlayerSave& save)
{
    for (const auto count : kCounts)
        save.*count = std::max(save.*count, 0);
    save.ActiveEventLastRewardTier = std::max(save.ActiveEventLastRewardTier, -1);
    save.CurrentSession.LevelsAttempted = std::max(save.CurrentSession.LevelsAttempted, 0);
    for (auto& [group, level] : save.LevelProgress)
        level = std::max(level, 0);
    for (const std::shared_ptr<Mission>& mission : save.ActiveMissions) {
        if (mission) {
            // The inner max keeps the upper bound from falling below 0, since std::clamp is
            // undefined when its bounds are crossed. The next line relies on Progress being mended
            // already: with a requirement of 10, progress 12 and previous progress 15 both end as
            // 10.
            mission->Progress = std::clamp(mission->Progress, 0, std::max(mission->Requirement, 0));
            mission->PreviousProgress = std::clamp(mission->PreviousProgress, 0, mission->Progress);
        }
    }
}

void RepairStocks(PlayerSave& save)
{
    for (int* stock : {&save.Lives, &save.EventTickets, &save._pdcounter, &save._pscounter, &save._pmcounter,
                       &save._prcounter, &save._hscounter})
        *stock = std::max(*stock, 0);
    save._dcounter = std::max(save._dcounter, 0.0);
    for (std::int64_t* ticks : {&save._itedcounter, &save._itlcdcounter})
        *ticks = DateTime(*ticks).Ticks();
}

/// Gives the month the days of the calendar, and each day all its levels.
void RepairMonth(PlayerSave_MonthlyChallengeProgress& month, DateTime firstDay)
{
    month.Year = firstDay.Year();
    month.Month = firstDay.Month();
    // Surplus days are cut and missing ones are added as fresh entries, so a month of 30 days ends
    // with 30 results.
    month.Results.resize(DateTime::DaysInMonth(month.Year, month.Month));
    for (auto& day : month.Results) {
        day.Attempts.resize(PlayerSave_DailyChallengeResults::kLevelsPerDay);
        day.Completed.resize(PlayerSave_DailyChallengeResults::kLevelsPerDay);
        // A day's first start is free only while its level has no attempts.
        for (int& attempts : day.Attempts)
            attempts = std::max(attempts, 0);
    }
}

void RepairDailyChallenges(PlayerSave& save)
{
    // The map is emptied before the loop, which puts back only the months whose key makes a date:
    // "2024_03" is parsed as "2024-03-01". An entry with any other key is dropped.
    for (auto& [key, month] : std::exchange(save.DailyChallengeProgress, {})) {
        if (const auto firstDay = DateTime::ParseIso(Strings::Replace(key, "_", "-") + "-01")) {
            RepairMonth(month, *firstDay);
            save.DailyChallengeProgress.Add(key, std::move(month));
        }
    }
}

// The null test has to come first, as the others dereference the mission. The location test keeps
// the index within MissionGiverLocations.
bool IsDamaged(const std::shared_ptr<Mission>& mission)
{
    return !mission || mission->SurvivorVariation.SurvivorType == SurvivorDefinitions::SurvivorType::Normal ||
           mission->Requirement <= 0 || mission->DiamondReward < 0 || mission->ItemRewardCount < 0 ||
           mission->LocationIndex < 0 ||
           mission->LocationIndex >= std::ssize(HomeIslandDefinitions::MissionGiverLocations);
}

// The order matters. NumberRepair goes first because std::max(NaN, 0.0) returns NaN, so
// RepairStocks alone would not mend such a double. Damaged missions are erased before RepairCounts
// fits the progress of the remaining ones to their requirement.
void Repair(PlayerSave& save)
{
    NumberRepair().Apply(FieldsOf(save));
    RepairStocks(save);
    RepairDailyChallenges(save);
    std::erase_if(save.ActiveMissions, IsDamaged);
    RepairCounts(save);
    save.IslandTileDetailStates.erase(PlayerSave::TileDetail::None);
}

} // namespace

std::string SerializeObject(const PlayerSave& record)
{
    return ToXml(record);
}

std::string SerializeObject(const SettingsSave& record)
{
    return ToXml(record);
}

ReadPlayerSave ReadPlayerDocument(std::string_view document)
{
    const auto record = std::make_shared<PlayerSave>(FromXml<PlayerSave>(document));
    // The baseline is the record written out again, not the document itself, so a mere difference
    // in formatting does not count as a repair.
    const std::string asRead = SerializeObject(*record);
    Repair(*record);
    return {record, SerializeObject(*record) != asRead};
}

SettingsSave ReadSettingsDocument(std::string_view document)
{
    return FromXml<SettingsSave>(document);
}

// The scalars in the result are pointers into the record, so writing through them changes it, and
// the record must outlive the field.
Field FieldsOf(PlayerSave& record)
{
    return Field::Of(record);
}

Field FieldsOf(SettingsSave& record)
{
    return Field::Of(record);
}

} // namespace Common::SaveUtils
