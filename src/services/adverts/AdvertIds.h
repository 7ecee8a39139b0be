#pragma once

#include "engine/storage/Record.h"

namespace Common {

/// How the advert service knows the game, from config/Adverts.json.
struct AdvertIds {
    static const AdvertIds& Get();
    /// Throws when the file cannot be read: no video could then be shown, with no word why.
    static void RequireReadable();

    std::string appId;
    std::string adUnitId;
    std::string testAdUnitId;
    Engine::SerializableList<std::string> TestDeviceIds;
    ENGINE_RECORD(AdvertIds, appId, adUnitId, testAdUnitId, TestDeviceIds);
};

} // namespace Common
