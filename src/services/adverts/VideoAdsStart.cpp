/*
 * Brings the advert service up behind a consent check. UpdateCMPConsentInformation asks for the
 * consent status, and OnCMPConsentInfoUpdated either raises RequiresGDPRExplainer or carries on.
 * Wherever the check ends, even in an error, HandleGDPRCheckFinished goes on to Initialise, so a
 * failed check does not hold up the start. The service then answers through OnServiceInitialised,
 * which sets isInitialised, passes the consent on and may request the first advert.
 */
#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "foundation/util/GameFiles.h"
#include "platform/AdvertService.h"
#include "platform/ConsentService.h"
#include "services/Attempt.h"
#include "services/VideoAds.h"
#include "services/adverts/AdvertIds.h"

namespace Common {
namespace {

using Platform::Consent;
using Platform::ConsentError;
using Platform::ConsentStatus;

void LogError(const ConsentError& error)
{
    Utils::Log(fmt::format("Error {}: {}", error.Code, error.Message));
}

/// Hands the second network the player's answer.
void PassOnConsent()
{
    for (const char* key : {"gdpr.consent", "privacy.consent"})
        Platform::Adverts().SetConsentMetadata(key, Consent().AllowsPersonalisedAds());
}

} // namespace

constexpr const char* kAdvertIdsFile = "config/Adverts.json";

const AdvertIds& AdvertIds::Get()
{
    // Read and parsed on the first call, then kept until the program ends. A file whose text
    // cannot be read counts as an empty JSON object.
    static const auto ids = FromJson<AdvertIds>(Assets::ReadText(kAdvertIdsFile).value_or("{}"));
    return ids;
}

void AdvertIds::RequireReadable()
{
    // The parsed ids are dropped here: the parse serves only as the check, and Get does its own.
    Utils::RequireGameFile(kAdvertIdsFile, "files", [](std::string_view text) { FromJson<AdvertIds>(text); });
}

std::vector<std::string> VideoAds::GetTestDeviceIds()
{
    return AdvertIds::Get().TestDeviceIds;
}

void VideoAds::Awake()
{
    // A second instance destroys its own node, so the first stays the one behind Utils::videoAds.
    if (Utils::videoAds)
        Owner().Destroy();
    else
        Utils::videoAds = this;
}

Routine VideoAds::UpdateCMPConsentInformation()
{
    co_await EndOfFrame();
    Platform::ConsentService::Request request;
    if (Utils::TestMode) {
        // Forgets the earlier answer, so that a test run goes through the check afresh.
        Consent().Reset();
        request.TestDeviceIDs = GetTestDeviceIds();
        request.PretendToBeInEEA = Utils::TestMode_ForceGDPRConsent;
    }
    Utils::Log("Updating Consent...");
    const auto update = [&] {
        Consent().Update(request, [self = Ref(this)](const auto& error) { self->OnCMPConsentInfoUpdated(error); });
    };
    // When the request itself fails, the callback cannot be relied on to carry the start on, so it
    // is done here.
    if (!Attempt(update))
        HandleGDPRCheckFinished();
}

void VideoAds::OnCMPConsentInfoUpdated(const std::optional<ConsentError>& error)
{
    Utils::Log("Consent updated...");
    if (error) {
        Utils::Log("Error...");
        LogError(*error);
        return HandleGDPRCheckFinished();
    }
    Utils::Log(fmt::format("ConsentStatus: {}", Consent().Status()));
    // The start waits on this branch: Initialise is reached only after ShowFirstTimePrivacyConsent
    // has had its form dismissed or failed to show it.
    if (Consent().Status() == ConsentStatus::Required)
        RequiresGDPRExplainer.Raise();
    else
        HandleGDPRCheckFinished();
}

void VideoAds::ShowFirstTimePrivacyConsent()
{
    Utils::Log("ShowFirstTimePrivacyConsent");
    const auto dismissed = [self = Ref(this)](const std::optional<ConsentError>& error) {
        if (error)
            LogError(*error);
        self->HandleGDPRCheckFinished();
    };
    if (!Attempt([&] { Consent().ShowFormIfRequired(dismissed); }))
        HandleGDPRCheckFinished();
}

void VideoAds::HandleGDPRCheckFinished()
{
    Utils::Log("HandleGDPRCheckFinished");
    Initialise();
}

void VideoAds::Initialise()
{
    Utils::Log("VideoAds.Initialise");
    Utils::LogWithTimestamp1("Video Ad: Start initialise");
    if (!isInitialised) {
        try {
            Platform::Adverts().Initialise(
                {AdvertIds::Get().appId, Utils::TestMode ? GetTestDeviceIds() : std::vector<std::string>()},
                [self = Ref(this)] { self->OnServiceInitialised(); });
        } catch (const std::exception& failure) {
            KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("VideoAds.Initialise: {}", failure.what()));
            // Raised on failure too, so that whoever waits for the event is not held up.
            // isInitialised stays false, so a later call tries again.
            VideoAdsInitialised.Raise();
        }
    }
    Utils::LogWithTimestamp1("Video Ad: End Initialise");
}

void VideoAds::OnServiceInitialised()
{
    isInitialised = true;
    // Comes before the first advert is requested below, so that the request is made with the
    // player's answer already in place.
    PassOnConsent();
    Utils::LogWithTimestamp1("Video Ad: Initialise Complete");
    VideoAdsInitialised.Raise();
    KestruneUtils::CrashReport_SetCustomLogMessage("VideoAds.Initialise: Advert service initialised");
    // A service that answers only after the loader gave up on it has missed the first request.
    if (Utils::SaveFileIsLoaded)
        RequestFirstAdLoad();
}

bool VideoAds::IsGDPRManageConsentAllowed() const
{
    const ConsentStatus status = Consent().Status();
    // With any other status SettingsScreen hides its consent button, and ShowPrivacyOptionsForm
    // returns at once.
    return status == ConsentStatus::Obtained || status == ConsentStatus::Required;
}

void VideoAds::ShowPrivacyOptionsForm()
{
    if (!IsGDPRManageConsentAllowed())
        return;
    Attempt([] {
        Consent().ShowPrivacyOptions([](const std::optional<ConsentError>& error) {
            if (error)
                Utils::Log("Error showing privacy options form with error: " + error->Message);
            // Runs after an error as well, passing on whatever answer the consent service then
            // holds.
            PassOnConsent();
        });
    });
}

Routine VideoAds::RequestIDFATrackingOnLaunch()
{
    co_await NextFrame();
    Initialise();
}

Routine VideoAds::RequestIDFATracking(VideoAdType followUp)
{
    co_await NextFrame();
    // ShowRewardedVideo makes its own checks, so nothing follows if no video is available or one
    // is already showing.
    ShowRewardedVideo(followUp);
}

void VideoAds::OpenAdInspector()
{
    StartRoutine(OpenAdInspectorAfterFrame());
}

Routine VideoAds::OpenAdInspectorAfterFrame()
{
    co_await EndOfFrame();
    Platform::Adverts().OpenInspector([] { Utils::Log("Inspector Closed"); });
}

} // namespace Common
