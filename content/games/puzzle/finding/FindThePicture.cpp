/*
 * Builds a searching game from one theme. settingOf prepares the theme, unlikeOnes takes names
 * from it that can be told apart, and after a shuffle the first few of these are the wanted ones.
 * That order of names is kept from then on: the crowd, the numbered objects, the requests and the
 * photos all follow it, while crowdOf scatters the places. The album is a clip with an empty line
 * on frame 1 and one more photo on each later frame.
 */
#include "games/Game.h"
#include "games/cast/Postcard.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/finding/Choices.h"
#include "games/puzzle/finding/Clearing.h"
#include "kit/Props.h"
#include "vocabulary/Themes.h"

#include <algorithm>
#include <fmt/core.h>

// The guide shows a thing, the child finds it among the others, and its photo is pegged on a line.

namespace content {

namespace {

using namespace finding;

constexpr Size photoSize{108, 112};
constexpr double photoStep = 128;

Art peg(Color color)
{
    // The peg reaches from 80 to 44 above the centre of the photo, so it grips the upper edge at
    // 56. The cord in photoLine runs 68 above the centre and so passes behind the peg.
    return fill(roundedRect(Rect::around({0, -photoSize.height / 2 - 6}, {16, 36}), 6), color);
}

// The line runs right across the stage, with an empty frame for each photo.
Art photoLine(const std::vector<Point>& places)
{
    constexpr double rise = 70;
    constexpr double reach = widestStage / 2 - 4;
    const double y = places.front().y - photoSize.height / 2 - 12;
    // The cord is level from the first photo to the last, because the frames hang at one height,
    // and it rises by 70 towards either end.
    const auto cord = Path()
                          .moveTo({-reach, y - rise})
                          .quadTo({-reach / 2, y}, {places.front().x, y})
                          .lineTo({places.back().x, y})
                          .quadTo({reach * 0.7, y}, {reach, y - rise});
    auto art = line(cord, palette::brown.lighter(0.2), 5);
    // The empty frames have pegs in the same colours and places as the photos in album, so a photo
    // covers its frame without a change of peg. There must be a rainbow colour for each place.
    for (int index = 0; const auto place : places)
        art += (fill(roundedRect(photoSize, 18), palette::ink.withAlpha(0.16)) + slot(roundedRect(photoSize, 18))
            + peg(palette::rainbow[index++]))
                   .moved(place);
    return art;
}

Clip album(const Names& wanted, const Asker& guide)
{
    const int count = static_cast<int>(wanted.size());
    const auto places = tallyPlaces(count, photoStep);
    Clip clip;
    clip.add(photoLine(places));
    for (int index = 0; index < count; ++index) {
        const auto photo = pictureCard(picture(wanted[index]), photoSize, rgb(0xfff1c9)) + peg(palette::rainbow[index]);
        // A photo pops in on its own frame and hangs still from the next one on. The last arrives
        // on frame count + 1, where the clip ends and the guide cheers, so it gets no still copy.
        const int frame = index + 2;
        clip.add("obj", onCue(photo, motion::popIn().then(motion::wiggle()))).at(places[index]).on(frame);
        if (index + 1 < count)
            clip.add(photo).at(places[index]).from(frame + 1);
    }
    clip.add(guide.cheering).from(count + 1);
    return clip.stopAt(1);
}

// A sound that a label names stays the game's right sound, so once one thing has a call every thing needs a label.
void addThings(Scene& scene, const Names& names, const Crowd& crowd)
{
    const bool hasCalls = std::ranges::any_of(names, [](const auto& name) { return !callOf(name).empty(); });
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto& [art, shadow, at] = crowd.things[index];
        Clip clip;
        // The shadow is kept out of the button, so it stays flat on the ground while the touched
        // thing grows and tilts.
        clip.add(shadow);
        clip.add(touchable(art));
        const auto call = callOf(names[index]);
        // With a dog and a kite among the names, the labels are PS_Stock/dog and PS_Stock/sparkle.
        // If none of the names has a call, no label is set.
        if (hasCalls)
            clip.label(1, "PS_Stock/" + (call.empty() ? "sparkle" : call));
        scene.add(fmt::format("obj{}", index + 1), clip).at(at).touchTarget();
    }
}

// A head without a body looks odd on the ground, so faces come last.
Theme settingOf(const Level& level)
{
    auto setting = level.cycle(allThemes());
    if (setting.backdrop != Backdrop::Town)
        setting.backdrop = asPlaceToStay(setting.backdrop);
    // The partition is stable, so the theme's own order holds within both groups. unlikeOnes reads
    // from the front and so comes to the faces only when the whole bodies do not suffice.
    std::stable_partition(
        setting.things.begin(), setting.things.end(), [](const auto& name) { return thing(name).body == Body::Whole; });
    return setting;
}

// Animals and vehicles roam, plants grow, and the children's rooms have a rug already. All else is laid out on a
// blanket.
bool needsBlanket(Backdrop place, const Names& names)
{
    using enum Backdrop;
    constexpr std::array bare{Town, Beach, Snow, Playroom, Bedroom, Stage, Workshop};
    const auto isAlive = [](const auto& name) { return thing(name).isCreature() || thing(name).kind == Kind::Plant; };
    // One creature or plant among the chosen names is enough to leave the blanket out.
    return hasGround(place) && std::ranges::count(bare, place) == 0 && std::ranges::none_of(names, isAlive);
}

Art blanket(Color color)
{
    constexpr int checks = 11;
    constexpr double back = 96;
    constexpr double front = 346;
    // Maps a point of the unit square onto the blanket: first along the back and the front edge,
    // then between the two. The front edge is 738 wide and the back 680, which makes the blanket
    // seem to lie flat.
    const auto at = [&](double across, double down) {
        return between(between({-226, back}, {454, back}, across), between({-274, front}, {464, front}, across), down);
    };
    const auto patch = [&](const Rect& part) {
        return std::vector{at(part.left(), part.top()), at(part.right(), part.top()), at(part.right(), part.bottom()),
            at(part.left(), part.bottom())};
    };
    const auto outline = roundedPolygon(patch({0, 0, 1, 1}), 20);
    auto art = raised(outline, palette::white);
    const auto dye = color.withAlpha(0.14);
    // The odd ones of eleven strips are dyed, so both outer strips stay white. The factor 1.0
    // keeps the division from being done in whole numbers.
    for (int index = 1; index < checks; index += 2)
        art += fill(polygon(patch({1.0 * index / checks, 0, 1.0 / checks, 1})), dye);
    // The second and fourth of five bands. Where they cross the strips the thin dye lies twice,
    // about 0.26 in place of 0.14, which gives the darker checks.
    for (const double down : {0.2, 0.6})
        art += fill(polygon(patch({0, down, 1, 0.2})), dye);
    return art + line(outline, color.lighter(0.35), 7);
}

Game makeGame(Level& level)
{
    const auto setting = settingOf(level);
    // The names are chosen in the theme's order and shuffled afterwards, so chance decides which
    // are wanted but not which take part. There may be fewer than asked for, yet there must be
    // enough for the wanted ones.
    const auto names = level.random.shuffled(unlikeOnes(setting.things, level.ramp(3, 9)));
    const Names wanted(names.begin(), names.begin() + level.ramp(2, 5));
    const auto crowd = crowdOf(picturesOf(names), setting.backdrop, level.random);
    const auto guide = guideIn(setting.backdrop, level.index);

    Scene scene;
    // The blanket goes in first, so that the shadows and things lie on top of it.
    if (needsBlanket(setting.backdrop, names))
        scene.add(blanket(level.cycle(std::array{palette::sky, palette::coral, palette::violet})));
    scene.add("carrier", album(wanted, guide)).untouchable();
    addRequests(scene, guide, picturesOf(wanted), level.index % 3 == 2 ? Suspense::Popup : Suspense::None);
    addThings(scene, names, crowd);
    if (level.index % 6 != 5)
        addMarkers(scene, guide, crowd.side);
    // The crowd keeps the order of the names, so its first thing is the first one wanted.
    scene.hand(crowd.things.front().at);

    Game game{
        .className = "FindGivenObject_Act",
        .n = static_cast<int>(wanted.size()),
        .instruction = "find_the_picture",
        .backdrop = setting.backdrop,
        .tile = requestTile(wanted.front()) + picture("magnifying-glass", 120).moved({96, 84}),
        .cast = names,
    };
    game.setScene(scene);
    return game;
}

}

Recipe findThePicture()
{
    return {"find", makeGame};
}

}
