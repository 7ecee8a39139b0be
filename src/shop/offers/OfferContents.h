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

/// The penguin lodge's tickets are promised to a player who lacks them, and reported to one who has them by now.
enum class Telling { Promise, Report };

std::vector<OfferItem> ContentsOf(const IAPDefinition& def, Telling telling = Telling::Promise);

} // namespace Island
