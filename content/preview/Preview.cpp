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

Art backgroundOf(fs::path const& movie)
{
    auto const plain = fill(rect(view), rgb(0x9fd3e8));
    auto const catalogueFile = movie.parent_path() / ".." / cataloguePath;
    if (!fs::exists(catalogueFile))
        return plain;
    auto const catalogue = nlohmann::json::parse(readFile(catalogueFile));
    for (auto const& list : catalogue.at("categories")) {
        for (auto const& game : list.at("games")) {
            std::string const background = game.at("bg_name");
            if (game.at("swf_name") == movie.stem().string() && !background.empty())
                return snapshot(readMovie(readFile(movie.parent_path() / (background + ".movie"))).root);
        }
    }
    return plain;
}

Clip subjectOf(Movie const& movie, std::string const& childPath)
{
    Symbol subject = movie.root;
    std::istringstream names(childPath);
    for (std::string name; subject.clip() && std::getline(names, name, '/');)
        subject = Symbol(subject.clip()->child(name).symbol());

    Clip clip = still(subject);
    auto const places = grid(static_cast<int>(movie.exports.size()), 6, {}, {200, 200});
    auto place = places.begin();
    for (auto const& [name, symbol] : movie.exports)
        clip.add(symbol).at(*place++);
    return clip;
}

void writeSheet(std::vector<Art> const& pictures, std::string const& file)
{
    int const count = static_cast<int>(pictures.size());
    int const columns = static_cast<int>(std::ceil(std::sqrt(count)));
    int const width = std::min(static_cast<int>(view.width), widestSheet / columns);
    int const height = static_cast<int>(width * view.height / view.width);
    int const sheetWidth = columns * (width + gutter);
    int const sheetHeight = (count + columns - 1) / columns * (height + gutter);

    std::vector<Color> pixels(sheetWidth * sheetHeight, palette::ink);
    for (int index = 0; index < count; ++index) {
        auto const bitmap = rasterise(pictures[index], view, width, height);
        auto const corner
            = pixels.begin() + index / columns * (height + gutter) * sheetWidth + index % columns * (width + gutter);
        for (int y = 0; y < height; ++y)
            std::copy_n(bitmap.pixels.begin() + y * width, width, corner + y * sheetWidth);
    }

    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
        CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight, sheetWidth * sizeof(Color));
    auto const status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

}

void writePreview(PreviewRequest const& request, std::string const& file)
{
    std::vector<Art> pictures;
    for (auto const& path : request.movies) {
        auto const background = backgroundOf(fs::absolute(path));
        Symbol const subject = subjectOf(readMovie(readFile(path)), request.child);
        for (int const frame : request.frames)
            pictures.push_back(background + snapshot(subject, frame));
    }
    writeSheet(pictures, file);
}

}
