/*
 * Makes a game in which a large pale flag is painted region by region, with the finished flag
 * above it as the model. A table describes the flags as stacked coloured boxes with emblems, in
 * small units of their own. `clothIn` scales such a cloth into a given room and trims it, and both
 * the page to paint and the flags on poles start from it. `makeGame` splits the trimmed cloth into
 * regions, gathers their colours as paints, and ties region to paint by putting the same colour
 * name in both clips.
 */
#include "games/Game.h"
#include "games/cast/Pets.h"
#include "games/paint/coloring/Easel.h"
#include "games/paint/coloring/Features.h"
#include "kit/ArtOperations.h"

#include <algorithm>
#include <fmt/core.h>

// A large pale flag to paint, under a small finished one.

namespace content {

using namespace sketch;

namespace {

// `cloth` is drawn in the units of `size`, from the top-left corner, and may reach beyond it.
struct Flag {
    // Also goes into the game's cast, as the name of what is shown.
    std::string country;
    Size size;
    Art cloth;
};

constexpr Color white = palette::white;
constexpr Color black = rgb(0x1e1e24);
constexpr Size twoByThree{36, 24};
constexpr Size threeByFive{40, 24};
constexpr Size oneByTwo{48, 24};

// From the top down, in equal widths: name a colour twice for a double one.
Flag bands(std::string country, Size size, const std::vector<Color>& colors, const Art& emblem = {})
{
    Art cloth;
    // A band starts at its own share of the height but is as tall as the whole flag, so the next
    // one covers its lower part and no gap can open between them. Ukraine's second band runs from
    // 12 to 36 on a cloth 24 high; `clothIn` cuts off the rest.
    for (size_t index = 0; index < colors.size(); ++index)
        cloth += box({0, size.height * index / colors.size(), size.width, size.height}, colors[index]);
    return {std::move(country), size, cloth + emblem};
}

// From the pole outwards.
Flag upright(std::string country, Size size, const std::vector<Color>& colors)
{
    Art cloth;
    // The same overlap sideways: Nigeria's stripes start at 0, 16 and 32, and the last runs past
    // the edge at 48.
    for (size_t index = 0; index < colors.size(); ++index)
        cloth += box({size.width * index / colors.size(), 0, size.width, size.height}, colors[index]);
    return {std::move(country), size, cloth};
}

Flag nordic(std::string country, Size size, Color field, Color cross, double fromPole, double thickness)
{
    // `fromPole` is the near edge of the upright arm, not its middle. The level arm is centred: on
    // Finland's cloth, 11 high with arms 3 thick, it lies from 4 to 7.
    const auto arms = box({fromPole, 0, thickness, size.height}, cross)
        + box({0, (size.height - thickness) / 2, size.width, thickness}, cross);
    return bands(std::move(country), size, {field}, arms);
}

Art fivePointed(Point centre, double radius, Color color)
{
    return fill(star(radius, 5, 0.382).moved(centre), color);
}

std::vector<Flag> flags()
{
    constexpr Color nigerianGreen = rgb(0x008751);
    constexpr Color austrianRed = rgb(0xed2939);
    constexpr Color colombianYellow = rgb(0xfcd116);
    constexpr Color thaiRed = rgb(0xa51931);
    constexpr Color thaiBlue = rgb(0x2d2a4a);
    constexpr Color aquamarine = rgb(0x00a9ce);
    // Emblems use the units of their own cloth. The point {18, 12} is the middle of a cloth 36 by
    // 24, but on Bangladesh's, 40 wide, it lies 2 units nearer the pole. A colour that returns
    // within one flag must have exactly the same value, or it would get a second paint.
    return {
        bands("ukraine", twoByThree, {rgb(0x0057b7), rgb(0xffd700)}),
        bands("japan", twoByThree, {white}, disc({18, 12}, 7.2, rgb(0xbc002d))),
        bands("bangladesh", threeByFive, {rgb(0x006a4e)}, disc({18, 12}, 8, rgb(0xf42a41))),
        bands("poland", {40, 25}, {white, rgb(0xdc143c)}),
        bands("vietnam", twoByThree, {rgb(0xda251d)}, fivePointed({18, 12}, 7.2, rgb(0xffff00))),
        upright("nigeria", oneByTwo, {nigerianGreen, white, nigerianGreen}),
        bands("switzerland", {32, 32}, {rgb(0xda291c)}, box({13, 6, 6, 20}, white) + box({6, 13, 20, 6}, white)),
        upright("france", twoByThree, {rgb(0x0055a4), white, rgb(0xef4135)}),
        bands("austria", twoByThree, {austrianRed, white, austrianRed}),
        upright("belgium", {30, 26}, {black, rgb(0xfdda24), rgb(0xef3340)}),
        bands("colombia", twoByThree, {colombianYellow, colombianYellow, rgb(0x003893), rgb(0xce1126)}),
        upright("italy", twoByThree, {rgb(0x009246), white, rgb(0xce2b37)}),
        bands("germany", threeByFive, {black, rgb(0xdd0000), rgb(0xffce00)}),
        upright("ireland", oneByTwo, {rgb(0x169b62), white, rgb(0xff883e)}),
        bands("czechia", twoByThree, {white, rgb(0xd7141a)}, shape("M0 0 L18 12 L0 24 Z", rgb(0x11457e))),
        bands("benin", twoByThree, {rgb(0xfcd116), rgb(0xe8112d)}, box({0, 0, 14.4, 24}, rgb(0x008751))),
        nordic("finland", {18, 11}, white, rgb(0x002f6c), 5, 3),
        bands("chile", twoByThree, {white, rgb(0xd52b1e)},
            box({0, 0, 12, 12}, rgb(0x0039a6)) + fivePointed({6, 6}, 3, white)),
        nordic("sweden", {16, 10}, rgb(0x006aa7), rgb(0xfecc02), 5, 2),
        bands("bahamas", oneByTwo, {aquamarine, rgb(0xffc72c), aquamarine}, shape("M0 0 L20.8 12 L0 24 Z", black)),
        nordic("denmark", {37, 28}, rgb(0xc8102e), white, 12, 4),
        bands("mauritius", twoByThree, {rgb(0xea2839), rgb(0x1a206d), rgb(0xffd500), rgb(0x00a551)}),
        bands("thailand", twoByThree, {thaiRed, white, thaiBlue, thaiBlue, white, thaiRed}),
        bands("emirates", oneByTwo, {rgb(0x00843d), white, black}, box({0, 0, 12, 24}, rgb(0xc8102e))),
    };
}

Art clothIn(const Flag& flag, const Rect& room)
{
    const Rect own{0, 0, flag.size.width, flag.size.height};
    const auto placing = Transform::fit(own, room);
    // The trimming is needed because the bands overshoot; without it they would show below or
    // beside the flag and spoil the bounds that the pole is placed by.
    return clipped(flag.cloth.transformed(placing), rect(placing.apply(own)));
}

// `below` is how far it reaches down beyond the cloth.
Art poleFor(const Rect& cloth, double below, double thickness)
{
    // The pole's middle lies 0.45 of its thickness left of the cloth, so it overlaps the edge
    // slightly and leaves no slit: at thickness 16 it covers from 15.2 outside to 0.8 inside.
    const auto top = cloth.at(0, 0) - Point{0.45, 0.7} * thickness;
    return line(segment(top, top + Point{0, cloth.height + below}), palette::brown, thickness)
        + disc(top, thickness, palette::sun);
}

Art onAPole(const Flag& flag, Size room, double below = 36)
{
    const auto cloth = clothIn(flag, Rect::around({}, room));
    return cloth + line(rect(cloth.bounds()), palette::ink, 3) + poleFor(cloth.bounds(), below, 9);
}

// Pale, with a dot of the colour that belongs there.
Art unpainted(const Region& region)
{
    // White cannot be made paler, so it gets a grey on which its white dot still shows. The dot
    // shrinks in tight regions to stay 8 short of the edge: a clearance of 20 gives a radius of
    // 12.
    return fill(region.path, region.color == white ? rgb(0xdedbe6) : region.color.lighter(0.86))
        + disc(region.inner.point, std::min(28.0, region.inner.clearance - 8), region.color);
}

// A pet comes to wave the flag, beside it and not in front of it.
Clip finale(const Flag& flag, const Level& level)
{
    // Narrow enough to stand between the flag and the edge of the narrowest stage, as the elephant is not.
    constexpr std::array bearers{"bear", "rabbit", "panda", "fox", "cat", "tiger", "koala", "lion"};
    const auto banner = onAPole(flag, {250, 170}, 520);
    // Brings the lower left corner of the banner's bounds, by the foot of the pole, to a fixed
    // point on the pet before tilting it. The pet's scale of 0.45 applies to the flag too, so its
    // room of 250 by 170 ends up as 112.5 by 76.5.
    const auto held = banner.moved(Point{-84, -30} - banner.bounds().at(0, 1)).turned(-7);
    Clip clip;
    clip.add(pet(level.cycle(bearers)).joyful(held)).scaled(0.45).at(377, 346).play(motion::popIn());
    clip.add(applause(easelSheet)).from(2);
    return clip.stopAtEnd();
}

Game makeGame(Level& level)
{
    // Starts low enough to leave the top of the sheet to the small finished flag, which is centred
    // at -187.
    constexpr Rect room{-312, -104, 620, 404};
    constexpr double belowTheTick = -240;
    const auto flag = level.cycle(flags());
    const auto page = coloringPage(clothIn(flag, room));

    Clip cloth;
    std::vector<Color> paints;
    for (const auto& region : page.regions) {
        // The number comes from the children added so far, so nothing else may go into `cloth`
        // before the regions. A first region of 0xdc143c is named "part1$xDC143C", and the part
        // after the dollar sign is the name of its chip.
        const auto name = fmt::format("part{}${}", cloth.children().size() + 1, chipName(region.color));
        cloth.add(name, brushRegion(region.path, unpainted(region))).touchTarget(fineFingerSize);
        // Paints keep the order in which their colours first turn up. White counts here, unlike in
        // `paintsFor`, since white regions have to be painted as well.
        if (std::ranges::count(paints, region.color) == 0)
            paints.push_back(region.color);
    }
    // Last, to lie over the paint, and untouchable, so that touches reach the regions beneath.
    cloth.add(page.lines).untouchable();

    const auto places = chipPlaces(static_cast<int>(paints.size()), belowTheTick);
    Scene scene;
    // Reaches far below the cloth, so it is cut where the sheet ends.
    const auto mast = clipped(poleFor(clothIn(flag, room).bounds(), 200, 16), sheetOutline(easelSheet));
    scene.add(board(easelSheet) + fill(sheetOutline(easelSheet), crayon::paleBlue)
        + fill(cloudPath({-230, -196}, 130), white) + fill(cloudPath({220, -180}, 104), white)
        + onAPole(flag, {190, 108}).centred({room.centre().x, -187}) + mast);
    // Goes in before the chips, which hide the stars until they are gone.
    scene.add("other", paintTray(places) + starsUnder(places));
    scene.add("flagMc", cloth);
    for (size_t index = 0; index < paints.size(); ++index)
        scene.add(chipName(paints[index]), paintChip(paints[index])).at(places[index]).touchTarget();
    scene.hand(places.front());
    scene.add("real", finale(flag, level)).hidden().untouchable();

    Game game{
        .className = "FlagColoring",
        .instruction = "color_the_flag",
        .backdrop = easelBackdrop(level.index + 1),
        .tile = onAPole(flag, {190, 130}),
        .cast = {flag.country},
    };
    game.setScene(scene);
    return game;
}

}

Recipe flagColoring()
{
    return {"flag", makeGame};
}

}
