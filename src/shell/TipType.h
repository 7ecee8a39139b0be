#pragma once

#include "engine/core/Enum.h"

namespace Island::TipDefinitions {

/// The advice shown after a lost level. Saves and terms hold the names.
ENGINE_ENUM(TipType, Core_Rafts1, Core_Shelter1, Core_Crates1, Core_Shelters2, Core_Continue1, Core_Survivors1,
            Core_Survivors2, Core_Valuables1, Core_Whirlpools1, Core_Hints1, Core_Hints2, Core_Pirates1, Core_Pirates2,
            Core_Pirates3, Core_Volcanoes1, Core_VIPs1, Core_VIPs2, Core_Island1, Core_Orcas1, PowerUp_General1,
            PowerUp_Dynamite1, PowerUp_Dynamite2, PowerUp_Dynamite3, PowerUp_Dynamite4, PowerUp_Tornado1,
            PowerUp_Tornado2, PowerUp_Rocket1, PowerUp_Magenet1, PowerUp_Magenet2, PowerUp_Magenet3, PowerUp_Magenet4,
            PowerUp_Magenet5);

} // namespace Island::TipDefinitions
