#include "foundation/widgets/LanguageToggle.h"

#include "engine/text/Localisation.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

struct Placement {
    std::string_view Language;
    Vec2 VIPLabel1;
    Vec2 VIPLabel2;
    float TraderBoatX;
    float EventTicketX;
};

// clang-format off
constexpr Placement kPlacements[] = {
    {"en", {0, 16}, {0, -18},  22,  99},
    {"fr", {0, 16}, {0, -18},  50, 119},
    {"de", {0, 16}, {0, -18},  77, 119},
    {"es", {0, 16}, {0, -18},  50, 119},
    {"pt", {0, 16}, {0, -18},  50, 119},
    {"it", {0, 16}, {0, -18},  50, 119},
    {"ru", {0, 16}, {0, -18},  50, 119},
    {"ko", {0, 16}, {0, -18},  42,  89},
    {"ja", {0, 16}, {0, -18},  50, 109},
    {"id", {0, 16}, {0, -18},  50, 109},
    {"vi", {0, 16}, {0, -18},  50, 109},
};
// clang-format on
// The trader's boat sits between her sheet's heading, which shrinks to end by x 20, and the close button, so it stays
// between x 22 and 77.
// The continue screen's two VIP lines are centred one under the other, as one block beside the VIP, in every
// language.
constexpr float kTraderBoatY = -52;
/// Where the ticket sits in a language that has no row of its own.
constexpr float kEventTicketX = 119;

// Terms of the localisation data, each naming a weight in every language.
constexpr std::string_view kLightFont = "Font/Main-400";
constexpr std::string_view kMediumFont = "Font/Main-560";
constexpr std::string_view kHeavyFont = "Font/Main-640";

/// Places in Localisation::Languages.
constexpr std::size_t ToggleShortlist[] = {0, 9, 10};

void Place(const Ref<Node>& node, Vec2 position)
{
    if (node)
        Utils::SetLocalXY(node, position.x, position.y);
}

void SetLanguage(std::size_t place)
{
    Localisation::SetLanguage(Localisation::Languages()[place].Name);
}

} // namespace

void LanguageToggle::Start()
{
    Localisation::LanguageChanged.Subscribe(this, &LanguageToggle::UpdateForLanguage);
    UpdateForLanguage();
}

void LanguageToggle::UpdateForLanguage()
{
    const Localisation::Language& language = Localisation::Current();
    Utils::Log(fmt::format("Language Changed to {}", language.Name));
    if (MainMenu_PlayButton_Outline) {
        const bool crowded = language.Code == "de" || language.Code == "vi";
        MainMenu_PlayButton_Outline->SetFontTerm(std::string(crowded ? kLightFont : kHeavyFont));
    }
    if (CollectionScreen_VIPRescues_Outline)
        CollectionScreen_VIPRescues_Outline->SetFontTerm(std::string(language.Code == "fr" ? kLightFont : kMediumFont));
    const auto row = std::ranges::find(kPlacements, language.Code, &Placement::Language);
    const bool placed = row != std::end(kPlacements);
    if (placed) {
        Place(ContinueScreen_VIPLabel1, row->VIPLabel1);
        Place(ContinueScreen_VIPLabel2, row->VIPLabel2);
        Place(TraderOfferScreen_TraderBoat, {row->TraderBoatX, kTraderBoatY});
    }
    if (EventScreen_PlayButtonEventTicket)
        Utils::SetLocalX(EventScreen_PlayButtonEventTicket, placed ? row->EventTicketX : kEventTicketX);
    Utils::Log("Language Changed complete");
}

void LanguageToggle::ToggleLanguage()
{
    index = index + 1 < Localisation::Languages().size() ? index + 1 : 0;
    SetLanguage(index);
}

void LanguageToggle::ToggleLanguageShortlist()
{
    index = index + 1 < std::size(ToggleShortlist) ? index + 1 : 0;
    SetLanguage(ToggleShortlist[index]);
}

} // namespace Island
