/*
 * Builds translation keys for survivors and VIPs and looks up their text.
 */
#include "foundation/Utils.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island::SurvivorDefinitions {

std::string GetSurvivorName(SurvivorType type)
{
    return Utils::GetTranslation(IsVIPType(type) ? "VIP/VIP" : "VIP/Survivor");
}

std::string GetSurvivorNamePlural(SurvivorType type)
{
    return Utils::GetTranslation(IsVIPType(type) ? "VIP/VIPs" : "VIP/Survivors");
}

std::string GetVIPName(SurvivorType type, bool isFemale)
{
    // The key contains the enum's name, as in "VIP/Doctor" and "VIP/Doctor_Female", so renaming a
    // kind means renaming its terms too.
    return Utils::GetTranslation(fmt::format("VIP/{}{}", type, isFemale ? "_Female" : ""));
}

} // namespace Island::SurvivorDefinitions
