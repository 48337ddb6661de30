/*
 * Turns drops of food into stretches of the character's timeline and watches that timeline frame
 * by frame. onUp() decides by mode whether a food is taken; onEnter() then sounds the bites and
 * finds the end of the mouthful, where endMouthful() checks the count. In Box mode the watch stops
 * while a request is waiting and starts again when it is met.
 */
#include "Activities_files/drag/FeedAnim_Act.h"

namespace plinkwood {

void FeedAnim_Act::start()
{
    // Asked first, so a scene with both clips runs in Box mode.
    if (scene().find("box"))
        m_mode = Mode::Box;
    else if (scene().find("multiObj"))
        m_mode = Mode::MultiObj;

    m_target = &scene().require("_target");
    m_target->gotoAndStop(1);
    for (Clip* food : scene().clipsContaining("obj")) {
        food->gotoAndStop(1);
        m_drag.arm(*food);
    }
    hideChild(scene(), "_targetDone");
    hideChild(scene(), "box");
    startWatching();
}

void FeedAnim_Act::onUp(Clip& food)
{
    food.gotoAndStop(1);
    // "objwrong" also holds "obj", so start() arms these foods too; they are refused wherever they
    // are dropped.
    if (contains(food.name(), "objwrong")) {
        refuse();
    } else if (!food.overlaps(*m_target) || (m_mode != Mode::Box && m_isAnimPlaying)) {
        m_drag.restoreStacking();
        refuse();
    } else if (m_mode != Mode::Box) {
        eat(food);
    } else if (contains(food.name(), std::to_string(scene().require("box").currentFrame()))) {
        // The box's frame number is in the food's name: frame 3 takes "obj3".
        eatRequested(food);
    } else {
        refuse();
    }
}

void FeedAnim_Act::refuse()
{
    feedback().wrong();
    m_drag.restorePosition();
}

void FeedAnim_Act::eatRequested(Clip& food)
{
    food.hide();
    ++m_correct;
    parkChild(scene(), "popup");
    hideChild(scene(), "box");
    feedback().right();
    m_target->play();
    startWatching();
}

void FeedAnim_Act::eat(Clip& food)
{
    food.hide();
    ++m_correct;
    m_isAnimPlaying = true;
    // A timeline without labels has no "PS_" to sound the bites in onEnter(), so the sound comes
    // now.
    if (m_target->labels().empty())
        feedback().right();
    if (m_mode == Mode::MultiObj) {
        m_target->gotoAndPlay(food.name());
        return;
    }
    m_target->play();
    if (m_correct == num())
        m_drag.disarmAll();
}

void FeedAnim_Act::startWatching()
{
    // Keeps a single watch running, so that a bite is not sounded twice in a frame.
    m_watch.cancel();
    m_watch = input().everyFrame([this] { onEnter(); });
}

void FeedAnim_Act::onEnter()
{
    if (m_mode == Mode::Box)
        showRequest();
    if (contains(m_target->label(), "PS_"))
        feedback().right();
    if (m_mode != Mode::MultiObj && m_correct == num())
        hideButtons();
    if (m_target->isOnLastFrame() || (m_mode == Mode::MultiObj && m_target->label() == "stop"))
        endMouthful();
}

void FeedAnim_Act::showRequest()
{
    Clip& box = scene().require("box");
    Clip& popup = scene().require("popup");
    if (m_target->label() == "idle") {
        m_target->stop();
        box.hide();
        // After two foods the box shows its frame 3, the third request.
        box.gotoAndStop(m_correct + 1);
        popup.show();
        popup.play();
    }
    if (popup.isOnLastFrame()) {
        popup.hide();
        box.show();
        // Ends the watch while the character waits; otherwise the "idle" label would start the
        // popup again in the next frame.
        m_watch.cancel();
    }
}

void FeedAnim_Act::endMouthful()
{
    m_isAnimPlaying = false;
    m_target->stop();
    if (m_mode == Mode::Box)
        m_watch.cancel();
    else if (m_target->isOnLastFrame())
        m_target->gotoAndStop(1);
    if (m_correct == num())
        onComplete();
}

void FeedAnim_Act::onComplete()
{
    if (m_drag.held())
        m_drag.sendHome();
    finish({.praiseAfter = 0ms, .reportAfter = 2000ms, .otherSounds = Ending::OtherSounds::StopForPraise});
    if (Clip* fed = scene().find("_targetDone")) {
        m_target->hide();
        fed->show();
        feedback().final();
    }
}

}
