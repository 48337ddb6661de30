/*
 * Puts up the start overlay, takes it down and passes start-up on. The stored clip doubles as the
 * flag that the overlay is up, and a timer ends the wait when no consent form has loaded within
 * ten seconds.
 */
#include "services/UMPLoadingScene.h"

#include "core/FrameRates.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/EmbeddedAssets.h"
#include "runtime/Stage.h"
#include "services/UMPConsent.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr Millis longestWaitForForm = 10s;

struct StartupOverlay {
    Ref<Container> clip;
};

}

void UMPLoadingScene::justAddLoadingScene()
{
    justRemoveLoadingScene();
    theStage().setFrameRate(FrameRate::startOverlay);
    auto& clip = singleton<StartupOverlay>().clip;
    clip = EmbeddedAssets::make(EmbeddedAssets::LoadingScreen_new);
    Utilities::fillStage(theStage().add(clip));
}

void UMPLoadingScene::justRemoveLoadingScene()
{
    // Emptying the holder first means the overlay already counts as down while its clip is being
    // removed.
    if (auto clip = std::exchange(singleton<StartupOverlay>().clip, nullptr))
        clip->removeFromParent();
}

bool UMPLoadingScene::checkForLoadingActive()
{
    return singleton<StartupOverlay>().clip != nullptr;
}

void UMPLoadingScene::consentWOLoading()
{
    appScope().after(longestWaitForForm, [] {
        if (!UMPConsent::isFormLoaded())
            removeLoadingScene();
    });
}

void UMPLoadingScene::removeLoadingScene()
{
    // The timer and the consent callbacks can both get here; the check lets one of them go on to
    // the first screen.
    if (!checkForLoadingActive())
        return;
    justRemoveLoadingScene();
    if (theApp().willAdAppearInFreeZone())
        theApp().addIntroVideo();
    else
        theApp().afterIntroVideo();
}

}
