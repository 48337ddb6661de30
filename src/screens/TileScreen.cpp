/*
 * Holds what the tile screens share: the press and tap handling of tiles, the corner button, the
 * closing of gaps and the scroll. A subclass calls addListener() for its tiles, closeUp() once it
 * has hidden those it does not want, and then addScroll(), which relies on the empty length that
 * closeUp() left. A tap springs the tile back first and reaches the subclass's onTileChosen() when
 * that ends; isBtnProcessing blocks other tiles in between.
 */
#include "screens/TileScreen.h"

#include "core/FrameRates.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/ui/Buttons.h"
#include "core/ui/ScrollController.h"
#include "core/ui/UiSounds.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

constexpr double pressedScale = 0.9;
constexpr double cornerButtonHeight = 0.12;

}

TileScreen::TileScreen(std::string scrollName)
    : m_scrollName(std::move(scrollName))
{
}

void TileScreen::playTileFeedback()
{
    SoundManager::getInstance().playSound(UiSound::tile);
}

void TileScreen::becomeCurrent(Screens screen)
{
    theStage().setFrameRate(FrameRate::usual);
    Global::setCurrentScreen(screen);
}

Clip& TileScreen::takeRow(Clip& root, double heightFraction)
{
    Clip& main = root.require("main");
    // The background is taken before the row, so that the row is added after it and lies on top.
    Utilities::getDisplayObjectFromSWF(main, "bg", 1, &container()).setPosition(Global::stageCenter());
    Clip& row = Utilities::getDisplayObjectFromSWF(main, "btns", heightFraction, &container());
    row.setPosition({});
    return row;
}

void TileScreen::addListener(Clip& tile)
{
    // Taken once: at a press the tile may still be springing back from the one before.
    const double restingScale = tile.scaleX();
    scope().on(tile, Touch::Press, [this, &tile, restingScale] {
        if (!isBtnProcessing)
            scope().tween(tile, springDown(restingScale * pressedScale));
    });
    scope().on(tile, Touch::ReleaseOutside, [this, &tile, restingScale] {
        if (!isBtnProcessing)
            scope().tween(tile, springUp(restingScale));
    });
    scope().on(tile, Touch::Tap, [this, &tile, restingScale](TouchEvent& tap) { onClick(tile, restingScale, tap); });
}

void TileScreen::onClick(Clip& tile, double restingScale, TouchEvent& tap)
{
    // While a chosen tile springs back, further taps are swallowed, so that one visit cannot open
    // two screens at once.
    if (isBtnProcessing) {
        tap.stopBubbling();
        return;
    }
    isBtnProcessing = true;
    playTileFeedback();
    auto choose = [this, &tile] {
        isBtnProcessing = false;
        onTileChosen(tile);
    };
    scope().tween(tile, springUp(restingScale, choose));
}

void TileScreen::addCornerButton(EmbeddedAssets::Graphic graphic, Callback onTap)
{
    Container& button = addGraphic(container(), graphic, cornerButtonHeight);
    placeInTopLeftCorner(button);
    scope().on(button, Touch::Tap, std::move(onTap));
}

// Moves the visible tiles, from left to right, into the first places of the row and gives their
// number. With tiles at 0, 100, 200 and 300 and the second hidden, the others land at 0, 100 and
// 200, and the empty length is 300 - 200 = 100.
int TileScreen::closeUp(std::vector<Clip*> tiles)
{
    std::ranges::stable_sort(tiles, {}, &Node::x);
    int shown = 0;
    std::vector<Point> places;
    for (Clip* tile : tiles) {
        places.push_back(tile->position());
        if (tile->isVisible())
            tile->setPosition(places[shown++]);
    }
    m_emptyLength = 0;
    if (shown > 0 && shown < std::ssize(places))
        m_emptyLength = places.back().x - places[shown - 1].x;
    return shown;
}

double TileScreen::shareInUse(const Node& row) const
{
    const double length = row.unclippedBounds().width;
    // A row 400 long with 100 empty gives 0.75. A row without length counts as fully used, which
    // avoids dividing by zero.
    return length > 0 ? 1 - m_emptyLength / length : 1;
}

ScrollController& TileScreen::addScroll(Clip& row, Container& holder)
{
    return Utilities::addScroll(row, holder, ScrollAxis::Horizontal, m_scrollName, {.scrollRatio = shareInUse(row)});
}

double TileScreen::offsetToCentre(const Clip* tile, const ScrollController& scroll)
{
    if (!tile)
        return 0;
    const double viewportWidth = scroll.containerViewport().width;
    const double farthest = scroll.contentRect().width - viewportWidth;
    // With a viewport 1000 wide, a tile at 900 gives 400, or 300 if that is the farthest offset; a
    // tile at 200 gives 0 instead of -300.
    return std::trunc(std::max(std::min(tile->x() - viewportWidth / 2, farthest), 0.0));
}

void TileScreen::onLeave()
{
    saveRememberedTile();
    Utilities::removeScroll(m_scrollName);
    // Leaving during the spring back would otherwise keep the flag set, and the same screen object
    // would ignore taps on its next visit.
    isBtnProcessing = false;
}

}
