#include "services/UMPLoadingScene.h"

#include "core/Global.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/EmbeddedAssets.h"
#include "runtime/Stage.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr double frameRate = 30;

struct StartupOverlay {
    Ref<Container> clip;
};

}

void UMPLoadingScene::justAddLoadingScene()
{
    justRemoveLoadingScene();
    theStage().setFrameRate(frameRate);
    auto& clip = singleton<StartupOverlay>().clip;
    clip = EmbeddedAssets::make(EmbeddedAssets::LoadingScreen_new);
    Utilities::fillStage(theStage().add(clip));
}

void UMPLoadingScene::justRemoveLoadingScene()
{
    if (auto clip = std::exchange(singleton<StartupOverlay>().clip, nullptr))
        clip->removeFromParent();
}

bool UMPLoadingScene::isUp()
{
    return singleton<StartupOverlay>().clip != nullptr;
}

void UMPLoadingScene::consentWOLoading()
{
    // PENDING: UMPConsent, to be waited for with a time limit.
    removeLoadingScene();
}

void UMPLoadingScene::removeLoadingScene()
{
    justRemoveLoadingScene();
    if (Global::currentScreen() != Screens::INTROVIDEO)
        activities_MainDoc::getInstance().addIntroVideo();
}

}
