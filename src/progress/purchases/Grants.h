#pragma once

#include "foundation/Utils.h"

namespace Island {
struct IAPDefinition;
}

/// What each product gives. The rest of the game uses Purchases.h.
namespace Common::Grants {

/// The island items that stay for good with a player who has paid for the product.
void UnlockDecorations(PlayerSave& save, std::string_view productID);
/// Everything that a new purchase gives but unlimited event tickets, which come after the news of it.
void GiveContents(const IAPDefinition& def);
void GiveEventTickets(const IAPDefinition& def);
/// Shows the success dialog, and closes the screens that are done with.
void Present(const IAPDefinition& def);

} // namespace Common::Grants
