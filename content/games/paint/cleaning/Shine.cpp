/*
 * Draws the effects that mark something as clean: light and sparkles around it, a band passing
 * over it, and a pet's laughter. Most are clips that loop or play once by themselves, and they can
 * be layered freely. The hearts and the laughing face are timed by the shared `giggleFrames`, so
 * they end together.
 */
#include "games/paint/cleaning/Shine.h"

#include "games/paint/cleaning/Grime.h"
#include "kit/Layout.h"
#include "kit/Props.h"

namespace content::cleaning {

namespace {

Clip hearts()
{
    const auto love = outlined(heart(50), palette::coral, palette::white, 5);
    Clip clip;
    for (const auto way : {Point{-190, -110}, Point{200, -70}, Point{170, -170}}) {
        // The starting pose, 8 frames outwards and 26 - 9 = 17 frames of fading add up to the 26
        // of `giggleFrames`.
        clip.add(love).play(Motion({.at = way * 0.7, .scale = 0.3})
                                .to(8, {.at = way}, Ease::Out)
                                .to(giggleFrames - 9, {.at = way + Point{0, -50}, .alpha = 0}, Ease::In));
    }
    return clip.stopAtEnd();
}

}

Clip halo()
{
    constexpr double radius = 430;
    constexpr double step = 24;
    constexpr Color gold = rgb(0xffe36b);
    // None points at the ground.
    Path rays;
    // Eleven rays, each 12 degrees wide with gaps of 12, leave 30 to 150 degrees open around
    // straight down.
    for (double angle = 150; angle <= 390; angle += step)
        rays.add(polygon({{}, polar(radius, angle - step / 4), polar(radius, angle + step / 4)}));
    auto light = radialGradient({}, radius, palette::white, gold.withAlpha(0));
    light.stops.insert(light.stops.begin() + 1, {0.6, gold.withAlpha(0.85)});
    const auto glow = haze(radius * 0.66, palette::white.withAlpha(0.4));
    return playingOnce(glow + fill(rays, light), motion::fadeIn());
}

Clip glints(Size around, int count)
{
    const auto glint = sparkle(46, palette::sky.lighter(0.2)) + sparkle(36);
    Clip clip;
    for (int index = 0; const auto place : ring(count, {}, around * 0.5)) {
        // Gives 6, 8, 10, 7 and 9 frames in turn, so neighbours do not flash together.
        const int frames = 6 + index * 2 % 5;
        const auto flash = Motion({.scale = 0.45}).to(frames, {}).wait(3).to(frames, {.scale = 0.45});
        clip.add(looping(glint, flash)).at(place).scaled(1 - index % 3 * 0.18);
        ++index;
    }
    return clip;
}

Clip gleam(const Path& area)
{
    const auto box = area.bounds();
    const double lean = box.height * 0.4;
    const auto band = [&](double x, double width) {
        return polygon({{x, 0}, {x + width, 0}, {x + width - lean, box.height}, {x - lean, box.height}});
    };
    Clip clip;
    // For a box of 300 by 150 the lean is 60 and the travel 472, which takes the band's last
    // corner from -172 to 300, just past the right edge.
    clip.add(fill(band(-70, 70).add(band(-112, 22)), palette::white.withAlpha(0.55)))
        .at(box.at(0, 0))
        .play(motion::slideBy({box.width + lean + 112, 0}, 22, Ease::Linear).wait(6));
    return clip.mask(area);
}

Clip giggle(const Symbol& face)
{
    Clip clip;
    // The clip lasts one frame longer than its contents, and that empty frame is where it stops.
    clip.add(face).during(1, giggleFrames);
    clip.add(hearts()).during(1, giggleFrames).at(face.bounds().centre());
    return clip.lasts(giggleFrames + 1).stopAtEnd();
}

Clip hopping(Symbol symbol, double height)
{
    constexpr int pause = 10;
    return looping(std::move(symbol), motion::bounce(height, 12).repeated(3).delayed(pause));
}

Clip beforeAndAfter(Symbol before, Symbol after)
{
    return looks({std::move(before), std::move(after)}).stopAtEnd();
}

}
