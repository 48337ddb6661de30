/*
 * Builds a game in which two taps unpack a carton, after which the goods leap onto a shelf one
 * after another. The carton, flaps, goods and customers share one timeline, inner, whose origin is
 * the foot of the carton, while the shelf is drawn separately behind it. The frame constants tie
 * the parts together: labels, flaps, goods and stepFrames are all timed from tapeOff and
 * flapsOpen. The order in which children are added decides what hides what.
 */
#include "games/tap/opening/Opening.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

// A carton comes to the shop: the tape comes off, the flaps open, and the goods jump onto the shelf.

namespace content {

namespace {

using namespace sketch;

// There must be at least two goods: the tile shows the first two, and addGoods divides by their
// number less one.
struct Delivery {
    // Empty for the usual name.
    const char* movie;
    Names goods;
    Color color;
};

std::vector<Delivery> deliveries()
{
    return {
        {"Tapping_Juice_Game6", {"juice", "juice", "juice"}, palette::leaf},
        {"Tapping_football_Game10", {"soccer-ball", "football", "soccer-ball"}, palette::sky},
        {"Tapping_Pizza_Game5", {"pizza", "pizza", "pizza", "pizza"}, palette::coral},
        {"Tapping_toy_Game12", {"teddy-bear", "robot", "rubber-duck", "toy-boat"}, palette::violet},
        {"Tapping_chocolate_Game11", {"chocolate", "cookie", "chocolate", "doughnut", "chocolate"}, palette::pink},
        {"", {"pineapple", "apple", "pear", "grapes", "orange"}, palette::orange},
        {"Tapping_Shopping_Game3", {"bread", "cheese", "can", "honey", "broccoli", "banana"}, palette::sky},
        {"", {"t-shirt", "dress", "cap", "boot", "socks", "shorts"}, palette::coral},
    };
}

constexpr Point foot{0, 310};
constexpr Rect carton{-200, -220, 400, 220};
constexpr Color cardboard = rgb(0xc4854a);
constexpr double shelfTop = -385;
// The frames on which the second tap is awaited and the goods begin to leave. What happens between
// them has to fit in these 22 frames.
constexpr int tapeOff = 18;
constexpr int flapsOpen = 40;
constexpr int flight = 16;
constexpr int framesBetweenGoods = 5;

Art shelfFor(double width, Color color)
{
    // The back ends 10 below the shelf's top, behind a plank 24 thick, so no gap shows between
    // them.
    const Rect back{-width / 2, shelfTop - 185, width, 195};
    return box(back.grown(14), color, 26) + box(back, color.lighter(0.82), 16)
        + raised(roundedRect({back.x - 26, shelfTop, width + 52, 24}, 10), color.lighter(0.2));
}

void addFlaps(Clip& inner)
{
    // Drawn with its hinge edge on the origin, so that it turns about the carton's side. Scaling
    // by -1 mirrors it for the left.
    const auto flap = box({-carton.width / 2, -26, carton.width / 2, 30}, cardboard.lighter(0.12), 7);
    for (double side : {-1, 1}) {
        // The right flap starts 3 frames after the left. They take 14 frames and are done at 32
        // and 35, before flapsOpen.
        inner.add(flap.scaled(side, 1))
            .at(side * carton.right(), carton.top())
            .play(Motion().to(14, {.scaleX = 0.55, .turn = side * 122}, Ease::Back), tapeOff + (side > 0 ? 3 : 0));
    }
}

// Shows one article as three children in turn: peeking out of the carton, leaping, and bouncing on
// the shelf. For index 2 the start is 51, so it leaps from 52 to 67 and bounces from 68.
void addGoods(Clip& inner, const Art& goods, Point onShelf, int index, int count)
{
    // The goods spread over 230 whatever their number: three stand at -115, 0 and 115.
    const Point packed{(index - (count - 1) / 2.0) * 230 / (count - 1), carton.top() + 190};
    // Lifts the feet to a quarter of the article's height below the carton's top, so that quarter
    // stays hidden. Every second one rises 14 more.
    const Point peeking{0, goods.height() * 0.25 - 190 - index % 2 * 14};
    const int start = flapsOpen + 1 + index * framesBetweenGoods;
    // Each rises one frame after the one before. The sixth starts at 30 and is up at 39, just
    // before flapsOpen.
    inner.add(goods)
        .during(tapeOff + 1, start)
        .at(packed)
        .play(Motion().to(9, {.at = peeking}, Ease::Back), tapeOff + 7 + index);
    // Starts where the peeking ended and leaps by exactly the distance left, so the article lands
    // on its place without a jump.
    inner.add(goods)
        .during(start + 1, start + flight)
        .at(packed + peeking)
        .play(motion::leapBy(onShelf - packed - peeking, 110, flight), start);
    inner.add(looping(goods, motion::bounce(14, 12).wait(8))).from(start + flight + 1).at(onShelf);
    inner.add(starBurst(100)).from(start + flight).at(onShelf - Point{0, 60});
    inner.lasts(start + flight + 10);
}

Game makeGame(Level& level)
{
    const auto delivery = level.cycle(deliveries());
    const int count = static_cast<int>(delivery.goods.size());
    // Up to four goods stand 190 apart; five get 168 and six 140, which keeps the row within 840.
    const double step = std::min(190.0, 840.0 / count);
    const auto places = row(count, {0, shelfTop}, step);

    const auto front = box(carton, cardboard, 12) + box({carton.x, -34, carton.width, 16}, delivery.color)
        + pictureCard(picture(delivery.goods.front()), {136, 124}, palette::white, delivery.color).moved({0, -104});
    const auto tape = box({-36, -28, 72, 72}, delivery.color, 6) + box({-110, -32, 220, 16}, delivery.color, 6);

    constexpr std::array customers{"bear", "panda", "fox", "rabbit", "cat", "monkey", "pig", "koala"};
    Clip inner;
    Onlooker::ofChild(level.index, "shopkeeper", 0.66)
        .at({-368, -10})
        .onNarrowestStage()
        .addTo(inner, flapsOpen + flight);
    Onlooker::ofPet(level.cycle(customers), 0.5).at({372, -100}).onNarrowestStage().addTo(inner, flapsOpen + flight);
    auto shelf = shelfFor(count * step + 20, delivery.color);
    addFlaps(inner);
    for (int index = 0; index < count; ++index) {
        // With its foot on the origin, an article placed at a point of the shelf stands on it.
        const auto goods = picture(delivery.goods[index], step * 0.84).standingOn({});
        shelf += silhouette(goods, delivery.color.withAlpha(0.2)).moved(places[index]);
        addGoods(inner, goods, places[index], index, count);
    }
    // The front comes after flaps and goods, so that it hides whatever is still inside the carton.
    auto& body = inner.add(front);
    for (int rest : {1, tapeOff, flapsOpen})
        body.play(motion::squash(0.05, 8), rest);
    inner.add(tape)
        .during(1, tapeOff - 1)
        .at(0, carton.top())
        .play(tumble({.at = {340, 60}, .turn = 200, .alpha = 0}, 170, tapeOff - 2));
    inner.add(twinkling(carton.size())).during(1, flapsOpen).at(carton.centre());
    // Has to follow the loop, which sets the length: with six goods the last lands at 82 of 92
    // frames, and the confetti starts then.
    inner.add(confetti(400)).from(inner.frames() - 10).at(0, shelfTop - 60);
    inner.stopAt(1).label(1, "stop").label(tapeOff, "stop").label(flapsOpen, "burst");

    Game game{
        .className = "TappingGame",
        .name = delivery.movie,
        .instruction = "unpack_goods",
        .backdrop = Backdrop::Shop,
        .sounds = {stockSound("rustle"), stockSound("magic"), stockSound("cheer")},
        .tile = picture(delivery.goods[0], 250).turned(-10).moved({-80, -290})
            + picture(delivery.goods[1], 230).turned(12).moved({90, -280}) + front,
        .cast = delivery.goods,
    };
    // The step frames must match the labels set on inner. The touch box reaches 40 past the carton
    // on either side and 90 above it. Levels with index 3, 7, 11 and so on use OnlyTaps.
    setOpening(game,
        {.inner = inner,
            .foot = foot,
            .touchBox = {-240, -310, 480, 330},
            .sounds = level.index % 4 == 3 ? Opening::Sounds::OnlyTaps : Opening::Sounds::All,
            .behind = shelf + shadowUnder(front),
            .stepFrames = {{tapeOff, flapsOpen}}});
    return game;
}

}

Recipe shopDeliveries()
{
    return {"deliveries", makeGame};
}

}
