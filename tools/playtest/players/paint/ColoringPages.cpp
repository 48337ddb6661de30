/*
 * Paints a page with strokes and taps, and judges what is blank by what lies under a point: a bare
 * region answers there with its "area". Covering a page goes over a grid of spots, while the
 * script itself takes one spot for each region. Both fetch their chips first, which also waits for
 * the palette.
 */
#include "playtest/players/paint/ColoringPages.h"

namespace plinkwood {

namespace {

// Row by row, a little further apart than a stroke reaches.
std::vector<Point> spotsOnPage(Player& player)
{
    constexpr double step = 19;
    Rect page = player.child("mc").stageBounds();
    std::vector<Point> spots;
    // The grid starts one step inside the edges: a page 100 wide has spots at 19, 38, 57, 76 and
    // 95.
    for (double y = page.y + step; y < page.bottom(); y += step) {
        for (double x = page.x + step; x < page.right(); x += step)
            spots.push_back({x, y});
    }
    return spots;
}

bool isBlank(Player& player, Point spot)
{
    // There may be no target at all at a spot, which counts as not blank.
    Container* target = player.stage().targetAt(spot);
    return target && target->name() == "area";
}

}

std::vector<Clip*> chipsOnShow(Player& player)
{
    player.waitUntil("the Undo button", [&] { return player.child("undo").isVisible(); });
    Clip& palette = player.child("pallete");
    // The window with the chips is the palette's last child.
    auto& window = *palette.childAt(palette.childCount() - 1).as<Container>();
    auto chips = clipsStartingWith(window.require("colors"), "x");
    // Chips outside the window can't be reached at their centre, and tapping them would pick
    // nothing.
    std::erase_if(chips, [&](Clip* chip) { return !player.reaches(Player::centreOf(*chip), *chip); });
    return chips;
}

Point blankSpotOnPage(Player& player)
{
    auto spots = spotsOnPage(player);
    auto blank = std::ranges::find_if(spots, [&](Point spot) { return isBlank(player, spot); });
    // The check has to come before the dereference, since the end of the list holds no spot.
    player.expect(blank != spots.end(), "the page is full");
    return *blank;
}

void coverWithStrokes(Player& player, int count)
{
    auto chips = chipsOnShow(player);
    for (Point spot : spotsOnPage(player)) {
        // Asked anew for each spot, because a stroke runs 40 to 120 left and 20 to 80 up from its
        // start and may cover others.
        if (!isBlank(player, spot))
            continue;
        player.tap(Player::centreOf(*player.random().pick(chips)));
        player.press(spot);
        player.moveTo(spot - Point{player.random().between(40, 120), player.random().between(20, 80)}, 8);
        player.release();
        // The count must be at least 1: from 0 it would drop below zero, and the painting would go
        // on until the page is full.
        if (--count == 0)
            return;
    }
    throw PlayFailure("the page is full");
}

// The sheet with its frame, and the palette.
std::vector<const Node*> coloringPageBoard(Player& player)
{
    return player.sceneWithout("undo");
}

void playColoringPages(Player& player)
{
    auto chips = chipsOnShow(player);
    auto regions = player.child("mc").clipsContaining("region");
    int done = 0;
    for (Clip* region : regions) {
        Clip& area = region->require("area");
        Point spot = player.touchPoint(area);
        // Takes the chips in turn from the fifth on: with six, the indexes run 4, 5, 0, 1.
        player.tap(*chips.at((done + 4) % chips.size()));
        player.press(spot);
        player.moveTo(spot + Point{50, 20}, 8);
        player.progress(++done, std::ssize(regions));
        player.release();
        player.expect(!player.reaches(spot, area), "a stroke leaves no paint");
        // Undo has to bare the region first, so that the tap after it is what fills it; then no
        // point of the area may be left to touch.
        player.tap(player.child("undo"));
        player.tap(spot);
        player.expect(!player.findTouchPoint(area), "a tap does not fill its region");
    }
}

}
