#include "foundation/util/Links.h"
#include "progress/save/SaveCipher.h"
#include "services/adverts/AdvertIds.h"
#include "support/StandInAssets.h"
#include "support/StartRefused.h"

#include <gtest/gtest.h>

namespace Island {
namespace {

// The game does not start on a settings file of its own that it cannot read: without it, links would lead nowhere,
// no video would play and the cloud copy would go unwritten, each with no word why.
TEST(GameFiles, SettingsThatCannotBeReadStopTheGameAndNameTheFile)
{
    const struct {
        const char* File;
        void (*Require)();
        const char* Sound;
    } files[] = {
        {"config/Links.json", Utils::RequireReadableAddresses, R"({"Website": "https://example.com"})"},
        {"config/Adverts.json", Common::AdvertIds::RequireReadable, R"({"appId": "app", "TestDeviceIds": ["a"]})"},
        {"config/SaveCipher.json", Common::SaveUtils::RequireReadableKey, R"({"cryptKey1": "abcd"})"},
    };
    const struct {
        const char* Case;
        std::optional<std::string> Text;
        const char* Told;
    } damages[] = {
        {"garbage", "}{ not settings", "cannot be read"},
        {"truncated", R"({"Website": "https://exa)", "cannot be read"},
        {"wrongly typed", R"({"appId": 3, "TestDeviceIds": 4, "cryptKey1": [], "Website": {}})", "cannot be read"},
        {"empty", "", "cannot be read"},
        {"missing", std::nullopt, "is missing"},
    };
    for (const auto& [file, require, sound] : files) {
        {
            const Testing::StandInAssets assets;
            assets.Write(file, sound);
            Testing::ExpectStartRefused(require, nullptr, file);
        }
        for (const auto& [name, text, told] : damages) {
            const Testing::StandInAssets assets;
            if (text)
                assets.Write(file, *text);
            const std::string expected = fmt::format("{} {}", file, told);
            Testing::ExpectStartRefused(require, expected.c_str(), fmt::format("{}, {}", file, name));
        }
    }
}

} // namespace
} // namespace Island
