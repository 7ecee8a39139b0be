/*
 * Takes the player from launch to the game scene while the outside services start. Awake keeps the
 * shared managers alive and listens for links; Start subscribes to the services' events and begins
 * StartServices. That routine starts one service at a time and waits in WaitFor until a flag is
 * set or time runs out, while the event handlers do nothing more than set those flags or move the
 * consent steps on. The game scene loads whatever the services answered.
 */
#include "app/LoaderScript.h"

#include "app/Scenes.h"
#include "engine/input/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/widgets/Dialogs.h"
#include "platform/ConsentService.h"
#include "platform/Links.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/NotificationManager.h"
#include "services/Notifications.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "services/settings/SettingsScreen.h"

namespace Island {
namespace {

void Instance_LinkActivated(const Platform::Links::LinkActivation& link)
{
    // A link without an event ID is passed on too, with an empty string.
    const std::string eventID = link.QueryValue("eventid").value_or("");
    Utils::Log("Loader - URI: " + link.Uri);
    Utils::Log("Loader - RAW QS: " + link.RawQueryString());
    Utils::Log("Loader - Event ID: " + eventID);
    Utils::SetDeepLinkedEventID(eventID);
}

void LoadGameScene()
{
    Utils::Log("LoaderScript complete. Loading Game Scene");
    Scene::LoadAsync(App::BuildGameScene);
}

} // namespace

void LoaderScript::Awake()
{
    Utils::notificationManager = NotificationManager;
    Scene::KeepAcrossLoads(NotificationManager->Owner());
    Scene::KeepAcrossLoads(VideoAd->Owner());
    GDPRExplainer->Close(false);
    // Not in Start: the link that opened the game may come before that.
    Platform::Links::LinkActivated.Subscribe(this, Instance_LinkActivated);
}

void LoaderScript::Start()
{
    Utils::Log("Loader starting");
    FitCamera();
    if (!SaveUtils::DoesSaveFileExist())
        SettingsScreen::SetDefaultFirstLaunchLanguage();
    // Has to come before StartServices, or an answer given at once would find nobody listening and
    // cost the full wait.
    Subscribe();
    StartRoutine(StartServices());
}

void LoaderScript::FitCamera()
{
    // The width is capped at the height, so a wide screen is fitted as a square: 1920 by 1080
    // counts as 1080 by 1080.
    UICamera->SetZoomFactor(DeviceDisplay::FittingZoom(std::min(Screen::Width(), Screen::Height()), Screen::Height()));
}

void LoaderScript::Subscribe()
{
    Screen::Resized.Subscribe(this, &LoaderScript::FitCamera);
    // The result is ignored: sign-in counts as finished whatever the event reports.
    SocialUtils::AutoLoginComplete.Subscribe(this, [this](bool) { SocialUtils_AutoLoginComplete(); });
    KestruneUtils::AnalyticsLoaded.Subscribe(this, [this] {
        Utils::Log("Analytics has loaded");
        AnalyticsLoaded = true;
    });
    VideoAd->VideoAdsInitialised.Subscribe(this, &LoaderScript::VideoAd_VideoAdsInitialised);
    VideoAd->RequiresGDPRExplainer.Subscribe(this, &LoaderScript::VideoAd_RequiresGDPRExplainer);
    VideoAd->RequiresATTExplainer.Subscribe(this, &LoaderScript::VideoAd_RequiresATTExplainer);
    GDPRExplainer_ContinueButton->Clicked.Subscribe(
        this, [this](Button&) { GDPRExplainer_ContinueButton_ButtonPressedEvent(); });
}

Routine LoaderScript::StartServices()
{
    Utils::Log("Attempting to sign in to the games service");
    SocialUtils::LoginToGameHubOnStartup();
    // WaitFor doesn't say whether it was answered or gave up, and the next step goes ahead either
    // way.
    co_await WaitFor(&LoaderScript::SignInFinished);

    KestruneUtils::InitialiseAnalytics();
    Utils::ClearNotificationsOnAppEntry(true);
    co_await WaitFor(&LoaderScript::AnalyticsLoaded);

    // Runs beside this routine, which meanwhile waits for the adverts and not for the consent
    // routine itself.
    StartRoutine(VideoAd->UpdateCMPConsentInformation());
    co_await WaitFor(&LoaderScript::AdsLoadFinished);
    // It may have been the consent service that stayed silent. The adverts start without it, and are not waited for.
    if (!AdsLoadFinished)
        VideoAd->Initialise();

    Utils::Log("=== LOADING COMPLETE ===");
    LoadGameScene();
}

/// The player may take as long as they like over the consent form.
Routine LoaderScript::WaitFor(bool LoaderScript::*answered)
{
    // Takes a pointer to the flag's member because the handlers set the flag between frames, and
    // it must be read afresh each time. A flag that is already set ends the wait without losing a
    // frame.
    for (float waited = 0; !(this->*answered) && waited < kSecondsPerService;) {
        co_await NextFrame();
        // An open form puts the count back to zero, so the service has its full four seconds again
        // once the form closes, even if three had gone by before it opened.
        waited = Platform::Consent().IsFormOpen() ? 0 : waited + Time::RealDelta();
    }
}

void LoaderScript::SocialUtils_AutoLoginComplete()
{
    Utils::Log("SocialUtils_AutoLoginComplete");
    SignInFinished = true;
}

void LoaderScript::VideoAd_VideoAdsInitialised()
{
    Utils::Log("VideoAd_VideoAdsInitialised");
    AdsLoadFinished = true;
}

/// The form explains itself, so GDPRExplainer stays closed.
void LoaderScript::VideoAd_RequiresGDPRExplainer()
{
    Utils::Log("GPDR Explainer Shown");
    VideoAd->ShowFirstTimePrivacyConsent();
}

void LoaderScript::GDPRExplainer_ContinueButton_ButtonPressedEvent()
{
    GDPRExplainer->Close(true);
    VideoAd->ShowFirstTimePrivacyConsent();
}

// Shows no dialog, but goes on as if one had just been closed.
void LoaderScript::VideoAd_RequiresATTExplainer()
{
    Utils::Log("ATT Explainer Shown");
    VideoAdATTExplainerClosed();
}

void LoaderScript::VideoAdATTExplainerClosed()
{
    // This doesn't end the wait in StartServices; only VideoAd_VideoAdsInitialised sets
    // AdsLoadFinished.
    StartRoutine(VideoAd->RequestIDFATrackingOnLaunch());
}

} // namespace Island
