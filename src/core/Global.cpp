/*
 * Measures the stage and the screen, holds the current screen and pop-up in one shared record, and
 * stores whether the matrix tutorial has been shown. The measures are worked out at each call, so
 * they follow a change in the stage's size.
 */
#include "core/Global.h"

#include "core/PlatformAccess.h"
#include "runtime/Stage.h"

#include <cmath>

namespace plinkwood {

namespace {

constexpr double smallestTabletInches = 6.5;
constexpr auto matrixTutorial = "matrixtutorial";
constexpr auto shown = "shown";

struct Whereabouts {
    Screens screen = Screens::NONE;
    Popups popup = Popups::NONE;
};

}

Stage& Global::_stage()
{
    return theStage();
}

double Global::_width()
{
    return theStage().stageWidth();
}

double Global::_height()
{
    return theStage().stageHeight();
}

double Global::stageCenterX()
{
    return std::floor(_width() / 2);
}

double Global::stageCenterY()
{
    return std::floor(_height() / 2);
}

bool Global::isTabletFun()
{
    auto& facts = thePlatform().device->facts();
    // Pixels over dots per inch give inches: 2048 by 1536 at 264 has a diagonal of 2560 pixels, or
    // about 9.7 inches, and counts as a tablet.
    return std::hypot(facts.pixels.width, facts.pixels.height) / facts.dpi >= smallestTabletInches;
}

Screens Global::currentScreen()
{
    return singleton<Whereabouts>().screen;
}

void Global::setCurrentScreen(Screens screen)
{
    singleton<Whereabouts>().screen = screen;
}

Popups Global::currentPopup()
{
    return singleton<Whereabouts>().popup;
}

void Global::setCurrentPopup(Popups popup)
{
    singleton<Whereabouts>().popup = popup;
}

bool Global::isMatrixTutorialShown()
{
    // One word serves as both key and value; any other text under the key counts as not shown.
    return storedObject(matrixTutorial).text(shown) == shown;
}

void Global::markMatrixTutorialShown()
{
    auto& record = storedObject(matrixTutorial);
    record.setText(shown, shown);
    record.flush();
}

}
