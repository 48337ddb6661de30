/*
 * Composes a picture from scenery, a hero and up to four corner pictures. The corners join the
 * setting, which is clipped last, while the hero stays apart so that it can be used alone or laid
 * on top. Sizes are shares of the picture's own.
 */
#include "games/cast/Postcard.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

namespace content {

namespace {

// Shares of the picture's size.
constexpr double heroWidth = 0.72;
constexpr double heroHeight = 0.8;
constexpr double cornerSide = 0.2;
constexpr double margin = 0.035;
// Below the middle. A tall hero stands lower still.
constexpr double heroFeet = 0.32;

}

Postcard::Postcard(Size extent, Backdrop place, const Art& figure, const Corners& corners)
    : size(extent)
    , setting(scenery(place, extent))
    , hero(figure.fitted(Size{extent.width * heroWidth, extent.height * heroHeight}))
{
    if (hasGround(place)) {
        // In a picture 1000 high, a hero 800 high gets max(320, 400 + 35) = 435 for its feet,
        // which leaves a margin of 65 below them.
        hero = hero.standingOn({0, std::max(size.height * heroFeet, hero.height() / 2 + size.height * margin)});
        setting += shadowUnder(hero);
    }

    const double side = size.height * cornerSide;
    // Shrinks the box by the margin and half a picture, so its corners are the middles of the
    // corner pictures.
    const auto middles = box().grown(-size.height * margin - side / 2);
    const auto addCorner = [&](const std::string& name, Point middle) {
        if (name.empty())
            return;
        // Pictures on the left face right and the others left, so they look inwards.
        const auto art = picture(name, side, middle.x < 0 ? Facing::Right : Facing::Left);
        // The upper ones hang free; the lower ones stand, with a shadow where there is ground.
        setting += middle.y < 0 ? art.moved(middle) : standingIn(place, art, middle + Point{0, side / 2});
    };
    addCorner(corners.lowLeft, middles.at(0, 1));
    addCorner(corners.lowRight, middles.at(1, 1));
    addCorner(corners.highRight, middles.at(1, 0));
    addCorner(corners.highLeft, middles.at(0, 0));
    setting = clipped(setting, rect(box()));
}

Art scenery(Backdrop place, Size size)
{
    // Drawn at the backdrop's own height with the wanted proportions, then scaled evenly, so
    // nothing is distorted.
    return backdrop(place, backdropHeight * size.width / size.height).scaled(size.height / backdropHeight);
}

bool hasGround(Backdrop place)
{
    return place != Backdrop::Sea && place != Backdrop::Sky && place != Backdrop::Space;
}

Art standingIn(Backdrop place, const Art& thing, Point feet)
{
    const auto placed = thing.standingOn(feet);
    return hasGround(place) ? shadowUnder(placed) + placed : placed;
}

}
