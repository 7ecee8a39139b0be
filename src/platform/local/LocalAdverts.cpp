/*
 * Answers advert requests locally. A request first reads its own override for a Behaviour, and an
 * answer then goes out through the Dispatcher, a load after a short delay. A successful load hands
 * over a video held by shared pointer, which can be shown once before its expiry and plays on the
 * StandInScreens. What the game passes in gathers in one map, and the inspector prints that map.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "platform/AdvertService.h"
#include "platform/local/StandIn.h"

#include <fmt/format.h>

namespace Platform {
namespace {

using namespace Engine;

const Overrides::Name kStart{"Ads.Start"};
const Overrides::Name kLoad{"Ads.Load"};
const Overrides::Name kShow{"Ads.Show"};
const Overrides::Name kLifeMinutes{"Ads.LifeMinutes"};
const Overrides::Name kLoadSeconds{"Ads.LoadSeconds"};

constexpr float kUsualLoadSeconds = 0.25f;
/// On a return the game replaces only a video that can still be shown, so ours outlast any absence.
constexpr float kUsualLifeMinutes = 365 * 24 * 60;
constexpr std::string_view kToldToFail = "The local service was told to fail";

float Setting(std::string_view name, float usual)
{
    // Text that does not parse as a number gives the usual value, so a mistyped setting does not
    // stop the service.
    return Strings::ParseFloat(Overrides::Get(name)).value_or(usual);
}

class LocalVideo : public RewardedAd, public std::enable_shared_from_this<LocalVideo> {
public:
    bool CanShow() const override { return !_used && DateTime::UtcNow() < _expiry; }
    bool HasOpened() const override { return _opened; }
    std::optional<std::string> AdapterName() const override { return "LocalAdverts"; }

    void Show(std::function<void()> rewarded) override
    {
        // Spent before the behaviour is read, so a show that fails or stays silent uses the video
        // up too, and CanShow is false from here on.
        _used = true;
        const Behaviour behaviour = BehaviourOf(kShow);
        // The queued call holds a shared pointer to the video, so the video lives until the call
        // has run even if the game lets go of it.
        if (behaviour == Behaviour::Fail)
            Dispatcher::Post([self = shared_from_this()] { self->FailedToShow.Raise(kToldToFail); });
        if (behaviour != Behaviour::Work)
            return;

        StandInScreens::Get().PlayVideo([self = shared_from_this(), rewarded](bool watchedToEnd) {
            // The reward comes before Closed, so a Closed handler can already count on it. A video
            // left early raises Closed alone.
            if (watchedToEnd)
                rewarded();
            self->Closed.Raise();
        });
        // Not reached when no screens are installed: Get throws above, and HasOpened stays false.
        _opened = true;
        Dispatcher::Post([self = shared_from_this()] { self->Paid.Raise({0, "USD", "Precise"}); });
    }

private:
    // Fixed when the video is made, which is when the load is answered, not when it was asked for.
    // With a life of 2 minutes, a video made at 12:00 can be shown until 12:02.
    DateTime _expiry = DateTime::UtcNow().AddMinutes(Setting(kLifeMinutes, kUsualLifeMinutes));
    bool _used = false;
    bool _opened = false;
};

/// Stands in for the advert service. Its video is a short card that sells nothing and earns nothing.
///
/// `Ads.Start`, `Ads.Load` and `Ads.Show` take a Behaviour; `Ads.LoadSeconds` and `Ads.LifeMinutes` take a number.
class LocalAdverts : public AdvertService {
public:
    void Initialise(const Configuration& configuration, std::function<void()> done) override
    {
        const Behaviour behaviour = BehaviourOf(kStart);
        if (behaviour == Behaviour::Fail)
            throw std::runtime_error(std::string(kToldToFail));
        _facts["app"] = configuration.AppID;
        // When told to stay silent, the app is still recorded for the inspector, but `done` is not
        // called.
        if (behaviour == Behaviour::Work)
            Dispatcher::Post(std::move(done));
    }

    void LoadRewarded(const std::string& adUnitID, LoadAnswer answer) override
    {
        const Behaviour behaviour = BehaviourOf(kLoad);
        _facts["unit"] = adUnitID;
        if (behaviour == Behaviour::StaySilent)
            return;
        // The behaviour was read when the load was asked for, so changing the override during the
        // delay does not affect this load. A failure takes as long as a success.
        Dispatcher::PostAfter(Setting(kLoadSeconds, kUsualLoadSeconds), [behaviour, answer] {
            if (behaviour == Behaviour::Fail)
                answer(nullptr, kToldToFail);
            else
                answer(std::make_shared<LocalVideo>(), "");
        });
    }

    void SetConsentMetadata(const std::string& key, bool value) override { _facts[key] = fmt::to_string(value); }

    void OpenInspector(std::function<void()> closed) override
    {
        std::vector<std::string> lines;
        lines.reserve(_facts.size());
        for (const auto& [name, value] : _facts)
            lines.push_back(fmt::format("{}: {}", name, value));
        StandInScreens::Get().ShowInspector(lines, std::move(closed));
    }

private:
    /// What the game has told the service, for the inspector.
    std::map<std::string, std::string> _facts;
};

} // namespace

AdvertService& Adverts()
{
    static LocalAdverts service;
    return service;
}

} // namespace Platform
