#include "promotion/BimbleMoreApp.h"

#include "core/AssetLoader.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "core/ui/AnimController.h"
#include "promotion/PromotionLinks.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/SceneError.h"
#include "runtime/Stage.h"
#include "services/FirebaseEventHandler.h"

#include <utility>

namespace plinkwood {

namespace {

constexpr auto moviePath = "Popups/PopupsSWFs/BimblePreschoolMoreApps60fps.movie";
constexpr auto packageIdSetting = "sibling_package_id";
constexpr int entranceFrame = 1;
constexpr int restingFrame = 2;

// As fractions of the stage.
struct Layout {
    double height;
    Point position;
};

constexpr Layout tabletLayout{0.4, {0.08, 0.8}};
constexpr Layout phoneLayout{0.5, {0.1, 0.7}};

struct SiblingButton {
    Scope scope{theRuntime()};
    AssetLoader loader{scope};
    Ref<Container> container;
    // A movie that has failed once is not tried again in the run, so the home screen goes without the button and the
    // log has one line of it.
    bool isLeftOut = false;
};

void leaveOut()
{
    singleton<SiblingButton>().isLeftOut = true;
    BimbleMoreApp::destroy();
}

void build(Clip& root)
{
    auto& state = singleton<SiblingButton>();
    const Layout& layout = Global::isTabletFun() ? tabletLayout : phoneLayout;
    Clip& button = Utilities::getDisplayObjectFromSWF(root, "MoreAppSc", layout.height, state.container.get());
    Utilities::placing(button, layout.position.x * Global::_width(), layout.position.y * Global::_height());
    state.scope.on(button, Touch::Tap, [] {
        BimbleMoreApp::OpenMoreApp();
        FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_BimbleMoreApp_Clicked");
    });

    button.gotoAndStop(entranceFrame);
    Clip& entrance = button.require("Appear");
    AnimController::getInstance().fastForward(
        state.scope, entrance, [&button] { button.gotoAndStop(restingFrame); }, {.stopFrame = entrance.totalFrames()});
}

}

void BimbleMoreApp::show()
{
    destroy();
    auto& state = singleton<SiblingButton>();
    // Until the settings say where the sibling app is, a tap would lead nowhere.
    if (state.isLeftOut || !PromotionLinks::hasStorePage(packageIdSetting))
        return;
    state.container = make<Container>();
    theStage().add(state.container);
    // Another movie in its place must not take the home screen down with it.
    auto buildOrLeaveOut = [](Ref<Clip> root) {
        try {
            build(*root);
        } catch (const SceneError& error) {
            Log::error("{}", error.what());
            leaveOut();
        }
    };
    state.loader.loadOrElse(moviePath, buildOrLeaveOut, leaveOut);
}

void BimbleMoreApp::destroy()
{
    auto& state = singleton<SiblingButton>();
    state.scope.clear();
    state.loader.unloadLoader();
    if (state.container)
        std::exchange(state.container, nullptr)->removeFromParent();
}

void BimbleMoreApp::OpenMoreApp()
{
    PromotionLinks::openStorePage(packageIdSetting, "utm_source%3DPlinkwood-HomescreenButton");
}

}
