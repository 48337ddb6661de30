/*
 * Composes a picture from a numbered place: scenery, two small things at the top, two at the
 * bottom and a large hero in the middle. The hero stays apart from the clipped setting until
 * whole() joins them, and snapshot() shrinks that whole onto a white panel.
 */
#include "games/puzzle/boards/Postcard.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"

namespace content::boards {

Art Postcard::snapshot(double width) const
{
    auto const small = whole().scaled(width / size.width);
    return panel(small.bounds().grown(7).size()) + clipped(small, roundedRect(small.bounds(), 12));
}

Postcard postcard(int number, Size size, Random& random)
{
    int const placeCount = static_cast<int>(allPlaces().size());
    // Each number moves to the next place, and a full turn moves to the next hero. With 14 places,
    // say, number 16 gives the third place and its second hero.
    auto const& place = allPlaces()[number % placeCount];
    auto const& heroName = place.heroes[number / placeCount % place.heroes.size()];
    auto const high = random.sample(place.high, 2);
    auto const low = random.sample(place.low, 2);

    auto const box = Rect::around({}, size);
    double const small = size.height * 0.2;
    auto const corners = box.grown(-small * 0.16);
    auto const inset = Point{small / 2, 0};
    auto const hero = picture(heroName).fitted(Size{size.width * 0.7, size.height * 0.8});
    auto const placedHero = place.hasGround() ? hero.moved({0, small * 0.2}) : hero;

    auto setting = place.scenery(size);
    // The shadow belongs to the setting, so it must be added before the clipping below.
    if (place.hasGround())
        setting += shadowUnder(placedHero);
    setting += picture(high[0], small, Facing::Right).moved(corners.at(0, 0) + Point{small, small} / 2);
    setting += picture(high[1], small, Facing::Left).moved(corners.at(1, 0) + Point{-small, small} / 2);
    setting += place.standing(picture(low[0], small, Facing::Right), corners.at(0, 1) + inset);
    setting += place.standing(picture(low[1], small, Facing::Left), corners.at(1, 1) - inset);
    return {size, clipped(setting, rect(box)), placedHero, {"hero:" + heroName, high[0], high[1], low[0], low[1]}};
}

Art pictureFrame(Size size, Color color)
{
    auto const box = Rect::around({}, size);
    return raised(roundedRect(box.grown(20), 34), color) + fill(roundedRect(box.grown(5), 18), palette::cream);
}

}
