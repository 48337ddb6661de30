/*
 * Shows promoted apps as a grid of icons on a movie's panel and then leads on to the home screen.
 * Once the movie that show asks for is there, build fills the grid, gives it a scroll only if it
 * is too tall, and lifts the close button above it. Closing waits for a short delay, while a
 * failed layout goes home directly. Leaving the screen drops the web view and the scroll, which is
 * known by its name.
 */
#include "promotion/WagglebeeStyle_Moreapp.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "core/ui/RectangleSprite.h"
#include "core/ui/ScrollController.h"
#include "core/ui/UiSounds.h"
#include "promotion/Feeds.h"
#include "promotion/PromotionLinks.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"

namespace plinkwood {

namespace {

constexpr auto moviePath = "AppSWFs/WagglebeeStyle_Moreapp";
constexpr auto scrollName = "wagglebee";
constexpr Millis closeDelay = 500ms;
constexpr int iconsPerRow = 3;
// Of the panel's width.
constexpr double phonePanelShift = -0.6;

// Of the stage's height.
constexpr double firstRowTop = 0.05;
constexpr double iconGap = 0.08;
constexpr double spacerHeight = 0.05;
constexpr double tallestStillGrid = 0.78;
constexpr double scrollTop = 0.13;

// Of the stage's width.
constexpr double scrollLeft = 0.16;
constexpr double iPhoneScrollLeft = 0.175;

// Of the height of the movie's area for the grid.
constexpr double phoneViewport = 0.45;
constexpr double tabletViewport = 0.4;

bool isIPhone()
{
    return thePlatform().device->facts().os.find("iPhone") != std::string::npos;
}

}

void WagglebeeStyle_Moreapp::show()
{
    load(moviePath);
}

void WagglebeeStyle_Moreapp::build(Clip& root)
{
    // Has to exist before fillGrid, which may load a page into it.
    m_webView = theKits().webView->createView(theRuntime());
    Clip& page = container().add(root.require("mainMC"));
    Utilities::fillStage(page);
    Global::setCurrentScreen(Screens::PREHOMESCREEN);
    theStage().setFrameRate(FrameRate::usual);

    Clip& panel = page.require("MoreAppsBG");
    if (!Global::isTabletFun())
        Utilities::placing(panel, phonePanelShift * panel.width(), 0);

    Clip& area = panel.require("temp1");
    auto& content = area.addNew<Container>();
    // The grid must be filled before its height can decide whether it scrolls. On a stage 1000
    // high, a grid taller than 780 does.
    double gridWidth = fillGrid(content, page.width());
    if (content.height() > tallestStillGrid * Global::_height())
        scrollGrid(content, gridWidth, area.height());
    else
        content.setPosition(panel.position());

    if (theApp().isMusicOn()) {
        theRuntime().stopAllSounds();
        theApp().phonics_Music();
    }

    // Above the grid, however large the feed makes its icons.
    auto& closeButton = page.require<Container>("btn");
    // Read before the button changes parents, because its own position counts only within the old
    // one.
    Point place = closeButton.stagePosition();
    container().add(closeButton).setPosition(place);
    m_closeTap = scope().on(closeButton, Touch::Tap, [this] { onClose(); });
}

// Uses the number of children before each add as the index of the icon at hand. Icon 0 stays at
// the starting place, 1 and 2 step to the right, and 3 goes back to x = 0 one row down. The layout
// counts on icons of one size: each step goes by the icon being placed, and the returned width by
// the last one.
double WagglebeeStyle_Moreapp::fillGrid(Container& content, double pageWidth)
{
    const double gap = iconGap * Global::_height();
    Point place{0, firstRowTop * Global::_height()};
    Size size;
    for (auto& [entry, icon] : SplashScreenMoreApps::getLoadedImages()) {
        Utilities::scalingHeight(*icon, entry.heightFraction());
        size = icon->bounds().size();
        if (content.childCount() % iconsPerRow != 0)
            place.x += size.width + gap;
        else if (content.childCount() > 0)
            place = {0, place.y + size.height + gap};
        content.add(icon).setPosition(place);

        // A store entry waits for a tap, and its handler keeps its own copy of the link. A page
        // entry's link is loaded while the grid is being built, without any tap.
        if (entry.isStoreEntry())
            scope().on(*icon, Touch::Tap, [link = entry.clickLink] { PromotionLinks::openClickLink(link); });
        else if (entry.isPageEntry())
            m_webView->loadURL(entry.clickLink);
    }

    // Lets the last row scroll clear of the edge.
    Container& spacer = addGraphic(content, EmbeddedAssets::BlankMC, spacerHeight);
    Utilities::placing(spacer, pageWidth / 2, place.y + size.height + gap);
    // With icons 200 wide on a stage 1000 high the gap is 80, which gives 3 * 200 + 2 * 80 = 760.
    return iconsPerRow * size.width + (iconsPerRow - 1) * gap;
}

void WagglebeeStyle_Moreapp::scrollGrid(Container& content, double gridWidth, double areaHeight)
{
    double left = (isIPhone() ? iPhoneScrollLeft : scrollLeft) * Global::_width();
    // On a stage 1000 high this is 130, which leaves the viewport at most 870 whatever the area's
    // height.
    double top = scrollTop * Global::_height();
    // The area grows with a long list, and rows below the stage's edge could never be reached.
    double height
        = std::min((Global::isTabletFun() ? tabletViewport : phoneViewport) * areaHeight, Global::_height() - top);

    auto& scroll = Utilities::addScroll(content, container(), ScrollAxis::Vertical, scrollName,
        {
            .rectangle = make<RectangleSprite>(0x000000, left, top, gridWidth, areaHeight, 0),
            .viewport = Rect{left, top, gridWidth, height},
        });
    // The animated move needs somewhere to come from: starting at the bottom, it runs through the
    // whole list.
    scroll.scrollToBottom();
    scroll.scrollToTop(ScrollController::Motion::Animated);
}

void WagglebeeStyle_Moreapp::onClose()
{
    // Cancelled first, so that a second tap during the delay cannot ask for the home screen again.
    m_closeTap.cancel();
    playTapFeedback(UiSound::play);
    scope().after(closeDelay, [] { theApp().addHomeScreen(); });
}

void WagglebeeStyle_Moreapp::onLayoutFailed()
{
    theApp().addHomeScreen();
}

void WagglebeeStyle_Moreapp::onLeave()
{
    m_webView.reset();
    Utilities::removeScroll(scrollName);
}

}
