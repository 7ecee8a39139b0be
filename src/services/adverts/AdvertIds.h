#pragma once

#include "engine/storage/Record.h"

namespace Common {

/// How the advert service knows the game, from config/Adverts.json.
struct AdvertIds {
    static const AdvertIds& Get();

    std::string appId;
    std::string adUnitId;
    std::string testAdUnitId;
    Engine::SerializableList<std::string> TestDeviceIds;
    ENGINE_RECORD(AdvertIds, appId, adUnitId, testAdUnitId, TestDeviceIds);
};

} // namespace Common
