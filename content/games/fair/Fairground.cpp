/*
 * Draws the booths, poles, pennants and balloons of a fair, along with its endless clips of lights
 * and fireworks. boothFront is the shared core: Booth::frame uses it at full size and Booth::tile
 * at a small one, and it in turn paints candyPole and awning. The front is open in the middle, so
 * it goes over the wall and the goods, as tile shows. The looping pieces hold no state; each fits
 * its timing into one fixed number of frames.
 */
#include "games/fair/Fairground.h"

#include "kit/Props.h"
#include "kit/Scene.h"
#include "kit/Sketch.h"

namespace content::fair {

using namespace palette;
using namespace sketch;

namespace {

constexpr double boothFoot = 325;
constexpr double roofHeight = 74;

// `foot` is the y of the ground; everything else is measured from the opening, so the skirt fills
// whatever height lies between the two.
Art boothFront(const Rect& opening, Color color, double foot)
{
    const Rect skirt{opening.x - 22, opening.bottom(), opening.width + 44, foot - opening.bottom()};
    // The number of boards is odd and the pale ones are the 2nd, 4th and so on to the 12th, so
    // both ends of the skirt keep the booth's own colour.
    constexpr int boards = 13;
    const double board = skirt.width / boards;
    const Rect roof{opening.x - 48, opening.y - roofHeight, opening.width + 96, roofHeight};
    return layered({
        candyPole(opening.left() - 6, opening.top(), opening.bottom(), color),
        candyPole(opening.right() + 6, opening.top(), opening.bottom(), color),
        oval({opening.centre().x, foot}, {skirt.width + 70, 30}, ink.withAlpha(0.1)),
        box(skirt, color, 8),
        repeated(box({skirt.x + board, skirt.y, board, skirt.height}, color.lighter(0.3)), boards / 2, {2 * board, 0}),
        box({skirt.x - 4, foot - 16, skirt.width + 8, 18}, color.darker(0.18), 8),
        box({skirt.x, skirt.y, skirt.width, 36}, ink.withAlpha(0.12)),
        box({skirt.x - 16, skirt.y, skirt.width + 32, 26}, wood, 12),
        awning(roof, color, 0.9),
        box({roof.x + roof.width * 0.04, roof.y - 12, roof.width * 0.92, 24}, color.darker(0.18), 12),
    });
}

}

Art awning(const Rect& roof, Color color, double taper)
{
    // Doubling and adding one gives an odd count, so both outer stripes are coloured. A roof 436
    // wide gives 3 * 2 + 1 = 7 stripes, and even a very narrow one gets 1.
    const int stripes = static_cast<int>(roof.width / 130) * 2 + 1;
    const double width = roof.width / stripes;
    // Draws a point on the top edge towards the middle of the roof, so that the stripes narrow
    // upwards together and still meet without gaps.
    const auto onTop = [&](double x) { return Point{roof.centre().x + (x - roof.centre().x) * taper, roof.top()}; };
    Art art;
    for (int index = 0; index < stripes; ++index) {
        const double left = roof.x + index * width;
        const auto cloth = index % 2 ? white : color;
        // The oval is centred on the bottom edge and painted before its stripe, so the cloth
        // covers its upper part and the lower half hangs out as the scallop.
        art += oval({left + width / 2, roof.bottom()}, {width, 46}, cloth.mixed(color.darker(0.4), 0.14));
        art += fill(
            polygon({onTop(left), onTop(left + width), {left + width, roof.bottom()}, {left, roof.bottom()}}), cloth);
    }
    return art;
}

Art candyPole(double x, double top, double bottom, Color color)
{
    constexpr double pitch = 44;
    const auto band = fill(polygon({{x - 12, top + 14}, {x + 12, top}, {x + 12, top + 20}, {x - 12, top + 34}}), color);
    // A band is 34 high and the next starts 44 further down, so the last one needs no gap of 10
    // below it. A pole of 200 gets 210 / 44 = 4 bands, and the last ends at 166, within the pole.
    return box({x - 12, top, 24, bottom - top}, white)
        + repeated(band, static_cast<int>((bottom - top + 10) / pitch), {0, pitch});
}

Art pennant(Point foot, Color color)
{
    return (stroke("M0 0v-46", brown, 5) + shape("M2-48l44 13l-44 13z", color) + disc({}, 11, sun)).moved(foot);
}

Art balloonBunch(Point foot)
{
    // Strings and balloons are gathered apart, so that no string crosses in front of a
    // neighbouring balloon.
    Art strings;
    Art balloons;
    for (const auto& [place, color] : {std::pair{Point{0, -290}, sun}, {{-40, -226}, sky}, {{40, -216}, coral}}) {
        strings += line(segment({}, place + Point{0, 48}), white, 3);
        balloons += oval(place, {76, 92}, color) + disc(place + Point{0, 48}, 7, color.darker())
            + oval(place - Point{17, 20}, {14, 22}, white.withAlpha(0.5));
    }
    return (groundShadow(60) + strings + balloons + box({-15, -22, 30, 24}, violet, 8)).moved(foot);
}

Clip fairyLights(const std::vector<Point>& places)
{
    // Every bulb is in both pictures, glowing in one and plain in the other. Even places glow in
    // the first picture and odd ones in the second, so neighbours alternate if the places are
    // given in order.
    std::array<Art, 2> turns;
    for (size_t index = 0; index < places.size(); ++index) {
        turns[index % 2] += disc(places[index], 11, cream.withAlpha(0.4)) + disc(places[index], 7, cream);
        turns[1 - index % 2] += disc(places[index], 7, sun);
    }
    return flipbook({turns[0], turns[1]}, 14);
}

Art Booth::wall() const
{
    return box(opening, linearGradient(opening.at(0, 0), color.lighter(0.68), opening.at(0, 0.6), color.lighter(0.86)));
}

Art Booth::shelf(double y) const
{
    return box({opening.x, y, opening.width, 24}, ink.withAlpha(0.08)) + box({opening.x, y, opening.width, 16}, wood);
}

Clip Booth::frame() const
{
    Clip clip;
    clip.add(boothFront(opening, color, boothFoot));
    // The bulbs sit on the top edge of the roof and come after the front, which would otherwise
    // cover them.
    clip.add(fairyLights(row(15, {opening.centre().x, opening.y - roofHeight}, opening.width / 15)));
    return clip.solid();
}

Art Booth::tile(const std::vector<Art>& wares) const
{
    // The small opening has its bottom at 0, so wares that stand on y = 0 rest on the counter, and
    // the front painted last hides the edge where they meet.
    const Booth small{{-170, -200, 340, 200}, color};
    const int count = static_cast<int>(wares.size());
    // The wares share 92% of the width. Four of them get 78.2 each and are fitted into 73.5, which
    // leaves a gap between them.
    const double step = small.opening.width * 0.92 / count;
    Art art = small.wall();
    auto ware = wares.begin();
    for (const auto foot : row(count, {}, step))
        art += (ware++)->fitted({step * 0.94, 165}).standingOn(foot);
    return art + boothFront(small.opening, color, 70);
}

Clip festivities()
{
    constexpr int period = 72;
    constexpr int fireworkFrames = 22;
    constexpr std::array skyPlaces{
        Point{-380, -220}, Point{330, -240}, Point{-40, -270}, Point{430, -60}, Point{-440, -40}, Point{170, -170}};
    Clip clip;
    for (int index = 0; index < std::ssize(skyPlaces); ++index) {
        const auto color = rainbow[index];
        // Starts are 10 frames apart and a burst takes 22, so up to three overlap. The sixth runs
        // from 51 to 72, just to the end of the period; more or longer bursts would be cut off by
        // the loop.
        const int start = 1 + index * 10;
        clip.add(burst(130, {plumpStar(20, color), sparkle(16)}, 16, fireworkFrames))
            .at(skyPlaces[index])
            .during(start, start + fireworkFrames - 1);
        // Balloons go up in pairs, left and right, each pair 95 further out. Each starts 4 frames
        // after the one before but has 4 frames fewer, so all arrive above at frame 72 and none is
        // caught halfway when the loop restarts.
        const double side = index % 2 ? 1 : -1;
        clip.add(balloon(color, 76))
            .at(side * (400 + index / 2 * 95), 420)
            .play(motion::slideBy({side * -30, -920}, period - 1 - index * 4, Ease::Linear), 1 + index * 4);
    }
    return clip.lasts(period).solid();
}

Motion lap(int frames, const std::function<Pose(double)>& poseAt)
{
    // The share never reaches 1, as that pose would equal the first and show twice. Four frames
    // ask for 0, 0.25, 0.5 and 0.75. All poses are asked for here, not during play, and each is
    // held without easing.
    Motion motion(poseAt(0));
    for (int frame = 1; frame < frames; ++frame)
        motion.to(1, poseAt(1.0 * frame / frames), Ease::Hold);
    return motion;
}

}
