/*
 * Fills six frames of one Scene with a backdrop and things to tap. addScenes hands each builder a
 * Setting, which ties whatever is added through it to one frame, so the builders can't spill into
 * each other's scenes. Most toys come from Toys.h or are made here from a resting drawing, an
 * active drawing and a motion. Children go in from back to front: landscape first, then
 * decorations and toys. The builders with a landscape draw on one shared Random, in the order of
 * the frames.
 */
#include "games/trace/piano/Scenes.h"

#include "games/cast/Pets.h"
#include "games/trace/piano/Toys.h"
#include "games/trace/running/Landscape.h"
#include "kit/ArtOperations.h"
#include "kit/Backdrops.h"
#include "kit/Props.h"
#include "kit/backdrops/Scenery.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

namespace content::piano {

using enum Landscape::Sky;
using enum Landscape::Distance;

namespace {

constexpr double feetLine = 70;
// Shifts a landscape up or down so that its own feet line falls on this scene's, at 70. Toys
// placed at feetLine then stand on its ground.
constexpr Point landscapeCorner{-widestStage / 2, feetLine - Landscape::feetLine};

constexpr Color grass = rgb(0x92d86f);
constexpr Color green = rgb(0x45b062);

// Adds children to one frame of the scene.
class Setting {
public:
    Setting(Scene& scene, int frame)
        : m_scene(scene)
        , m_frame(frame)
    {
    }

    // All the other adders go through here, so nothing misses its frame. The child is returned for
    // the caller to place.
    Child& add(std::string name, Symbol symbol) { return m_scene.add(std::move(name), std::move(symbol)).on(m_frame); }

    void addToy(std::string name, Clip clip, Point place)
    {
        add(std::move(name), std::move(clip)).at(place).touchTarget();
    }

    // Wrapped, since the app stops every clip that lies in the scene itself.
    Child& addDecoration(Symbol symbol) { return add("", still(std::move(symbol))).untouchable(); }

    void addLandscape(const Landscape& land, Random& random)
    {
        addDecoration(land.backdrop(Landscape::View::Low)).at(landscapeCorner);
        addDecoration(land.strip(widestStage, random)).at(landscapeCorner);
    }

    void addPassingLandscape(const Landscape& land, Random& random)
    {
        addDecoration(land.backdrop(Landscape::View::Low)).at(landscapeCorner);
        // Unlike the backdrop, these strips go in by name and without the still() wrapper. Both
        // start at the same corner, and the second call to strip draws further on the Random.
        for (const auto* name : {"background1", "background2"})
            add(name, land.strip(Landscape::wideStrip, random)).at(landscapeCorner).untouchable();
    }

private:
    // A reference, so copies of a Setting fill the same Scene, which must outlive them.
    Scene& m_scene;
    int m_frame;
};

Clip reacting(const Art& art, const Motion& motion)
{
    // The qualified name is needed: inside this unnamed namespace a plain reacting finds only the
    // overload with two arguments, which hides the one from Toys.h.
    return piano::reacting(padded(art), art, motion);
}

Art standing(std::string_view name, double side, Facing facing = Facing::Left)
{
    return picture(name, side, facing).standingOn({});
}

// Far off, and swimming to and fro.
Clip shoal(Facing facing, int frames)
{
    const auto fish = silhouette(picture("fish", 38, facing), palette::sky.withAlpha(0.45));
    Art fishes;
    for (const Point place : {Point{0, 0}, {48, -26}, {52, 24}, {100, -2}, {-46, 20}})
        fishes += fish.moved(place);
    return looping(fishes, motion::drift({44, 6}, frames));
}

// It shows above the piano's lid.
Art reef()
{
    Art art;
    int index = 0;
    // The feet lie 6 below the top of the lid, so the piano, added later, covers where the plants
    // end. Even places get a bush and odd ones a coral: five bushes and four corals.
    for (const auto foot : row(9, {0, lidTop + 6}, 98)) {
        const auto color = palette::rainbow[index * 5 % palette::rainbow.size()].lighter(0.3);
        // The index moves on only here, after the colour has been picked from it.
        art += index++ % 2 ? silhouette(standing("coral", 96), color).moved(foot) : scenery::bush(foot, 120, color);
    }
    return art;
}

void addSea(Setting setting)
{
    // One passenger for each key. A larger keyCount would still compile and leave null names at
    // the end, so this list must grow with it.
    constexpr std::array<const char*, keyCount> passengers{"fish", "crab", "tropical-fish", "octopus", "starfish",
        "pufferfish", "turtle", "dolphin", "jellyfish", "whale"};
    // The app measures the scene on this frame, so nothing may stick out.
    setting.addDecoration(backdrop(Backdrop::Sea, screenBackdropWidth) + reef());
    setting.addDecoration(shoal(Facing::Right, 170)).at(-250, -270);
    setting.addDecoration(shoal(Facing::Left, 210)).at(420, -30);
    const auto swimmer = [](const char* name, double side, Facing facing, const Motion& trick, int variant) {
        // The rim is drawn once and shared by the resting and the active look, so the swimmer
        // doesn't change its outline when tapped.
        const auto art = withRim(picture(name, side, facing), 5);
        return piano::reacting(idling(padded(art), variant), art, trick);
    };
    setting.addToy("swimmer1", swimmer("octopus", 190, Facing::Right, motion::cheer(40), 0), {-320, -90});
    setting.addToy("swimmer2", swimmer("whale", 250, Facing::Left, motion::spin(22), 1), {0, -125});
    setting.addToy("swimmer3", swimmer("pufferfish", 170, Facing::Left, motion::pulse(1.45, 22), 2), {320, -150});
    // The bubbles b1 to b10 match key1 to key10 by number. They are added last, in front of the
    // swimmers, and exist on the sea's frame alone.
    for (int index = 0; index < keyCount; ++index)
        setting.add(fmt::format("b{}", index + 1), bubble(picture(passengers[index], 62))).at(0, keysTop);
}

void addNightSky(Setting setting, Random& random)
{
    setting.addPassingLandscape({Night, Hills, rgb(0x4f9a86), rgb(0xa9a4d0), rgb(0x2f9470),
                                    {{"fir", 150}, {"cottage", 110}, {"crown-tree", 140}}, {"toadstool", "grass"}},
        random);
    setting.addDecoration(picture("moon", 100)).at(150, -270);
    setting.addToy("cloud", driftingCloud("cloud1", 220, 130), {-300, -170});
    setting.addToy("airballoon", airBalloon(), {310, -150});
    setting.addToy("dancingstar", dancingStar(), {0, -120});
}

void addBusRide(Setting setting, Random& random)
{
    setting.addPassingLandscape(
        {Day, Towers, grass, rgb(0xb9b6c9), green, {{"cottage", 150}, {"crown-tree", 160}, {"fence", 50}, {"bush", 60}},
            {"tulip", "daisy"}},
        random);
    setting.addToy("soswotbcvsc1cloud1_TAP", burstingCloud(160), {-364, -172});
    setting.addToy("soswotbcvsc1cloud1", burstingCloud(180), {370, -230});
    // Added without a touch target for the whole bus, since the animals inside it are the ones
    // that react.
    setting.add("soswotbcvsc1bus_INNER", bus()).at(-16, feetLine + 6);
}

void addEggOnTheWall(Setting setting, Random& random)
{
    // The bottom edge is the feet line, so the wall stands on the ground with its top at -30.
    constexpr Rect wall{-160, feetLine - 100, 320, 100};
    constexpr std::array<Point, 4> clouds{{{-380, -170}, {-205, -230}, {190, -230}, {380, -205}}};
    setting.addLandscape(
        {Dawn, Peaks, grass, rgb(0xecca92), green, {{"crown-tree", 170}, {"bush", 60}}, {"rose", "daisy"}}, random);

    Clip village;
    village
        .add(sketch::box(wall, rgb(0xf0957a), 8) + scenery::tiles(wall.grown(-4), {62, 31}, rgb(0xffd9c4))
            + sketch::box({wall.x - 10, wall.y - 6, wall.width + 20, 16}, palette::cream, 8))
        .untouchable();
    village.add("humptydumptysc2house_TAP", reacting(standing("castle", 205), motion::squash(0.12, 10).repeated(2)))
        .at(-335, feetLine)
        .touchTarget();
    village.add("humptydumptysc2hourse_TAP", reacting(standing("horse", 195), motion::cheer(36)))
        .at(330, feetLine)
        .touchTarget();
    for (int number = 1; number <= std::ssize(clouds); ++number) {
        // The format uses the number twice for the inner name: cloud1 holds a child called
        // cloud11. The drifts last 104, 118, 132 and 146 frames, so the clouds don't sway in step.
        village
            .add(fmt::format("cloud{}", number),
                driftingCloud(fmt::format("cloud{0}{0}", number), 135, 90 + number * 14))
            .at(clouds[number - 1])
            .touchTarget();
    }
    setting.add("scene2_64", village);
    // The egg sits at the middle of the wall's top edge, (0, -30), and is given the wall's height
    // to know how far to fall. It goes in after the village, so it passes in front of the wall.
    setting.addToy("humptydumptysc2cha_TAP", eggOnTheWall(wall.height), wall.at(0.5, 0));
}

void addFarm(Setting setting, Random& random)
{
    setting.addLandscape({Day, Hills, rgb(0xb9dc66), rgb(0xecca92), green,
                             {{"barn", 220}, {"bush", 70}, {"crown-tree", 230}}, {"wheat", "sunflower"}},
        random);
    setting.addDecoration(idling(picture("sun", 120))).at(-150, -262);
    const auto cow = [](double scale, Mood mood, const Motion& motion) {
        const auto it = pet("cow");
        // Both looks take the same scale, so only the mood changes as the motion starts.
        return piano::reacting(padded(it.art().scaled(scale)), it.art(mood).scaled(scale), motion);
    };
    setting.addToy("mcd_TAP", hungryFarmer(), {-375, feetLine});
    setting.addToy("bottles", milkBottles(), {-210, feetLine});
    // Frame 3 lies just inside the playing part, which starts at 2, so the label isn't met while
    // the cow rests on frame 1.
    setting.addToy("cow1_TAP", cow(0.46, Mood::Happy, motion::cheer(30)).label(3, "PS_9_LaughMan3"), {-40, feetLine});
    setting.addToy(
        "cow2_TAP", cow(0.33, Mood::Blinking, motion::shake(12, 20)).label(3, "PS_6_ArgghBoy1"), {130, feetLine});
    setting.addToy(
        "cow3_TAP", cow(0.6, Mood::Happy, motion::pulse(1.14, 30)).label(3, "PS_2_CowMooing2"), {345, feetLine});
}

void addWinter(Setting setting, Random& random)
{
    // The snowman laughs on frame 44, as he lands from his last hop.
    const auto dance = motion::wiggle(8, 17).then(motion::cheer(40)).then(motion::squash(0.1, 8).repeated(3));
    const auto tree = scenery::fir({}, 270, rgb(0x2f9470));
    // The tree is 270 high with its foot at the origin, so the star at -268 sits on its tip.
    Art baubles = plumpStar(22).moved({0, -268});
    int index = 0;
    // The colour index isn't wrapped here, so there may be no more baubles than rainbow colours.
    // These six use indices 0 to 5.
    for (const Point place : {Point{-10, -205}, {24, -150}, {-28, -135}, {-46, -66}, {6, -84}, {50, -60}})
        baubles += sketch::disc(place, 11, palette::rainbow[index++]);

    setting.addLandscape(
        {Night, Peaks, rgb(0xe2e9ff), rgb(0xc9dcf9), rgb(0x5aa596), {{"fir", 150}, {"fir", 110}}, {"fir"}}, random);
    setting.addDecoration(
        idling(scenery::stamped(circle(5), scenery::scatter({-850, -340, 1700, 330}, 50), palette::white)));
    setting.addToy("jingleSc1House1", winterHouse(palette::coral), {-350, feetLine});
    setting.addToy("jingleSc1House2", winterHouse(palette::sky), {350, feetLine});
    setting.addToy("jingleSc1Tree1", reacting(tree + baubles, motion::wiggle(6, 20)), {-115, feetLine});
    setting.addToy("jingleSc1Iceman", reacting(standing("snowman", 210), dance), {105, feetLine});
    setting.addToy("popstar", reacting(plumpStar(50), motion::spin(18)), {270, -225});
}

}

void addScenes(Scene& scene, Random& random)
{
    // The numbers are the frames that the piano's scene buttons stand for. Changing the order of
    // the calls also changes what the landscapes draw from the shared Random.
    addSea({scene, 1});
    addNightSky({scene, 2}, random);
    addBusRide({scene, 3}, random);
    addEggOnTheWall({scene, 4}, random);
    addFarm({scene, 5}, random);
    addWinter({scene, 6}, random);
}

}
