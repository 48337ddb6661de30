#include "games/Game.h"
#include "games/puzzle/boards/Places.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"

// A picture is cut into three strips, which the child slides into order.

namespace content {

using namespace boards;

namespace {

enum class Start { Guided, Fixed, Shuffled };

constexpr int stripCount = 3;
constexpr double stripStep = 226;
constexpr Size stripSize{stripStep - 8, 500};
constexpr Size pictureSize{stripStep * (stripCount - 1) + stripSize.width, stripSize.height};
constexpr Point pictureCentre{0, -16};
/// The app holds a strip between 0 and three widths. From here, both ends of that way still lie within reach of the
/// outer strips, so that even the wildest swipe trades places.
constexpr double firstHome = stripSize.width / 2 - 8;
constexpr double cornerRadius = 14;
constexpr double leastUnlikeness = 0.2;
constexpr int fixedStartCount = 8;

struct Subject {
    Backdrop place;
    /// Wide and lopsided, so that every strip shows a part of it that belongs nowhere else.
    char const* hero;
};

using enum Backdrop;
constexpr Subject guidedSubjects[]{{Town, "car"}, {Farm, "horse"}, {Sea, "tropical-fish"}, {Savanna, "zebra"},
    {Garden, "rabbit"}, {Sky, "small-airplane"}, {Pond, "swan"}, {Meadow, "sheep"}, {Beach, "turtle"},
    {Forest, "hedgehog"}, {Snow, "seal"}, {Town, "truck"}};
constexpr Subject freeSubjects[]{{Sea, "submarine"}, {Savanna, "hippo"}, {Town, "police-car"}, {Garden, "caterpillar"},
    {Farm, "goat"}, {Snow, "mammoth"}, {Sea, "shark"}, {Playroom, "rubber-duck"}, {Forest, "beaver"},
    {Town, "ambulance"}, {Savanna, "leopard"}, {Pond, "toy-boat"}, {Farm, "donkey"}, {Sky, "airplane"},
    {Jungle, "gorilla"}, {Town, "motorcycle"}, {Sea, "fish"}, {Savanna, "rhino"}, {Meadow, "poodle"},
    {Pond, "speedboat"}, {Forest, "badger"}, {Beach, "off-roader"}, {Desert, "kangaroo"}, {Farm, "turkey"},
    {Jungle, "t-rex"}, {Space, "planet"}};

constexpr Point middleOfStrip(int index)
{
    return {(index - 1) * stripStep, 0};
}

std::vector<Art> stripsOf(Postcard const& card)
{
    std::vector<Art> strips;
    for (int index = 0; index < stripCount; ++index) {
        auto const middle = middleOfStrip(index);
        auto const strip = clipped(card.whole().moved(-middle), roundedRect(stripSize, cornerRadius));
        for (auto const& other : strips) {
            if (unlikeness(strip, other, strip.bounds()) < leastUnlikeness)
                throw std::runtime_error("two strips look alike");
        }
        strips.push_back(strip);
    }
    return strips;
}

Clip rowOf(std::vector<Art> const& strips)
{
    Clip row;
    for (int index = 0; index < stripCount; ++index)
        row.add("o" + std::to_string(index + 1), strips[index]).at(firstHome + index * stripStep, 0).touchTarget();
    return row;
}

/// It stands still through the intro, and comes alive when the app plays it.
Clip finishedPicture(Postcard const& card)
{
    constexpr int frames = 62;
    auto const heroCentre = card.hero.bounds().centre();
    Clip clip;
    clip.add(clipped(card.setting, roundedRect(card.size, cornerRadius)));
    clip.add(card.hero.centred()).at(heroCentre).play(motion::cheer(36).repeated(2), 6);
    clip.add(starBurst(300, 20)).during(2, 21);
    clip.add(twinkling(card.size * 0.85, 10)).from(2);
    return clip.lasts(frames).stopAt(1).stopAtEnd();
}

/// What the picture will be, and which ways the strips go.
Art legend(Postcard const& card, Color color)
{
    auto const pointer = withRim(arrow(64, color), 5).moved({118, 0});
    return card.snapshot(96) + pointer + pointer.flipped();
}

Art listTile(std::vector<Art> const& strips)
{
    Art tile;
    for (int index = 0; index < stripCount; ++index)
        tile += withRim(strips[index], 10).moved(middleOfStrip(index) * 1.06 + Point{0, index == 1 ? -50 : 0});
    return tile;
}

Game makeGame(Level& level, Subject const& subject, Start start)
{
    auto const [place, hero] = subject;
    Postcard const card(pictureSize, place, picture(hero), cornersFor(place, hero, level.random));
    auto const strips = stripsOf(card);
    auto const color = frameColor(level.list + level.index);

    Scene scene;
    scene.add(pictureFrame(card.size, color)).at(pictureCentre);
    scene.add("outline", legend(card, color)).at(0, 304);
    scene.add("obj", rowOf(strips)).at(pictureCentre + middleOfStrip(0) - Point{firstHome, 0});
    // The intro: the whole picture fades and leaves the muddled strips.
    scene.add("real", finishedPicture(card)).at(pictureCentre).untouchable().play(motion::fadeOut(8).delayed(22));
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
        .cast = {hero},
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
    auto const subject = level.cycle(freeSubjects);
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
