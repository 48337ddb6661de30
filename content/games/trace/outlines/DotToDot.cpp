#include "games/Game.h"
#include "games/trace/outlines/DottedOutline.h"
#include "games/trace/outlines/Figure.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "vocabulary/Vocabulary.h"

// Dots on a chalkboard, joined by straight lines. At the end the board becomes a window on the picture's home.

namespace content {

namespace {

struct Subject {
    char const* name;
    int dots;
    Backdrop home;
};

using enum Backdrop;

/// Pictures with corners, so that straight lines suit them.
constexpr Subject subjects[]{
    {"pizza", 3, Picnic},
    {"party-hat", 3, Party},
    {"snow-cone", 4, Fair},
    {"painting", 4, Playroom},
    {"pillow", 4, Bedroom},
    {"cake-slice", 5, Kitchen},
    {"gem", 5, Night},
    {"cheese", 5, Picnic},
    {"doghouse", 5, Garden},
    {"dice", 6, Playroom},
    {"watermelon", 6, Beach},
    {"ice-cube", 6, Snow},
    {"spinning-top", 6, Party},
    {"barn", 7, Meadow},
    {"bell", 7, Stage},
    {"strawberry", 7, Garden},
    {"toy-boat", 7, Pond},
    {"heart", 8, CoralRays},
    {"circus-tent", 8, Fair},
    {"fox", 8, Forest},
    {"rocket", 8, Space},
    {"cat-face", 9, Bedroom},
    {"fir-tree", 9, Snow},
    {"tropical-fish", 9, Sea},
    {"star", 10, Night},
    {"t-shirt", 10, Garden},
    {"starfish", 10, Sea},
    {"elephant", 11, Savanna},
    {"rubber-duck", 11, Bathroom},
    {"airplane", 11, Sky},
};

constexpr std::array slates{rgb(0x2c6b5b), rgb(0x35508f), rgb(0x5b4391), rgb(0x23667f), rgb(0x474560)};
constexpr std::array walls{SunStripes, CoralDots, LeafStripes, VioletDots, SkyDots, SunRays};
constexpr Rect slate{-340, -290, 680, 626};
constexpr double slateRounding = 30;

Art chalkboard(Color color)
{
    return raised(roundedRect(slate.grown(18).moved({0, -4}), slateRounding + 16), palette::wood)
        + fill(roundedRect(slate.moved({0, -2}), slateRounding), palette::wood.darker(0.25))
        + fill(roundedRect(slate, slateRounding), color);
}

Art chalkSticks()
{
    auto const stick = [](Color color, double degrees, Point place) {
        return raised(roundedRect({104, 24}, 10).turned(degrees), color).moved(place);
    };
    return stick(palette::white, -70, {-404, 150}) + stick(palette::sun, -52, {-424, 216})
        + stick(palette::pink, -28, {-420, 286});
}

Art chalkSketch(Art const& drawing, std::vector<Point> const& places, Color board)
{
    Art sketch = inShadesOf(drawing, board.darker(0.05), board.lighter(0.3));
    for (auto const& region : visibleRegions(drawing))
        sketch += line(region.path, region.color.lighter(0.35).mixed(board, 0.25), 3.5);
    return sketch + line(dashed(polyline(places), 1, 20), palette::white.withAlpha(0.8), 6);
}

Clip finale(Art const& drawing, Backdrop home)
{
    auto const view = clipped(backdrop(home), roundedRect(slate, slateRounding));
    Clip clip;
    clip.add(view);
    clip.add(comingAlive(drawing)).from(2).at(figureCentre);
    return clip.stopAtEnd();
}

Game makeGame(Level& level)
{
    auto const subject = level.cycle(subjects);
    auto const board = level.cycle(slates);
    auto const drawing = picture(subject.name, dottedSide);
    auto const placed = drawing.moved(figureCentre);
    auto const places = dotted(outerOutline(placed, 30), subject.dots).dots;

    Scene scene;
    scene.add(chalkSticks() + chalkboard(board) + chalkSketch(placed, places, board));
    scene.add("real", finale(drawing, subject.home)).untouchable();
    addDots(scene, places);

    Game game{
        .className = "DotToDot_Act",
        .n = subject.dots,
        .instruction = "dot_to_dot",
        .backdrop = level.cycle(walls),
        .hand = Hand::Drag,
        .tile = dottedTile(placed + line(polygon(places), palette::white, 16), places),
        .cast = {subject.name},
    };
    game.setScene(scene);
    return game;
}

}

Recipe dotToDot()
{
    return {"dot_to_dot", makeGame};
}

}
