#include "games/Game.h"
#include "games/StockSound.h"
#include "games/puzzle/boards/Places.h"
#include "games/puzzle/boards/TwinPictures.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"

#include <fmt/core.h>

// Two pictures side by side. Each difference that is found gets a ring in both, and a star in the bar below.

namespace content {

using namespace boards;

namespace {

constexpr Size pictureSize = TwinPictures::size;
// Smaller than drawn, so that at 4:3 the frames keep `buttonClearance` from Back, which stands by the top left corner
// of the left one, and from Next, by the bottom right corner of the right one.
constexpr double pictureScale = 0.84;
constexpr Point leftCentre{-205, -17};
constexpr Point rightCentre{205, -17};
constexpr Point barCentre{0, 290};
// Of the ring that marks a find. What takes the touch is still as large as a finger, in the smaller picture.
constexpr double spotSide = 108;
constexpr double touchSide = fingerSize / pictureScale;

Art framed(const Art& picture)
{
    return raised(roundedRect(Rect::around({}, pictureSize).grown(7), 30), palette::white)
        + clipped(picture, roundedRect(pictureSize, 24));
}

Art foundMark()
{
    constexpr double radius = spotSide / 2 + 3;
    const auto tick = outlined(circle(15), palette::leaf, palette::white, 3) + glyph(Glyph::Tick, 17);
    return line(circle(radius), palette::white, 11) + line(circle(radius), palette::leaf, 6)
        + tick.moved(polar(radius, 45));
}

void addDifference(Scene& scene, const Difference& difference, int number)
{
    const auto pad = fill(rect(Size{touchSide, touchSide}), palette::clear);
    const auto piece = looks({pad + difference.plain, pad + difference.changed});
    const auto offset = difference.centre * pictureScale;
    scene.add(fmt::format("obj_{}", number), piece).at(leftCentre + offset).scaled(pictureScale).touchTarget();
    scene.add(fmt::format("obj_{}_diff", number), piece).at(rightCentre + offset).scaled(pictureScale).touchTarget();
}

void addMarks(Scene& scene, const Difference& difference, int number)
{
    for (const auto& [side, centre] : {std::pair{"left", leftCentre}, {"right", rightCentre}}) {
        scene.add(fmt::format("diff_{}_{}", number, side), foundMark())
            .at(centre + difference.centre * pictureScale)
            .scaled(pictureScale)
            .hidden()
            .untouchable();
    }
}

// A star for each find. On the last frame they all cheer, and the pet laughs in both pictures.
Clip progressBar(int count, const Art& laugh)
{
    constexpr double step = 80;
    constexpr double radius = 32;
    const auto places = row(count, {}, step);
    Art empty = tray({count * step + 36, 88});
    for (const auto place : places)
        empty += fill(star(radius, 5, 0.55, 5), rgb(0xe9dcc0)).moved(place);

    Clip bar;
    bar.add(empty);
    for (int index = 0; index < count; ++index) {
        if (index + 2 <= count)
            bar.add(playingOnce(plumpStar(radius + 3), motion::popIn())).at(places[index]).during(index + 2, count);
        bar.add(looping(plumpStar(radius + 3), motion::cheer(16).delayed(index))).at(places[index]).on(count + 1);
    }
    for (const auto centre : {leftCentre, rightCentre}) {
        bar.add(laugh).at(centre - barCentre).scaled(pictureScale).on(count + 1);
        bar.add(twinkling(pictureSize * 0.8, 9)).at(centre - barCentre).on(count + 1);
    }
    return bar.stopAt(1);
}

// The app measures it on whichever frame it is, so a frame holds its size while it throbs.
Clip hintRing()
{
    constexpr double radius = 50;
    const auto ring = line(circle(radius), palette::white, 14) + line(circle(radius), palette::orange, 8);
    return looping(ring, motion::pulse(0.8, 18)).framedBy(ring.bounds());
}

// Its origin is the stage's top right corner. The app makes it 72 high, so it is wide to be easy to hit.
Clip hintButton()
{
    constexpr Size size{116, 72};
    constexpr Point centre{-80, 60};
    Clip button;
    button.add(pillButton(size, palette::violet)).at(centre);
    button.add(withRim(picture("light-bulb", 48), 2)).at(centre - Point{0, 3}).play(motion::wiggle(22, 16).wait(10));
    button.add(twinkling(size, 6)).at(centre).from(2);
    return button.framedBy(Rect::around(centre, size)).solid();
}

Game makeGame(Level& level)
{
    const int count = level.ramp(3, 6);
    const auto pictures = twinPictures(level.index, count, level.random);
    const auto half = framed(pictures.background).scaled(pictureScale);

    Scene scene;
    scene.add(half.moved(leftCentre) + half.moved(rightCentre));
    for (const auto centre : {leftCentre, rightCentre})
        scene.add(pictures.pet).at(centre).scaled(pictureScale);
    scene.add("cmpBar", progressBar(count, pictures.laugh)).at(barCentre).untouchable();
    const auto foreground = pictures.foreground.scaled(pictureScale);
    scene.add(still(foreground.moved(leftCentre) + foreground.moved(rightCentre))).untouchable();
    for (int index = 0; index < count; ++index)
        addDifference(scene, pictures.differences[index], index + 1);
    for (int index = 0; index < count; ++index)
        addMarks(scene, pictures.differences[index], index + 1);
    scene.add("hintRing", hintRing()).hidden().untouchable();
    for (const auto* name : {"star1", "star2"})
        scene.add(name, starBurst(120, 18)).hidden().untouchable();

    Game game{
        .className = "FindTheDifference",
        .n = count,
        .instruction = "spot_the_difference",
        .backdrop = tableCloth(level.index),
        .sounds = {.wrong = stockSound("sparkle")},
        .tile = framed(pictures.plain) + withRim(picture("magnifying-glass", 200), 10).moved({250, 130}),
        .cast = pictures.cast,
    };
    game.root.add("mainMc", scene);
    game.root.add("hintButton", hintButton());
    return game;
}

}

Recipe spotTheDifference()
{
    return {"differences", makeGame};
}

}
