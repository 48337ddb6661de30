/*
 * Lays labelled pictures out on a grid and writes one numbered PNG for each full or partly filled
 * grid, first for the vocabulary, then for the backdrops.
 */
#include "vocabulary/Sheets.h"

#include "kit/Backdrops.h"
#include "kit/Lettering.h"
#include "kit/Raster.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

namespace content {

namespace {

struct Layout {
    size_t columns = 0;
    size_t rows = 0;
    Size cell;
};

Art labelled(const Art& art, std::string_view label, Size room)
{
    return art.fitted(room) + lettering(label, 11, palette::ink, Weight::Bold).moved({0, room.height / 2 + 12});
}

void writeSheets(const std::vector<Art>& entries, const Layout& layout, const std::string& prefix)
{
    size_t perSheet = layout.columns * layout.rows;
    // Steps by whole sheets, so columns and rows must not be zero; an empty list writes no file.
    for (size_t first = 0; first < entries.size(); first += perSheet) {
        Art sheet
            = fill(rect({0, 0, layout.columns * layout.cell.width, layout.rows * layout.cell.height}), rgb(0xd8efff));
        // The last sheet may be short. The row relies on whole-number division before 0.5 is
        // added: with 14 columns, index 15 is column 1, row 1, and 124 by 134 cells centre it on
        // 186, 201.
        for (size_t index = 0; index < std::min(perSheet, entries.size() - first); ++index)
            sheet += entries[first + index].centred({(index % layout.columns + 0.5) * layout.cell.width,
                (index / layout.columns + 0.5) * layout.cell.height});
        writePng(sheet, prefix + std::to_string(first / perSheet + 1) + ".png");
    }
}

}

void writeVocabularySheets(const std::string& folder)
{
    std::vector<Art> pictures;
    for (const Thing& it : allThings())
        pictures.push_back(labelled(picture(it.name), it.name, {100, 100}));
    writeSheets(pictures, {14, 10, {124, 134}}, folder + "/pictures-");

    std::vector<Art> backdrops;
    for (Backdrop place : allBackdrops())
        backdrops.push_back(labelled(backdrop(place), nameOf(place), {576, 320}));
    writeSheets(backdrops, {3, 3, {590, 354}}, folder + "/backdrops-");
}

}
