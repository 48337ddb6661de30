/*
 * Builds the levels in which a puppy is cared for: in each but the last, things are dragged from
 * the tray to the puppy, and in the last, pets are dragged to their shadows. A care is described
 * as data in the puppy's own units, with its feet at the origin, and onStage() turns these into
 * stage units. careGame() then makes a target and a piece from each need and gathers the same
 * drawings for the finale. Target, piece and finale must use the same transformation, or a thing
 * would jump when it arrives.
 */
#include "games/Game.h"
#include "games/cast/Audience.h"
#include "games/cast/Puppy.h"
#include "games/drag/placing/Placing.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <algorithm>

// The puppy is brought what it needs for its dinner, its bed, its walk and so on.

namespace content {

using namespace placing;
using namespace sketch;

namespace {

// Where the origin of the puppy's units lies on the stage.
constexpr Point puppyFeet{0, 160};
constexpr double puppyScale = 0.82;

// What is worn moves with the puppy in the finale, and what is beside it stands still.
enum class Use { Worn, Beside };

// It lies where it belongs, in the puppy's own units.
struct Need {
    Art art;
    Use use = Use::Beside;
};

struct Care {
    const char* name;
    Backdrop place;
    Art furniture;
    std::vector<Need> needs;
    // Used while playing, whereas the other takes over in the finale and on the tile.
    Mood mood = Mood::Calm;
    // With its eyes closed it sleeps.
    Mood moodAtEnd = Mood::Happy;
    // Each need must then fit the tray at its full size.
    bool isInOrder = false;
};

Need beside(std::string_view name, double side, double x)
{
    // Turned towards the puppy, which stands at x = 0, with its foot on the puppy's ground line.
    return {picture(name, side, x < 0 ? Facing::Right : Facing::Left).standingOn({x, 0})};
}

Need worn(const Art& art, Point place)
{
    return {art.moved(place), Use::Worn};
}

Need dish(Color color, const Art& contents, double x)
{
    const auto body = fill(roundedPolygon({{-92, -80}, {92, -80}, {118, 0}, {-118, 0}}, 18), color)
        + box({-100, -90, 200, 22}, color.lighter(0.3), 11) + picture("bone", 56).turned(45).moved({0, -33});
    // The contents come first, so that the dish covers their lower part and they seem to lie in
    // it.
    return {(contents + body).moved({x, 0})};
}

Art kibble()
{
    // Both rows are centred on the dish: five from -66 to 66, and three from -36 to 36 on top.
    return repeated(disc({-66, -96}, 22, palette::brown), 5, {33, 0})
        + repeated(disc({-36, -122}, 22, palette::brown.lighter(0.2)), 3, {36, 0});
}

Art mat(Color color)
{
    return oval({0, -10}, {980, 76}, color.lighter(0.55)) + oval({0, -10}, {900, 54}, color.lighter(0.72));
}

// It stands behind the puppy.
Art kennel()
{
    constexpr Color boards = rgb(0xffd98a);
    // The lines between the boards run from y = -360 down to -96 in steps of 66, and the doorway
    // is painted over them.
    return fill(roundedPolygon({{-230, -30}, {-230, -400}, {0, -560}, {230, -400}, {230, -30}}, 10), boards)
        + repeated(stroke("M-226 -360 H226", boards.darker(0.08), 6), 5, {0, 66})
        + shape("M-150 -30 V-290 A150 150 0 0 1 150 -290 V-30z", rgb(0x8a6a70))
        + stroke("M-274 -376 L0 -566 L274 -376", palette::coral, 52);
}

Art bed()
{
    constexpr Color frame = rgb(0x7cc6f0);
    // Painted from back to front: posts, headboard, stars, pillow, mattress and frame. Moving a
    // term changes what covers what.
    return mirrored(box({236, -330, 36, 360}, frame.darker(0.12), 12) + disc({254, -340}, 28, palette::sun))
        + shape("M-240 -60 V-290 Q0 -470 240 -290 V-60z", frame)
        + mirrored(plumpStar(22, palette::cream).moved({190, -262})) + box({-204, -214, 408, 150}, palette::white, 60)
        + box({-250, -92, 500, 96}, palette::pink.lighter(0.4), 34) + box({-262, -18, 524, 36}, frame, 14);
}

Art parasol()
{
    const auto shade = shape("M-250 0 Q-210 -130 0 -130 Q210 -130 250 0z", palette::coral)
        + shape("M-150 0 Q-120 -130 0 -130 Q120 -130 150 0z", palette::white)
        + shape("M-52 0 Q-44 -130 0 -130 Q44 -130 52 0z", palette::coral);
    // Pole and shade are drawn upright around the point where they meet, and only then tilted and
    // moved together.
    return (stroke("M0 0 V470", palette::cream, 14) + shade).turned(-12).moved({160, -470});
}

Art vetsTable()
{
    const auto sign = disc({}, 66, palette::white) + stroke("M-34 0 H34 M0 -34 V34", palette::leaf, 26);
    // The lamp's head is drawn around the origin, tilted, and then carried to the end of its arm.
    const auto lamp = stroke("M480 -30 V-400 Q480 -540 220 -510", palette::grey, 14)
        + (fill(wedge({}, 66, 180, 360), palette::sky) + fill(wedge({}, 28, 0, 180), palette::sun))
              .turned(40)
              .moved({184, -470});
    return sign.moved({-310, -400}) + lamp + mirrored(box({400, 0, 34, 190}, palette::grey, 10))
        + box({-500, -36, 1000, 66}, rgb(0x7fd8c8), 30) + box({-486, -36, 972, 40}, rgb(0xb5efe4), 20);
}

Art bone()
{
    return withRim(tinted(picture("bone", 190).turned(45), palette::orange, 0.3), 3, palette::brown.lighter(0.2));
}

Art blanket()
{
    // Drawn directly in the puppy's units, which is why it is worn at the origin and not at a
    // point such as the neck.
    const auto cloth = svgPath("M-92 -186 Q0 -150 92 -186 Q150 -130 196 -10 Q150 22 100 4 Q50 30 0 10 Q-50 30 -100 4 "
                               "Q-150 22 -196 -10 Q-150 -130 -92 -186z");
    Art stars;
    for (const auto place : {Point{-120, -40}, Point{-58, -104}, Point{0, -40}, Point{58, -104}, Point{120, -40}})
        stars += plumpStar(19).moved(place);
    return fill(cloth, palette::violet) + stars + stroke("M-90 -180 Q0 -144 90 -180", palette::violet.lighter(0.5), 24);
}

Art nightcap()
{
    // Like the other hats here, it has its brim near y = 0, so that it can be moved straight to
    // the crown with a small offset.
    return shape("M-84 0 Q-60 -110 40 -104 Q120 -96 146 -14 Q104 -52 70 -48 L84 0z", palette::sky)
        + box({-96, -16, 192, 36}, palette::white, 18) + disc({146, -6}, 22, palette::white);
}

Art woollyHat()
{
    return disc({0, -98}, 24, palette::sun) + shape("M-92 0 Q-88 -88 0 -88 Q88 -88 92 0z", palette::leaf)
        + box({-104, -14, 208, 40}, palette::sun, 18);
}

Art strawHat()
{
    constexpr Color straw = rgb(0xffd873);
    return oval({}, {310, 56}, straw.darker(0.08)) + shape("M-80 -4 Q-84 -92 0 -92 Q84 -92 80 -4 Q0 16 -80 -4z", straw)
        + stroke("M-72 -18 Q0 0 72 -18", palette::sky, 22);
}

Art scarf()
{
    // The hanging end comes first, so that the band around the neck covers its top.
    return box({26, 0, 54, 124}, palette::coral.darker(0.1), 12)
        + repeated(box({26, 64, 54, 12}, palette::white), 2, {0, 26})
        + stroke("M-86 -8 Q0 30 86 -8", palette::coral, 48);
}

Art boots()
{
    return mirrored(box({8, -52, 76, 76}, palette::sky, 26) + box({4, -62, 84, 26}, palette::white, 13));
}

std::vector<Care> allCares()
{
    using enum Backdrop;
    // The order of the needs counts: it numbers the pieces, sets the turns where there are any,
    // and lets later worn things cover earlier ones. The first need is also the one that the hand
    // shows. In the snow the sled and the snowman are furniture, so only their drawings are taken
    // and no piece is made of them.
    return {
        {"02_dinner_game", Garden, kennel() + mat(palette::sky),
            {dish(palette::coral, kibble(), -350), {bone().standingOn({350, -6})}}},
        {"10_playtime_game", Meadow, {},
            {beside("beach-ball", 190, -340), beside("teddy-bear", 230, 350),
                worn(picture("cap", 200), Pet::crown + Point{-14, -8})}},
        {"11_bedtime_game", Bedroom, bed(),
            {worn(blanket(), {}), worn(nightcap(), Pet::crown + Point{0, 14}), beside("teddy-bear", 200, -400)},
            Mood::Calm, Mood::Blinking},
        {"13_vet_game", Lab, vetsTable(),
            {worn(picture("bandage", 120).turned(20), Pet::crown + Point{30, 34}), beside("first-aid-kit", 200, -340),
                dish(palette::sky, oval({0, -90}, {176, 44}, palette::sky.lighter(0.6)), 340)},
            Mood::Glum},
        {"15_snow_walk_game", Snow, beside("sled", 240, -350).art + beside("snowman", 340, 370).art,
            {worn(boots(), {0, -16}), worn(scarf(), Pet::neck), worn(woollyHat(), Pet::crown + Point{0, 16})},
            Mood::Calm, Mood::Happy, true},
        {"16_beach_day_game", Beach, mat(palette::sky) + parasol(),
            {worn(picture("sunglasses", 230), {0, Pet::rightEye.y}), worn(strawHat(), Pet::crown + Point{0, 20}),
                beside("sandcastle", 240, -350), beside("beach-ball", 160, 340)}},
        {"17_birthday_game", Party, mat(palette::violet),
            {worn(picture("party-hat", 130), Pet::crown + Point{0, -46}), beside("cake", 210, -330),
                beside("gift", 180, 330), worn(picture("bow", 120), Pet::neck + Point{0, 36}),
                {balloon(palette::sky, 130).moved({400, -400})}}},
    };
}

Art onStage(const Art& art)
{
    // Scaled before it is moved, or the feet's position would shrink too. A dish at x = -350 comes
    // to stand at -287, 160.
    return art.scaled(puppyScale).moved(puppyFeet);
}

// The instruction is the one for ordinary care, and callers with another task replace it
// afterwards.
Game gameOf(const std::string& name, Backdrop place, int count, const Scene& scene, Art tile)
{
    Game game{
        .className = "DragDrop_PetCare",
        .name = "Petcare_game" + name,
        .n = count,
        .instruction = "care_for_puppy",
        .backdrop = place,
        .hand = Hand::Drag,
        .tile = std::move(tile),
        .cast = {name},
    };
    game.setScene(scene);
    return game;
}

Clip asleep(const Art& worn)
{
    Clip clip;
    // What is worn is joined to the puppy before the motion is applied, so that both breathe as
    // one.
    clip.add(looping(puppy().art(Mood::Blinking) + worn, motion::bob(4, 40)));
    const auto snore = Motion({.alpha = 0}).to(5, {.at = {10, -14}}).to(25, {.at = {70, -110}, .alpha = 0});
    // Three letters rise one after another, 7 frames apart, each starting 30 further to the right.
    // Their places are in the puppy's units, as the caller scales the whole clip.
    for (const int turn : {0, 1, 2})
        clip.add(looping(withRim(stroke("M-18 -18 H18 L-18 18 H18", palette::violet, 10), 4), snore.delayed(turn * 7)))
            .at(170 + turn * 30, -370);
    return clip;
}

// Makes one level from one care: the scenery and the puppy, then the targets, the pieces, the
// finale and the hand. The care needs at least one need, since the hand takes the first.
Game careGame(Level& level)
{
    const auto care = level.cycle(allCares());
    const Tray tray{static_cast<int>(care.needs.size())};
    // Piece n waits at home n - 1. In an ordered game the homes stay in a row from left to right,
    // to agree with the numbers above the tray, and otherwise shuffling them hides which piece
    // comes first.
    const auto homes = care.isInOrder ? tray.homes() : level.random.shuffled(tray.homes());

    Art allWorn;
    Art allBeside;
    // Kept apart for the finale, and still in the puppy's units.
    for (const auto& need : care.needs)
        (need.use == Use::Worn ? allWorn : allBeside) += need.art;

    Scene scene;
    scene.add(onStage(care.furniture + groundShadow(340)));
    Clip other;
    other.add(puppy().idle(care.mood)).at(puppyFeet).scaled(puppyScale);
    other.add(tray.art() + (care.isInOrder ? Tray::turnsAbove(homes) : Art()));
    scene.add("other", other);
    if (care.isInOrder)
        scene.mark("logo");

    for (int number = 1; number <= tray.count; ++number) {
        const auto art = onStage(care.needs[number - 1].art);
        // The same point that pieceFor() finds for the same drawing. The ghost is moved back by it
        // and the target placed at it, so the ghost lies where the thing belongs and the held
        // piece fits over it.
        const auto grip = Tray::gripOn(art);
        // Slightly above the middle of the place, and part of the first look, so that it goes when
        // the ghost does.
        const auto turn = care.isInOrder ? turnBadge(number).moved(art.bounds().at(0.5, 0.45)) : Art();
        scene.add(pieceName(number, "Target"), looks({(ghostOf(art) + turn).moved(-grip), risingHearts()})).at(grip);
    }
    // A loop of its own, so that all targets are added before the first piece.
    for (int number = 1; number <= tray.count; ++number)
        addPiece(scene, number, homes[number - 1], tray.pieceFor(onStage(care.needs[number - 1].art)));

    Clip cheers;
    // These are converted here, while what is worn gets the same scale and position together with
    // the puppy below.
    cheers.add(onStage(allBeside));
    // Closed eyes at the end stand for sleep, which also leaves out the audience.
    const bool sleeps = care.moodAtEnd == Mood::Blinking;
    cheers.add(sleeps ? asleep(allWorn) : puppy().joyful(allWorn)).at(puppyFeet).scaled(puppyScale);
    if (!sleeps)
        cheers.add(audience({-160, 160}, care.place, level.index));
    addFinale(scene, finaleOf(cheers));
    // The first home belongs to the first piece even after shuffling, so the hand leads from a
    // piece to its own place.
    scene.hand(homes.front(), onStage(care.needs.front().art).bounds().centre());

    auto tile = puppy().art(care.moodAtEnd) + allWorn;
    // The tile shows the first thing that stands beside the puppy. On the snow walk everything is
    // worn, so there the puppy is alone.
    if (const auto first = std::ranges::find(care.needs, Use::Beside, &Need::use); first != care.needs.end())
        tile += first->art.standingOn({-220, 0});
    auto game = gameOf(care.name, care.place, tray.count, scene, tile);
    if (care.isInOrder)
        game.instruction = "wrap_up_puppy";
    return game;
}

Game shadowGame(Level& level)
{
    // The first is the puppy, which the tile shows as well. Each pet needs an entry in the list of
    // positions below.
    const std::vector<Art> pets{puppy().art(Mood::Happy).fitted(290), picture("cat", 200), picture("rabbit", 160),
        picture("parrot", 170), picture("turtle", 140)};
    constexpr double feetLine = 140;
    constexpr std::array across{0, -222, 205, 378, -396};
    const Tray tray{static_cast<int>(pets.size())};
    const auto homes = level.random.shuffled(tray.homes());

    Scene scene;
    Clip cheers;
    scene.add("other", tray.art());
    for (int index = 0; index < tray.count; ++index) {
        // Pets are centred on their own origin, so half the height is taken off to bring the feet
        // to the line: one 200 high has its middle at y = 40.
        const Point place{across[index], feetLine - pets[index].height() / 2};
        scene.add(shadowUnder(pets[index].moved(place)));
        scene
            .add(pieceName(index + 1, "Target"),
                looks({silhouette(pets[index], shadowColor), idling(pets[index], index)}))
            .at(place);
        cheers.add(cheering(pets[index], index * 2)).at(place);
    }
    // The pet stands on the line here only so that gripOn() sees how far down its place reaches.
    // With feet at 140 there are 268 - 140 - 16 = 112 to spare, so a pet up to 224 high is held by
    // its middle.
    for (int index = 0; index < tray.count; ++index)
        addPiece(scene, index + 1, homes[index], tray.pieceFor(pets[index].standingOn({0, feetLine})));
    addFinale(scene, finaleOf(cheers));
    // The first pet stands at x = 0, so the stage's origin will do as the end of the hand's way.
    scene.hand(homes.front(), {});

    auto game = gameOf("18_Shadow matching", Backdrop::Garden, tray.count, scene,
        silhouette(pets.front().moved({110, -20})) + withRim(pets.front()));
    game.instruction = "shadow_match";
    return game;
}

Game makeGame(Level& level)
{
    // Of eight levels, 0 to 6 are cares and 7 is the shadows. A single level would be the shadows.
    return level.index + 1 < level.count ? careGame(level) : shadowGame(level);
}

}

Recipe puppyCare()
{
    return {"puppy_care", makeGame};
}

}
