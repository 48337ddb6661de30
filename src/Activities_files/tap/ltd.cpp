/*
 * Balloons rise and are refilled at the bottom by rise until a tap bursts one. The tap opens
 * m_pop, which waits for two things in either order: the burst's end and the splash's movie.
 * Whichever comes second lets landWhenReady paint the splash and close the pop. The painted area
 * adds up in m_filledArea, and once that is large enough end shows the final picture; otherwise
 * the balloon comes back.
 */
#include "Activities_files/tap/ltd.h"

#include <algorithm>
#include <cmath>

namespace plinkwood {

namespace {

constexpr auto splashSound = "CommonSounds/Pop_And_Color/WATRImpt_WATER_Water_Balloon_Splash_on_Grass_x6Edited.mp3";
constexpr int leastSpeed = 5;
constexpr int greatestSpeed = 8;
constexpr double startSpacing = 100;
constexpr int placingTries = 10;
constexpr double topOfRise = -250;
// A splash this near to one that has counted adds nothing.
constexpr double sameSpot = 50;
// Splashes are measured by their boxes and overlap, so it takes several canvases' worth.
constexpr double canvasesToFill = 4.3;
constexpr Millis praiseDelay = 400ms;

std::string splashMovieOf(std::string_view game)
{
    // "paint-3" gives "ActivitiesSWF/colorsplash_3.movie"; a name without a number gives
    // "colorsplash_NaN".
    auto number = numberIn(secondField(game, '-'));
    return "ActivitiesSWF/colorsplash_" + (number ? std::to_string(*number) : "NaN") + ".movie";
}

Clip& burstOf(const Clip& balloon)
{
    // The burst's name follows the balloon's current frame, "color_3" on frame 3, so the balloon
    // must be on its colour's frame before this is called.
    return balloon.require(numbered("color_", balloon.currentFrame()));
}

}

void ltd::start()
{
    hand().hide();
    parkChild(scene(), "final");
    Clip& left = scene().require("leftend");
    // Ends at x 50 and 950 with a height of 500 make 900 * 500 = 450000.
    m_canvasArea = (scene().require("rightend").x() - left.x()) * left.height();

    int count = static_cast<int>(clipsStartingWith(scene(), "balloon").size());
    for (Clip* clip : numberedClips(scene(), "balloon", count))
        m_balloons.push_back({.clip = clip});
    // Shuffling comes before the launch, whose handlers keep references to the elements;
    // afterwards the vector must neither be reordered nor grow.
    random().shuffle(m_balloons);
    launchBalloons();
}

void ltd::launchBalloons()
{
    std::vector<double> taken;
    auto isFree = [&](double x) {
        return std::ranges::all_of(taken, [x](double other) { return std::abs(x - other) >= startSpacing; });
    };
    for (Balloon& balloon : m_balloons) {
        double x = randomX();
        // With the draw above, that makes up to ten places. If the tenth is also within 100 of
        // another balloon, it is used all the same but not entered in taken.
        for (int tries = 1; tries < placingTries && !isFree(x); ++tries)
            x = randomX();
        if (isFree(x))
            taken.push_back(x);

        refill(balloon, x);
        balloon.clip->show();
        balloon.speed = random().range(leastSpeed, greatestSpeed);
        scope().everyFrame([this, &balloon] { rise(balloon); });
        scope().on(*balloon.clip, Touch::Tap, [this, &balloon] { onTap(balloon); });
    }
}

double ltd::randomX() const
{
    // Half the width of balloon1 is kept free at both ends, whichever balloon is being placed.
    double margin = scene().require("balloon1").width() / 2;
    return random().between(scene().require("leftend").x() + margin, scene().require("rightend").x() - margin);
}

void ltd::refill(Balloon& balloon, double x)
{
    balloon.isWhole = true;
    // In a height of 640 the balloon starts between 310 and 360.
    balloon.clip->setPosition({x, height() / 4 + random().between(150, 200)});
    balloon.clip->gotoAndStop(random().range(1, balloon.clip->totalFrames()));
    // The new frame may hold a burst that has already played, so it is rewound.
    burstOf(*balloon.clip).gotoAndStop(1);
}

void ltd::rise(Balloon& balloon)
{
    if (!balloon.isWhole)
        return;
    // Up is towards smaller y. From 350 at speed 6 the balloon is at -250 after 100 frames, and
    // the next one sends it back down.
    balloon.clip->setY(balloon.clip->y() - balloon.speed);
    if (balloon.clip->y() < topOfRise)
        refill(balloon, randomX());
}

void ltd::onTap(Balloon& balloon)
{
    if (m_pop || !balloon.isWhole)
        return;
    // Both callbacks below write to m_pop, so it is set before either can run.
    m_pop = Pop{.balloon = &balloon};
    balloon.isWhole = false;
    // A deque leaves the earlier loaders where they are when another is added.
    m_splashLoaders.emplace_back(scope()).loadOrElse(
        splashMovieOf(movieName()), [this](Ref<Clip> movie) { onSplashLoaded(&movie->require("splash1")); },
        [this] { onSplashLoaded(nullptr); });
    playSound(splashSound);

    Clip& burst = burstOf(*balloon.clip);
    burst.gotoAndStop(1);
    playToEnd(scope(), burst, [this] {
        m_pop->hasBurst = true;
        landWhenReady();
    });
}

void ltd::onSplashLoaded(Clip* splash)
{
    // Null after a failed load: the pop still lands, without paint, and the balloon returns.
    m_pop->splash = splash;
    m_pop->isLoading = false;
    landWhenReady();
}

void ltd::landWhenReady()
{
    if (!m_pop->hasBurst || m_pop->isLoading)
        return;
    // The balloon belongs to m_balloons, so this reference outlives the reset of m_pop.
    Balloon& balloon = *m_pop->balloon;
    if (m_pop->splash)
        paint(*m_pop->splash, *balloon.clip);
    m_pop.reset();

    // For a canvas of 450000 this takes 1935000.
    if (m_filledArea >= canvasesToFill * m_canvasArea)
        end();
    else
        refill(balloon, randomX());
}

void ltd::paint(Clip& splash, const Clip& balloon)
{
    Point place = balloon.position();
    splash.setPosition(place);
    // Balloon and splash use the same frame for the same colour.
    splash.gotoAndStop(balloon.currentFrame());
    scene().insert(splash, ++m_splashCount);

    auto isSameSpot = [&](Point other) {
        // Both distances must be within 50: (250, 60) is the same spot as (200, 100), but (251,
        // 100) is not.
        return std::abs(place.x - other.x) <= sameSpot && std::abs(place.y - other.y) <= sameSpot;
    };
    // The splash stays visible but adds no area, so bursting balloons in one place does not fill
    // the canvas.
    if (std::ranges::any_of(m_countedPlaces, isSameSpot))
        return;
    m_countedPlaces.push_back(place);
    m_filledArea += splash.width() * splash.height();
}

void ltd::end()
{
    // A pop that lands after the finish has begun meets the area test again.
    if (isFinishing())
        return;
    finish({.praiseAfter = praiseDelay, .reportAfter = 3000ms});
    scope().after(praiseDelay, [this] {
        for (Balloon& balloon : m_balloons)
            balloon.clip->hide();
        revealChild(scene(), "final");
    });
}

}
