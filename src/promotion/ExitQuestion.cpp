/*
 * Writes the texts of an exit question and puts one randomly drawn app from ExitMoreApps into the
 * page's placeholder. Without a complete feed the app's place and heading are hidden instead.
 */
#include "promotion/ExitQuestion.h"

#include "core/activities_MainDoc.h"
#include "core/ui/Caption.h"
#include "promotion/Feeds.h"
#include "promotion/PromotionLinks.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

#include <numeric>

namespace plinkwood {

namespace {

constexpr double questionSize = 32;
constexpr double headingSize = 27;
constexpr Rgb textColor = 0x000000;
// Of the placeholder's width, and of its x.
constexpr double iconShare = 0.98;

void setTexts(Clip& page)
{
    setCaption(page.require<TextField>("exitLine"), theApp().getPopUpText("exitMoreAppshead"), questionSize, textColor);
    setCaption(page.require<TextField>("newgames"), theApp().getPopUpText("NewGames"), headingSize, textColor);
}

// Width and height are set separately, so the icon is stretched to the placeholder rather than
// keeping its proportions. A placeholder 200 wide at x 100 gives an icon 196 wide at x 98.
void placeIcon(Clip& page, Container& icon)
{
    Clip& placeholder = page.require("blankMc");
    page.add(icon);
    icon.setWidth(iconShare * placeholder.width());
    icon.setHeight(placeholder.height());
    icon.setPosition({iconShare * placeholder.x(), placeholder.y()});
    // The icon has just been added to the page, so the frame must be raised again to lie over it.
    page.require("Frame").raise();
}

}

void ExitQuestion::fillIn(Scope& scope, Clip& page, Callback onAppOpened)
{
    setTexts(page);
    auto& apps = ExitMoreApps::getLoadedImages();
    // A list that is still growing is refused too: pickApp remembers positions across calls,
    // counted from the list's size at the time.
    if (!ExitMoreApps::isLoadingDone() || apps.empty()) {
        // An empty frame under "New Games" would look like a button that does nothing.
        for (auto name : {"blankMc", "Frame", "newgames"})
            page.require<Node>(name).hide();
        return;
    }

    auto& [entry, icon] = apps[pickApp(apps.size())];
    placeIcon(page, *icon);
    scope.on(*icon, Touch::Tap, [link = entry.clickLink, onAppOpened] {
        PromotionLinks::openClickLink(link);
        onAppOpened();
    });
}

// Needs at least one app. With three, the first call fills in 0, 1 and 2 and draws one, and the
// fourth starts a new round, which may begin with the app shown last.
std::size_t ExitQuestion::pickApp(std::size_t appCount)
{
    if (m_notYetShown.empty()) {
        m_notYetShown.resize(appCount);
        std::iota(m_notYetShown.begin(), m_notYetShown.end(), 0);
    }
    return theRuntime().random().draw(m_notYetShown);
}

}
