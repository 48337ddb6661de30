/*
 * Builds a column of tappable app icons from what MoreApps has loaded and hands it to
 * InfiniteScrollController, which keeps it drifting. An icon's entry type decides whether a tap
 * opens its link or brings up a web view that already holds its page. Showing and hiding that page
 * is a matter of the view's viewport and one flag. Navigation inside the view comes back through
 * onLocationChanging, which hides the page and may hand the location on to PromotionLinks.
 */
#include "promotion/DynamicMoreAppsAmazon.h"

#include "core/Global.h"
#include "core/PlatformAccess.h"
#include "core/Utilities.h"
#include "core/activities_MainDoc.h"
#include "core/ui/Buttons.h"
#include "core/ui/Caption.h"
#include "promotion/Feeds.h"
#include "promotion/PromotionLinks.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "services/FirebaseEventHandler.h"

#include <utility>

namespace plinkwood {

namespace {

// With the controller's tick of 30 ms, 2 units a tick come to about 67 units a second.
constexpr ColumnDrift drift{.speed = 2, .scrollDirection = ScrollDirection::Down};
// An icon's left edge lies this share of its width left of the panel's middle.
constexpr double iconLead = 1 / 2.3;
// A finger that strays further is dragging the column.
constexpr double tapTolerance = 10;
constexpr double englishHeaderSize = 17;
constexpr double headerSize = 14;
constexpr Rgb headerColor = 0xffffff;

}

DynamicMoreAppsAmazon::DynamicMoreAppsAmazon()
    : m_container(make<Container>())
    , m_webView(theKits().webView->createView(theRuntime()))
{
    // Set before addIcon loads a page, so that no change of location goes unheard.
    m_webView->onLocationChanging([this](const std::string& location) { onLocationChanging(location); });

    Container& panel = addGraphic(*m_container, EmbeddedAssets::MoreAppsPanelBG, 1);
    Utilities::placing(panel, Global::_width() - panel.width() / 2, Global::stageCenterY());

    auto& content = m_container->addNew<Container>();
    std::deque<Node*> icons;
    for (auto& image : MoreApps::getLoadedImages()) {
        addIcon(image, content, panel);
        icons.push_back(image.icon.get());
    }
    // Comes after the icons are scaled, since the scroller stacks them by their heights. It sets
    // their y, which is why addIcon sets x alone.
    m_scroller.emplace(theRuntime(), content, std::move(icons), drift);
    addHeader(panel);
    theStage().add(m_container).setName("moreAppsColumn");
}

DynamicMoreAppsAmazon::~DynamicMoreAppsAmazon()
{
    m_container->removeFromParent();
}

// The icon is the feed's own shared node, so size and position are set afresh here. An entry that
// is neither a store nor a page entry is shown but does not react to taps.
void DynamicMoreAppsAmazon::addIcon(const LoadedImage& image, Container& content, const Node& panel)
{
    Container& icon = content.add(image.icon);
    Utilities::scalingHeight(icon, image.data.heightFraction());
    // Whatever the feed says, it must not cover the play button.
    if (icon.width() > panel.width())
        icon.scaleToWidth(panel.width());
    // Needs the final width, so it follows the limit above. An icon 230 wide starts 100 left of
    // the panel's x and reaches 130 to its right.
    icon.setX(panel.x() - iconLead * icon.width());

    if (image.data.isStoreEntry()) {
        onTap(icon, [link = image.data.clickLink] {
            FirebaseEventHandler::fireUserJourneyEvent("HomeScreen_MoreApps_Clicked");
            PromotionLinks::openClickLink(link);
        });
    } else if (image.data.isPageEntry()) {
        // The page is loaded while the column is built; a tap then has only to give the view its
        // viewport.
        m_webView->loadURL(image.data.clickLink);
        onTap(icon, [this] { showWebPage(); });
    }
}

void DynamicMoreAppsAmazon::addHeader(const Node& panel)
{
    Container& header = m_container->add(EmbeddedAssets::make(EmbeddedAssets::Ads));
    header.scaleToWidth(panel.width());
    Utilities::placing(header, panel.x(), 0);

    double size = isEnglish(theApp().language) ? englishHeaderSize : headerSize;
    setCaption(header.require<TextField>("newApps"), theApp().getPopUpText("moreappTxt"), size, headerColor);
}

// The icon travels with the finger, so the runtime would take every drag of the column for a tap on it.
void DynamicMoreAppsAmazon::onTap(Container& icon, Callback action)
{
    icon.useHandCursor();
    m_scope.on(icon, Touch::Press, [this, &icon, action](TouchEvent& press) {
        // Drops what an unfinished earlier press has left, so that one release cannot run two
        // actions.
        m_press.clear();
        // Measured from where the press began, not from the last move. Straying too far drops the
        // release handler as well, so a finger that comes back does not count as a tap.
        m_press.on(theStage(), Touch::Move, [this, start = press.point](TouchEvent& move) {
            if (move.point.distanceTo(start) > tapTolerance)
                m_press.clear();
        });
        m_press.on(theStage(), Touch::Release, [this, &icon, action](TouchEvent& release) {
            m_press.clear();
            if (&release.target == &icon)
                action();
        });
    });
}

void DynamicMoreAppsAmazon::showWebPage()
{
    m_isWebPageShown = true;
    m_webView->setViewport({0, 0, Global::_width(), Global::_height()});
}

// The flag is read and reset in one step: the first call after showWebPage gives true, a second
// one false.
bool DynamicMoreAppsAmazon::hideWebPage()
{
    m_webView->setViewport({});
    return std::exchange(m_isWebPageShown, false);
}

// The page is hidden for any new location, and comes back only when the location is on the
// promotion host.
void DynamicMoreAppsAmazon::onLocationChanging(const std::string& location)
{
    hideWebPage();
    if (!PromotionLinks::isOnPromotionHost(location))
        return;
    PromotionLinks::openAmazonPageOf(location);
    showWebPage();
}

}
