/*
 * Makes four kinds of tap-colouring game. Three of them take a subject from the book through
 * pictureOf, which splits it into patches, lines and pale scenery, then lay a board, white
 * regions, lines, swatches and a coloured ending over each other, and gameOf wraps the scene with
 * its settings. The fourth hides flyers behind clouds and builds its own patches and its own Game.
 * The order in which things are added is the order in which they cover each other.
 */
#include "games/paint/coloring/Features.h"
#include "games/paint/coloring/TapScene.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>
#include <fmt/core.h>

// Subjects of the colouring book that are tinted by taps: freely, or each region in the colour of its dot.

namespace content {

using namespace sketch;

namespace {

struct Picture {
    Subject subject;
    Page page;
    Art scenery;
};

// Only the subject is coloured, in front of pale scenery. What is white stays white.
Picture pictureOf(std::string_view name)
{
    const auto drawn = placedOn(subject(name), easelSheet);
    auto page = takeApart(drawn.parts, drawn.details);
    // White patches are erased, so they get no region, number or dot and do not count in the
    // game's n. Their shape is painted beneath the lines instead, so that the scenery does not
    // show through. The predicate changes page.lines only, not the list that is being erased from.
    std::erase_if(page.patches, [&](const Patch& patch) {
        if (patch.color == palette::white)
            page.lines = fill(patch.whole(), palette::white) + page.lines;
        return patch.color == palette::white;
    });
    return {drawn, page, tinted(surroundings(drawn, easelSheet), palette::white, 0.25)};
}

Art dotsOf(const Page& page)
{
    // A dot leaves 8 units of the room around its mark, but its size is held between 18 and 27:
    // room 20 gives 18, room 30 gives 22 and room 50 gives 27.
    Art dots;
    for (const auto& patch : page.patches)
        dots += disc(patch.mark, std::clamp(patch.room - 8, 18.0, 27.0), patch.color);
    return dots;
}

Game gameOf(const Picture& picture, const Scene& scene, Backdrop backdrop, std::string className, std::string saying)
{
    Game game{
        .className = std::move(className),
        .n = static_cast<int>(picture.page.patches.size()),
        .instruction = std::move(saying),
        .backdrop = backdrop,
        .tile = tileOf(picture.subject),
        .cast = {picture.subject.name},
    };
    game.setScene(scene);
    return game;
}

// It rinses the brush, which then has no colour.
Clip waterGlass()
{
    const auto glass = roundedPolygon({{-31, -36}, {31, -36}, {24, 38}, {-24, 38}}, 8);
    // The glass runs from y -36 to 38 and the water starts at y -14, so the top 22 units stay
    // empty. Clipping to the glass gives the water its slanted sides.
    const auto water = clipped(fill(glass, crayon::paleBlue), rect({-40, -14, 80, 60}));
    return still(padded(fill(glass, palette::white) + water + line(glass, palette::sky, 4)));
}

Game makeFreeGame(Level& level)
{
    constexpr std::array subjects{"crown", "balloons", "watering-can", "drum", "tractor", "windmill"};
    // The names must be in the book, or subject throws while the level is being made.
    const auto picture = pictureOf(level.cycle(subjects));
    const bool hasWater = level.index >= 4;
    const std::vector paints{crayon::red, crayon::yellow, crayon::green, crayon::blue,
        level.cycle(std::array{crayon::orange, crayon::purple, crayon::pink})};

    Scene scene;
    scene.add(board(easelSheet) + picture.scenery);
    // Each pure white layer of the scenery also becomes a blank region. They all share one name
    // and are added before the numbered regions, so the subject lies over them.
    for (const auto& layer : picture.scenery.layers()) {
        if (layer.paint.color == palette::white)
            addRegion(scene, "colorWrong", layer.path, blankRegion(layer.path));
    }
    addNumberedRegions(scene, picture.page.patches);
    scene.add("borderColoring", picture.page.lines).untouchable();
    if (hasWater) {
        scene.add(tray({108, 104})).at(-422, 272);
        // The app knows a swatch without a colour by either word.
        scene.add(level.index % 2 ? "xinstance" : "xwrong", waterGlass()).at(-422, 272).touchTarget();
    }
    addSwatches(scene, paints);
    // Hidden at first and not touchable, so that it takes no taps meant for the regions beneath
    // it.
    scene.add("real", finaleOf(picture.page, motion::cheer(26))).hidden().untouchable();
    return gameOf(picture, scene, level.cycle(std::array{Backdrop::SunStripes, Backdrop::CoralDots}), "Colouring_Act",
        "tap_to_color");
}

Game makeMatchingGame(Level& level)
{
    constexpr std::array subjects{"watermelon", "beach-ball", "hippo", "barn"};
    const auto picture = pictureOf(level.cycle(subjects));

    Scene scene;
    scene.add(board(easelSheet) + picture.scenery);
    scene.mark("noColor");
    int number = 0;
    for (const auto& patch : picture.page.patches) {
        auto region = blankRegion(patch.whole());
        // The mark carries the same chipName that addSwatches gives to the swatch of this colour,
        // which ties a region to its paint. The number follows patch order, as in
        // addNumberedRegions, so that color_2 here is also color_2 in the finale.
        region.mark(chipName(patch.color));
        addRegion(scene, fmt::format("color_{}", ++number), patch.whole(), region);
    }
    scene.add("borderColoring", picture.page.lines + dotsOf(picture.page)).untouchable();
    addSwatches(scene, paintsFor(picture.page.patches, mostPaints));
    scene.add("real", finaleOf(picture.page, motion::cheer(26))).hidden().untouchable();
    return gameOf(picture, scene, Backdrop::LeafStripes, "Colouring_Act", "tap_same_color");
}

Game makeSwatchGame(Level& level)
{
    constexpr std::array subjects{
        "carrot", "ice-lolly", "cherries", "pumpkin", "sheep", "monkey", "fire-engine", "cow", "teddy-bear"};
    const auto picture = pictureOf(level.cycle(subjects));

    Scene scene;
    scene.add(board(easelSheet) + picture.scenery);
    int number = 0;
    for (const auto& patch : picture.page.patches) {
        // The name holds the swatch's chipName and a number that runs over all patches, so two
        // patches of one colour still differ: a first and a third red one end in _target1 and
        // _target3. The origin is the patch's mark here, not the corner of its box as with
        // blankRegion.
        const auto name = fmt::format("{}_target{}", chipName(patch.color), ++number);
        scene.add(name, fill(patch.whole().moved(-patch.mark), palette::white)).at(patch.mark).on(1);
    }
    scene.add("borderColoring", picture.page.lines).untouchable();
    scene.add("other", dotsOf(picture.page)).untouchable();
    addSwatches(scene, paintsFor(picture.page.patches, mostPaints));
    // Needs at least one patch left after the white ones are erased.
    scene.mark("_endPt", picture.page.patches.back().mark);

    // Levels 2, 5, 8 and so on end on an idling picture without the name "real"; the others cheer
    // once. Both show the finished colours on frame 2, while the scene waits on frame 1.
    if (level.index % 3 == 2)
        scene.add(idling(picture.page.colored())).on(2);
    else
        scene.add("real", playingOnce(picture.page.colored(), motion::cheer(26))).on(2);
    scene.add(applause(easelSheet)).on(2).untouchable();
    scene.stopAt(1);
    const auto backdrop = level.cycle(std::array{Backdrop::VioletDots, Backdrop::WoodTable});
    return gameOf(picture, scene, backdrop, "Colouring_New", "tap_same_color");
}

// Each cloud that is coloured drifts off a second later, and shows who was behind it.
Game makeHidingGame(Level& level)
{
    const std::array<Names, 2> casts{
        Names{"airplane", "parrot", "kite"}, Names{"butterfly", "helicopter", "bee", "hot-air-balloon"}};
    const auto names = level.cycle(casts);
    const auto places = grid(static_cast<int>(names.size()), 2, easelSheet.centre(), {334, 280});

    std::vector<Patch> clouds;
    Art hiding;
    Clip finale;
    // One index ties together a cloud, the flyer behind it and its place in the finale, so cloud
    // color_1 hides names[0].
    for (size_t index = 0; index < names.size(); ++index) {
        const auto cloud = cloudPath(places[index], 316);
        const auto flyer = picture(names[index], 160).moved(places[index] + Point{0, 10});
        clouds.push_back({cloud});
        // Cut to a cloud that is 2 units smaller, so that no wing or tail peeks out and gives the
        // answer away.
        hiding += clipped(flyer, grow(cloud, -2));
        // The second argument grows by 3 for each flyer (0, 3, 6), so they do not all cheer in
        // step.
        finale.add(cheering(withRim(flyer.fitted(190), 6), 3 * index)).at(places[index]);
    }

    Scene scene;
    scene.add(board(easelSheet) + fill(sheetOutline(easelSheet), rgb(0x8fd6fb)));
    scene.mark("removecolor");
    scene.add("other", hiding).untouchable();
    addNumberedRegions(scene, clouds);
    addSwatches(scene, {crayon::pink, crayon::yellow, crayon::green, crayon::purple, crayon::orange});
    scene.add("real", finale).hidden().untouchable();

    Game game{
        .className = "Colouring_Act",
        .n = static_cast<int>(names.size()),
        .instruction = "color_to_find",
        .backdrop = Backdrop::SunRays,
        .tile = picture(names.front(), 130).moved({26, -44}) + withRim(fill(cloudPath({}, 170), crayon::pink), 5),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe freeTapColoring()
{
    // Nothing is built yet: the recipe holds the function, which makes a game when it is called
    // with a level.
    return {"tap_color", makeFreeGame};
}

Recipe matchingTapColoring()
{
    return {"match_color", makeMatchingGame};
}

Recipe swatchColoring()
{
    return {"swatch_color", makeSwatchGame};
}

Recipe cloudColoring()
{
    return {"cloud_color", makeHidingGame};
}

}
