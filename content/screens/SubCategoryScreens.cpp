#include "screens/SubCategoryScreens.h"

#include "kit/ArtOperations.h"
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "screens/MenuStyle.h"
#include "screens/emblems/Emblems.h"

namespace content {

namespace {

// A tile lies around its origin.
constexpr Rect body{-158, -212, 316, 424};
constexpr Rect window{-146, -200, 292, 300};
constexpr Rect titlePlace{-150, 104, 300, 102};
constexpr Point countPlace{126, -196};
/// The app sets titles and counts at a fixed size, which is small for tiles as large as these.
constexpr double textScale = 1.25;

constexpr double tileStep = 360;
constexpr double firstTileX = 220;
constexpr double tileY = 400;

Clip listTile(int list, Color color)
{
    Art const picture = sketch::box(window, color.lighter(0.8), 30)
        + sketch::disc(window.centre(), 128, color.lighter(0.9)) + listEmblem(list, {244, 244}).moved(window.centre());
    Art const countBadge = sketch::disc(countPlace, 39, palette::white) + sketch::disc(countPlace, 33, palette::sun);

    Clip tile;
    tile.add(tileBody(roundedRect(body, 42), color) + picture + countBadge);
    tile.add("EnTxt", caption(titlePlace.size() * (1 / textScale))).scaled(textScale).centredOn(titlePlace.centre());
    tile.add("numTxt", Text{.size = {70, 44}, .font = "Linotte-Bold", .fontSize = 32}).centredOn(countPlace);
    return tile.solid();
}

/// Stands in for the tiles of a category that has no games.
Clip nobodyAwake()
{
    constexpr double width = 480;
    Clip row = emptyRow(width);
    row.add(card({380, 380}, palette::violet.lighter(0.8)) + icon("sloth", 250).moved({-20, 30})).at(width / 2, tileY);
    row.add(idling(icon("zzz", 84))).at(width / 2 + 115, tileY - 115);
    return row;
}

/// Frame 1 is the row with adverts on, and frame 2 without.
Clip tileRow(Category category, std::vector<int> const& lists)
{
    if (lists.empty())
        return nobodyAwake().lasts(2).stopAt(1);

    // PENDING: the MoreAppBtn tiles, on frame 1
    int const count = static_cast<int>(lists.size());
    Clip row = emptyRow(2 * firstTileX + (count - 1) * tileStep);
    for (int place = 0; place < count; ++place) {
        row.add("btn" + std::to_string(lists[place]),
               listTile(lists[place], tileColor(static_cast<int>(category) + place)))
            .at(firstTileX + place * tileStep, tileY);
    }
    return row.lasts(2).stopAt(1);
}

std::vector<int> listsWithGames(Category category, Catalogue const& catalogue)
{
    std::vector<int> lists;
    for (auto const& plan : plannedLists()) {
        if (plan.category == category && catalogue.contains(plan.number == surpriseList ? firstMedley : plan.number))
            lists.push_back(plan.number);
    }
    return lists;
}

}

void addSubCategoryScreens(Jobs& jobs, Catalogue const& catalogue)
{
    for (auto const& style : categoryStyles()) {
        auto const lists = listsWithGames(style.category, catalogue);
        std::string key;
        for (int list : lists)
            key += std::to_string(list) + " ";
        jobs.add(
            "Popups/SubCategory/SubCategory_Colourful/" + std::string(style.movie) + ".movie", key, [style, lists] {
                return writeLayout(backdrop(style.backdrop, screenBackdropWidth), tileRow(style.category, lists));
            });
    }
}

}
