#include "games/Game.h"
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
    return fill(roundedRect(Rect::around({0, -photoSize.height / 2 - 6}, {16, 36}), 6), color);
}

/// The line, with an empty frame for each photo.
Art photoLine(std::vector<Point> const& places)
{
    double const y = places.front().y - photoSize.height / 2 - 12;
    Point const left{places.front().x - 70, y};
    Point const right{places.back().x + 70, y};
    auto art = line(segment(left, right), palette::brown.lighter(0.2), 5);
    for (auto const end : {left, right})
        art += outlined(circle(end, 9), palette::coral, palette::white, 4);
    for (int index = 0; auto const place : places)
        art += (fill(roundedRect(photoSize, 18), palette::ink.withAlpha(0.16)) + slot(roundedRect(photoSize, 18))
            + peg(palette::rainbow[index++]))
                   .moved(place);
    return art;
}

Clip album(Names const& wanted, Asker const& guide)
{
    int const count = static_cast<int>(wanted.size());
    auto const places = tallyPlaces(count, photoStep);
    Clip clip;
    clip.add(photoLine(places));
    for (int index = 0; index < count; ++index) {
        auto const photo = pictureCard(picture(wanted[index]), photoSize, rgb(0xfff1c9)) + peg(palette::rainbow[index]);
        int const frame = index + 2;
        clip.add("obj", onCue(photo, motion::popIn().then(motion::wiggle()))).at(places[index]).on(frame);
        if (index + 1 < count)
            clip.add(photo).at(places[index]).from(frame + 1);
    }
    clip.add(guide.cheering).from(count + 1);
    return clip.stopAt(1);
}

/// A sound that a label names stays the game's right sound, so once one thing has a call every thing needs a label.
void addThings(Scene& scene, Names const& names, Crowd const& crowd)
{
    bool const hasCalls = std::ranges::any_of(names, [](auto const& name) { return !callOf(name).empty(); });
    for (std::size_t index = 0; index < names.size(); ++index) {
        auto const& [art, shadow, at] = crowd.things[index];
        Clip clip;
        clip.add(shadow);
        clip.add(touchable(art));
        auto const call = callOf(names[index]);
        if (hasCalls)
            clip.label(1, "PS_Stock/" + (call.empty() ? "sparkle" : call));
        scene.add(fmt::format("obj{}", index + 1), clip).at(at).touchTarget();
    }
}

/// The guide needs ground to stand on, and a head without a body looks odd there, so faces come last.
Theme settingOf(Level const& level)
{
    auto setting = level.cycle(allThemes());
    if (std::ranges::count(plainBackdrops(), setting.backdrop) > 0)
        setting.backdrop = setting.backdrop == Backdrop::WoodTable ? Backdrop::Playroom : Backdrop::Meadow;
    std::ranges::stable_partition(setting.things, [](auto const& name) { return thing(name).body == Body::Whole; });
    return setting;
}

Game makeGame(Level& level)
{
    auto const setting = settingOf(level);
    auto const names = level.random.shuffled(unlikeOnes(setting.things, level.ramp(3, 9)));
    Names const wanted(names.begin(), names.begin() + level.ramp(2, 5));
    auto const crowd = crowdOf(picturesOf(names), setting.backdrop, level.random);
    auto const guide = guideIn(setting.backdrop, level.index);

    Scene scene;

    scene.add("carrier", album(wanted, guide)).untouchable();
    addRequests(scene, guide, picturesOf(wanted), level.index % 3 == 2 ? Suspense::Popup : Suspense::None);
    addThings(scene, names, crowd);
    if (level.index % 6 != 5)
        addMarkers(scene, guide, crowd.side);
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
