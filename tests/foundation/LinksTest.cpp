/*
 * Replaces the opener of links with one that records the address, so the tests can look at what
 * would be opened. The first test compares addresses and logged events; the second parses the
 * support mail back into its fields.
 */
#include "foundation/util/Links.h"

#include "platform/Links.h"
#include "progress/PlayerSave.h"
#include "support/AnalyticsLog.h"

namespace Island::Utils {
namespace {

using namespace Testing;

TEST(OutwardLinks, OpenTheConfiguredAddresses)
{
    Lines opened;
    Platform::Links::SetOpener([&](const std::string& address) { opened.push_back(address); });
    StartAnalytics();
    for (const WebPage page : EnumValues<WebPage>())
        EXPECT_TRUE(GetAddress(page).starts_with("https://")) << EnumName(page);

    OpenFacebookLink();
    OpenRateMeLink();
    EXPECT_EQ(opened.at(0), GetAddress(WebPage::Facebook));
    EXPECT_TRUE(opened.at(1).ends_with(".vorrabel"));
    // Exactly one event for two openings: the second link is opened without this log line.
    EXPECT_EQ(TakeEvents(), Lines{"Open URL URL=Info: " + opened[0]});
}

TEST(OutwardLinks, TheSupportMailCannotBeAlteredByWhatItQuotes)
{
    std::string link;
    Platform::Links::SetOpener([&](const std::string& address) { link = address; });
    // Put into the link as it stands, the "&cc=x" would become a field of its own and add a
    // recipient.
    playerSave->InstallID = "1+1&cc=x";
    Diamonds = 120;
    Power_Rocket = 3;
    SendTechnicalSupportEmail();

    const Platform::Links::LinkActivation mail{link};
    EXPECT_TRUE(link.starts_with("mailto:"));
    EXPECT_EQ(mail.QueryValue("subject"), "Vorrabel Bug Report");
    EXPECT_FALSE(mail.QueryValue("cc"));
    const Lines body = Strings::Split(mail.QueryValue("body").value(), '\n');
    // The body's lines end in "\r\n"; splitting at "\n" leaves the "\r" on each.
    EXPECT_EQ(body.at(3), "Install ID: 1+1&cc=x\r");
    EXPECT_EQ(body.at(6), "Diamond Count: 120 (0.0/3.0.0)\r");
}

} // namespace
} // namespace Island::Utils
