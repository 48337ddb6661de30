/*
 * Builds a clip of one kind of animal, repeated at each x with falling size and a later entrance,
 * all hopping in the same loop and cut off at the edges of the widest stage.
 */
#include "games/cast/Audience.h"

#include "games/cast/Pets.h"
#include "games/cast/Postcard.h"
#include "kit/Layout.h"

namespace content {

namespace {

Pet localOf(Backdrop place, int variant)
{
    using enum Backdrop;
    static const std::map<Backdrop, const char*> natives{{Savanna, "lion"}, {Desert, "fox"}, {Snow, "polar-bear"},
        {Jungle, "monkey"}, {Forest, "bear"}, {Farm, "pig"}, {Pond, "frog"}};
    constexpr std::array anywhere{"cat", "panda", "mouse", "dog", "koala", "elephant", "fox"};
    return pet(natives.contains(place) ? natives.at(place) : anywhere[variant % anywhere.size()]);
}

}

Clip audience(const std::vector<double>& across, Backdrop place, int variant)
{
    constexpr double shrinkage = 0.88;
    constexpr int framesApart = 4;
    if (!hasGround(place))
        return {};
    const auto animal = localOf(place, variant);
    const auto hopping = looping(animal.body + animal.face(Mood::Happy), motion::bounce(36, 11));
    const auto popUp = Motion({.at = {0, 250}}).to(9, {}, Ease::Back);

    const Rect box = (animal.body + animal.face(Mood::Happy)).bounds();
    Clip clip;
    // Three animals get the scales 0.58, 0.51 and 0.45 and start at frames 1, 5 and 9.
    double scale = 0.58;
    int start = 1;
    for (const double x : across) {
        const double kept = keptOnNarrowestStage(x, Transform::scale(scale, scale).apply(box));
        // Puts the belly on the bottom edge of the stage, as y = 0 is its middle. The mask hides
        // what hangs below.
        clip.add(hopping).at(kept, stageHeight / 2 - Pet::belly.y * scale).scaled(scale).from(start).play(popUp, start);
        scale *= shrinkage;
        start += framesApart;
    }
    return clip.mask(rect(Size{widestStage, stageHeight})).stopAtEnd();
}

}
