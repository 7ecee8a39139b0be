#include "app/Session.h"

#include "app/Scenes.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Overrides.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "foundation/Utils.h"
#include "foundation/util/Links.h"
#include "island_catalogue/IslandStages.h"
#include "level/rules/LevelDefinitions.h"
#include "live/DailyDefinitions.h"
#include "platform/Links.h"
#include "platform/local/StandIn.h"
#include "progress/SaveUtils.h"
#include "progress/save/SaveCipher.h"
#include "services/KestruneUtils.h"
#include "services/adverts/AdvertIds.h"
#include "services/standins/StandInScreen.h"
#include "shop/IAPManager.h"
#include "shop/StoreSheet.h"

#include <malloc.h>

namespace App {

using namespace Island;

namespace {

constexpr int kLargeBlockBytes = 1 << 20;

} // namespace

void ApplySettings(const Options& options)
{
    for (const auto& [name, value] : options.Settings) {
        Overrides::Set(name, value);
        try {
            const bool isRemoteValue = ParseEnum<KestruneUtils::RemoteConfigKey>(name).has_value();
            if (!Utils::SetSwitch(name, value) && !isRemoteValue && !Overrides::IsKnown(name))
                throw BadSetting(fmt::format("--set: there is no switch, remote value or service setting {}", name));
        } catch (const std::invalid_argument& error) {
            throw BadSetting(std::string("--set: ") + error.what());
        }
    }
}

Session::Session(const Options& options) : _lock(options.DataFolder), _link(options.Link)
{
    Assets::SetDataFolder(options.DataFolder);
    Preferences::Shared() = Preferences(options.DataFolder);
    if (const auto& setAside = Preferences::Shared().SetAsideAs())
        Log("The stored preferences were damaged, and have been kept as " + setAside->string());

    if (options.Size)
        Screen::SetSize(options.Size->first, options.Size->second);
    if (options.Insets)
        Screen::SetSafeArea(
            {{0, static_cast<float>(options.Insets->second)},
             {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height() - options.Insets->first)}});
    if (options.Seed)
        Random::SetMasterSeed(*options.Seed);
    if (options.Date)
        Clock::Set(*options.Date);
    Utils::Initialise();
    SaveUtils::BeginRun();
    LevelDefinitions::RequireReadableFiles();
    DailyDefinitions::RequireReadableList();
    HomeIslandDefinitions::RequireReadableFiles();
    Utils::RequireReadableAddresses();
    AdvertIds::RequireReadable();
    SaveUtils::RequireReadableKey();
}

Session::~Session()
{
    // The next game in the folder finds all that this one saved. The answers still to come go with the scene; a
    // purchase whose confirmation goes with them is handed over again at the next start, and confirmed then.
    Preferences::WaitForWrites();
    Scene::Clear();
}

void Session::Launch()
{
    IAPManager::Initialise();
    InstallStandInScreens();
    InstallStoreSheet();
    Scene::Load(BuildLoaderScene);
    if (!_link.empty())
        Platform::Links::Activate(_link);
}

int RunProgram(std::string_view name, const std::function<int()>& body,
               const std::function<void(const std::string&)>& tell)
{
    // Pictures and their textures come and go in blocks of megabytes, read on other threads. Each such block is then
    // the system's to give and take back, rather than freed memory that stays in the heap of the thread that read it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    try {
        return body();
    } catch (const std::exception& error) {
        const std::string line = fmt::format("{}: {}", name, error.what());
        Log(line);
        // A wrong option is the caller's, and is told as the command line's other mistakes are: on one line.
        const bool wrongOption = dynamic_cast<const BadSetting*>(&error) != nullptr;
        if (tell && !wrongOption)
            tell(line);
        return wrongOption ? Options::kUsageError : EXIT_FAILURE;
    }
}

} // namespace App
