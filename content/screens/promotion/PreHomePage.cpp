#include "screens/promotion/PreHomePage.h"

#include "kit/ArtOperations.h"
#include "kit/Backdrops.h"
#include "kit/Buttons.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "screens/Logo.h"
#include "screens/promotion/SiblingApps.h"

// Where the app puts a scrolling grid depends on the stage's width, so the panel is a band across the whole page.

namespace content {

namespace {

constexpr double bandTop = -270;
// On a phone the app moves the panel here; resting here anyway, it looks the same on a tablet.
constexpr Point panelPlace{-0.6 * widestStage, 0};
// Of a grid that does not scroll. It centres three icons of a quarter of the stage's height.
constexpr Point gridPlace{-328, -232};
// The app scrolls the grid in a window of 40% to 45% of this, which then reaches the bottom of the stage.
constexpr double areaHeight = 1560;

Clip panel()
{
    const Rect band{-widestStage / 2, bandTop, widestStage, stageHeight / 2 - bandTop};
    const Art art = clipped(backdrop(Backdrop::Meadow, screenBackdropWidth), rect(band))
        + sketch::box(band, palette::white.withAlpha(0.3))
        + sketch::box({band.x, band.y - 5, band.width, 9}, palette::white);
    // The app places the grid inside the area at the panel's own position.
    const Point areaPlace = gridPlace - panelPlace * 2;

    Clip area;
    area.add(fill(rect(Rect{panelPlace.x, 0, 1, areaHeight}), palette::clear)).untouchable();

    Clip panel;
    panel.add(art.moved(-panelPlace));
    panel.add("temp1", area).at(areaPlace);
    return panel;
}

// They keep to the right, where no grid comes.
void addFamily(Clip& page)
{
    constexpr std::array family{SiblingApp::Bimble, SiblingApp::Rumblepaw, SiblingApp::Glimmerhorn};
    Point feet{405, 330};
    for (int variant = 0; SiblingApp app : family) {
        page.add(groundShadow(96)).at(feet);
        page.add(idling(mascot(app).scaled(0.48), variant++)).at(feet).untouchable();
        feet.x += 150;
    }
}

Clip page()
{
    Clip page;
    page.add(backdrop(Backdrop::VioletDots, screenBackdropWidth) + logo().scaled(0.5).moved({0, -316}));
    page.add("MoreAppsBG", panel()).at(panelPlace);
    addFamily(page);
    // A child who cannot read knows this button from the games.
    const Button close = pressable(roundButton(Glyph::Next, palette::leaf, 130));
    page.add("btn", looping(close, motion::bounce(12).delayed(36))).at(402, 0);
    return page.mask(rect(Size{widestStage, stageHeight}));
}

}

void addPreHomePage(Jobs& jobs)
{
    jobs.add("AppSWFs/WagglebeeStyle_Moreapp.movie", "", [] { return writeMovie("mainMC", page()); });
}

}
