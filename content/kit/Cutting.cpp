/*
 * Cuts art into pieces as a grid, a jigsaw or two halves. Each function works out the coverage of
 * the whole art once, builds an outline per piece and hands both to `cutOut`, which clips the art
 * and records how much of the outline it fills. Neighbouring outlines are built from the same
 * numbers, so their shared edges match.
 */
#include "kit/Cutting.h"

#include "kit/ArtOperations.h"

#include <algorithm>
#include <random>

namespace content {

namespace {

Rect cellOf(const Rect& frame, int columns, int rows, int column, int row)
{
    Size size{frame.width / columns, frame.height / rows};
    return {frame.x + column * size.width, frame.y + row * size.height, size.width, size.height};
}

CutPiece cutOut(const Art& art, const Path& covered, Path outline, const Rect& cell)
{
    double filled = area(intersect(covered, outline)) / area(outline);
    // The braces evaluate from left to right, so the outline is used for clipping before it is
    // moved away. The outline must have an area, as `filled` divides by it; the limit of 1 absorbs
    // small errors in the computed areas.
    return {clipped(art, outline), std::move(outline), cell, std::min(filled, 1.0)};
}

// Goes on to `to`, by way of a knob that stands out to the left by `reach`: to the right if negative, none if 0.
void addEdge(Path& path, Point to, double reach)
{
    // The path must already have a point, since the edge starts from its last one.
    Point from = path.points().back();
    if (reach != 0) {
        double heading = (to - from).angle();
        auto at = [&](double along, double out) {
            // Positions are in units of the reach, from the middle of the edge. Only `out` takes
            // its sign, so a negative reach flips the knob to the other side and still runs from
            // start to end. On an edge of 100 with a reach of 20 the neck begins 11 before the
            // middle and the tip stands 20 out.
            return between(from, to) + polar(along * std::abs(reach), heading) + polar(out * reach, heading - 90);
        };
        path.lineTo(at(-0.55, 0));
        path.curveTo(at(-0.25, 0), at(-0.22, 0.14), at(-0.34, 0.3));
        path.curveTo(at(-0.6, 0.64), at(-0.36, 1), at(0, 1));
        path.curveTo(at(0.36, 1), at(0.6, 0.64), at(0.34, 0.3));
        path.curveTo(at(0.22, 0.14), at(0.25, 0), at(0.55, 0));
    }
    path.lineTo(to);
}

}

std::vector<CutPiece> cutGrid(const Art& art, const Rect& frame, int columns, int rows, double cornerRadius)
{
    Path covered = coverage(art);
    std::vector<CutPiece> pieces;
    for (int index = 0; index < columns * rows; ++index) {
        // Pieces run row by row: with 4 columns, index 5 is column 1 of row 1.
        Rect cell = cellOf(frame, columns, rows, index % columns, index / columns);
        pieces.push_back(cutOut(art, covered, roundedRect(cell, cornerRadius), cell));
    }
    return pieces;
}

std::vector<CutPiece> cutJigsaw(
    const Art& art, const Rect& frame, int columns, int rows, unsigned seed, double cornerRadius, double knobShare)
{
    // How far each piece reaches into its right and its lower neighbour.
    double knob = knobShare * std::min(frame.width / columns, frame.height / rows);
    // The standard fixes the numbers this generator yields for a seed, so the same seed and grid
    // give the same knobs.
    std::mt19937 random(seed);
    std::vector<Point> reaches;
    for (int index = 0; index < columns * rows; ++index)
        reaches.push_back({random() % 2 ? knob : -knob, random() % 2 ? knob : -knob});
    auto reachOf = [&](int column, int row) { return reaches[static_cast<size_t>(row * columns + column)]; };

    Path covered = coverage(art);
    std::vector<CutPiece> pieces;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Rect cell = cellOf(frame, columns, rows, column, row);
            Path outline = Path().moveTo(cell.at(0, 0));
            // The outline runs clockwise, so left of each edge is outside the piece and a positive
            // reach is a knob. The neighbour walks the shared edge the other way with the sign
            // reversed: a reach of 20 to the right is a hole of the same shape in the next piece.
            // Edges on the border get 0 and stay straight.
            addEdge(outline, cell.at(1, 0), row > 0 ? -reachOf(column, row - 1).y : 0);
            addEdge(outline, cell.at(1, 1), column + 1 < columns ? reachOf(column, row).x : 0);
            addEdge(outline, cell.at(0, 1), row + 1 < rows ? reachOf(column, row).y : 0);
            addEdge(outline, cell.at(0, 0), column > 0 ? -reachOf(column - 1, row).x : 0);
            outline.close();
            if (cornerRadius > 0)
                outline = intersect(outline, roundedRect(frame, cornerRadius));
            pieces.push_back(cutOut(art, covered, outline, cell));
        }
    }
    return pieces;
}

std::vector<CutPiece> cutHalves(const Art& art, Halves halves, CutEdge edge)
{
    constexpr int zigzagSteps = 7;
    Rect frame = art.bounds();
    bool sideBySide = halves == Halves::LeftAndRight;
    // `across` runs from one half to the other and `along` follows the cut, so one set of corners
    // serves both directions.
    auto at
        = [&](double across, double along) { return sideBySide ? frame.at(across, along) : frame.at(along, across); };
    double swing = edge == CutEdge::Zigzag ? 0.05 : 0;

    Path covered = coverage(art);
    std::vector<CutPiece> pieces;
    for (int half : {0, 1}) {
        std::vector<Point> corners{at(half, 1), at(half, 0)};
        for (int step = 0; step <= zigzagSteps; ++step)
            corners.push_back(at(0.5 + (step % 2 ? swing : -swing), static_cast<double>(step) / zigzagSteps));
        Rect cell = sideBySide ? cellOf(frame, 2, 1, half, 0) : cellOf(frame, 1, 2, 0, half);
        pieces.push_back(cutOut(art, covered, polygon(corners), cell));
    }
    return pieces;
}

}
