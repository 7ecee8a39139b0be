/*
 * Sets a switch by name from text, and resets them all, by expanding the list of switches once for
 * each job. Parse picks the parser by the switch's type.
 */
#include "foundation/Switches.h"

#include "engine/core/Strings.h"

#include <stdexcept>

namespace Island::Utils {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text)
{
    if constexpr (std::is_same_v<T, bool>)
        return Engine::Strings::ParseBool(text);
    else if constexpr (std::is_same_v<T, int>)
        return Engine::Strings::ParseInt(text);
    else if constexpr (std::is_enum_v<T>)
        return Engine::ParseEnum<T>(text);
    else
        return T(text);
}

template <class T>
bool Assign(T& target, std::string_view name, std::string_view text)
{
    const std::optional<T> value = Parse<T>(text);
    if (!value)
        throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", name, text));
    // Reached only with a parsed value, so a rejected text leaves the switch as it was.
    target = *value;
    return true;
}

} // namespace

bool SetSwitch(std::string_view name, std::string_view value)
{
// The tests are chained by ||, so the first matching name ends the search.
#define VORRABEL_TRY_SWITCH(Type, Name, Default) (name == #Name && Assign(Name, name, value)) ||
    return VORRABEL_SWITCHES(VORRABEL_TRY_SWITCH) false;
#undef VORRABEL_TRY_SWITCH
}

void ResetSwitches()
{
#define VORRABEL_RESET_SWITCH(Type, Name, Default) Name = Default;
    VORRABEL_SWITCHES(VORRABEL_RESET_SWITCH)
#undef VORRABEL_RESET_SWITCH
}

} // namespace Island::Utils
