#include "games/paint/cleaning/Parlour.h"

#include "games/paint/cleaning/Grime.h"
#include "kit/PathOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

namespace content::cleaning {

using namespace sketch;

Point seated(Point point)
{
    return seat + point * petScale;
}

Art seated(Art const& art)
{
    return art.scaled(petScale).moved(seat);
}

Clip seated(Symbol const& symbol)
{
    Clip clip;
    clip.add(symbol).scaled(petScale).at(seat);
    return clip.solid();
}

std::vector<Point> spotsOnPet(int count, Random& random)
{
    std::vector<Point> spots{{30, -150}, {-70, -396}, {116, -250}, {-104, -92}, {76, -392}, {-118, -256}, {108, -92},
        {-62, -168}, {-14, -88}, {4, -404}, {-132, -336}, {134, -334}, {88, -170}, {56, -84}};
    spots.resize(count);
    double const side = random.chance() ? 1 : -1;
    for (auto& spot : spots)
        spot.x *= side;
    return spots;
}

Clip petCheer(Pet const& pet, Art const& worn)
{
    Clip clip = seated(pet.joyful(worn));
    clip.add(twinkling({460, 440}, 9)).at(seated(Point{0, -250}));
    return clip.lasts(2 * framesPerSecond).stopAtEnd();
}

Color accentOf(Level const& level)
{
    constexpr std::array accents{palette::sky, palette::coral, palette::leaf, palette::violet, palette::orange};
    return level.cycle(accents);
}

Art rug(Color color)
{
    return layered({
                       oval({0, 6}, {540, 130}, color.darker(0.1)),
                       oval({}, {540, 130}, color.lighter(0.25)),
                       line(dashed(ellipse({490, 102}), 16, 14), palette::white, 5),
                       groundShadow(380),
                   })
        .moved(seat);
}

std::string_view treatFor(std::string_view species)
{
    static std::map<std::string_view, std::string_view> const treats{{"bear", "honey"}, {"cat", "yarn"},
        {"cow", "clover"}, {"dog", "bone"}, {"elephant", "peanut"}, {"fox", "grapes"}, {"frog", "water-lily"},
        {"hippo", "watermelon"}, {"koala", "leaves"}, {"lion", "crown"}, {"monkey", "banana"}, {"mouse", "cheese"},
        {"panda", "bamboo"}, {"pig", "apple"}, {"polar-bear", "snow-cone"}, {"puppy", "bone"}, {"rabbit", "carrot"},
        {"sheep", "clover"}, {"tiger", "beach-ball"}};
    auto const treat = treats.find(species);
    return treat == treats.end() ? "cupcake" : treat->second;
}

Art tubBack(Color color)
{
    return (groundShadow(540).moved({0, 70}) + oval({0, -62}, {520, 70}, color.darker(0.15))
        + oval({0, -58}, {480, 46}, waterColor.lighter(0.5)))
        .moved(seat);
}

Art tubFront(Color color, Random& random)
{
    Art suds;
    for (double const x : {-222.0, 216.0, -172.0, 168.0})
        suds += foam(38, random).moved({x, -64});
    return layered({
                       suds,
                       picture("rubber-duck", 84).standingOn({222, -70}),
                       mirrored(stroke("M160 50 l14 22", palette::sun, 24)),
                       shape("M-252 -44 h504 q-6 104 -112 104 h-280 q-106 0 -112 -104 z", color),
                       stroke("M-212 -8 q12 34 48 44", color.lighter(0.4), 9),
                       box({-274, -60, 548, 34}, color.lighter(0.45), 17),
                   })
        .moved(seat);
}

}
