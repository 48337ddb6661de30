/*
 * Draws the states of a pet that is being fed: waiting, taking a mouthful, and rejoicing. The
 * waiting and eating clips start from headless, which holds the tail and the body, and lay a run
 * of heads over it frame by frame. A mouthful has a fixed length and a fixed frame for the bite,
 * and timelines built from it count on both.
 */
#include "games/drag/feeding/Eater.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"

namespace content {

using namespace sketch;

namespace {

constexpr int chewCount = 3;
constexpr int chewFrames = 6;

// Mouths are drawn about the middle of the upper lip.

Art openMouth(double height)
{
    // The middle sinks by half of any growth in height, so the top edge stays at -12 and only the
    // lower jaw drops. At height 68 the mouth is 97.4 wide and reaches from -12 to 56.
    const auto opening = ellipse({0, height / 2 - 12}, {60 + height * 0.55, height});
    const auto inside = oval({0, height - 18}, {68, height * 0.55}, palette::coral)
        + mirrored(box({2, -16, 19, 22}, palette::white, 6));
    return fill(opening, rgb(0x7a2842)) + clipped(inside, opening) + line(opening, palette::ink, 5);
}

Art fullMouth()
{
    return mirrored(stroke("M0 20 q22 0 36 -14", palette::ink, 6) + stroke("M30 -4 q13 3 15 17", palette::ink, 5));
}

Art bibOf(Color color)
{
    return outlined(svgPath("M-74 -204 H74 C92 -84 -92 -84 -74 -204 z"), color, palette::white, 7)
        + fill(heart(34).moved({0, -152}), palette::white);
}

Clip crumbsOf(const Art& food)
{
    // The food must have at least one color, since the first is taken unchecked.
    const auto color = colorsOf(food).front();
    return burst(120, {fill(circle(8), color), fill(circle(6), color.lighter())}, 8, 12);
}

Clip risingHeart(int delay)
{
    // It is clear at both ends of its 18 frames, so the loop starts again without a visible jump.
    return looping(fill(heart(44), palette::coral),
        Motion({.alpha = 0}).to(4, {.at = {0, -20}}).to(14, {.at = {0, -80}, .alpha = 0}, Ease::Out).delayed(delay));
}

}

Eater::Eater(Pet pet, Color bib)
    : m_pet(std::move(pet))
{
    // Added once to the stored body, so headless needs no bib of its own.
    m_pet.body += bibOf(bib);
}

Point Eater::mouth() const
{
    // A little below the upper lip, near the middle of the gaping mouth at 22, so that food goes
    // into the opening and not onto the lip.
    return m_pet.mouth + Point{0, 24};
}

Art Eater::headWith(Mood mood, const Art& mouth) const
{
    // The nose comes last so that a wide open mouth cannot cover it.
    return m_pet.mouthless(mood) + mouth.moved(m_pet.mouth) + m_pet.nose;
}

Art Eater::gaping() const
{
    return headWith(Mood::Calm, openMouth(68));
}

Clip Eater::headless() const
{
    Clip clip;
    clip.add(looping(m_pet.tail, motion::sway(9, 28))).at(Pet::tailRoot);
    clip.add(m_pet.body);
    return clip;
}

Clip Eater::hungry() const
{
    const auto ajar = headWith(Mood::Calm, openMouth(40));
    const std::pair<Art, int> faces[] = {
        {m_pet.face(), 14}, {ajar, 2}, {gaping(), 30}, {ajar, 2}, {m_pet.face(), 24}, {m_pet.face(Mood::Blinking), 3}};
    auto clip = headless();
    int frame = 1;
    for (const auto& [face, frames] : faces) {
        // Each face starts on the frame after the last one ends: 1 to 14 shut, 15 and 16 ajar, 17
        // to 46 gaping, and so on up to 75.
        clip.add(face).during(frame, frame + frames - 1);
        frame += frames;
    }
    return clip;
}

Clip Eater::mouthful(const Art& food) const
{
    constexpr int bite = 1 + biteOffset;
    // The bite is on frame 9 and three chews of 6 frames end on 26, so the smile has frames 27 to
    // 36. Five chews would put the swallow on 39, past mouthfulFrames, so the two must be changed
    // together.
    constexpr int swallow = bite + chewCount * chewFrames;
    const auto chewing
        = flipbook({headWith(Mood::Happy, fullMouth()), headWith(Mood::Happy, openMouth(30))}, chewFrames / 2);
    // Its 7 frames of movement fit into the 8 before the mouth closes.
    const auto intoMouth = Motion({.at = {70, 20}}).to(4, {.scale = 0.8}, Ease::Out).to(3, {.scale = 0.35}, Ease::In);

    auto clip = headless();
    clip.add(gaping()).during(1, bite - 1);
    clip.add(food).at(mouth()).during(1, bite - 1).play(intoMouth);
    clip.add(looping(chewing, motion::bob(-7, chewFrames - 1))).during(bite, swallow - 1);
    clip.add(crumbsOf(food)).at(mouth()).during(bite, swallow - 1);
    clip.add(m_pet.face(Mood::Happy)).from(swallow);
    clip.add(risingHeart(0)).at(130, -400).from(swallow);
    return clip.lasts(mouthfulFrames).stopAtEnd();
}

Clip Eater::fed() const
{
    Clip clip;
    clip.add(m_pet.joyful());
    for (const auto& [feet, scale] : {std::pair{Point{250, 44}, 0.42}, {{400, 48}, 0.3}}) {
        clip.add(groundShadow(340 * scale)).at(feet);
        clip.add(m_pet.joyful()).at(feet).scaled(scale);
    }
    clip.add(twinkling({440, 460}, 8)).at(0, -270);
    int delay = 0;
    for (const Point place : {Point{-180, -380}, {180, -400}, {-170, -220}, {190, -240}}) {
        clip.add(risingHeart(delay)).at(place);
        delay += 3;
    }
    return clip;
}

}
