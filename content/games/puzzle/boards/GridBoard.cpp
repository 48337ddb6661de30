/*
 * Works out where the parts of the colour grid's board lie, and draws them. Cell centres come from
 * one origin and one step, and the heads take their row or column from cellCentre. The board's
 * outline and the washes under the column heads are built from the same centres, so a new step
 * moves them all together. The coloured cells belong to columnHead; emptyBoard has just the board,
 * the row bands and the tray.
 */
#include "games/puzzle/boards/GridBoard.h"

#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Snapshot.h"
#include "shared/Hands.h"
#include "vocabulary/Vocabulary.h"

namespace content::boards::matrix {

namespace {

constexpr Size step{160, 162};
constexpr Point firstCell{-244, -78};
constexpr Size cellSize{146, 148};
constexpr double cellRadius = 24;
constexpr double headsLine = -216;
constexpr double headsColumn = -394;
// High enough for the tray's foot to keep `buttonClearance` from Next at 4:3.
constexpr Point trayCentre{404, -40};
constexpr double homeStep = 146;

Path splash(double radius)
{
    constexpr int lobes = 7;
    std::vector<Point> edge;
    for (int index = 0; index < 2 * lobes; ++index) {
        // Odd points dip to 0.74 of the radius, while even ones reach 1, 0.88 and 0.94 in turn,
        // which makes the lobes uneven.
        const double reach = index % 2 ? 0.74 : 1 - 0.06 * (index % 3);
        edge.push_back(polar(radius * reach, 180.0 * index / lobes));
    }
    return blob(edge);
}

}

Colors colorSet(int number)
{
    constexpr Color yellow = rgb(0xffd92e);
    constexpr Color deepBlue = rgb(0x2447c4);
    constexpr Color deepPurple = rgb(0x63259c);
    constexpr Colors sets[]{
        {yellow, rgb(0x4fd06a), palette::red, deepBlue},
        {yellow, rgb(0x4cc4f7), palette::red, deepPurple},
        {yellow, palette::pink, rgb(0x1ea654), deepBlue},
        {rgb(0x86d8ff), rgb(0xff962e), rgb(0x1ea654), deepPurple},
    };
    return sets[number % std::size(sets)];
}

Point cellCentre(int row, int column)
{
    return firstCell + Point{column * step.width, row * step.height};
}

Point rowHeadCentre(int row)
{
    return {headsColumn, cellCentre(row, 0).y};
}

Point columnHeadCentre(int column)
{
    return {cellCentre(0, column).x, headsLine};
}

Point homeOf(int piece)
{
    // Piece 1 waits at the tray's centre, and pieces 0 and 2 above and below it, at y -186 and
    // 106.
    return trayCentre + Point{0, (piece - 1) * homeStep};
}

Art emptyBoard()
{
    const auto cells = Rect::around(cellCentre(0, 0), cellSize)
                           .united(Rect::around(cellCentre(rowCount - 1, columnCount - 1), cellSize))
                           .grown(12);
    const double left = headsColumn - 76;
    const double top = headsLine - 64;
    // One rectangle reaches left to the row heads and the other up to the column heads, so the
    // corner between the heads stays cut out.
    const auto outline = unite(rect({left, cells.top(), cells.right() - left, cells.height}),
        rect({cells.left(), top, cells.width, cells.bottom() - top}));

    Art board = raised(soften(outline, 30), palette::white);
    for (int row = 0; row < rowCount; ++row) {
        const auto band = Rect::around(rowHeadCentre(row), {132, cellSize.height});
        board += fill(roundedRect(band, cellRadius), rgb(0xece9f4));
    }
    return board + tray({134, rowCount * homeStep + 12}).moved(trayCentre);
}

Art painted(std::string_view thing, Color color)
{
    return withMainColor(picture(thing, thingSide), color);
}

Art rowHead(std::string_view thing)
{
    return lineArt(picture(thing, thingSide), 3.5);
}

Art columnHead(Color color)
{
    Art head = fill(splash(54), color) + fill(ellipse({-14, -16}, {22, 14}), palette::white.withAlpha(0.45));
    for (int row = 0; row < rowCount; ++row) {
        // Column 0 serves for every column, since a head shares its x with its cells. They lie
        // 138, 300 and 462 below the head.
        const auto cell = Rect::around(cellCentre(row, 0) - columnHeadCentre(0), cellSize);
        head += outlined(roundedRect(cell.grown(-2), cellRadius), color.lighter(0.86), color.lighter(0.35), 4);
    }
    return head;
}

Art guideHand()
{
    return snapshot(dragHand()).turned(-114);
}

}
