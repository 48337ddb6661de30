/*
 * Runs a page for free painting with an undo button. The hooks of the base class put every stroke
 * and fill into m_history in the order they are made, and undo() takes the last one off the page
 * and out of the list. Completion comes from a timer and not from what is painted. The scroll is
 * registered under a name, and leave() has to remove it by that name.
 */
#include "Activities_files/paint/ColoringPages.h"

#include "Activities_files/skeleton/CommonSounds.h"
#include "core/Utilities.h"
#include "core/ui/RectangleSprite.h"
#include "core/ui/ScrollController.h"

namespace plinkwood {

namespace {

constexpr auto scrollName = "scrollPanel";
constexpr Point paletteStart{0, 500};
constexpr Millis startDelay = 1700ms;
constexpr Millis completionDelay = 10s;
// Of the stage's size.
constexpr double fillExtent = 1.5;

}

void ColoringPages::start()
{
    scene().gotoAndStop(1);
    scene().require("cameraButton").hide();
    m_undoButton = &scene().require("undo");
    m_undoButton->hide();
    hand().hide();
    m_particles = make<ParticleSystem>(scope());
    addToStage(m_particles);

    Clip& palette = scene().require("pallete");
    Clip& colors = palette.require("colors");
    scrollPalette(palette, colors);
    armBrush(colors, scene().require("mc"));

    scope().after(startDelay, [this] {
        hand().show();
        m_undoButton->show();
        input().on(*m_undoButton, Touch::Tap, [this] { undo(); });
    });
    scope().after(completionDelay, setup().gameCompleted);
}

void ColoringPages::leave()
{
    Utilities::removeScroll(scrollName);
}

void ColoringPages::scrollPalette(Clip& palette, Clip& colors)
{
    colors.gotoAndStop(1);
    // Size and position must be read while frame 1 is showing: the change to frame 2 and the reset
    // of the position below replace both, and the rectangle carries them on as the window.
    Rect window{0, 0, colors.width(), colors.height()};
    auto rectangle = make<RectangleSprite>(0, colors.x(), colors.y(), window.width, window.height, 0);
    colors.gotoAndStop(2);
    colors.setPosition({});
    Utilities::addScroll(colors, palette, ScrollAxis::Vertical, scrollName, {rectangle, window, paletteStart})
        .scrollToTop(ScrollController::Motion::Animated);
}

void ColoringPages::undo()
{
    // Taps may go on after the last shape is gone, and back() on an empty vector is undefined.
    if (m_history.empty())
        return;
    playEffect(bubbleBurst);
    m_history.back()->removeFromParent();
    m_history.pop_back();
}

// Undo returns even if the press paints nothing: on a page that is full it is the only way on.
void ColoringPages::onPictureTouched()
{
    m_undoButton->hide();
    m_touch.awaitRelease([this] { m_undoButton->show(); });
}

void ColoringPages::onStrokeBegun(Shape& stroke)
{
    m_history.push_back(share(stroke));
}

void ColoringPages::onStrokeMoved(Point stagePoint)
{
    m_particles->emit(stagePoint, color());
}

// Lays one large rectangle over the page, starting at the stage's corner. On a stage of 1000 by
// 600 it measures 1500 by 900 units, so at a scale of 0.7 it still spans 1.05 times the stage. It
// is a single entry in the history, so one undo removes the whole fill.
void ColoringPages::fill(Container& area, Point)
{
    Point corner = area.fromStage({});
    auto& cover = area.parent()->addNew<Shape>();
    cover.graphics().fill(
        Path::rectangle({corner.x, corner.y, fillExtent * width(), fillExtent * height()}), {color()});
    m_history.push_back(share(cover));
}

}
