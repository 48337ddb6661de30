/*
 * Plays turns in which the shown number must be matched by tapping the object with that number in
 * the shown set. start hides all sets and displays, drawTurn shows one of each, and onClick either
 * reports a mistake and keeps the turn or closes it and draws the next.
 */
#include "Activities_files/puzzle/CountObjects_Act.h"

#include "Activities_files/skeleton/CommonSounds.h"

namespace plinkwood {

namespace {

constexpr int highestSpokenNumber = 10;

std::string numberOf(const Node& node)
{
    return std::string(textAfter(node.name(), "_"));
}

}

void CountObjects_Act::start()
{
    m_setsLeft = requireClipsContaining(scene(), "set");
    m_displaysLeft = requireClipsContaining(scene(), "display");
    for (Clip* set : m_setsLeft) {
        set->hide();
        for (Clip* object : set->clipsContaining("obj"))
            input().on(*object, Touch::Tap, [this, object] { onClick(*object); });
    }
    for (Clip* display : m_displaysLeft)
        display->hide();
    drawTurn();
}

void CountObjects_Act::drawTurn()
{
    m_set = random().draw(m_setsLeft);
    m_display = random().draw(m_displaysLeft);
    m_set->show();
    m_display->show();
    // Each set needs an object for every number that a display can show.
    hand().pointAt(m_set->require("obj_" + numberOf(*m_display)).stageBounds().centre());
}

void CountObjects_Act::onClick(const Clip& object)
{
    hand().hide();
    if (numberOf(object) != numberOf(*m_display)) {
        feedback().wrong();
        return;
    }

    speak(numberOf(object));
    m_set->hide();
    m_display->hide();
    star().burstOn(object);
    // A list that runs out ends the game early: with num() at 5 and four sets, the fourth right
    // tap finishes.
    if (++m_correct == num() || m_setsLeft.empty() || m_displaysLeft.empty())
        finish({.praiseAfter = 1000ms, .reportAfter = 2500ms});
    else
        drawTurn();
}

void CountObjects_Act::speak(std::string_view number)
{
    int value = numberIn(number).value_or(0);
    if (value >= 1 && value <= highestSpokenNumber)
        playSound(numberWord(value));
}

}
