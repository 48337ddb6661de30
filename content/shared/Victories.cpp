#include "shared/Victories.h"

#include "kit/ArtOperations.h"
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Random.h"
#include "kit/Scene.h"

// A victory covers the whole stage, so nothing large in it scales or turns: it is all small things that move.

namespace content {

namespace {

constexpr int duration = 3 * framesPerSecond;
constexpr int bubbleCount = 14;
constexpr int confettiCount = 56;
constexpr double bubbleRadius = 62;

struct Look {
    // The icon that drops in at the top.
    const char* prize;
    Path confetti;
    // The icons that ride in bubbles; with none, balloons rise.
    std::vector<const char*> riders;
};

Look lookOf(int index)
{
    const std::vector<Look> all{
        {"trophy", roundedRect({22, 12}, 3), {}},
        {"glowing-star", star(14, 5, 0.55, 3), {"star", "crescent-moon", "rocket", "ringed-planet"}},
        {"1st-place-medal", heart(24), {"butterfly", "lady-beetle", "tulip", "honeybee"}},
        {"crown", star(16, 4, 0.4, 2), {}},
        {"party-popper", circle(9), {"lollipop", "cupcake", "strawberry", "candy"}},
        {"sun-with-face", regularPolygon(3, 14, 4), {"tropical-fish", "spouting-whale", "octopus", "crab"}},
    };
    return all.at(index);
}

// Out of sight until `start`. The app measures the victory on its first frame, so there it waits inside the stage.
Motion entering(Point from, int start)
{
    return Motion({.alpha = 0}).to(start, {.at = from}, Ease::Hold);
}

// The app looks for `mc2` in a bubble and for `mc3` in that, and plays `mc3` to pop it.
Clip bubble(const Art& art, Color color, const Motion& flight)
{
    constexpr int popFrames = 9;
    Clip popping;
    popping.add(padded(art)).on(1);
    popping.add(burst(bubbleRadius * 1.5, {plumpStar(14), fill(circle(8), color)}, 8, popFrames)).during(2, popFrames);
    popping.lasts(popFrames + 1).stopAt(1).solid();

    Clip swaying;
    swaying.add("mc3", popping).play(motion::drift({16, 0}, 44));

    Clip rising;
    rising.add("mc2", swaying).play(flight);
    return rising.lasts(duration + 1).solid();
}

void addBubbles(Scene& scene, const Look& look, Random& random)
{
    constexpr double beyondEdge = stageHeight / 2 + 80;
    const auto lanes = random.shuffled(row(bubbleCount, {}, 98));
    for (int index = 0; index < bubbleCount; ++index) {
        const auto color = palette::rainbow[index % palette::rainbow.size()];
        const auto art = look.riders.empty()
            ? balloon(color)
            : soapBubble(bubbleRadius, color) + icon(look.riders[index % look.riders.size()], bubbleRadius * 1.15);
        const int start = 1 + index * 5 / 2;
        const double reached = beyondEdge - (duration - start) * random.real(13, 18);
        const auto flight = entering({0, beyondEdge}, start).to(duration - start, {.at = {0, reached}}, Ease::Linear);
        scene.add("mc" + std::to_string(index + 1), bubble(art, color, flight)).at(lanes[index]);
    }
}

Clip confetti(const Look& look, Random& random)
{
    constexpr double beyondEdge = stageHeight / 2 + 20;
    Clip clip;
    int index = 0;
    for (const auto lane : random.shuffled(row(confettiCount, {}, widestStage / (confettiCount + 2)))) {
        const auto bit = fill(look.confetti.turned(index % 5 * 35), palette::rainbow[index % palette::rainbow.size()]);
        const int start = 1 + index * 30 / confettiCount;
        const int fall = random.between(32, duration - start - 1);
        const Point landing{random.real(-90, 90), beyondEdge};
        clip.add(bit).at(lane).play(entering({0, -beyondEdge}, start).to(fall, {.at = landing}, Ease::Linear));
        ++index;
    }
    return clip.lasts(duration);
}

// The app moves `prize` into a top corner, clear of the game's reward, which often stands at the top in the middle;
// the icon drops in inside it.
void addPrize(Scene& scene, const Look& look)
{
    constexpr Point place{-390, -270};
    const auto arrival = entering({0, -260}, 1).to(16, {}, Ease::Bounce).then(motion::bounce(18, 16).repeated(3));
    Clip prize;
    prize.add(withRim(icon(look.prize, 96), 6)).play(arrival);
    scene.add("prize", prize.stopAtEnd()).at(place).untouchable();

    int start = 8;
    for (const Point firework : {Point{-300, -200}, {300, -190}, {-460, -40}, {450, -60}, {-170, -250}, {190, -260}}) {
        scene.add(starBurst(110)).at(firework).during(start, start + 13).untouchable();
        start += 9;
    }
}

}

Clip victory(int index)
{
    const auto look = lookOf(index);
    Random random(look.prize);
    Scene scene;
    scene.add(confetti(look, random)).untouchable();
    addPrize(scene, look);
    addBubbles(scene, look, random);
    return scene.lasts(duration);
}

}
