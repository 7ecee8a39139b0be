#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

/// What one showing earned the game's maker.
struct AdValue {
    std::int64_t Micros = 0;
    std::string Currency;
    std::string Precision;
};

/// A loaded video, which can be shown once. Letting go of it destroys it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    /// `rewarded` is called before Closed, and only when the video was watched to its end.
    virtual void Show(std::function<void()> rewarded) = 0;
    virtual bool HasOpened() const = 0;
    /// The mediation adapter that served it, if that is known.
    virtual std::optional<std::string> AdapterName() const = 0;

    Engine::Event<> Closed;
    Engine::Event<std::string_view> FailedToShow;
    Engine::Event<const AdValue&> Paid;
};

/// The platform's advert service. Every answer and event comes later, on the main thread.
class AdvertService {
public:
    struct Configuration {
        std::string AppID;
        std::vector<std::string> TestDeviceIDs;
    };
    /// With the video, or else with what went wrong.
    using LoadAnswer = std::function<void(std::shared_ptr<RewardedAd> ad, std::string_view error)>;

    virtual ~AdvertService() = default;

    virtual void Initialise(const Configuration& configuration, std::function<void()> done) = 0;
    virtual void LoadRewarded(const std::string& adUnitID, LoadAnswer answer) = 0;
    /// For the second network, which the service mediates.
    virtual void SetConsentMetadata(const std::string& key, bool value) = 0;
    virtual void OpenInspector(std::function<void()> closed) = 0;
};

AdvertService& Adverts();

} // namespace Platform
