#include "games/trace/outlines/Audience.h"

#include "games/cast/Pets.h"
#include "kit/ArtOperations.h"
#include "kit/Layout.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"

namespace content {

namespace {

using enum Backdrop;

// Beside the largest figure, and still on the narrowest stage. The one on the right stands further back, above the
// Next button.
constexpr Point leftSeat{-378, 330};
constexpr Point rightSeat{392, 216};
constexpr double fartherBack = 0.82;
constexpr double petScale = 0.5;

std::vector<const char*> speciesAt(Backdrop place)
{
    switch (place) {
    case Farm:
    case Meadow:
        return {"sheep", "cow", "pig", "rabbit"};
    case Forest:
    case Night:
        return {"fox", "bear", "mouse"};
    case Jungle:
        return {"monkey", "tiger", "panda"};
    case Savanna:
        return {"lion", "monkey"};
    case Pond:
    case Sea:
    case Bathroom:
        return {"frog", "hippo"};
    case Snow:
        return {"fox", "polar-bear", "rabbit"};
    case Space:
        return {"bimble", "monkey"};
    default:
        return {"cat", "puppy", "panda", "bimble", "koala", "bear", "mouse"};
    }
}

Pet petAt(Backdrop place, int variant)
{
    const auto species = speciesAt(place);
    return pet(species[variant % species.size()]);
}

Art seatAt(Backdrop place)
{
    using sketch::oval;
    if (place == Sky)
        return scenery::cloud({0, 54}, 500, palette::white);
    if (place == Pond)
        return oval({0, 6}, {440, 96}, palette::leaf.darker(0.2)) + oval({0, -6}, {440, 92}, palette::leaf);
    return groundShadow(340);
}

Art helmetAt(Backdrop place)
{
    if (place != Sea && place != Space)
        return {};
    return soapBubble(188, palette::white).faded(0.6).moved(Pet::headCentre - Point{0, 30})
        + sketch::box(Rect::around(Pet::neck + Point{0, 30}, {220, 44}), palette::orange, 22);
}

Clip seated(const Clip& animal, const Art& seat, const Art& worn = {})
{
    Clip clip;
    clip.add(seat).scaled(petScale);
    clip.add(animal).scaled(petScale);
    clip.add(worn).scaled(petScale);
    return clip;
}

// Over every frame, for arms that wave.
Rect reachOf(const Clip& clip)
{
    Rect box;
    for (int frame = 1; frame <= clip.frames(); ++frame)
        box = box.united(clip.bounds(frame));
    return box;
}

}

Audience::Audience(Backdrop place, int variant)
    : m_watcher(petAt(place, variant))
    , m_latecomer(petAt(place, variant + 1))
    , m_seat(seatAt(place))
    , m_helmet(helmetAt(place))
{
    const Rect watcher = reachOf(seated(m_watcher.idle(), m_seat, m_helmet))
                             .united(reachOf(seated(m_watcher.joyful(m_helmet), m_seat)))
                             .united(Transform::scale(petScale, petScale).apply(reachOf(m_watcher.joyful(m_helmet))));
    m_leftSeat = {keptOnNarrowestStage(leftSeat.x, watcher), leftSeat.y};
}

Clip Audience::onTheLeft(const Clip& animal) const
{
    Clip clip;
    clip.add(animal).at(m_leftSeat);
    return clip;
}

Clip Audience::waiting() const
{
    return onTheLeft(seated(m_watcher.idle(), m_seat, m_helmet));
}

Clip Audience::waitingIndoors() const
{
    return onTheLeft(seated(m_watcher.idle(), {}));
}

Clip Audience::cheering(Clip finale) const
{
    finale.add(seated(m_watcher.joyful(m_helmet), m_seat)).from(2).at(m_leftSeat);
    return joined(std::move(finale));
}

// The head of a waiting pet keeps still, so a happy face laid on it hides the calm one. A helmet goes over the face
// again, but only there, lest the rest of it be drawn twice.
Clip Audience::smiling(Clip finale) const
{
    const auto face = m_watcher.face(Mood::Happy);
    Clip smile;
    smile.add(face);
    finale.add(seated(smile, {}, clipped(m_helmet, coverage(face)))).from(2).at(m_leftSeat);
    return joined(std::move(finale));
}

Clip Audience::joined(Clip finale) const
{
    const auto latecomer = seated(m_latecomer.joyful(m_helmet), m_seat);
    // Some have ears that stand out beyond the seat.
    const double x
        = keptOnNarrowestStage(rightSeat.x, Transform::scale(fartherBack, fartherBack).apply(latecomer.bounds()));
    finale.add(playingOnce(latecomer, motion::popIn().delayed(6))).from(2).at(x, rightSeat.y).scaled(fartherBack);
    return finale;
}

}
