/*
 * Looks up the fixed growth timetable of a growth type in one table that is built on the first
 * call and shared afterwards.
 */
#include "level/rules/LevelDefinitions.h"

namespace Island::LevelDefinitions {

GrowthSchedule GetGrowthSchedule(GrowthType type)
{
    using enum GrowthType;
    constexpr bool V = true;
    constexpr bool H = false;
    static const std::map<GrowthType, GrowthSchedule> schedules = {
        {Grow_H, {{12, H}}},
        {Grow_V, {{12, V}}},
        {Grow_HH, {{7, H}, {18, H}}},
        {Grow_VV, {{7, V}, {18, V}}},
        {Grow_HV, {{9, H}, {20, V}}},
        {Grow_VH, {{9, V}, {20, H}}},
        {Grow_HHH, {{7, H}, {18, H}, {30, H}}},
        {Grow_HVH, {{9, H}, {20, V}, {32, H}}},
        {Grow_VVV, {{7, V}, {18, V}, {30, V}}},
        {Grow_VHV, {{9, V}, {20, H}, {32, V}}},
        {Grow_VHVH, {{7, V}, {17, H}, {30, V}, {46, H}}},
        {Grow_VHVHV, {{10, V}, {25, H}, {45, V}, {70, H}, {100, V}}},
        {Grow_HVHV_Slow, {{12, H}, {30, V}, {54, H}, {84, H}}},
        {Grow_VHVHVH, {{10, V}, {20, H}, {35, V}, {55, H}, {80, V}, {110, H}}},
        {Grow_Tourist, {{12, V}, {36, H}, {72, V}}},
    };
    const auto found = schedules.find(type);
    // None has no row, so it gives an empty schedule, as would a number outside the enum. The
    // caller gets a copy, and changing it leaves the table alone.
    return found == schedules.end() ? GrowthSchedule{} : found->second;
}

} // namespace Island::LevelDefinitions
