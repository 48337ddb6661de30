/*
 * Runs the consent request as a chain of callbacks: information update, form load, form display,
 * dismissal. A step that cannot go on removes the overlay, which lets start-up continue. Consent
 * that has been obtained starts a fresh request, whose form is not shown because the overlay is
 * gone by then.
 */
#include "services/UMPConsent.h"

#include "core/PlatformAccess.h"
#include "core/activities_MainDoc.h"
#include "platform/kits/ConsentKit.h"
#include "runtime/Log.h"
#include "services/AdsHandler.h"
#include "services/UMPLoadingScene.h"

namespace plinkwood {

namespace {

struct Flow {
    bool m_isFormLoaded = false;
};

ConsentKit& kit()
{
    return *theKits().consent;
}

void onFormDismissed()
{
    if (kit().status() != ConsentKit::Status::OBTAINED)
        return UMPLoadingScene::removeLoadingScene();
    theApp().markConsentGiven();
    // Goes before the new request at the end: with the overlay down, `onFormLoad` does not show
    // the form a second time.
    UMPLoadingScene::removeLoadingScene();
    // What is loaded was requested without consent.
    AdsHandler::destroyInterstitialAd();
    AdsHandler::loadBannerAds();
    UMPConsent::getConsentData();
}

void showForm()
{
    try {
        kit().showForm(appScope(), onFormDismissed);
    } catch (const std::exception& error) {
        // The overlay no longer gives up by itself once the form has loaded.
        Log::warning("The consent form cannot be shown: {}", error.what());
        UMPLoadingScene::removeLoadingScene();
    }
}

void onFormLoad(ConsentKit::Outcome outcome)
{
    if (outcome == ConsentKit::Outcome::Failed)
        return UMPLoadingScene::removeLoadingScene();
    singleton<Flow>().m_isFormLoaded = true;
    // The form may arrive after the wait for it was given up, when the app has already moved on.
    if (UMPLoadingScene::checkForLoadingActive())
        showForm();
}

void onInformation(ConsentKit::Outcome outcome)
{
    if (outcome == ConsentKit::Outcome::Succeeded && kit().isFormAvailable())
        kit().loadForm(appScope(), onFormLoad);
    else
        UMPLoadingScene::removeLoadingScene();
}

}

void UMPConsent::getConsentData()
{
    singleton<Flow>().m_isFormLoaded = false;
    kit().requestInformationUpdate(appScope(), onInformation);
}

bool UMPConsent::isFormLoaded()
{
    return singleton<Flow>().m_isFormLoaded;
}

}
