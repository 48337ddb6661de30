/*
 * The game runs in up to two stages: drops that complete the board, then the popping of its
 * bubbles; balloon movies go straight to the second. Drops are counted up to `num()`, bubbles down
 * to zero. A bubble's own frame tells whether it is still whole, and that check guards the count.
 */
#include "Activities_files/tap/PopIt.h"

#include "Activities_files/skeleton/DropRules.h"
#include "core/ui/AnimController.h"

namespace plinkwood {

namespace {

constexpr auto popSound = "/CommonSounds/Pop.mp3";
constexpr auto spokenPrompt = "/CommonSounds/zz_Games/en/PopIt.mp3";
constexpr Millis praiseDelay = 450ms;

bool isWhole(const Clip& bubble)
{
    return bubble.currentFrame() == 1;
}

}

PopIt::PopIt(Stage& stage, std::string voiceCode)
    : ActivityBase(stage, std::move(voiceCode))
    , m_drag(*this, {.onRelease = [this](Clip& dragged) { onDrop(dragged); }})
{
}

void PopIt::start()
{
    scene().gotoAndStop(1);
    if (!hasBalloons()) {
        startDragging();
        return;
    }
    hand().hide();
    playSound(spokenPrompt);
    startBoard();
}

void PopIt::startDragging()
{
    m_hasProxies = hideProxies(scene());
    for (Clip* child : scene().clips()) {
        // The background is ruled out by name, in case it also passes for a piece.
        if (isPieceName(child->name()) && child->name() != "bg") {
            child->gotoAndStop(1);
            input().on(*child, Touch::Press, [this, child] { lift(*child); });
        }
    }
    rewind(scene().clipsContaining("Target"));
    parkChild(scene(), "real");
    switchLightTo(scene(), Light::Red);
}

void PopIt::lift(Clip& piece)
{
    if (m_hasProxies)
        liftProxyOf(scene(), piece, m_drag);
    else
        m_drag.lift(piece);
}

void PopIt::onDrop(Clip& dragged)
{
    if (m_hasProxies)
        dragged.hide();
    // Turn is judged before place, so a piece out of turn goes home without the sound for a wrong
    // move.
    if (!isInTurn(scene(), dragged, m_dropped)) {
        m_drag.sendHome();
        return;
    }
    Clip* place = freePlaceUnder(scene(), dragged);
    if (!place) {
        feedback().wrong();
        m_drag.sendHome();
        return;
    }
    // Frame 2 shows the place as filled.
    place->gotoAndStop(2);
    dragged.hide();
    // The hidden piece goes back to where it was lifted; unlike sendHome(), this leaves its frame
    // and stacking alone.
    m_drag.restorePosition();
    hand().hide();
    feedback().right();
    if (++m_dropped == num())
        onAllDropped();
}

void PopIt::onAllDropped()
{
    // The handlers of the pieces go before startBoard() adds those of the bubbles; clearing later
    // would remove both.
    input().clear();
    if (!m_hasProxies)
        clearAwayPieces(scene(), num());
    // The board belongs to frame 2, so the scene must be there before startBoard() looks for the
    // bubbles.
    scene().gotoAndStop(2);
    if (voiceCode() == "en")
        playSound(spokenPrompt);
    startBoard();
}

void PopIt::startBoard()
{
    Clip& hint = scene().require("tapHand");
    hint.setPosition(scene().require("_endPt").position());
    hint.gotoAndPlay(1);

    for (Clip* bubble : requireClipsContaining(scene(), "pop_")) {
        ++m_bubblesLeft;
        bubble->gotoAndStop(1);
        input().on(*bubble, Touch::Press, [this, bubble] { onPress(*bubble); });
        input().on(*bubble, Touch::Release, [this] { m_isSliding = false; });
        input().on(*bubble, Touch::Move, [this, bubble] {
            // The finger pops what it passes over only after a press on a whole bubble has begun
            // the slide.
            if (m_isSliding && isWhole(*bubble))
                pop(*bubble, Gesture::Slide);
        });
    }
}

void PopIt::onPress(Clip& bubble)
{
    hideChild(scene(), "tapHand");
    // Pressing a popped bubble still hides the hint, but begins no slide.
    if (!isWhole(bubble))
        return;
    m_isSliding = true;
    pop(bubble, Gesture::Press);
}

void PopIt::pop(Clip& bubble, Gesture gesture)
{
    playSound(popSound);
    if (hasBalloons())
        AnimController::getInstance().fastForward(
            scope(), bubble, [&bubble] { bubble.gotoAndStop(bubble.totalFrames()); });
    // Leaving frame 1 at once makes isWhole() false, so further presses and moves can't count this
    // bubble again.
    bubble.gotoAndStop(2);

    // The count is unsigned and would wrap below zero, which is why callers check isWhole() first.
    if (--m_bubblesLeft > 0)
        return;
    if (gesture == Gesture::Slide)
        stopAllSounds();
    finish({.praiseAfter = praiseDelay, .reportAfter = 2800ms});
    // The same delay as the praise, so that picture and voice come together.
    if (auto cheer = scene().frameOf("cheer"))
        scope().after(praiseDelay, [this, cheer] { scene().gotoAndStop(*cheer); });
}

}
