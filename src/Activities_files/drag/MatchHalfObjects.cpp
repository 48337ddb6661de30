/*
 * Lets either half of a picture be dragged onto the other. Whichever was dragged, match() turns
 * the target half into the whole picture, which flies to `startClip`, fades while that clip plays
 * and is hidden. Dragging is off from match() until endMatch(), so one pair at a time uses
 * `startClip`.
 */
#include "Activities_files/drag/MatchHalfObjects.h"

#include "Activities_files/skeleton/DropRules.h"

namespace plinkwood {

namespace {

bool isTargetHalf(const Clip& clip)
{
    return contains(clip.name(), "target");
}

}

void MatchHalfObjects::start()
{
    // Comes first, so that `allObjs` is looked up on the scene's last frame.
    scene().gotoAndStop(scene().totalFrames());
    m_allObjs = &scene().require("allObjs");
    m_startClip = &m_allObjs->require("startClip");
    park(*m_startClip);
    if (Clip* decoration = m_allObjs->find("alphaMc"))
        decoration->setTouchable(false);

    for (Clip* child : m_allObjs->clips()) {
        if (isTargetHalf(*child) || contains(child->name(), "obj")) {
            child->gotoAndStop(1);
            m_halves.push_back(child);
        }
    }
    armHalves();
}

void MatchHalfObjects::armHalves()
{
    for (Clip* half : m_halves)
        m_drag.arm(*half);
}

Clip* MatchHalfObjects::partnerOf(const Clip& half) const
{
    auto [ownWord, partnerWord] = isTargetHalf(half) ? std::pair{"target", "obj"} : std::pair{"obj", "target"};
    // Takes the one character after the word: "target3" seeks "obj3", and "obj3_left" seeks
    // "target3".
    return m_allObjs->find(partnerWord + std::string(textAfter(half.name(), ownWord).substr(0, 1)));
}

std::vector<Clip*> MatchHalfObjects::halvesFacing(const Clip& half) const
{
    auto halves = m_halves;
    // Matched halves are hidden, and so no longer count as places to drop on.
    std::erase_if(
        halves, [&](const Clip* other) { return isTargetHalf(*other) == isTargetHalf(half) || !other->isVisible(); });
    return halves;
}

void MatchHalfObjects::onDown()
{
    hand().root().hide();
    feedback().right();
}

void MatchHalfObjects::onUp(Clip& half)
{
    Clip* partner = partnerOf(half);
    auto isPartner = [partner](const Clip& other) { return &other == partner; };
    // The null test must stay in front, as the overlap test dereferences the partner.
    if (!partner || !placeJudged(half, halvesFacing(half), isPartner, half.overlaps(*partner) ? partner : nullptr)) {
        m_wrongSound = feedback().wrong();
        m_drag.restorePosition();
    } else if (isTargetHalf(half)) {
        // A dragged target half is set on its resting partner, so the whole picture appears there.
        // In the other case the target half is the one at rest.
        half.setPosition(partner->position());
        match(half, *partner);
    } else {
        match(*partner, half);
    }
}

void MatchHalfObjects::match(Clip& whole, Clip& objectHalf)
{
    m_wrongSound.stop();
    // Sounds during the flight, which takes 1 s.
    scope().after(800ms, [this] { feedback().final(); });
    m_drag.disarmAll();
    objectHalf.hide();
    whole.gotoAndStop(2);
    whole.raise();
    scope().tween(whole,
        {.x = m_startClip->x(), .y = m_startClip->y(), .duration = 1s, .onEnd = [this, &whole] { playStar(whole); }});
}

void MatchHalfObjects::playStar(Clip& whole)
{
    scope().tween(whole, {.scale = 0.5, .alpha = 0, .duration = 700ms});
    reveal(*m_startClip);
    playToEnd(scope(), *m_startClip, [this, &whole] { endMatch(whole); });
}

void MatchHalfObjects::endMatch(Clip& whole)
{
    park(*m_startClip);
    whole.gotoAndStop(whole.totalFrames());
    whole.hide();
    // num() is a number of pairs, not halves: with 3, the third match ends the game.
    if (++m_correct == num())
        finish({});
    else
        armHalves();
}

}
