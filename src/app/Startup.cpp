/*
 * Runs start-up in two stages, each a table of steps that a timer works through. AppDocument::init
 * sets up the device, starts the splash and, after a delay, the first stage. The end of that stage
 * and the end of the splash each call secondInitWhenReady, and whichever comes later starts the
 * second stage. That one loads the texts and the catalogue and then hands over to goForUMPorIntro.
 */
#include "app/AppDocument.h"
#include "app/SplashScreenHandler.h"
#include "core/Global.h"
#include "core/HapticFeedBackManger.h"
#include "core/PlatformAccess.h"
#include "engine/GameDataManager.h"
#include "platform/kits/AttributionKit.h"
#include "popups/OnboardingCloudCustom.h"
#include "promotion/Feeds.h"
#include "runtime/Log.h"
#include "services/Adverts.h"
#include "services/FirebaseHandler.h"
#include "services/LevelUP.h"
#include "services/LoadingScreenGP.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/UMPLoadingScene.h"

#include <span>

namespace plinkwood {

namespace {

constexpr Millis firstInitDelay = 1000ms;
constexpr Millis tickPeriod = 50ms;

// The work of start-up is spread over ticks, so that the splash and the overlay keep moving. Ticks count from 1.
struct Step {
    int tick;
    void (*work)();
};

// The second stage begins once the first stage and the splash have both ended.
struct Startup {
    int endsAwaited = 2;
};

// Looks only at the front step and runs at most one a tick, so a table must be in rising order of
// ticks: two steps for tick 4 would run on ticks 4 and 5. The table must not be empty, since
// front() needs an element, and it must outlive the timer, because the span does not own it.
void runSteps(std::span<const Step> steps)
{
    // The callback shares its own timer's handle, which keeps the handle beyond this function and
    // lets the last step stop the timer.
    auto timer = std::make_shared<Handle>();
    *timer = appScope().every(tickPeriod, [timer, steps, tick = 0]() mutable {
        if (++tick < steps.front().tick)
            return;
        // Counted off before it runs, so that a step that fails is not tried again.
        Step step = steps.front();
        steps = steps.subspan(1);
        // Cancelled before the last step runs: if that step threw first, the timer would go on and
        // call front() on an empty span.
        if (steps.empty())
            timer->cancel();
        step.work();
    });
}

void initAppsFlyer()
{
    auto& settings = thePlatform().settings;
    AttributionKit::Options options{
        .developerKey = settings.text("attribution.developer_key"),
        .applicationId = settings.text("attribution.application_id"),
        .currency = "USD",
        .authorisationWait = 10s,
    };
    theKits().attribution->start(appScope(), options, [](const std::string& type, const std::string& data) {
        Log::debug("AppsFlyer event: {}; \nData: {}", type, data);
    });
}

void initHaptics()
{
    HapticFeedBackManger::initializeFeedbackGenerator(HapticFeedbackGeneratorType::IMPACT);
}

void loadFontsAndProgress()
{
    theApp().fontLoader1();
    LevelUP::getInstance().init();
    Global::init();
}

void loadTexts()
{
    theApp().LoadAllText();
    // afterIntroVideo asks the same question later, so these texts are loaded only when onboarding
    // is still to come.
    if (!theApp().isOnboardingDone())
        OnboardingCloudCustom::getInstance().loadText();
}

void startPromotionAndRating()
{
    ExitMoreApps::init();
    MoreApps::init();
    AppsHubImageLoader::init();
    RateBox::init();
    SplashScreenMoreApps::init();
}

void storeMusicSwitch()
{
    theApp().setMusicOn(theApp().isMusicOn());
}

void loadCatalogueAndRoute()
{
    Log::debug("case 8 --> ");
    // The catalogue has to be read before routing, because CatalogueShape is empty until then and
    // the next call may open a screen at once.
    GameDataManager::getInstance().loadJSON();
    theApp().goForUMPorIntro();
}

void endSecondInit()
{
    Log::debug("secondInit completed -------> ");
}

// Ticks 1, 6 and 8 pass without work. The catalogue is read on tick 9, about 9 * 50 = 450 ms after
// the stage begins, when the texts are loaded and the promotion that afterIntroVideo asks about
// has been started.
constexpr Step secondInit[]{
    {2, Adverts::init},
    {3, loadTexts},
    {4, startPromotionAndRating},
    {5, LoadingScreenGP::init},
    {7, storeMusicSwitch},
    {9, loadCatalogueAndRoute},
    {10, endSecondInit},
};

void secondInitWhenReady()
{
    // The count goes from 2 to 1 at the first call and to 0 at the second, in whichever order the
    // two ends come. It passes 0 only once, so a further call could not start the stage again.
    if (--singleton<Startup>().endsAwaited == 0)
        runSteps(secondInit);
}

void endFirstInit()
{
    Log::debug("firstInit completed -------> ");
    secondInitWhenReady();
}

// The last step reports the end of the stage, so a new step belongs before it. With the delay in
// AppDocument::init it runs about 1000 + 8 * 50 = 1400 ms after start.
constexpr Step firstInit[]{
    {2, [] { theApp().detectLanguage(); }},
    {3, FirebaseHandler::init},
    {4, initAppsFlyer},
    {5, RemoteConfigFirebase::setup},
    {6, initHaptics},
    {7, loadFontsAndProgress},
    {8, endFirstInit},
};

void setUpNative()
{
    thePlatform().device->keepAwake();
    thePlatform().device->enterImmersiveMode();
    appScope().on(DeviceEvent::Deactivate, [] { theApp().handleDeactivate(); });
    appScope().on(DeviceEvent::Activate, [] { theApp().handleActivate(); });
    appScope().on(DeviceEvent::BackKey, [] { theApp().onDeviceBack(); });
}

}

void AppDocument::init()
{
    setUpNative();
    SplashScreenHandler::getInstance().show();
    appScope().after(firstInitDelay, [] { runSteps(firstInit); });
}

void AppDocument::startSecondHeavyInit()
{
    // This call at most starts a timer, so the overlay is up before the first step of the second
    // stage runs. If the first stage is still busy, the overlay covers that wait too.
    secondInitWhenReady();
    addInitLoading();
}

void AppDocument::addInitLoading()
{
    UMPLoadingScene::justAddLoadingScene();
}

void AppDocument::removeInitLoading()
{
    UMPLoadingScene::justRemoveLoadingScene();
}

}
