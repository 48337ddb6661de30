/*
 * Turns art into a grid of cells, each holding an index into a short list of colours. The art is
 * drawn without smoothing at samplesAcross pixels per cell side, and cellColor lets the pixels of
 * a cell vote for one colour. leadingColors then thins those colours out, and each cell takes the
 * index of the nearest one left, or PixelGrid::blank.
 */
#include "kit/ArtOperations.h"

#include "kit/Raster.h"

#include <algorithm>
#include <map>

namespace content {

namespace {

constexpr int samplesAcross = 8;
constexpr double distinctColors = 0.14;
// Eyes are smaller than a cell, and a face is not known without them.
constexpr double darkWeight = 2.5;

using Votes = std::map<Color, double>;

Color winner(const Votes& votes)
{
    // The votes must not be empty, since the result is dereferenced unchecked. On a tie the colour
    // that sorts first wins.
    return std::ranges::max_element(votes, {}, &Votes::value_type::second)->first;
}

// Clear where the picture covers less than half of the cell.
Color cellColor(const Bitmap& bitmap, int column, int row)
{
    Votes votes;
    int inked = 0;
    for (int sample = 0; sample < samplesAcross * samplesAcross; ++sample) {
        Color color
            = bitmap.at(column * samplesAcross + sample % samplesAcross, row * samplesAcross + sample / samplesAcross);
        if (color.alpha() < 128)
            continue;
        ++inked;
        // Opacity is dropped so that one colour at two strengths counts once. Twenty dark samples
        // weigh 50 and so beat 44 light ones.
        votes[color.withAlpha(1)] += color.brightness() < 0.2 ? darkWeight : 1;
    }
    // Of 64 samples 32 are enough, so winner is only called with votes to count.
    return 2 * inked >= samplesAcross * samplesAcross ? winner(votes) : palette::clear;
}

std::vector<Color> leadingColors(const std::vector<Color>& cells, int maximum)
{
    Votes votes;
    for (Color color : cells)
        ++votes[color];
    votes.erase(palette::clear);

    std::vector<Color> colors;
    while (!votes.empty() && std::ssize(colors) < maximum) {
        colors.push_back(winner(votes));
        // This must also remove the colour just chosen, or the loop would pick it again.
        std::erase_if(votes, [&](const auto& vote) { return difference(vote.first, colors.back()) < distinctColors; });
    }
    return colors;
}

}

int PixelGrid::at(int column, int row) const
{
    return cells.at(static_cast<size_t>(row * columns + column));
}

PixelGrid pixelGrid(const Art& art, int columns, int rows, int maximumColors)
{
    Rect view{0, 0, columns * samplesAcross, rows * samplesAcross};
    Bitmap bitmap = rasterise(art.fittedInto(view), view, columns * samplesAcross, rows * samplesAcross, Edges::Hard);
    std::vector<Color> seen;
    for (int cell = 0; cell < columns * rows; ++cell)
        seen.push_back(cellColor(bitmap, cell % columns, cell / columns));

    PixelGrid grid{columns, rows, leadingColors(seen, maximumColors), {}};
    for (Color color : seen) {
        auto nearest
            = std::ranges::min_element(grid.colors, {}, [color](Color other) { return difference(color, other); });
        grid.cells.push_back(
            color == palette::clear ? PixelGrid::blank : static_cast<int>(nearest - grid.colors.begin()));
    }
    return grid;
}

}
