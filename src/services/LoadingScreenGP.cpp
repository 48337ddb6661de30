/*
 * Covers the stage with one shared overlay clip for as long as somebody needs it. The clip arrives
 * through a load callback, while a count of outstanding adds decides when it comes down. Adding
 * hides the advert banner where the sub-category has one, and the last remove brings it back.
 */
#include "services/LoadingScreenGP.h"

#include "core/AssetLoader.h"
#include "core/FrameRates.h"
#include "core/Singletons.h"
#include "core/Utilities.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "services/Adverts.h"

namespace plinkwood {

namespace {

struct Overlay {
    AssetLoader loader;
    // None until the movie has loaded; the count is kept all the same.
    Clip* loadingScreen = nullptr;
    int count = 0;
};

}

void LoadingScreenGP::init()
{
    auto& overlay = singleton<Overlay>();
    overlay.loader.load("AppSWFs/LoadingScreen.movie", [&overlay](Ref<Clip> root) {
        overlay.loadingScreen = &root->require("loadingScreen");
        Utilities::fillStage(*overlay.loadingScreen);
        overlay.loadingScreen->stop();
    });
}

void LoadingScreenGP::addLoadingScreen()
{
    if (Adverts::subCategoryHasBanner())
        Adverts::hideBanner();
    theStage().setFrameRate(FrameRate::usual);

    auto& overlay = singleton<Overlay>();
    ++overlay.count;
    if (overlay.loadingScreen)
        theStage().add(*overlay.loadingScreen).play();
}

void LoadingScreenGP::removeLoadingScreen()
{
    auto& overlay = singleton<Overlay>();
    // Two adds need two removes: the first takes the count from 2 to 1 and returns, the second
    // reaches 0 and clears the stage. Testing for 0 first keeps a surplus remove from driving the
    // count negative.
    if (overlay.count == 0 || --overlay.count > 0)
        return;

    theStage().setFrameRate(FrameRate::usual);
    if (overlay.loadingScreen) {
        overlay.loadingScreen->stop();
        overlay.loadingScreen->removeFromParent();
    }
    if (Adverts::subCategoryHasBanner())
        Adverts::showBanner();
}

bool LoadingScreenGP::isLoadingScreenOnStage()
{
    auto* clip = singleton<Overlay>().loadingScreen;
    return clip && clip->isOnStage();
}

}
