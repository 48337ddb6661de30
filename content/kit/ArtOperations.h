#pragma once

#include "kit/Art.h"
#include "kit/PathOperations.h"

#include <functional>
#include <vector>

// Bring a picture to the size it is shown at first. Every result lies where the picture does, so they can be stacked.

namespace content {

// The area that the picture covers.
Path coverage(const Art&);
// One flat layer, so a see-through paint gives an even shadow.
Art silhouette(const Art&, Paint = palette::ink.withAlpha(0.3));
// The picture on a sticker that stands out by `width` all round.
Art withRim(const Art&, double width = 8, Color = palette::white);
// Only the sticker.
Art rim(const Art&, double width = 8, Color = palette::white);
// One closed contour round the picture, clockwise from its top. Gaps narrower than twice `smoothing` are bridged; of
// parts that are further apart the largest is taken.
Path outerOutline(const Art&, double smoothing = 6);
// What lies inside `window`.
Art clipped(const Art&, const Path& window);

// One connected patch of one colour, as it is seen in the finished picture.
struct Region {
    Path path;
    Color color;
    double area = 0;
    InnerPoint inner;
};
// Largest first. They do not overlap, and together they cover the picture. See-through shading is left out.
std::vector<Region> visibleRegions(const Art&);

// A picture taken apart for colouring. Draw the regions, in white or as painted, and `lines` above them.
struct ColoringPage {
    // Those that are wide enough to touch, largest first.
    std::vector<Region> regions;
    // The edges of all regions, and the patches too small to touch (eyes, buttons), already coloured.
    Art lines;
};
// A region counts as touchable if a circle `minimumWidth` across fits inside it.
ColoringPage coloringPage(const Art&, double minimumWidth = 56, double lineWidth = 5);
// The picture in white with ink edges; small dark details, such as eyes, stay filled.
Art lineArt(const Art&, double lineWidth = 5);

// The colours that can be seen, the one that covers most first.
std::vector<Color> colorsOf(const Art&);
Art recolored(const Art&, const std::function<Color(Color)>& change);
// Replaces exactly one colour.
Art recolored(const Art&, Color from, Color to);
// Paints the main colour `to`, and its shades as shades of `to`: a blue car from a red one, with the same windows and
// wheels.
Art withMainColor(const Art&, Color to);
// Every colour mixed with `wash`, by `amount` from 0 to 1. It stays opaque: for far-away, dirty or sleeping things.
Art tinted(const Art&, Color wash, double amount);
Art greyed(const Art&);

struct PixelGrid {
    static constexpr int blank = -1;

    int columns = 0;
    int rows = 0;
    // Most used first, and easy to tell apart.
    std::vector<Color> colors;
    // Row by row: an index into `colors`, or `blank`.
    std::vector<int> cells;

    int at(int column, int row) const;
};
// The picture fitted into a grid of square cells.
PixelGrid pixelGrid(const Art&, int columns, int rows, int maximumColors);

// How much two silhouettes overlap when they are fitted into the same square, from 0 to 1.
double likeness(const Art&, const Art&);
// Above this likeness a child cannot be asked to tell two shadows apart.
inline constexpr double lookAlike = 0.8;

}
