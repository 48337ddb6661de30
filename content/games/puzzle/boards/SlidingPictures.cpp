#include "games/Game.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

#include <fmt/core.h>

// A picture is cut into three strips, which the child slides into order.

namespace content {

using namespace boards;

namespace {

enum class Start { Guided, Fixed, Shuffled };

constexpr int stripCount = 3;
// Small enough for the frame's corners to keep `buttonClearance` from Back and Next at 4:3.
constexpr double stripStep = 212;
constexpr Size stripSize{stripStep - 8, 470};
constexpr Size pictureSize{stripStep * (stripCount - 1) + stripSize.width, stripSize.height};
constexpr Point pictureCentre{0, -16};
// The app holds a strip between 0 and three widths. From here, both ends of that way still lie within reach of the
// outer strips, so that even the wildest swipe trades places.
constexpr double firstHome = stripSize.width / 2 - 8;
constexpr double cornerRadius = 14;
constexpr double leastUnlikeness = 0.2;
constexpr int fixedStartCount = 8;

using enum Backdrop;
using namespace palette;
// All are wide and lopsided, so that every strip shows a part that belongs nowhere else.
constexpr Subject guidedSubjects[]{{Town, "car", rides::car, coral}, {Pond, "ship", rides::steamer, red},
    {Farm, "tractor", rides::tractor, red}, {Sky, "airplane", rides::plane, orange}, {Snow, "sled", rides::sleigh, red},
    {Sea, "submarine", rides::submarine, sun}, {Meadow, "train", rides::train, sky},
    {Bathroom, "bathtub", rides::bathtub, coral}, {Town, "bus", rides::bus, sun},
    {Space, "rocket", rides::rocket, coral}, {Garden, "seesaw", rides::seesaw, coral},
    {Beach, "van", rides::iceCreamVan, pink}};
constexpr Subject freeSubjects[]{{Town, "fire-engine", rides::fireEngine, red}, {Forest, "hedgehog"},
    {Sky, "helicopter", rides::helicopter, coral}, {Farm, "horse"}, {Desert, "train", rides::train, violet},
    {Snow, "seal"}, {Beach, "car", rides::car, violet}, {Sea, "shark"}, {Savanna, "bus", rides::bus, sky},
    {Playroom, "rubber-duck"}, {Sea, "submarine", rides::submarine, coral}, {Snow, "mammoth"},
    {Fair, "van", rides::iceCreamVan, sky}, {Savanna, "zebra"}, {Pond, "ship", rides::steamer, violet},
    {Town, "motorcycle"}, {Space, "rocket", rides::rocket, sky}, {Beach, "turtle"},
    {Meadow, "tractor", rides::tractor, sky}, {Pond, "swan"}, {Sky, "airplane", rides::plane, violet},
    {Desert, "kangaroo"}, {Bathroom, "bathtub", rides::bathtub, violet}, {Jungle, "t-rex"},
    {Snow, "sled", rides::sleigh, leaf}, {Playroom, "seesaw", rides::seesaw, sky}};

constexpr Point middleOfStrip(int index)
{
    return {(index - 1) * stripStep, 0};
}

std::vector<Art> stripsOf(const Postcard& card)
{
    std::vector<Art> strips;
    for (int index = 0; index < stripCount; ++index) {
        const auto middle = middleOfStrip(index);
        const auto strip = clipped(card.whole().moved(-middle), roundedRect(stripSize, cornerRadius));
        for (const auto& other : strips) {
            if (unlikeness(strip, other, strip.bounds()) < leastUnlikeness)
                throw std::runtime_error("two strips look alike");
        }
        strips.push_back(strip);
    }
    return strips;
}

Clip rowOf(const std::vector<Art>& strips)
{
    Clip row;
    for (int index = 0; index < stripCount; ++index)
        row.add("o" + std::to_string(index + 1), strips[index]).at(firstHome + index * stripStep, 0).touchTarget();
    return row;
}

// It stands still through the intro, and comes alive when the app plays it.
Clip finishedPicture(const Postcard& card)
{
    constexpr int frames = 62;
    const auto heroCentre = card.hero.bounds().centre();
    Clip clip;
    clip.add(clipped(card.setting, roundedRect(card.size, cornerRadius)));
    clip.add(card.hero.centred()).at(heroCentre).play(motion::cheer(36).repeated(2), 6);
    clip.add(starBurst(300, 20)).during(2, 21);
    clip.add(twinkling(card.size * 0.85, 10)).from(2);
    return clip.lasts(frames).stopAt(1).stopAtEnd();
}

// What the picture will be, and which ways the strips go.
Clip legend(const Clip& finished, Color color)
{
    constexpr double scale = 0.15;
    const auto pointer = withRim(arrow(64, color), 5).moved({122, 0});
    Clip clip;
    clip.add(panel(Rect::around({}, pictureSize * scale).grown(7).size()) + pointer + pointer.flipped());
    clip.add(finished).scaled(scale);
    return clip;
}

Art listTile(const std::vector<Art>& strips)
{
    Art tile;
    for (int index = 0; index < stripCount; ++index)
        tile += withRim(strips[index], 10).moved(middleOfStrip(index) * 1.06 + Point{0, index == 1 ? -50 : 0});
    return tile;
}

Game makeGame(Level& level, const Subject& subject, Start start)
{
    // In the long list every other picture is a ride, and they too must go both ways.
    const int variant = level.list + (start == Start::Guided ? level.index : level.index / 2);
    const auto card = subject.postcard(pictureSize, subject.figure(variant), level.random);
    const auto strips = stripsOf(card);
    const auto finished = finishedPicture(card);
    const auto color = frameColor(level.list + level.index);

    Scene scene;
    scene.add(pictureFrame(card.size, color)).at(pictureCentre);
    scene.add("outline", legend(finished, color)).at(0, 304);
    scene.add("obj", rowOf(strips)).at(pictureCentre + middleOfStrip(0) - Point{firstHome, 0});
    // The intro: the whole picture fades and leaves the muddled strips.
    scene.add("real", finished).at(pictureCentre).untouchable().play(motion::fadeOut(8).delayed(22));
    if (start == Start::Fixed)
        scene.label(1, "fixHandPos");
    if (start != Start::Shuffled)
        scene.hand(pictureCentre + middleOfStrip(1), pictureCentre + middleOfStrip(0));

    Game game{
        .className = "SlidingPuzzle_Act",
        .n = stripCount,
        .instruction = start == Start::Guided ? "slide_one_strip" : "slide_the_strips",
        .backdrop = tableCloth(level.list + level.index),
        .hand = Hand::Drag,
        .sounds = {.others = {"CommonSounds/Sfx/Sfx pick.mp3", "CommonSounds/other sounds/ToungueClickUp.mp3"}},
        .tile = listTile(strips),
        .cast = {subject.ride ? fmt::format("{} with riders {}", subject.name, variant) : subject.name},
    };
    game.setScene(scene);
    return game;
}

Game makeFirstSlide(Level& level)
{
    return makeGame(level, level.cycle(guidedSubjects), Start::Guided);
}

Game makeSlidingPicture(Level& level)
{
    const auto subject = level.cycle(freeSubjects);
    if (level.index > 0)
        return makeGame(level, subject, level.index <= fixedStartCount ? Start::Fixed : Start::Shuffled);
    // The app guides a game with "tapblock" in its name, in whichever list it is.
    auto game = makeGame(level, subject, Start::Guided);
    game.name = "tapblock_guided_slide";
    return game;
}

}

Recipe firstSlides()
{
    return {"first_slides", makeFirstSlide};
}

Recipe slidingPictures()
{
    return {"slides", makeSlidingPicture};
}

}
