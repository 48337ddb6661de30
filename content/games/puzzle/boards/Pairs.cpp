#include "games/Game.h"
#include "games/puzzle/boards/Distinct.h"
#include "kit/ArtOperations.h"
#include "kit/Buttons.h"
#include "kit/Props.h"

#include <algorithm>
#include <fmt/core.h>

// Two rows of pictures: each of the upper row has its twin, or what belongs with it, in the lower.

namespace content {

using namespace boards;

namespace {

struct Pair {
    std::string upper;
    std::string lower;
};

struct Round {
    Backdrop backdrop;
    std::vector<Pair> pairs;
};

/// Within a round, nothing goes with anything but its own partner.
std::vector<Round> const& partnerRounds()
{
    using enum Backdrop;
    static std::vector<Round> const rounds{
        {Meadow, {{"rabbit", "carrot"}, {"dog", "bone"}, {"monkey", "banana"}}},
        {Town, {{"firefighter", "fire-engine"}, {"police-officer", "police-car"}, {"farmer", "tractor"}}},
        {Farm, {{"cow", "milk"}, {"hen", "egg"}, {"bee", "honey"}}},
        {Bathroom, {{"toothbrush", "tooth"}, {"bathtub", "rubber-duck"}, {"toilet", "toilet-paper"}}},
        {Sky, {{"rain", "umbrella"}, {"sun", "sunglasses"}, {"snowflake", "snowman"}}},
        {Forest, {{"squirrel", "acorn"}, {"dove", "nest"}, {"spider", "web"}, {"beaver", "log"}}},
        {Kitchen, {{"teapot", "cup"}, {"cake", "candle"}, {"bread", "butter"}, {"spaghetti", "fork"}}},
        {Bedroom, {{"bed", "pillow"}, {"socks", "sneaker"}, {"door", "key"}, {"baby", "baby-bottle"}}},
        {Jungle, {{"panda", "bamboo"}, {"monkey", "banana"}, {"mouse", "cheese"}, {"cat", "fish"}}},
        {Stage, {{"cook", "pot"}, {"doctor", "stethoscope"}, {"singer", "microphone"}, {"astronaut", "rocket"}}},
        {Garden,
            {{"watering-can", "seedling"}, {"dog", "doghouse"}, {"dove", "nest"}, {"soccer-ball", "goal"},
                {"rain", "umbrella"}}},
        {Playroom,
            {{"paintbrush", "palette"}, {"pencil", "notebook"}, {"tennis-racket", "tennis-ball"},
                {"top-hat", "magic-wand"}, {"flashlight", "battery"}}},
        {Town,
            {{"car", "fuel-pump"}, {"ambulance", "hospital"}, {"letter", "mailbox"}, {"ship", "anchor"},
                {"pilot", "airplane"}}},
        {Farm, {{"sheep", "yarn"}, {"mouse", "cheese"}, {"rabbit", "carrot"}, {"hen", "egg"}, {"farmer", "tractor"}}},
        {Fair,
            {{"princess", "crown"}, {"artist", "palette"}, {"builder", "bricks"}, {"alien", "flying-saucer"},
                {"baby", "baby-bottle"}}},
    };
    return rounds;
}

enum class Kinship { Twins, Partners };

/// Twins lie on square cards and partners on round ones, so that the child knows which is asked.
Art cardOf(std::string const& name, Kinship kinship, double side, Color face, Color border)
{
    if (kinship == Kinship::Twins)
        return pictureCard(picture(name), {side, side}, face, border);
    return raised(circle(side / 2), border) + fill(circle(side / 2 - 9), face) + picture(name, side * 0.64);
}

Clip pieceOf(std::string const& name, Kinship kinship, double side, Color border)
{
    auto const selected = withRim(cardOf(name, kinship, side, rgb(0xfff0b3), palette::sun), 7).scaled(1.04);
    Clip chosen;
    chosen.add(selected).play(motion::bounce(12, 14).wait(4));
    chosen.add(twinkling({side, side}, 6));
    return looks({cardOf(name, kinship, side, palette::white, border), chosen});
}

/// What a card hides: a ticked medal with its picture, which hops in step with its partner's.
Clip medal(std::string const& name, double side, int pair)
{
    auto const rosette = outlined(star(side * 0.39, 12, 0.84, 5), palette::sun, palette::white, 4)
        + fill(circle(side * 0.28), palette::cream);
    auto const tick = outlined(circle(19), palette::leaf, palette::white, 4) + glyph(Glyph::Tick, 22);
    auto const art = rosette + picture(name, side * 0.42) + tick.moved(polar(side * 0.31, 45));
    return looping(art, motion::bounce(side * 0.07, 12).repeated(2).wait(20 + pair * 5));
}

Game gameOf(Round const& round, Kinship kinship, Level& level)
{
    int const count = static_cast<int>(round.pairs.size());
    double const step = std::min(270.0, 936.0 / count);
    double const side = std::min(212.0, step - 20);
    double const fromMiddle = std::min(side / 2 + 28, 122.0);
    auto const uppers = row(count, {0, -14 - fromMiddle}, step);
    auto const lowers = row(count, {0, -14 + fromMiddle}, step);
    auto const lowerOf = level.random.derangement(count);
    auto const upperBorder = level.cycle(std::array{palette::coral, palette::violet, palette::orange});
    auto const lowerBorder = kinship == Kinship::Twins ? upperBorder : palette::sky;

    Game game{
        .className = kinship == Kinship::Twins ? "MatchObjects_Act" : "MatchObjects_Act1",
        .n = count,
        .instruction = kinship == Kinship::Twins ? "find_the_twins" : "find_the_partners",
        .backdrop = round.backdrop,
        .sounds = {.right = "CommonSounds/Stock/pop.mp3", .final = "CommonSounds/Boards/pair.mp3"},
    };

    Scene scene;
    for (int index = 0; index < count; ++index) {
        auto const& [upper, lower] = round.pairs[index];
        scene.add(medal(upper, side, index)).at(uppers[index]).untouchable();
        scene.add(medal(lower, side, index)).at(lowers[lowerOf[index]]).untouchable();
        scene.add(fmt::format("obj{}_1", index + 1), pieceOf(upper, kinship, side, upperBorder))
            .at(uppers[index])
            .touchTarget();
        scene.add(fmt::format("obj{}_2", index + 1), pieceOf(lower, kinship, side, lowerBorder))
            .at(lowers[lowerOf[index]])
            .touchTarget();
        game.cast.push_back(upper + "+" + lower);
    }
    scene.hand(uppers.front());
    game.setScene(scene);

    auto const& first = round.pairs.front();
    game.tile = cardOf(first.upper, kinship, 140, palette::white, upperBorder).turned(-8)
        + cardOf(first.lower, kinship, 140, palette::white, lowerBorder).turned(8).moved({112, 60});
    return game;
}

Game makeGame(Level& level)
{
    int const twinGames = level.count - static_cast<int>(partnerRounds().size());
    if (level.index >= twinGames)
        return gameOf(partnerRounds()[level.index - twinGames], Kinship::Partners, level);

    auto const setting = allThemes()[(level.index * 7 + 3) % allThemes().size()];
    Round round{setting.backdrop, {}};
    for (auto const& name : distinctThings(setting, 2 + level.index * 3 / twinGames, level.random))
        round.pairs.push_back({name, name});
    return gameOf(round, Kinship::Twins, level);
}

}

Recipe pairs()
{
    return {"pairs", makeGame};
}

}
