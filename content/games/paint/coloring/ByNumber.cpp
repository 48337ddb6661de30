#include "games/Game.h"
#include "games/cast/Hats.h"
#include "games/cast/Onlooker.h"
#include "games/cast/Pet.h"
#include "games/paint/coloring/Easel.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

// A page of the colouring book with a number in each region. What is white, or too small to touch, has none.

namespace content {

using namespace sketch;

namespace {

struct Layout {
    Rect sheet;
    // The share of the stage's height to which the app scales a side palette; 0 for one along the bottom.
    double sideHeight = 0;
    // As many as it has room for. What has none of their colours is done already.
    int mostChips = mostPaints;
};

// More chips would reach under the Next button. Beside a palette Next makes way to its left, and at 4:3 it stands
// below the right half of the sheet: each sheet ends a little more than `buttonClearance` above it, and its top-left
// corner bends away below Back.
constexpr Layout bottomLayout{{-320, -270, 640, 446}, 0, 4};
constexpr Rect tallSheet{-335, -282, 644, 458};
constexpr double bottomPaletteHeight = 108;
// The flood fill stops this far inside a region, under the outline that lies over it.
constexpr double fillInset = 1.5;

Color inkOn(Color color)
{
    return color.brightness() > 0.66 ? palette::ink : palette::white;
}

// The app reads its colour at (25, 25), where it must be plain paint.
Clip chip(int number, Color color, int regions)
{
    constexpr Rect pad = Rect::around({}, {fingerSize, fingerSize});
    const auto paint = box(pad.grown(-8), color.darker(0.2), 24) + box({-40, -40, 80, 74}, color, 24)
        + lettering(std::to_string(number), 38, inkOn(color)).moved({0, -3});
    Clip clip;
    clip.add(box(pad, palette::clear));
    // The app ignores a tap on a child of this name, and the ring is there only when the chip is chosen already.
    clip.add("hitarea", outlined(roundedRect(pad.grown(-3), 29), palette::white, palette::ink, 5)).on(2);
    clip.add(paint);
    return clip.stopAt(1).label(1, std::to_string(regions));
}

// A side palette hangs from its top-right corner, and a bottom one stands on the middle of its lower edge.
Clip paletteOf(const std::vector<Clip>& chips, const Layout& layout)
{
    const int count = static_cast<int>(chips.size());
    const double height = layout.sideHeight * stageHeight;
    Clip colors;
    std::vector<Point> places;
    if (layout.sideHeight > 0) {
        const double step = std::min(114.0, (height - 30) / count);
        const Point middle{-70, std::max(height / 2, std::min(stageHeight / 2, height - 14 - step * count / 2))};
        colors.framedBy({-140, 0, 140, height});
        colors.add(tray({124, step * count + 12})).at(middle + Point{3, 0});
        places = column(count, middle, step);
    } else {
        const Rect shelf{-count * 49 - 14, -bottomPaletteHeight + 2, count * 98 + 28, 200};
        colors.framedBy({shelf.x, -bottomPaletteHeight, shelf.width, bottomPaletteHeight}).label(1, "down");
        colors.add(clipped(box(shelf, palette::cream, 32), rect({shelf.x, shelf.y, shelf.width, -shelf.y})));
        places = row(count, {0, -56}, 98);
    }
    colors.add(starsUnder(places));
    for (int index = 0; index < count; ++index)
        colors.add(fmt::format("color{}", index + 1), chips[index]).at(places[index]);
    return colors;
}

Art numberSpot(int number, const Patch& patch)
{
    const double radius = std::clamp(patch.room - pageLineWidth / 2, 23.0, 34.0);
    return disc({}, radius, patch.color) + lettering(std::to_string(number), radius * 1.25, inkOn(patch.color));
}

// A pet in a beret, with its palette, who sits beside the sheet: small enough to stay whole in the strip that the
// narrowest stage leaves left of it, since the pet may cover no number.
Onlooker painter(const std::string& species, Color beret)
{
    const auto worn = kid::beret(beret).art.fitted(210).turned(-8).standingOn(Pet::crown + Point{0, 50})
        + picture("palette", 170).moved({-30, -100});
    return Onlooker::ofPet(species, 0.35, worn).at({-414, 344}).onNarrowestStage();
}

// The finished page, on which the subject jumps for joy.
Clip finale(const Subject& drawn, const Rect& sheet, const Onlooker& onlooker)
{
    Clip clip;
    clip.add(board(sheet) + takeApart(surroundings(drawn, sheet)).colored());
    clip.add(looping(takeApart(drawn.parts, drawn.details).colored(), motion::cheer(22)));
    clip.add(onlooker.cheering).at(onlooker.feet);
    clip.add(applause(sheet)).from(2);
    return clip.stopAtEnd();
}

// On a narrow stage Next lies on the sheet. Numbers make way for it, and what it would hide is coloured already.
Page clearOfNextButton(Page page)
{
    constexpr Rect sweptByNext{186, 218, 400, 200};
    for (const auto& patch : std::exchange(page.patches, {})) {
        const auto free = innerPoint(subtract(patch.path, rect(sweptByNext)));
        if (2 * free.clearance < fineFingerSize) {
            page.lines = fill(patch.whole(), patch.color) + page.lines;
            continue;
        }
        page.patches.push_back(patch);
        if (sweptByNext.grown(fineFingerSize / 2).contains(patch.mark)) {
            page.patches.back().mark = free.point;
            page.patches.back().room = free.clearance;
        }
    }
    return page;
}

Game makeGame(const Subject& subject, const Layout& layout, const std::string& species)
{
    const Rect& sheet = layout.sheet;
    const auto drawn = placedOn(subject, sheet);
    const auto page = clearOfNextButton(takeApart(surroundings(drawn, sheet) + drawn.parts, drawn.details));
    const auto paints = paintsFor(page.patches, layout.mostChips);

    Art blank = box(sheet, palette::ink);
    Art answers = blank;
    Art done = fill(subtract(rect(sheet.grown(1)), sheetOutline(sheet)), palette::white);
    Clip numbers;
    std::vector<int> regionsOf(paints.size());
    for (const auto& patch : page.patches) {
        const auto index = std::ranges::find(paints, patch.color) - paints.begin();
        if (index == std::ssize(paints)) {
            done += fill(patch.whole(), patch.color);
            continue;
        }
        const auto inside = grow(patch.path, -fillInset);
        blank += fill(inside, palette::white);
        answers += fill(inside, patch.color);
        done += fill(patch.scraps, patch.color);
        numbers.add(fmt::format("txt{}", index + 1), numberSpot(index + 1, patch)).at(patch.mark);
        ++regionsOf[index];
    }

    const Point corner = sheet.at(0, 0);
    const auto onlooker = painter(species, paints.front());
    Scene picture;
    picture.add(board(sheet) + groundShadow(onlooker.size.width).moved(onlooker.feet));
    picture.add("other", onlooker.waiting).at(onlooker.feet).untouchable();
    picture.add("mc", blank.moved(-corner)).at(corner);
    picture.add("mc1", answers.moved(-corner)).at(corner);
    picture.add("dummy", done + page.lines);
    picture.add("numbers", numbers);
    picture.add("real", finale(drawn, sheet, onlooker)).hidden().untouchable();

    std::vector<Clip> chips;
    for (size_t index = 0; index < paints.size(); ++index)
        chips.push_back(chip(index + 1, paints[index], regionsOf[index]));

    Game game{.className = "ColorByNumber", .instruction = "color_by_number", .cast = {subject.name}};
    game.tile = tileOf(subject).fitted(200);
    for (int number = 1; const auto place : column(3, {game.tile.bounds().right() + 30, 0}, 58)) {
        game.tile += withRim(numberSpot(number, {.color = paints.at(number - 1)}), 4).moved(place);
        ++number;
    }
    game.root.add("actMc", picture);
    // Off the widest stage, for the one game whose palette slides in from where the movie has it.
    game.root.add("colors", paletteOf(chips, layout)).at(widestStage + 140, 0);
    return game;
}

Game makeListGame(Level& level)
{
    // By the number of their colours, from three to six.
    constexpr std::array subjects{"pear", "bird", "moon", "mittens", "kite", "starfish", "fox", "dolphin", "seal",
        "jellyfish", "flying-saucer", "strawberry", "mouse", "helicopter", "cactus", "hen", "present", "seahorse",
        "bus", "caterpillar", "lighthouse", "giraffe", "tulip", "koala", "pineapple", "robot", "hedgehog", "teapot",
        "parrot", "sandcastle"};
    // With three colours; a row of four chips would reach Next at 4:3.
    constexpr std::array<std::string_view, 2> aboveTheirPalette{"bird", "mittens"};
    constexpr std::array painters{"bear", "cat", "pig", "panda", "fox", "monkey", "tiger"};
    const std::string_view name = level.cycle(subjects);
    const auto layout = std::ranges::count(aboveTheirPalette, name) ? bottomLayout : Layout{tallSheet, 1.01};
    auto game = makeGame(subject(name), layout, level.cycle(painters));
    game.backdrop = easelBackdrop(level.index + 2);
    return game;
}

Game makeCarnivalGame(Level& level)
{
    auto game = makeGame(subject(level.cycle(std::array{"circus-tent", "clown"})), {tallSheet, 0.85}, "monkey");
    game.name = fmt::format("Carnival_colorbynum_{}", level.index + 1);
    game.backdrop = Backdrop::Fair;
    return game;
}

Game makePuppyGame(Level&)
{
    auto game = makeGame(subject("puppy"), {Rect::around({}, {560, 600}), 0.75, 5}, "puppy");
    game.name = "Petcare_game1_coloring_final";
    game.backdrop = Backdrop::Playroom;
    return game;
}

}

Recipe colorByNumber()
{
    return {"by_number", makeListGame};
}

Recipe carnivalColorByNumber()
{
    return {"carnival_by_number", makeCarnivalGame};
}

Recipe puppyColorByNumber()
{
    return {"puppy_by_number", makePuppyGame};
}

}
