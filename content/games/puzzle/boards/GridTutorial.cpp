#include "games/puzzle/boards/GridTutorial.h"

#include "games/puzzle/boards/GridBoard.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"
#include "kit/Scene.h"

namespace content::boards::matrix {

namespace {

constexpr std::array things{"car", "fish", "apple"};
constexpr std::array<int, rowCount> columnOfThing{1, 3, 2};

// Frames from the start of each piece's turn.
constexpr int liftFrame = 26;
constexpr int dropFrame = 50;
constexpr int turnFrames = 68;

// The app makes the button 50 high and then scales the panel to 576, so a small panel gives a button of twice that.
constexpr Size panelSize{400, 288};
constexpr double buttonSide = 50.4;

Art boardWithHeads(const Colors& colors)
{
    Art board = emptyBoard();
    for (int row = 0; row < rowCount; ++row)
        board += rowHead(things[row]).moved(rowHeadCentre(row));
    for (int column = 0; column < columnCount; ++column)
        board += columnHead(colors[column]).moved(columnHeadCentre(column));
    return board;
}

// A ring sets out from a head and travels to the cell.
void addPointer(Clip& film, Point head, Point cell, int start)
{
    const auto ring = line(circle(68), palette::white, 16) + line(circle(68), palette::orange, 9);
    film.add(ring)
        .at(head)
        .during(start, start + dropFrame)
        .play(motion::popIn(6).wait(6).to(liftFrame - 8, {.at = cell - head}), start);
}

Clip film()
{
    const auto colors = colorSet(0);
    Clip clip;
    clip.add(boardWithHeads(colors));
    for (int row = 0; row < rowCount; ++row) {
        const int start = 1 + row * turnFrames;
        const int column = columnOfThing[row];
        const auto cell = cellCentre(row, column);
        const auto carry = motion::slideBy(cell - homeOf(row), dropFrame - liftFrame);

        addPointer(clip, rowHeadCentre(row), cell, start);
        addPointer(clip, columnHeadCentre(column), cell, start);
        clip.add(painted(things[row], colors[column])).at(homeOf(row)).play(carry, start + liftFrame);
        clip.add(starBurst(130)).at(cell).during(start + dropFrame, start + turnFrames - 1);
    }
    for (int row = 0; row < rowCount; ++row) {
        const int start = 1 + row * turnFrames;
        clip.add(guideHand().scaled(1.3))
            .at(homeOf(row))
            .during(start, start + dropFrame + 4)
            .play(motion::slideBy(cellCentre(row, columnOfThing[row]) - homeOf(row), dropFrame - liftFrame),
                start + liftFrame);
    }
    return clip.lasts(rowCount * turnFrames + 16);
}

}

Clip tutorial()
{
    const auto box = Rect::around({}, panelSize);
    Clip panel;
    panel.add("bg", outlined(roundedRect(box.grown(-3), 22), rgb(0xd9efff), palette::white, 6));
    panel.add(film()).scaled(0.38).at(-4, -12);
    // Up in its corner, clear of the app's Next at any width of the stage and of the film's pictures.
    panel.add("closebtn", roundButton(Glyph::Play, palette::leaf, buttonSide)).at(box.at(1, 0) + Point{-34, 33});

    Clip root;
    // Wide enough to cover any stage from wherever the app puts it.
    root.add("alphabg", fill(rect(Size{2.5 * widestStage, 1.2 * stageHeight}), palette::ink.withAlpha(0.7)));
    root.add("mainAct", panel.framedBy(box));
    return root;
}

}
