/*
 * Loads a film, lays it over the stage and offers a close button after a minimum watching time.
 * Control passes along a chain of callbacks, from the load to show, offerClosing and
 * closeTutorialVideo, which removes the film before it tells the owner.
 */
#include "Activities_files/puzzle/MatrixTutorial.h"

namespace plinkwood {

namespace {

constexpr auto filmPath = "NewActivities_Purchase/SWF/MatrixGame_01 (1).movie";
constexpr Millis leastWatchingTime = 4s;
constexpr Millis blinkTime = 600ms;

// Fractions of the stage's height.
constexpr double buttonHeight = 0.07;
constexpr double panelHeight = 0.8;
constexpr double veilHeight = 1.2;

}

MatrixTutorial::MatrixTutorial(ActivityBase& activity, Callback onClosed)
    : m_scope(activity.scope())
    , m_stage(activity.stage())
    , m_onClosed(std::move(onClosed))
    , m_loader(m_scope)
{
    m_loader.load(filmPath, [this](Ref<Clip> film) { show(*film); });
}

MatrixTutorial::~MatrixTutorial()
{
    remove();
}

void MatrixTutorial::show(Clip& film)
{
    double height = m_stage.stageHeight();
    Clip& panel = film.require("mainAct");
    Clip& veil = film.require("alphabg");
    Clip& button = panel.require("closebtn");

    m_stage.add(film);
    panel.setPosition({m_stage.stageWidth() / 2, height / 2});
    button.hide();
    // The widths are read before the button and the panel are scaled below, so moving this line
    // would shift the veil.
    veil.setPosition({panel.require("bg").width() - button.width(), height / 2});
    button.scaleToHeight(buttonHeight * height);
    panel.scaleToHeight(panelHeight * height);
    veil.scaleToHeight(veilHeight * height);
    m_scope.after(leastWatchingTime, [this, &button] { offerClosing(button); });
}

void MatrixTutorial::offerClosing(Clip& button)
{
    button.show();
    m_pressListener = m_scope.on(button, Touch::Press, [this, &button] { closeTutorialVideo(button); });
}

void MatrixTutorial::closeTutorialVideo(Clip& button)
{
    // Without this, a second press during the blink would schedule another removal and another
    // onClosed.
    m_pressListener.cancel();
    // Half of blinkTime fades the button and the other half brings it back, so the film goes after
    // 600 ms, as the blink ends.
    m_scope.tween(button, {.alpha = 0.5, .duration = blinkTime / 2, .repeats = 1, .reverses = true});
    m_scope.after(blinkTime, [this] {
        remove();
        m_onClosed();
    });
}

void MatrixTutorial::remove()
{
    // There is no root if the owner goes away before the film has loaded.
    if (auto& film = m_loader.root())
        film->removeFromParent();
    m_loader.unloadLoader();
}

}
