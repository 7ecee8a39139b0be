/*
 * Looks up the game's outside addresses in one JSON record and passes them to the platform to
 * open. The record is read afresh for each lookup, so nothing is cached between calls. Web pages
 * go through OpenURL, which logs them, while store links and the support mail go straight to the
 * platform. The mail's text is built from the player's save and the device, then escaped into a
 * mailto link.
 */
#include "foundation/util/Links.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "engine/text/Localisation.h"
#include "foundation/util/GameFiles.h"
#include "platform/Links.h"
#include "platform/SystemInfo.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "services/KestruneUtils.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"

namespace Island::Utils {
namespace {

// Made of letters alone, so it passes through URL escaping unchanged and can still be found
// afterwards.
constexpr std::string_view kLineBreakMarker = "newline";

/// The contents of config/Links.json. In the store's addresses, "{0}" stands for the package id.
struct Addresses {
    std::string PackageID, StoreApp, StorePage, SupportEmail;
    std::string Website, FAQ, Terms, Privacy, Facebook, Twitter, Instagram, Tiktok;
    ENGINE_RECORD(Addresses, PackageID, StoreApp, StorePage, SupportEmail, Website, FAQ, Terms, Privacy, Facebook,
                  Twitter, Instagram, Tiktok);
};

constexpr const char* kAddressesFile = "config/Links.json";

Addresses ReadAddresses()
{
    // A missing file reaches the parser as empty text.
    return FromJson<Addresses>(Assets::ReadText(kAddressesFile).value_or(""));
}

// The member pointer picks which store address to fill in; the package id comes from the same
// record.
void OpenInStore(std::string Addresses::*pattern)
{
    const Addresses addresses = ReadAddresses();
    Platform::Links::Open(Localisation::Format(addresses.*pattern, addresses.PackageID));
}

std::string DescribeStocks()
{
    using enum SpecialPowerType;
    const PlayerSave& save = *playerSave;
    // With 3 dynamites, 1 shuffle, no rockets, 2 magnets and 5 purchases this gives "3.1/0.2.5".
    return fmt::format("{}.{}/{}.{}.{}", save.GetPowerUpCount(Dynamite), save.GetPowerUpCount(Shuffle),
                       save.GetPowerUpCount(Rocket), save.GetPowerUpCount(Magnet), save.Stat_TotalPurchasesMade);
}

std::string SupportEmailBody()
{
    const auto system = Platform::SystemInfo::Read();
    // Without an ads service the consent mark is left off; the save, by contrast, must exist
    // before this is called.
    const bool needsConsent = videoAds && videoAds->IsGDPRManageConsentAllowed();
    const std::string lines[] = {
        fmt::format("Vorrabel - v{}", VersionNumber),
        fmt::format("Device Model: {} ({}MB)", system.DeviceModel, system.MemoryMegabytes),
        fmt::format("Operating System: {}", system.OperatingSystem),
        fmt::format("Install ID: {}", playerSave->InstallID),
        fmt::format("Level Progress: {}", playerSave->GetCoreLevelProgress()),
        fmt::format("Survivor Count: {} ({})", playerSave->RescuedSurvivorCount, GetCountOfUniqueRescuedVIPTypes()),
        fmt::format("Diamond Count: {} ({})", Diamonds.Get(), DescribeStocks()),
        fmt::format("App Language: {}{}", Localisation::Current().Name, needsConsent ? " (EEA)" : ""),
        fmt::format("Cloud Save: {}", SocialUtils::IsLoggedIntoGameHub() ? "Connected" : "Not Connected"),
        "",
        "Bug Description: (Please provide as much detail as possible)",
        "",
        "",
    };
    std::string body;
    for (const std::string& line : lines)
        body.append(line).append(kLineBreakMarker);
    return body;
}

} // namespace

void RequireReadableAddresses()
{
    // The parsed record is dropped: only whether parsing throws matters here.
    RequireGameFile(kAddressesFile, "files", [](std::string_view text) { FromJson<Addresses>(text); });
}

std::string GetAddress(WebPage page)
{
    Addresses addresses = ReadAddresses();
    // The page's enum name doubles as the field's name, so WebPage::FAQ reads Addresses::FAQ. A
    // page added to the enum needs a field spelled the same.
    return GetByPath(Field::Of(addresses), EnumName(page));
}

void OpenURL(std::string_view urlSourcePage, const std::string& url)
{
    KestruneUtils::LogEvent("Open URL", "URL", fmt::format("{}: {}", urlSourcePage, url), false, true);
    Platform::Links::Open(url);
}

void OpenFacebookLink()
{
    OpenURL("Info", GetAddress(WebPage::Facebook));
}

void OpenRateMeLink()
{
    OpenInStore(&Addresses::StoreApp);
}

void OpenAppStoreLinkForAppUpdates()
{
    OpenInStore(&Addresses::StorePage);
}

void SendTechnicalSupportEmail()
{
    // Subject and body are escaped separately, so that an "&" or "=" inside them is not taken for
    // part of the link.
    Platform::Links::Open(fmt::format("mailto:{}?subject={}&body={}", ReadAddresses().SupportEmail,
                                      EscapeURL("Vorrabel Bug Report"), EscapeURL(SupportEmailBody())));
}

std::string EscapeURL(std::string_view text)
{
    // Escaping comes first: done after the replacement, it would escape the percent signs of the
    // line break as well. "AnewlineB" ends as "A%0D%0AB".
    return Strings::Replace(Strings::UrlEscape(text), kLineBreakMarker, "%0D%0A");
}

} // namespace Island::Utils
