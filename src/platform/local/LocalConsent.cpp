/*
 * Decides whether consent is needed, asks for it and remembers the answer. Update settles the
 * requirement, which lives in memory and is unknown again in a new run, while the answer lives in
 * a file and outlasts the run. Status combines the two, and ShowFormIfRequired acts on it.
 * Requests pass through Serve, which turns the Behaviour into work, an error or silence.
 */
#include "engine/core/Assets.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Files.h"
#include "platform/ConsentService.h"
#include "platform/local/StandIn.h"

namespace Platform {
namespace {

using namespace Engine;

const Overrides::Name kRegion{"Consent.Region"};
const Overrides::Name kAnswer{"Consent.Answer"};
const Overrides::Name kUpdate{"Consent.Update"};
const Overrides::Name kForm{"Consent.Form"};

constexpr std::string_view kAgreed = "agreed\n";
constexpr std::string_view kRefused = "refused\n";

/// Stands in for the consent service, and keeps the answer in "consent.txt" in the data folder.
///
/// `Consent.Region=other` is a place where nobody is asked, and `Consent.Answer=yes` or `no` answers the first form
/// unseen. `Consent.Update` and `Consent.Form` take a Behaviour.
class LocalConsent : public ConsentService {
public:
    void Update(const Request& request, Answer answer) override
    {
        // The lambda runs after this call, so it copies the request and the answer instead of
        // referring to them. Holding `this` is fine because the service is a static.
        Serve(kUpdate, answer, [=, this] {
            // The request's flag wins over the region: with the flag set, consent is required even
            // when the region is "other".
            _required = request.PretendToBeInEEA || Overrides::Get(kRegion) != "other";
            answer({});
        });
    }

    ConsentStatus Status() const override
    {
        // An empty optional is not equal to false, so before the first update this test fails and
        // the file is looked at next.
        if (_required == false)
            return ConsentStatus::NotRequired;
        // That the file can be read is enough: a stored refusal is Obtained as well, and only
        // AllowsPersonalisedAds tells the two answers apart.
        if (Files::Read(File()))
            return ConsentStatus::Obtained;
        return _required ? ConsentStatus::Required : ConsentStatus::Unknown;
    }

    bool AllowsPersonalisedAds() const override { return _required == false || Files::Read(File()) == kAgreed; }

    void ShowFormIfRequired(Answer dismissed) override
    {
        Serve(kForm, dismissed, [=, this] {
            // Not required, already answered and still unknown all end here, without a form and
            // without an error.
            if (Status() != ConsentStatus::Required)
                dismissed({});
            else if (const auto preset = Overrides::Find(kAnswer))
                dismissed(Store(preset == "yes"));
            else
                Ask(StandInScreens::Asking::First, dismissed);
        });
    }

    void ShowPrivacyOptions(Answer dismissed) override
    {
        Serve(kForm, dismissed, [=, this] { Ask(StandInScreens::Asking::Again, dismissed); });
    }

    bool IsFormOpen() const override { return _formIsOpen; }

    void Reset() override
    {
        std::error_code ignored;
        std::filesystem::remove(File(), ignored);
        // With the file gone as well, Status is back to Unknown, and no form appears until Update
        // has run again.
        _required.reset();
    }

private:
    static std::filesystem::path File() { return Assets::DataFolder() / "consent.txt"; }

    static void Serve(std::string_view request, const Answer& answer, std::function<void()> work)
    {
        // Told to throw, this throws straight out of the request. Told to stay silent, neither
        // branch below runs and the answer does not come.
        const Behaviour behaviour = BehaviourOf(request);
        if (behaviour == Behaviour::Work)
            Dispatcher::Post(std::move(work));
        else if (behaviour == Behaviour::Fail)
            Dispatcher::Post([answer] { answer(ConsentError{1, "The local service was told to fail"}); });
    }

    static std::optional<ConsentError> Store(bool agreed)
    {
        try {
            Files::WriteAtomically(File(), agreed ? kAgreed : kRefused);
            return {};
        } catch (const StorageError& error) {
            return ConsentError{2, error.what()};
        }
    }

    void Ask(StandInScreens::Asking asking, const Answer& dismissed)
    {
        StandInScreens::Get().AskConsent(asking, [=, this](bool agreed) {
            // Cleared before the answer goes out, so a handler that asks IsFormOpen hears that the
            // form has gone.
            _formIsOpen = false;
            dismissed(Store(agreed));
        });
        _formIsOpen = true;
    }

    /// Unknown until an update has been answered.
    std::optional<bool> _required;
    bool _formIsOpen = false;
};

} // namespace

ConsentService& Consent()
{
    static LocalConsent service;
    return service;
}

} // namespace Platform
