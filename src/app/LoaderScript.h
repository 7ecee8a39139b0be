#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
class Camera;
} // namespace Engine

namespace Common {
class VideoAds;
}

namespace Island {

class DialogPopup;
class NotificationManager;

/// Starts the outside services one after another (sign-in, analytics, consent and adverts) and then loads the game.
/// A service that stays silent is given up on, as if it had failed.
class LoaderScript : public Component {
public:
    static constexpr float kSecondsPerService = 4;

    /// For platforms that explain their question about tracking first.
    void VideoAdATTExplainerClosed();

    Ref<Camera> UICamera;
    /// These two outlive the scene.
    Ref<Island::NotificationManager> NotificationManager;
    Ref<VideoAds> VideoAd;
    Ref<DialogPopup> GDPRExplainer;
    Ref<Button> GDPRExplainer_ContinueButton;

protected:
    void Awake() override;
    void Start() override;

private:
    void FitCamera();
    void Subscribe();
    Routine StartServices();
    Routine WaitFor(bool LoaderScript::*answered);

    void SocialUtils_AutoLoginComplete();
    void VideoAd_VideoAdsInitialised();
    void VideoAd_RequiresGDPRExplainer();
    void VideoAd_RequiresATTExplainer();
    void GDPRExplainer_ContinueButton_ButtonPressedEvent();

    bool SignInFinished = false;
    bool AnalyticsLoaded = false;
    bool AdsLoadFinished = false;
};

} // namespace Island
