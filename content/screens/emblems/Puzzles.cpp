/*
 * Draws emblems that each show a puzzle's idea at a glance, some from whole icons and some by
 * cutting up a picture. The cut ones start from poster, which fills board; a cutter divides that
 * same rect into pieces, and edged gives each piece a white border before the pieces are laid out
 * again. Pieces and grid places come row by row, and the functions rely on that order when they
 * pick one by index. puzzleEmblems lists the functions with their numbers.
 */
#include "kit/ArtOperations.h"
#include "kit/Cutting.h"
#include "kit/Layout.h"
#include "kit/Lettering.h"
#include "screens/emblems/Emblems.h"
#include "screens/emblems/Marks.h"

namespace content {
namespace {

using namespace marks;

// Runs from -105 to 105 both ways, so the origin is its middle. Posters and cutters must share it,
// or the cuts would not line up with the picture.
constexpr Rect board{-105, -105, 210, 210};

Art poster(std::string_view iconName, Color ground)
{
    return fill(roundedRect(board, 18), ground) + put(iconName, 180);
}

// The white line follows the cut, which keeps neighbouring pieces of one picture apart to the eye.
Art edged(const CutPiece& piece)
{
    return piece.art + line(piece.outline, palette::white, 5);
}

Art jigsaw()
{
    const auto pieces = cutJigsaw(poster("lion", palette::sky.lighter(0.3)), board, 2, 2, 1, 18);
    // Piece 1, at the top right, is lifted out: faint ink fills its empty place, and it is added
    // last so that it lies over its neighbours.
    return fill(pieces[1].outline, palette::ink.withAlpha(0.15)) + edged(pieces[0]) + edged(pieces[2])
        + edged(pieces[3]) + edged(pieces[1]).turned(10).moved({22, -40});
}

Art shadowMatch()
{
    const Art elephant = put("elephant", 150);
    // Both are made from the same art, so the shadow fits the elephant exactly.
    return silhouette(elephant, palette::ink.withAlpha(0.55)).moved({48, -58}) + withRim(elephant, 6).moved({-48, 58})
        + arrow({-95, -20}, {-85, -62}, {-50, -80});
}

Art memoryCards()
{
    const auto places = grid(4, 2, {}, {116, 116});
    Art art;
    // Places 1 and 2 lie on one diagonal and are face down; 0 and 3, on the other, show the
    // matching pair.
    for (Point place : {places[1], places[2]})
        art += square(place, 102, palette::coral, palette::coral) + lettering("?", 54, palette::white).moved(place);
    for (Point place : {places[0], places[3]})
        art += square(place, 102, palette::white, palette::coral) + put("frog", 78, place);
    return art;
}

Art oddOneOut()
{
    const auto places = grid(4, 2, {}, {120, 120});
    Art art = outlined(circle(places[3], 62), palette::white, palette::leaf, 8) + put("tropical-fish", 90, places[3]);
    for (Point place : {places[0], places[1], places[2]})
        art += put("red-apple", 92, place);
    return art;
}

Art findThePicture()
{
    const Point lens{-20, -20};
    return put("strawberry", 56, {98, -80}) + put("blossom", 56, {-85, 98})
        + line(segment({45, 45}, {100, 100}), palette::violet, 28)
        + outlined(circle(lens, 82), palette::white, palette::violet, 16) + put("lady-beetle", 108, lens);
}

Art wakeThemUp()
{
    return put("rooster", 190, {25, 25}) + withRim(put("alarm-clock", 95, {-72, 72}, -12), 5)
        + put("musical-notes", 62, {70, -85});
}

Art counting()
{
    Art art;
    for (int count = 1; count <= 3; ++count) {
        // The columns stand at x -84, 0 and 84. In the third, the berries rise from y 22 to -40
        // and -102.
        const double x = (count - 2) * 84;
        // Takes rainbow entries 3 to 5, so the palette needs at least six.
        art += numberDot(count, {x, 92}, 33, palette::rainbow[count + 2]);
        for (int berry = 0; berry < count; ++berry)
            art += put("strawberry", 62, {x, 22 - berry * 62});
    }
    return art;
}

Art pairs()
{
    // Flipped while still on the origin, then moved, so that mirroring cannot shift it from its
    // place.
    return put("penguin", 150, {62, 35}) + put("penguin", 150).flipped().moved({-62, 35})
        + put("red-heart", 66, {0, -82});
}

Art twoHalves()
{
    const auto halves = cutHalves(put("butterfly", 210), Halves::LeftAndRight, CutEdge::Zigzag);
    return withRim(halves[0].art, 5).moved({-18, 12}) + withRim(halves[1].art, 5).moved({18, -12});
}

Art spotTheDifference()
{
    const auto panel
        = outlined(roundedRect(Size{118, 200}, 16), palette::white, palette::sky, 5) + put("house", 96, {0, 40});
    // The panels are 118 wide, so centres at -66 and 66 leave a gap of 14. Both start from the
    // same panel, and the ring marks where they differ.
    return (panel + put("sun", 56, {0, -52})).moved({-66, 0})
        + (panel + put("crescent-moon", 46, {0, -52}) + line(circle({0, -52}, 38), palette::coral, 7)).moved({66, 0});
}

Art turnTheTiles()
{
    const auto tiles = cutGrid(poster("fox", palette::leaf.lighter(0.4)), board, 2, 2, 14);
    // Brought to the origin first, so that it turns about its own middle; turned where it lay, it
    // would swing round the board's centre.
    const Art turned = edged(tiles[1]).moved(-tiles[1].cell.centre()).turned(35).moved({66, -66});
    return edged(tiles[0]) + edged(tiles[2]) + edged(tiles[3]) + turned + arrow({-30, -122}, {-2, -140}, {28, -140});
}

Art colorGrid()
{
    const std::array shapes{circle(24), star(30, 5, 0.52, 4), heart(52)};
    const std::array colors{palette::coral, palette::sun, palette::sky};
    const auto places = grid(9, 3, {}, {78, 78});
    Art art;
    for (std::size_t cell = 0; cell < places.size(); ++cell) {
        art += square(places[cell], 70, palette::white, palette::violet.lighter(0.5));
        // The column gives the shape and the row the colour. Cell 5 has column 2 and row 1, so the
        // blank is where a sun-coloured heart belongs.
        if (cell != 5)
            art += fill(shapes[cell % 3].moved(places[cell]), colors[cell / 3]);
    }
    return art;
}

// A picture in a tray, without its last tile.
Art slidingTiles(std::string_view iconName, Color color, int across)
{
    // Not const, because the last tile, at the bottom right, is dropped: across 2 leaves three
    // tiles, across 3 leaves eight. The tray's colour shows through the hole.
    auto tiles = cutGrid(poster(iconName, color.lighter(0.6)), board, across, across, 8);
    tiles.pop_back();
    Art art = fill(roundedRect(board.grown(12), 22), color);
    for (const auto& tile : tiles)
        art += edged(tile);
    return art;
}

Art firstSlides()
{
    return slidingTiles("pig-face", palette::sky, 2) + arrow({12, 55}, {42, 55}, {75, 55}, palette::white)
        + finger({-50, 70});
}

Art slidingPictures()
{
    // The hole takes roughly x and y from 35 to 105, so the arrow lies within it and is white to
    // show on the tray.
    return slidingTiles("tiger-face", palette::violet, 3) + arrow({48, 70}, {62, 70}, {82, 70}, palette::white);
}

}

Emblems puzzleEmblems()
{
    return {{9, jigsaw}, {1, shadowMatch}, {2, memoryCards}, {3, oddOneOut}, {4, findThePicture}, {5, wakeThemUp},
        {6, counting}, {7, pairs}, {8, twoHalves}, {11, spotTheDifference}, {12, turnTheTiles}, {13, colorGrid},
        {19, firstSlides}, {14, slidingPictures}};
}

}
