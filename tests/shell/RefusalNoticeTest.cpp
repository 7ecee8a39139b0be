#include "dev/Driver.h"
#include "dev/Script.h"
#include "dev/Values.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/widgets/OutlinedText.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "shop/refills/BuyLivesScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "refusal"), Dev::Execute);
}

void Launch(Dev::HeadlessSession& session)
{
    session.Launch();
    Play("home 3\nset diamonds 100\nwait 1");
}

App::Options Setting(const char* setting)
{
    App::Options options;
    options.Take("--date", "2026-03-04T12:00");
    options.Take("--set", setting);
    return options;
}

/// A service that says no, and the press that meets it.
struct Refusal {
    const char* Name;
    const char* Setting;
    const char* Presses;
    const char* Notice;
};

const Refusal kRefusals[] = {
    {"StoreRefusesPurchase", "Store.Buy=fail",
     "press Menu_ShopButton\npress Bundle1/IAPBundleButton\npress Store_BuyButton", "Message/PurchaseFailed"},
    {"StoreNotConnected", "Store.Connect=fail", "press Menu_ShopButton\npress Bundle1/IAPBundleButton",
     "Message/PurchaseFailed"},
    {"VideoCannotBeShown", "Ads.Show=fail", "press Menu_ShopButton\npress Shop_DailyRewardVideoButton",
     "Message/VideoFailed"},
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.Name;
}

class RefusalNotice : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalNotice, APressThatAServiceRefusesIsAnsweredWithWhatHappened)
{
    const Refusal& refusal = GetParam();
    Dev::HeadlessSession session(Setting(refusal.Setting));
    Launch(session);
    const MessageBox& box = *Utils::gameUI->MessageBox;
    ASSERT_FALSE(box.IsActive());

    Play(fmt::format("{}\nwait 3", refusal.Presses));
    ASSERT_TRUE(box.IsActive());
    EXPECT_EQ(box.MessageLabel_Medium->GetText(), Localisation::Get(refusal.Notice));
    EXPECT_EQ(Dev::Values::Read("diamonds"), "100");
}

INSTANTIATE_TEST_SUITE_P(Services, RefusalNotice, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.Name); });

// Japanese may break a line between any two letters, so the plea to try again is held together: broken, it would read
// as a word cut in two.
TEST(RefusalNotice, TheJapanesePleaToTryAgainStaysOnOneLine)
{
    Dev::HeadlessSession session({});
    Launch(session);
    Play("set language ja");
    MessageBox& box = *Utils::gameUI->MessageBox;
    const Label& label = *box.MessageLabel_Medium->ParentText;
    constexpr std::size_t kPleaGlyphs = 8; // お試しください。

    for (const char* notice : {"Message/PurchaseFailed", "Message/VideoFailed"}) {
        box.ShowNotice(notice);
        const std::vector<PlacedGlyph>& glyphs = label.Layout().Glyphs;
        ASSERT_GT(glyphs.size(), kPleaGlyphs) << notice;
        const auto plea = glyphs | std::views::drop(glyphs.size() - kPleaGlyphs);
        EXPECT_TRUE(std::ranges::all_of(plea, [&](const PlacedGlyph& glyph) {
            return glyph.Origin.y == glyphs.back().Origin.y;
        })) << notice;
        Play("press MessageBoxOKButton\nwait 1");
    }
    Play("set language en");
}

// Closed before its end, the video for a life says so on its row, rather than that there is no video; a little later
// the button is back, for a player who means to watch again, even one who has put the clock back meanwhile.
TEST(RefusalNotice, AVideoForALifeClosedEarlySaysSoAndThenOffersItselfAgain)
{
    App::Options options;
    options.Take("--date", "2026-03-04T12:00");
    Dev::HeadlessSession session(options);
    Launch(session);
    Play("set save.Lives 1\nset save.NextLife 2026-03-04T12:20:00Z\npress Menu_BuyLivesButton\n"
         "press BuyLives_VideoAd\npress Video_CloseButton\nwait 0.5");
    const BuyLivesScreen& lives = *Utils::gameUI->BuyLivesScreen;
    EXPECT_FALSE(lives.VideoAdButton->ActiveSelf());
    EXPECT_EQ(lives.VideoAdTimerLabel->GetText(), Localisation::Get("BuyLives/VideoEndedEarly"));
    EXPECT_EQ(Dev::Values::Read("save.Lives"), "1");

    Play("away -3600\nwait 4");
    EXPECT_TRUE(lives.VideoAdButton->ActiveSelf());
    Play("press BuyLives_VideoAd\npress Video_CollectButton\nwait 3");
    EXPECT_EQ(Dev::Values::Read("save.Lives"), "2");
}

} // namespace
} // namespace Island
