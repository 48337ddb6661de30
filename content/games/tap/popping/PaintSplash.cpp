/*
 * Builds the levels of a game in which bursting paint balloons colours a line drawing. makeGame
 * picks a Painting and stacks the scene from back to front: white ground, drawing, balloons, then
 * the booth, whose opening is the canvas, and last the hidden finale. The splashes go into a
 * separate movie under a numbered path. Balloons and splashes are both made by running through
 * painting.paints in order, so a balloon's colour frame and its splash match by position. The
 * pictures from picturesOf serve both the drawing and the finale, which reads the place of each
 * from its bounds.
 */
#include "games/Game.h"
#include "games/tap/Flight.h"
#include "games/tap/popping/Balloons.h"
#include "kit/ArtOperations.h"
#include "kit/Sketch.h"
#include "shared/Names.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

#include <array>

// A booth with a line drawing on its canvas. Balloons of paint rise from behind the counter to behind the awning.

namespace content {

namespace {

using namespace sketch;
using namespace palette;
using popping::BalloonShape;

struct Painting {
    Names subjects;
    Backdrop backdrop;
    std::vector<Color> paints;
    BalloonShape shape;
};

std::vector<Painting> paintings()
{
    using enum Backdrop;
    using enum BalloonShape;
    constexpr Color lime = rgb(0xa5dd3c);
    constexpr Color teal = rgb(0x2fd6c4);
    // The order of the paints matters: the first colours the awning and the first two the tile, so
    // a painting needs at least two.
    return {
        {{"butterfly", "bee"}, Meadow, {coral, sun, sky, violet}, Pear},
        {{"whale", "tropical-fish"}, Sea, {sky, teal, violet, sun}, Round},
        {{"lion", "elephant"}, Savanna, {orange, sun, coral, lime}, Bear},
        {{"ice-cream", "cupcake", "lollipop"}, Party, {pink, teal, sun, violet}, Heart},
        {{"rocket", "planet"}, Space, {violet, sky, pink, sun}, Star},
        {{"dinosaur", "t-rex"}, Jungle, {leaf, lime, orange, sky, sun}, Pear},
        {{"car", "tractor"}, Town, {red, sun, sky, leaf}, Round},
        {{"tulip", "snail", "sunflower"}, Garden, {pink, sun, lime, coral, violet}, Heart},
        {{"teddy-bear", "robot"}, Playroom, {sky, orange, leaf, coral, sun}, Bear},
        {{"unicorn", "rainbow"}, Fair, {coral, orange, sun, leaf, sky, violet}, Star},
    };
}

// The app starts a balloon at y = 330 and takes it away at y = -250: both must be out of sight.
constexpr Rect canvas{-430, -176, 860, 434};
constexpr Rect wholeStage = Rect::around({}, {widestStage, stageHeight});
// With half the height at 71, the body starts out from 259 down, just under the canvas's lower
// edge at 258, and ends at -179, just above its upper edge at -176. A taller balloon would show at
// both ends.
constexpr Size balloonSize{146, 142};
// A balloon is still hit this far below its knot, since it rises from under a slow finger.
constexpr double balloonWake = 44;
constexpr int burstFrames = 6;

Art splashOf(Color paint, double side, Random& random)
{
    const int arms = random.between(7, 10);
    std::vector<Point> edge;
    Art drops;
    for (int arm = 0; arm < arms; ++arm) {
        const double step = 360.0 / arms;
        // With 8 arms a step is 45 degrees, and an arm strays by up to 6.75. Counted in steps, an
        // arm's last point lies at most 0.33 past its even place, and the next arm's first point
        // at least 0.35 past it, so the points keep going round in order and the outline does not
        // fold over itself. More stray or wider shoulders would break this.
        const double angle = (arm + random.real(-0.15, 0.15)) * step;
        const double reach = random.real(68, 100);
        edge.push_back(polar(random.real(54, 62), angle - step / 2));
        edge.push_back(polar(reach * 0.9, angle - step * 0.18));
        edge.push_back(polar(reach, angle));
        edge.push_back(polar(reach * 0.9, angle + step * 0.18));
        // Only the shorter arms throw a drop, which is centred less than 100 from the middle and
        // so adds little to the size that is fitted to side below.
        if (reach < 84)
            drops += disc(polar(reach + 16, angle + 5), random.real(4, 8), paint);
    }
    const auto shine = line(arc({}, 40, 205, 245), paint.lighter(0.35), 6);
    return (fill(blob(edge), paint) + drops + shine).fitted(side);
}

Clip splashMovie(const Painting& painting, double side, Random& random)
{
    std::vector<Symbol> splashes;
    for (const auto paint : painting.paints) {
        // The app measures a splash as it lands, before it has spread.
        auto spreading = playingOnce(splashOf(paint, side, random), Motion({.scale = 0.45}).to(4, {}, Ease::Out));
        // The frame gives the splash its full size from the start, although it is drawn at 0.45
        // and takes 4 frames to grow.
        splashes.push_back(spreading.framedBy(Rect::around({}, {side, side})));
    }
    Clip movie;
    movie.add("splash1", looks(splashes)).untouchable();
    return movie;
}

// With a rim, to be seen against paint of its own colour.
Art wholeBalloon(const Painting& painting, Color paint)
{
    const auto body = popping::knottedBalloon(painting.shape, paint, balloonSize.width).fitted(balloonSize);
    // The dark rim is the wider by 2, and so still shows around the inner one.
    return rim(body, 6, paint.darker(0.35)) + withRim(body, 4);
}

Clip balloonOf(const Painting& painting)
{
    // Moving the oval down by half the wake adds the whole of it below and nothing above: it
    // reaches from -71 to 22 + 93 = 115, where the balloon itself ends at 71.
    const auto touchArea = oval({0, balloonWake / 2}, {balloonSize.width, balloonSize.height + balloonWake}, clear);
    Clip balloon;
    int frame = 0;
    for (const auto paint : painting.paints) {
        Clip burst;
        // The touch area is on the first frame only, together with the whole balloon, so it is
        // gone once the burst begins.
        burst.add(touchArea + wholeBalloon(painting, paint)).on(1);
        burst.add(popping::shreds(paint, 130, burstFrames)).from(2);
        burst.add(disc({}, 70, paint)).from(2).play(Motion({.scale = 0.5}).to(burstFrames - 2, {.scale = 1.1}), 2);
        ++frame;
        // Each colour rests on its first frame until it is played. The number in the name equals
        // the frame it is on, counted from 1.
        balloon.add(fmt::format("color_{}", frame), burst.lasts(burstFrames).stopAt(1)).on(frame);
    }
    return balloon.stopAt(1).solid();
}

// Side by side on the canvas.
std::vector<Art> picturesOf(const Names& subjects)
{
    const int count = static_cast<int>(subjects.size());
    // Two subjects get 820 / 2 = 410 each and are drawn up to 380 wide; three get about 273 and
    // are up to 243 wide. There must be at least one.
    const double step = (canvas.width - 40) / count;
    std::vector<Art> pictures;
    for (const auto place : row(count, canvas.centre() + Point{0, 8}, step))
        pictures.push_back(picture(subjects[pictures.size()]).fitted({step - 30, 360}).moved(place));
    return pictures;
}

// It lies above the paint, and pales whatever lands outside its lines.
Art drawingOf(const std::vector<Art>& pictures)
{
    auto outside = rect(canvas);
    Art lines;
    for (const auto& each : pictures) {
        // Each picture is cut out of what the ones before it left, so that the pale layer ends up
        // with a hole for every subject.
        outside = subtract(outside, coverage(each));
        lines += coloringPage(each, 14, 6).lines;
    }
    return fill(outside, white.withAlpha(0.42)) + lines;
}

// After a moment to admire the painting, its subjects come alive on the ends of the counter, beside the paint pots
// and below the canvas, so that they hide nothing of what the child painted.
Clip finaleOf(const std::vector<Art>& pictures)
{
    constexpr double side = 84;
    constexpr double rim = 6;
    constexpr double counterMiddle = canvas.bottom() + 48;
    // The outer places are filled first. With three subjects and five pots, the pots reach to 208
    // + 34 = 242 from the middle, and the third subject, at -310, begins at 268.
    constexpr std::array<double, 4> places{-405, 405, -310, 310};
    Clip clip;
    int start = 14;
    for (size_t index = 0; index < pictures.size() && index < places.size(); ++index) {
        // Centring undoes the move to the canvas, so that the place on the counter holds. The
        // confetti below uses the bounds as they were, and so bursts over the painted picture.
        const auto alive = withRim(pictures[index].centred().fitted(side), rim);
        const Point place{places[index], counterMiddle};
        clip.add(alive).at(place).from(start).play(motion::fadeIn(6).then(motion::cheer(22).repeated(2)), start);
        clip.add(confetti(320)).at(pictures[index].bounds().centre()).from(start);
        start += 4;
    }
    return clip.stopAtEnd();
}

Art awning(Color color)
{
    // An odd number gives both ends the awning's colour. Together they are 11 * 84 = 924 wide, a
    // little less than the bar of 940 that covers their tops.
    constexpr int stripes = 11;
    constexpr double stripeWidth = 84;
    constexpr double top = -300;
    Art cloth;
    int index = 0;
    for (const auto place : row(stripes, {}, stripeWidth)) {
        const auto stripe = svgPath("M-42 0 h84 v98 a42 30 0 0 1 -84 0 z").moved({place.x, top});
        cloth += fill(stripe.moved({0, 6}), ink.withAlpha(0.12)) + fill(stripe, index++ % 2 ? cream : color);
    }
    return cloth + box({-470, top - 18, 940, 30}, color.darker(0.15), 15);
}

Art paintPot(Color paint)
{
    return layered({
        box({-30, -48, 60, 52}, white, 10),
        shape("M-30 -44 h60 v14 q-8 14 -16 0 q-7 -6 -12 2 v10 a7 7 0 0 1 -14 0 v-10 q-8 -6 -18 -2 z", paint),
        oval({0, -47}, {68, 18}, paint.darker(0.15)),
        oval({0, -48}, {54, 10}, paint),
    });
}

// It covers the whole stage but for the canvas, and so trims the splashes.
Art boothOf(const Painting& painting)
{
    const auto window = rect(canvas);
    // The opening is cut from the backdrop and from the wooden front alike; were it left in
    // either, that layer would hide the painting.
    auto booth = clipped(backdrop(painting.backdrop, widestStage), subtract(rect(wholeStage), window));
    booth += fill(subtract(rect({canvas.x - 20, -290, canvas.width + 40, 650}), window), wood);
    booth += box({canvas.x - 20, canvas.bottom(), canvas.width + 40, 96}, wood.darker(0.12));
    booth += box({canvas.x - 34, canvas.bottom() - 2, canvas.width + 68, 18}, wood.lighter(0.25), 9);
    int index = 0;
    for (const auto place : row(static_cast<int>(painting.paints.size()), {0, 348}, 104))
        booth += paintPot(painting.paints[index++]).moved(place);
    return booth + awning(painting.paints.front());
}

Game makeGame(Level& level)
{
    const auto painting = level.cycle(paintings());
    const int number = level.index + 1;
    const auto pictures = picturesOf(painting.subjects);

    Clip scene;
    scene.add(box(wholeStage, white));
    scene.add(drawingOf(pictures));
    // The balloons are added before the booth, which hides them below the counter and above the
    // canvas.
    for (int balloon = 1; balloon <= level.ramp(4, 5); ++balloon)
        scene.add(fmt::format("balloon{}", balloon), balloonOf(painting)).touchTarget();
    scene.add(still(boothOf(painting)));
    scene.add("final", finaleOf(pictures)).hidden().untouchable();
    const auto edge = box(Rect::around({}, {1, canvas.height}), clear);
    // These two invisible strips stand on the left and right edges of the canvas, at x = -430 and
    // 430, and are as tall as it is.
    scene.add("leftend", edge).at(canvas.at(0, 0.5)).untouchable();
    scene.add("rightend", edge).at(canvas.at(1, 0.5)).untouchable();

    Game game{
        .className = "ltd",
        .name = fmt::format("paintsplash-{}", number),
        .instruction = "splash_the_paint",
        .tile = splashOf(painting.paints[1], 200, level.random).moved({-40, -24}),
        .cast = painting.subjects,
    };
    game.tile += splashOf(painting.paints[0], 200, level.random).moved({40, 24});
    game.tile += withRim(picture(painting.subjects.front(), 130), 5);
    // The path carries the same number as the game's name, counted from 1.
    game.extraMovies[activityMoviePath(fmt::format("colorsplash_{}", number))]
        = splashMovie(painting, level.ramp(390, 360), level.random);
    game.setScene(scene);
    return game;
}

}

Recipe paintSplash()
{
    return {"paintsplash", makeGame};
}

}
