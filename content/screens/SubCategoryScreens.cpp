/*
 * Builds a menu movie for each category: a backdrop with a row of tiles. The catalogue decides
 * which lists get a tile, and their numbers form both the job's key and the contents of the row.
 * The lists come first, followed by adverts that exist on frame 1 alone, so frame 2 can be a
 * shorter row. A category left without lists gets a picture of a sloth instead.
 */
#include "screens/SubCategoryScreens.h"

#include "kit/ArtOperations.h"
#include "kit/Icons.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"
#include "screens/MenuStyle.h"
#include "screens/emblems/Emblems.h"
#include "screens/promotion/SiblingApps.h"

#include <algorithm>

namespace content {

namespace {

// A tile lies around its origin.
constexpr Rect body{-158, -212, 316, 424};
constexpr Rect window{-146, -200, 292, 300};
constexpr Rect titlePlace{-150, 104, 300, 102};
constexpr Point countPlace{126, -196};
// The app sets titles and counts at a fixed size, which is small for tiles as large as these.
constexpr double textScale = 1.25;

constexpr double tileStep = 360;
constexpr double firstTileX = 220;
constexpr double tileY = 400;

struct PromoTile {
    int number;
    SiblingApp app;
    Category category;
};

constexpr std::array promoTiles{
    PromoTile{1, SiblingApp::Vornhelm, Category::Puzzles},
    PromoTile{2, SiblingApp::Vimsy, Category::Coloring},
    PromoTile{3, SiblingApp::Vornhelm, Category::FunGames},
    PromoTile{4, SiblingApp::Glimmerhorn, Category::SortingSkills},
    PromoTile{5, SiblingApp::Sorrelpip, Category::Cleaning},
    PromoTile{6, SiblingApp::Pebbleroo, Category::MotorSkills},
    PromoTile{7, SiblingApp::Rumblepaw, Category::Profession},
    PromoTile{8, SiblingApp::Skilletpop, Category::Cooking},
    PromoTile{9, SiblingApp::Zestaloo, Category::FunGames},
    PromoTile{10, SiblingApp::Marrowfen, Category::Cooking},
};

// The picture and the badge's mark are centred on the origin.
Clip titledTile(Color color, const Art& picture, const Art& badgeMark = {})
{
    const Art view = sketch::box(window, color.lighter(0.8), 30)
        + sketch::disc(window.centre(), 128, color.lighter(0.9)) + picture.moved(window.centre());
    const Art badge = sketch::disc({}, 39, palette::white) + sketch::disc({}, 33, palette::sun) + badgeMark;

    Clip tile;
    tile.add(tileBody(roundedRect(body, 42), color) + view + badge.moved(countPlace));
    // The box is divided by textScale before it is scaled up, so it still fills titlePlace: 300 /
    // 1.25 = 240 wide, and 240 * 1.25 = 300.
    tile.add("EnTxt", caption(titlePlace.size() * (1 / textScale))).scaled(textScale).centredOn(titlePlace.centre());
    return tile.solid();
}

Clip listTile(int list, Color color)
{
    Clip tile = titledTile(color, listEmblem(list, {244, 244}));
    tile.add("numTxt", Text{.size = {70, 44}, .font = "Linotte-Bold", .fontSize = 32}).centredOn(countPlace);
    return tile;
}

Clip promoTile(SiblingApp app)
{
    return titledTile(colorOf(app), appIcon(app, 236), lettering("Ad", 22));
}

// Stands in for the tiles of a category that has no games.
Clip nobodyAwake()
{
    constexpr double width = 480;
    Clip row = emptyRow(width);
    row.add(card({380, 380}, palette::violet.lighter(0.8)) + icon("sloth", 250).moved({-20, 30})).at(width / 2, tileY);
    row.add(idling(icon("zzz", 84))).at(width / 2 + 115, tileY - 115);
    return row;
}

// Keeps the table's order, so Cooking yields number 8 and then 10.
std::vector<PromoTile> promoTilesOf(Category category)
{
    std::vector<PromoTile> tiles;
    std::ranges::copy_if(
        promoTiles, std::back_inserter(tiles), [category](const PromoTile& tile) { return tile.category == category; });
    return tiles;
}

// Frame 1 is the row with adverts on, and frame 2 without.
Clip tileRow(Category category, const std::vector<int>& lists)
{
    // Returning here leaves a category without games free of adverts, and keeps widthFor from
    // being called with 0, where the unsigned tiles - 1 would wrap. The clip lasts two frames so
    // that it can be shown with adverts on or off, like a full row.
    if (lists.empty())
        return nobodyAwake().lasts(2).stopAt(1);

    const auto promos = promoTilesOf(category);
    // firstTileX serves as the margin at both ends: three tiles give 440 + 2 * 360 = 1160.
    const auto widthFor = [](std::size_t tiles) { return 2 * firstTileX + static_cast<double>(tiles - 1) * tileStep; };

    Clip row;
    row.add(emptyRow(widthFor(lists.size() + promos.size()))).on(1);
    row.add(emptyRow(widthFor(lists.size()))).on(2);
    int place = 0;
    for (int list : lists) {
        // Colours advance by one for each place, counted from the category's own value, so
        // different categories start at different points.
        row.add("btn" + std::to_string(list), listTile(list, tileColor(static_cast<int>(category) + place)))
            .at(firstTileX + place * tileStep, tileY);
        ++place;
    }
    for (const auto& promo : promos) {
        // place runs on from the lists, so the adverts stand to their right and frame 2 loses them
        // without leaving a gap.
        row.add("MoreAppBtn" + std::to_string(promo.number), promoTile(promo.app))
            .at(firstTileX + place * tileStep, tileY)
            .on(1);
        ++place;
    }
    return row.stopAt(1);
}

std::vector<int> listsWithGames(Category category, const Catalogue& catalogue)
{
    std::vector<int> lists;
    for (const auto& plan : plannedLists()) {
        // The surprise list is not looked up by its own number: it counts as having games when the
        // catalogue contains firstMedley.
        if (plan.category == category && catalogue.contains(plan.number == surpriseList ? firstMedley : plan.number))
            lists.push_back(plan.number);
    }
    return lists;
}

}

void addSubCategoryScreens(Jobs& jobs, const Catalogue& catalogue)
{
    for (const auto& style : categoryStyles()) {
        const auto lists = listsWithGames(style.category, catalogue);
        // Lists 35 and 36 give "35 36 "; the space keeps neighbouring numbers from running
        // together.
        std::string key;
        for (int list : lists)
            key += std::to_string(list) + " ";
        // The lambda holds copies, so the job can still run after lists has gone out of scope.
        jobs.add(
            "Popups/SubCategory/SubCategory_Colourful/" + std::string(style.movie) + ".movie", key, [style, lists] {
                return writeLayout(backdrop(style.backdrop, screenBackdropWidth), tileRow(style.category, lists));
            });
    }
}

}
