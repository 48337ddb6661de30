/*
 * Draws chosen frames of movies into one PNG, each on its game's backdrop where the catalogue
 * names one. For each movie it finds the background, picks the root or a named child, and takes
 * one snapshot per frame; writeSheet then tiles all the pictures. It works on finished movie files
 * and does not touch the cache.
 */
#include "preview/Preview.h"

#include "games/CatalogueMaker.h"
#include "kit/MovieReader.h"
#include "kit/Raster.h"
#include "kit/Snapshot.h"

#include <cairo.h>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr Rect view = Rect::around({}, {1280, stageHeight});
constexpr int widestSheet = 1920;
constexpr int gutter = 4;

// Looks for the catalogue relative to the folder above the movie's. A movie without a catalogue,
// without an entry in it or without a named background gets the plain colour.
Art backgroundOf(const fs::path& movie)
{
    const auto plain = fill(rect(view), rgb(0x9fd3e8));
    const auto catalogueFile = movie.parent_path() / ".." / cataloguePath;
    if (!fs::exists(catalogueFile))
        return plain;
    const auto catalogue = nlohmann::json::parse(readFile(catalogueFile));
    for (const auto& list : catalogue.at("categories")) {
        for (const auto& game : list.at("games")) {
            const std::string background = game.at("bg_name");
            if (game.at("swf_name") == movie.stem().string() && !background.empty())
                return snapshot(readMovie(readFile(movie.parent_path() / (background + ".movie"))).root);
        }
    }
    return plain;
}

Clip subjectOf(const Movie& movie, const std::string& childPath)
{
    Symbol subject = movie.root;
    std::istringstream names(childPath);
    // Goes down one name at a time: "mainAct/real" takes the child mainAct and then its child
    // real. With no path the root remains.
    for (std::string name; subject.clip() && std::getline(names, name, '/');)
        subject = Symbol(subject.clip()->child(name).symbol());

    Clip clip = still(subject);
    const auto places = grid(static_cast<int>(movie.exports.size()), 6, {}, {200, 200});
    auto place = places.begin();
    // Exported symbols are laid out on a grid over the subject, so that they can be seen too.
    for (const auto& [name, symbol] : movie.exports)
        clip.add(symbol).at(*place++);
    return clip;
}

void writeSheet(const std::vector<Art>& pictures, const std::string& file)
{
    const int count = static_cast<int>(pictures.size());
    // The grid is about square: 5 pictures give 3 columns, each 1920 / 3 = 640 wide, and (5 + 2) /
    // 3 = 2 rows. A single picture keeps the full 1280.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int width = std::min(static_cast<int>(view.width), widestSheet / columns);
    const int height = static_cast<int>(width * view.height / view.width);
    const int sheetWidth = columns * (width + gutter);
    const int sheetHeight = (count + columns - 1) / columns * (height + gutter);

    std::vector<Color> pixels(sheetWidth * sheetHeight, palette::ink);
    for (int index = 0; index < count; ++index) {
        const auto bitmap = rasterise(pictures[index], view, width, height);
        // Relies on the division coming first: with 3 columns, index 4 is row 1, column 1.
        const auto corner
            = pixels.begin() + index / columns * (height + gutter) * sheetWidth + index % columns * (width + gutter);
        for (int y = 0; y < height; ++y)
            std::copy_n(bitmap.pixels.begin() + y * width, width, corner + y * sheetWidth);
    }

    // Cairo draws on `pixels` without copying them, so they must outlive the surface.
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
        CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight, sheetWidth * sizeof(Color));
    const auto status = cairo_surface_write_to_png(surface, file.c_str());
    // Destroyed before the check, so that the throw does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

}

void writePreview(const PreviewRequest& request, const std::string& file)
{
    std::vector<Art> pictures;
    for (const auto& path : request.movies) {
        // Made absolute so that a bare file name has a parent folder to search from.
        const auto background = backgroundOf(fs::absolute(path));
        const Symbol subject = subjectOf(readMovie(readFile(path)), request.child);
        // Frames of one movie stay together: 2 movies at 3 frames each fill 3 columns, one movie
        // to a row.
        for (const int frame : request.frames)
            pictures.push_back(background + snapshot(subject, frame));
    }
    writeSheet(pictures, file);
}

}
