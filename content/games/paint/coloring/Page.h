#pragma once

#include "games/paint/coloring/Subjects.h"
#include "kit/PathOperations.h"

// A subject of the colouring book laid out on a sheet, and taken apart into the regions that a child colours.

namespace content {

inline constexpr double pageLineWidth = 6;

struct Patch {
    // In one piece, and wide enough for a finger.
    Path path;
    // Scraps of the same part that peep out elsewhere, such as the sky between two legs.
    Path scraps;
    Color color;
    // The place for its number or its dot.
    Point mark;
    // The radius that is free around the mark.
    double room = 0;

    Path whole() const { return Path(path).add(scraps); }
};

struct Page {
    // In the order in which they were drawn.
    std::vector<Patch> patches;
    // The parts that are too small to touch, already coloured, and above them all outlines and details.
    Art lines;

    // The finished picture.
    Art colored() const;
    // With its lower right corner still white: for a tile.
    Art halfColored() const;
};

// Each layer of `parts` is outlined, and what is seen of it becomes patches.
Page takeApart(const Art& parts, const Art& details = {});

// As large as fits the sheet, and standing on the ground if its setting has one.
Subject placedOn(Subject, const Rect& sheet);
// The parts of the surroundings, which fill the sheet.
Art surroundings(Setting, const Rect& sheet);
// Those of its setting, for some subjects the other way round.
Art surroundings(const Subject&, const Rect& sheet);
Path sheetOutline(const Rect& sheet);
// The subject by itself, half coloured.
Art tileOf(const Subject&);

}
