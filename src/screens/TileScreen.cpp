#include "screens/TileScreen.h"

#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/Utilities.h"
#include "core/ui/ScrollController.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"

#include <cmath>

namespace plinkwood {

namespace {

constexpr double frameRate = 24;
constexpr double pressedScale = 0.9;
constexpr Millis pressTime{120};
constexpr Millis releaseTime{200};
constexpr double cornerButtonHeight = 0.12;
// From the corner to the button's middle, in button sizes.
constexpr double cornerButtonInset = 0.75;

}

TileScreen::TileScreen(std::string scrollName)
    : m_scrollName(std::move(scrollName))
{
}

void TileScreen::playTileFeedback()
{
    SoundManager::getInstance().playSound(tileSound);
}

void TileScreen::becomeCurrent(Screens screen)
{
    theStage().setFrameRate(frameRate);
    Global::setCurrentScreen(screen);
}

Clip& TileScreen::takeRow(Clip& root, double heightFraction)
{
    Clip& main = root.require("main");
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
            springTo(tile, restingScale * pressedScale, pressTime);
    });
    scope().on(tile, Touch::ReleaseOutside, [this, &tile, restingScale] {
        if (!isBtnProcessing)
            springTo(tile, restingScale, releaseTime);
    });
    scope().on(tile, Touch::Tap, [this, &tile, restingScale](TouchEvent& tap) { onClick(tile, restingScale, tap); });
}

void TileScreen::onClick(Clip& tile, double restingScale, TouchEvent& tap)
{
    if (isBtnProcessing) {
        tap.stopBubbling();
        return;
    }
    isBtnProcessing = true;
    playTileFeedback();
    springTo(tile, restingScale, releaseTime, [this, &tile] {
        isBtnProcessing = false;
        onTileChosen(tile);
    });
}

void TileScreen::springTo(Clip& tile, double scale, Millis duration, Callback onEnd)
{
    scope().tween(tile, {.scale = scale, .duration = duration, .ease = Ease::BackOut, .onEnd = std::move(onEnd)});
}

void TileScreen::addCornerButton(EmbeddedAssets::Graphic graphic, Callback onTap)
{
    Container& button = container().add(EmbeddedAssets::make(graphic));
    Utilities::scalingHeight(button, cornerButtonHeight);
    Utilities::placing(button, cornerButtonInset * button.width(), cornerButtonInset * button.height());
    scope().on(button, Touch::Tap, std::move(onTap));
}

ScrollController& TileScreen::addScroll(Clip& row, Container& holder)
{
    return Utilities::addScroll(row, holder, ScrollAxis::Horizontal, m_scrollName);
}

double TileScreen::offsetToCentre(const Clip* tile, const ScrollController& scroll)
{
    if (!tile)
        return 0;
    const double viewportWidth = scroll.containerViewport().width;
    const double farthest = scroll.contentRect().width - viewportWidth;
    return std::trunc(std::max(std::min(tile->x() - viewportWidth / 2, farthest), 0.0));
}

void TileScreen::onLeave()
{
    saveRememberedTile();
    Utilities::removeScroll(m_scrollName);
    isBtnProcessing = false;
}

}
