/*
 * Runs the game in three stages that follow the cauldron's frames: pouring, stirring and the
 * surprise. A drop goes through onUp() to pour(), which counts the pours and arms everything
 * again, or, for the spoon, to startStirring(). From then on holdSpoon() and releaseSpoon() start
 * and stop a frame watch that fills the bar through stepProgress(). A full bar leads to
 * completeMixing(), which drops the input and leaves the rest to timers on scope().
 */
#include "Activities_files/drag/MysticalMixing.h"

namespace plinkwood {

namespace {

constexpr auto waterSound = "CommonSounds/MysticalMixing/MysticalMixing_Water Flow Pour.mp3";
constexpr auto bubbleSound = "CommonSounds/MysticalMixing/MysticalMixing_Bubble Popv1 Rise.mp3";
constexpr auto stirringSound = "CommonSounds/MysticalMixing/MysticalMixing_Liquid Stirring.mp3";
constexpr auto magicalSound = "CommonSounds/MysticalMixing/MysticalMixing_Magical Appearance.mp3";

constexpr int mostIngredients = 5;
constexpr int poursBeforeStirring = 2;
constexpr int surpriseFrame = 55;
constexpr double slideDistance = 600;

struct PourSound {
    std::string_view game;
    std::string_view ingredient;
    Millis delay = 400ms;
    const char* path = bubbleSound;
};

constexpr PourSound unusualPours[] = {
    {"MysticalMixing01", "obj1", 900ms, bubbleSound},
    {"MysticalMixing01", "obj4", 900ms, bubbleSound},
    {"MysticalMixing01", "obj5", 500ms, waterSound},
    {"MysticalMixing03", "obj1", 400ms, waterSound},
    {"MysticalMixing03", "obj5", 500ms, bubbleSound},
    {"MysticalMixing04", "obj1", 900ms, waterSound},
    {"MysticalMixing04", "obj4", 900ms, waterSound},
    {"MysticalMixing04", "obj5", 500ms, bubbleSound},
};

// Returns the first row that fits both the game and the ingredient, or the defaults of PourSound.
// In "MysticalMixing01", "obj5" gives the water after 500 ms, while "obj2" has no row and gives
// the bubbles after 400 ms.
PourSound pourSoundOf(std::string_view movieName, std::string_view ingredient)
{
    for (const auto& pour : unusualPours) {
        if (contains(movieName, pour.game) && ingredient == pour.ingredient)
            return pour;
    }
    return {};
}

}

void MysticalMixing::start()
{
    scene().require("cmpBar").hide();
    scene().require("hand_exp1").hide();
    rewind(scene().clips());
    scene().setPosition(stage().centre());

    m_ingredients = numberedClips(scene(), "obj", mostIngredients);
    armObjects();
}

void MysticalMixing::armObjects()
{
    for (Clip* ingredient : m_ingredients)
        m_drag.arm(*ingredient);
    m_drag.arm(scene().require("spoon"));
}

void MysticalMixing::onUp(Clip& object)
{
    // The overlap is measured before the object goes back, since afterwards its position no longer
    // tells where it was dropped.
    bool isOverCauldron = object.overlaps(mixture());
    m_drag.restorePosition();
    if (object.name() == "spoon") {
        // A spoon brought too early just goes back, and everything stays armed. With two pours
        // counted it starts the stirring.
        if (isOverCauldron && m_pours >= poursBeforeStirring)
            startStirring();
        return;
    }
    m_drag.disarmAll();
    if (isOverCauldron)
        pour(object);
    else
        scope().after(100ms, [this] { armObjects(); });
}

void MysticalMixing::pour(Clip& ingredient)
{
    ingredient.gotoAndStop(2);
    // The pouring's name repeats the last character of the ingredient's: "obj1" gives "obj11". The
    // ingredient must be on frame 2 first, as the pouring is held there.
    Clip& pouring = ingredient.require(ingredient.name() + ingredient.name().back());
    pouring.gotoAndStop(1);

    auto sound = pourSoundOf(movieName(), ingredient.name());
    scope().after(sound.delay, [this, sound] { playSound(sound.path); });
    playToEnd(scope(), pouring, [this, &ingredient] {
        ingredient.gotoAndStop(1);
        // Pours are counted, not different ingredients, so the same one poured twice is enough.
        // The equality shows the hint at the second pour and not again at later ones.
        if (++m_pours == poursBeforeStirring)
            showChild(mixture(), "spoonHint");
        Clip& brew = mixture().require("initial");
        brew.gotoAndStop(1);
        brew.show();
        armObjects();
    });
}

void MysticalMixing::startStirring()
{
    // The drag ends here for good, as nothing arms the pieces after this. The scene's own spoon
    // gives way to the cauldron's `spoon1`, which is held in place rather than dragged.
    m_drag.disarmAll();
    scene().require("spoon").hide();
    mixture().gotoAndStop(2);
    mixture().require("mixing").stop();
    stirringSpoon().gotoAndStop(1);
    stirringSpoon().show();
    input().on(stirringSpoon(), Touch::Press, [this] { holdSpoon(); });

    scene().require("cmpBar").show();
    loadingBar().gotoAndStop(1);
    showStirringHint();
    clearIngredientsAway();
}

void MysticalMixing::showStirringHint()
{
    // Both markers are optional. Without a start there is no hint, and without an end the hand
    // stands still at the start.
    Clip* from = scene().find("_startPt1");
    if (!from)
        return;
    Clip& hint = scene().require("hand_exp1");
    from->setTouchable(false);
    hint.setPosition(from->position());
    hint.show();
    if (Clip* to = scene().find("_endPt1")) {
        to->setTouchable(false);
        showTheWay(input(), hint, from->position(), to->position(), 2s, Ease::QuadInOut);
    }
}

void MysticalMixing::clearIngredientsAway()
{
    auto slideDown = [this](Clip* clip) {
        if (clip)
            scope().tween(*clip, {.y = clip->y() + slideDistance, .duration = 3s, .ease = Ease::QuadInOut});
    };
    slideDown(scene().find("base"));
    int number = 0;
    for (Clip* ingredient : m_ingredients) {
        slideDown(ingredient);
        // The number counts places in m_ingredients and is not read from the clip's name, so the
        // third entry slides away with "p3".
        slideDown(scene().find(numbered("p", ++number)));
    }
}

void MysticalMixing::holdSpoon()
{
    hideChild(scene(), "hand_exp1");
    stirringSpoon().gotoAndPlay(m_spoonFrame);
    mixture().require("mixing").gotoAndPlay(2);
    m_stirringSound = input().play(stirringSound, {.times = SoundOptions::forever});
    m_stirring.awaitRelease([this] { releaseSpoon(); });
    // The bar grows on the frames where the loop is away from the frame this hold began on, so a
    // spoon that has not yet moved on adds nothing.
    m_stirringWatch = input().everyFrame([this] {
        if (stirringSpoon().currentFrame() != m_spoonFrame)
            stepProgress();
    });
}

void MysticalMixing::releaseSpoon()
{
    Clip& spoon = stirringSpoon();
    m_spoonFrame = m_spoonFrame == spoon.totalFrames() - 1 ? 1 : spoon.currentFrame();
    spoon.gotoAndStop(m_spoonFrame);
    mixture().require("mixing").gotoAndStop(1);
    m_stirringSound.stop();
    // Without this the watch would go on comparing frames and could fill the bar while nobody
    // holds the spoon.
    m_stirringWatch.cancel();
}

void MysticalMixing::stepProgress()
{
    Clip& bar = loadingBar();
    // The bar counts as full on its last frame but one: with 100 frames, frame 99 completes the
    // mixing, as 99 + 1 reaches 100.
    if (bar.currentFrame() + 1 >= bar.totalFrames())
        completeMixing();
    else
        growBar(input(), bar, 1);
}

void MysticalMixing::completeMixing()
{
    // The press handler and the frame watch were both registered on input(), so clearing it keeps
    // later frames from completing the mixing again. The sound and the surprise below are
    // therefore timed on scope().
    input().clear();
    loadingBar().gotoAndStop(loadingBar().totalFrames() - 1);
    hideButtons();
    hideChild(mixture(), "spoon");
    stirringSpoon().hide();
    mixture().gotoAndStop(3);
    mixture().raise();

    Clip& ready = mixture().require("ready");
    rewindChild(ready, "mixing");
    scope().after(1000ms, [this] { playSound(magicalSound); });
    scope().onceAtFrame(ready, surpriseFrame, [this, &ready] { revealSurprise(ready); });
}

void MysticalMixing::revealSurprise(Clip& ready)
{
    hideChild(scene(), "cmpBar");
    ready.require("surprise").gotoAndStop(m_surprise);
    scope().after(500ms, [&ready] { ready.raise(); });
    scope().after(1150ms, [this, &ready] { end(ready); });
}

void MysticalMixing::end(Clip& ready)
{
    ready.gotoAndStop(ready.totalFrames() - 1);
    // The choice is set again after the jump to another frame of `ready`, so that the ending shows
    // the surprise that revealSurprise() showed.
    ready.require("surprise").gotoAndStop(m_surprise);
    finish({.praiseAfter = 400ms, .reportAfter = 3000ms});
}

}
