#pragma once

#include <string>
#include <vector>

namespace Island {

struct IAPDefinition;

/// The collection of the items' icons.
inline constexpr const char* kOfferIcons = "SC_Shop";
inline constexpr std::string_view kTicketIconPrefix = "icon_ticketstack_";

/// One thing that a product gives, as the player is told of it.
struct OfferItem {
    enum class Kinds { Period, Decoration, Diamonds, PowerUp };

    Kinds Kind;
    std::string Icon;
    std::string NameKey;
    /// How many, or for how long.
    std::string Count;
};

/// The penguin lodge's tickets are listed only to a player who lacks them.
std::vector<OfferItem> ContentsOf(const IAPDefinition& def);

} // namespace Island
