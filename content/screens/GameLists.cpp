#include "screens/GameLists.h"

#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Layout.h"
#include "kit/Lettering.h"
#include "kit/MovieWriter.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"
#include "screens/MenuStyle.h"

#include <fmt/core.h>

// The tiles zigzag along a trail, so that twice as many are in view as in a straight row.

namespace content {

namespace {

// A tile lies around its origin.
constexpr Rect body{-144, -116, 288, 232};
constexpr Rect window = body.grown(-8);
constexpr Rect pictureBox = window.grown(-20);
constexpr Point numberPlace{-128, -100};
constexpr Point playPlace{118, 88};
constexpr int rememberedFrame = 3;

constexpr double tileStep = 182;
constexpr double firstTileX = 300;
constexpr double upperY = 232;
constexpr double lowerY = 530;
// The app keeps the last hundredth of a list out of reach.
constexpr double reachableShare = 0.99;

struct TileArt {
    // Fills the window.
    Art ground;
    Art picture;
};

Point placeOfTile(int index)
{
    return {firstTileX + index * tileStep, index % 2 == 0 ? upperY : lowerY};
}

Art groundOf(std::optional<Backdrop> kind, Color plain)
{
    const Path opening = roundedRect(window, 28);
    if (!kind)
        return fill(opening, plain.lighter(0.8));
    return clipped(backdrop(*kind).scaled(window.height / backdropHeight), opening);
}

Clip gameTile(const TileArt& art, int number, Color color)
{
    Clip tile;
    const Path shape = roundedRect(body, 36);
    tile.add(fill(grow(shape, 17), palette::sun)).on(rememberedFrame);
    tile.add(tileBody(shape, color) + art.ground + art.picture.fittedInto(pictureBox)
        + numberBadge(number, color, 31).moved(numberPlace));

    const Art playBadge = roundButton(Glyph::Play, palette::leaf, 76);
    Clip animation;
    animation.add(playBadge).play(motion::bounce(18, 12).wait(8));
    tile.add("mc", animation).at(playPlace).on(rememberedFrame);
    return tile.stopAt(1).solid();
}

// Each is a small shape of its own: one as long as the list would be costly to keep and to draw.
void addScenery(Clip& list, double width)
{
    constexpr double spacing = 546;
    constexpr Rect belowTheStage{-spacing, 0, 2 * spacing, stageHeight};
    const Path mound = subtract(ellipse({0, 120}, {640, 440}), rect(belowTheStage));
    const Art hill = fill(mound, rgb(0x9fe07c)) + scenery::flower({-60, -6}, 36, palette::white)
        + scenery::flower({120, -4}, 32, palette::sun);
    const Art garland = scenery::bunting({0, 8}, {spacing, 8}, 26);
    for (double x = 6; x + spacing < width; x += spacing) {
        list.add(hill).at(x + spacing / 2 + 6, stageHeight);
        list.add(garland).at(x, 0);
    }
}

// Step n leads from tile n to the next, so that the app can take away the steps after the last tile that it shows.
void addTrail(Clip& list, int tileCount)
{
    for (int index = 0; index + 1 < tileCount; ++index) {
        const Point way = placeOfTile(index + 1) - placeOfTile(index);
        list.add(fmt::format("trail{}", index + 1),
                line(dashed(stretch(segment({}, way), 0.44, 0.6), 0.5, 20), palette::white, 13))
            .at(placeOfTile(index));
    }
}

Clip gameList(int number, const std::vector<TileArt>& tiles)
{
    const int count = static_cast<int>(tiles.size());
    const Color color = styleOf(plannedList(number).category).color;
    const double width = std::max(placeOfTile(count - 1).x + 220, widestStage) / reachableShare;

    Clip list = emptyRow(width);
    list.label(1, fmt::format("0x{:06x}", color.lighter(0.72).rgb()));
    addScenery(list, width);
    addTrail(list, count);
    list.add(icon("chipmunk", 150).flipped().standingOn({215, 664}));
    for (int index = 0; index < count; ++index)
        list.add(fmt::format("btn{}", index + 1), gameTile(tiles[index], index + 1, tileColor(index)))
            .at(placeOfTile(index));
    return list;
}

std::vector<TileArt> tilesOf(const GameList& list)
{
    std::vector<TileArt> tiles;
    for (const auto& game : list.games)
        tiles.push_back({groundOf(game.backdrop, tileColor(static_cast<int>(tiles.size()))), game.tile()});
    return tiles;
}

// Which game lies behind a tile is only drawn when it is tapped.
std::vector<TileArt> surpriseTiles()
{
    constexpr std::array<const char*, medleyLength> icons{"wrapped-gift", "top-hat", "party-popper", "crystal-ball",
        "piata", "magic-wand", "confetti-ball", "game-die", "shooting-star", "circus-tent"};
    std::vector<TileArt> tiles;
    for (const auto* name : icons) {
        const Color color = tileColor(static_cast<int>(tiles.size()));
        const Art questionMark = withRim(lettering("?", 78, color).turned(12), 7).moved({95, -25});
        tiles.push_back({groundOf({}, color), icon(name, 170) + questionMark});
    }
    return tiles;
}

std::string moviePath(int list)
{
    return fmt::format("SubSelectionSwf/subsection{}.movie", list);
}

}

void addGameLists(Jobs& jobs, const Catalogue& catalogue)
{
    for (const auto& plan : plannedLists()) {
        if (const auto found = catalogue.find(plan.number); found != catalogue.end()) {
            jobs.add(moviePath(plan.number), found->second.key,
                [number = plan.number, list = found->second] { return writeMovie(gameList(number, tilesOf(list))); });
        }
    }
    if (catalogue.contains(firstMedley))
        jobs.add(moviePath(surpriseList), "", [] { return writeMovie(gameList(surpriseList, surpriseTiles())); });
}

}
