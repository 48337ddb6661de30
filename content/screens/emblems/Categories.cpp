/*
 * Composes one picture for each category out of icons and the shared marks. Parts are placed by
 * hand around the origin, and later ones in a sum lie over earlier ones. categoryEmblem() fits the
 * finished sum into the caller's box, so coordinates, sizes and rim widths matter only in relation
 * to each other.
 */
#include "kit/ArtOperations.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

// The rim is added after sizing and turning, so it is 6 wide whatever the icon's side.
Art sticker(std::string_view iconName, double side, Point centre, double degrees = 0)
{
    return withRim(put(iconName, side, centre, degrees), 6);
}

Art puzzlePieces()
{
    const Art piece = put("puzzle-piece", 140);
    // Each copy gets its own rim before they are summed, which keeps the pieces apart where they
    // overlap.
    return withRim(withMainColor(piece, palette::coral).moved({0, -58}), 6)
        + withRim(withMainColor(piece, palette::sky).turned(-20).moved({-62, 52}), 6)
        + withRim(withMainColor(piece, palette::sun).turned(25).moved({68, 50}), 6);
}

Art composition(Category category)
{
    switch (category) {
    case Category::Cooking:
        return sticker("cook", 185, {0, -35}) + sticker("cupcake", 100, {-80, 68}, -10)
            + sticker("pizza", 105, {78, 68});
    case Category::Puzzles:
        return puzzlePieces();
    case Category::Profession:
        return sticker("woman-astronaut-medium", 145, {0, -62})
            + sticker("construction-worker-medium-dark", 135, {-62, 52}) + sticker("woman-farmer-light", 135, {62, 52});
    case Category::MotorSkills:
        // finger({}) has its tip on the origin, so scaling leaves the tip there and the move alone
        // decides where it points: {32, -5}.
        return sticker("balloon", 205, {-25, -15}, -8) + sticker("lady-beetle", 80, {-78, 78}, -20)
            + finger({}).scaled(1.45).moved({32, -5}) + sparkle({72, -72}, 26);
    case Category::Coloring:
        return withRim(withMainColor(put("artist-palette", 200, {-12, -18}), palette::wood), 6)
            + sticker("paintbrush", 130, {58, 52});
    case Category::SortingSkills:
        // The tubs come after the fruit to cover its lower part: a tub's top is at 70 - 38 * 1.15,
        // about 26, while the strawberry's box reaches down to 45.
        return sticker("red-apple", 88, {-8, -78}) + put("strawberry", 74, {-64, 8}) + put("pear", 84, {64, 5})
            + withRim(tub({}, palette::red).scaled(1.15).moved({-64, 70}), 6)
            + withRim(tub({}, palette::leaf).scaled(1.15).moved({64, 70}), 6);
    case Category::Cleaning:
        return sticker("bucket", 160, {-38, 35}) + sticker("sponge", 110, {65, 62}) + bubble({5, -82}, 38)
            + bubble({72, -42}, 27) + bubble({-62, -78}, 20);
    case Category::FunGames:
        return sticker("carousel-horse", 200, {-12, -15}) + sticker("wrapped-gift", 100, {72, 68}, 10);
    }
    // Reached only by a value that matches no case; it yields empty art.
    return {};
}

}

Art categoryEmblem(Category category, Size box)
{
    return composition(category).fitted(box);
}

}
