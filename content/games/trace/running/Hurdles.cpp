#include "games/trace/running/Outings.h"
#include "kit/ArtOperations.h"
#include "kit/Props.h"
#include "kit/Sketch.h"
#include "vocabulary/Vocabulary.h"

#include <fmt/core.h>

// A runner jumps over hurdles and gathers treats on the way to a finishing arch.

namespace content {

using namespace sketch;

namespace {

// The app puts the player's origin at 65% of the stage's height.
constexpr double playerToFeet = 174;
constexpr double jumpHeight = 180;
// A treat at this height is met on the ground and in the air alike, so it cannot be missed.
constexpr double treatLine = 420;
constexpr double highTreatLine = 210;
// The runner waits this far before the middle of a hurdle, so that a jump from there clears it.
constexpr double waitingGap = 110;
// Room for the runner at every stage width, and time to hear what to do.
constexpr double leadIn = 1000;
constexpr double runUp = 330;
constexpr double runOut = 380;

Art hitArea(const Rect& area)
{
    return box(area, palette::clear);
}

Clip treat(const Outing& outing)
{
    return idling(withRim(medal(outing.treat, 48), 4));
}

Clip hurdle(const std::string& name)
{
    const auto thing = picture(name, 112).standingOn({});
    const auto way = Path().moveTo({-104, -70}).quadTo({0, -290}, {104, -70});
    const auto hint = line(dashed(stretch(way, 0, 0.9), 1, 22), palette::white, 10)
        + stroke("M-16 -14 L0 0 L-16 14", palette::white, 9).turned(62).moved({104, -70});
    Clip clip;
    clip.add(shadowUnder(thing) + withRim(hint, 2, palette::ink.withAlpha(0.2)) + withRim(thing, 5));
    clip.add("hitarea", hitArea({-waitingGap, -40, waitingGap, 40}));
    return clip;
}

// It is a hurdle too high to jump, and the runner stops right under it.
Clip finishingArch()
{
    constexpr Rect banner{-190, -470, 380, 75};
    constexpr double square = banner.height / 3;
    Art chequers;
    for (int row = 0; row < 3; ++row)
        chequers += repeated(box({-187.5 + row % 2 * square, banner.y + row * square, square, square}, palette::ink),
            8 - row % 2, {2 * square, 0});
    Clip clip;
    int index = 0;
    for (const double x : {-235, -200, 200, 235}) {
        clip.add(idling(balloon(palette::rainbow[index + 1], 74), index)).at(x, std::abs(x) > 200 ? -440 : -500);
        ++index;
    }
    clip.add(mirrored(stroke("M190 -30 V-470", palette::white, 20)
                 + line(dashed(svgPath("M190 -40 V-400"), 22, 50), palette::coral, 20))
        + box(banner.grown(6), palette::white, 8) + chequers + withRim(picture("trophy", 110), 6).moved({0, -450}));
    clip.add(twinkling({420, 300}, 7)).at(0, -330);
    clip.add("hitarea", hitArea({90, -600, 40, 600}));
    return clip;
}

Art puddle()
{
    constexpr Color water = rgb(0x6cc8f5);
    return fill(blob({{-90, 0}, {-50, -20}, {20, -22}, {88, -8}, {66, 18}, {-30, 22}}), water)
        + stroke("M-48 -4 h36 M14 6 h30", water.lighter(0.6), 5) + picture("rubber-duck", 50).standingOn({34, -4});
}

// Lays things along a strip, from left to right.
class Course {
public:
    Course(const Outing& outing, double start)
        : m_outing(outing)
        , m_x(start)
    {
    }

    double length() const { return m_x; }

    // `spacing` must give the bar time to take in one treat before the next.
    void addTreats(int count, double spacing)
    {
        for (int index = 0; index < count; ++index)
            add("coin", treat(m_outing), treatLine, spacing);
    }

    void addHighTreat() { m_things.push_back({"coin", treat(m_outing), {m_x + runUp + 30, highTreatLine}}); }

    void addHurdle(int number)
    {
        m_x += runUp;
        add("hurdle", hurdle(m_outing.hurdles[number % m_outing.hurdles.size()]), Landscape::feetLine, runOut);
    }

    void addPuddle()
    {
        m_x += runUp / 2;
        add("ob", puddle(), Landscape::feetLine - 4, runOut);
    }

    void addFinish()
    {
        m_x += runUp;
        add("hurdle", finishingArch(), Landscape::feetLine, widestStage);
    }

    Clip laidOn(Clip strip) const
    {
        int number = 0;
        for (const auto& [kind, symbol, place] : m_things)
            strip.add(fmt::format("{}{}", kind, ++number), symbol).at(place);
        return strip;
    }

private:
    struct Placed {
        const char* kind;
        Symbol symbol;
        Point place;
    };

    void add(const char* kind, Symbol symbol, double y, double room)
    {
        m_things.push_back({kind, std::move(symbol), {m_x, y}});
        m_x += room;
    }

    const Outing& m_outing;
    double m_x;
    std::vector<Placed> m_things;
};

// The jump lasts as long as a hurdle takes to pass at the game's speed.
void addPlayerAndBar(Game& game, const Outing& outing, int jumpFrames, int barFrames)
{
    const auto runner = outing.runner();
    Clip player;
    player.add("mc", runner.rejoicing()).on(1).at(0, playerToFeet);
    player.add(runner.running()).on(2).at(0, playerToFeet);
    player.add("mc", runner.jumping(jumpHeight, jumpFrames)).on(3).at(0, playerToFeet);
    game.root.add("player", player.stopAt(1)).untouchable();

    // Mostly right of its origin, where it clears the banner.
    Clip bar;
    bar.add("loadingBar", progressBar({-44, -18, 224, 36}, outing.treat, barFrames));
    game.root.add("cmpBar", bar).untouchable();
}

Game makeRace(Level& level)
{
    constexpr int treatsBeforeHurdle = 2;
    constexpr int barFramesPerTreat = 5;
    constexpr std::array stripNames{"bg_Start", "bg_1", "bg_2"};
    const auto& outing = outingOf(Share::First, level);
    const int hurdles = level.ramp(4, 9);
    auto game = outing.game("HurdleGame", "run_and_jump");
    const auto addStrip = [&](const char* name, const Course& course) {
        game.root.add(name, course.laidOn(outing.landscape.strip(course.length(), level.random))).untouchable();
    };

    int placed = 0;
    for (int strip = 0; strip < std::ssize(stripNames); ++strip) {
        Course course(outing, strip == 0 ? leadIn : 60);
        while (placed < hurdles * (strip + 1) / std::ssize(stripNames)) {
            course.addTreats(treatsBeforeHurdle, 170);
            course.addHighTreat();
            course.addHurdle(placed++);
        }
        addStrip(stripNames[strip], course);
    }
    Course homeStraight(outing, 200);
    homeStraight.addFinish();
    addStrip("bg_End", homeStraight);

    addPlayerAndBar(game, outing, 25, 1 + hurdles * (treatsBeforeHurdle + 1) * barFramesPerTreat);
    return game;
}

// The first hurdle after the tenth treat ends the game, so there are exactly ten and the last lies before the arch.
Game makeDash(Level& level)
{
    constexpr int treats = 10;
    constexpr int barFramesPerTreat = 7;
    const auto& outing = outingOf(Share::Second, level);
    const int hurdles = level.ramp(5, 9);
    auto game = outing.game("HurdleGame_New", "run_and_jump");
    for (const auto* name : {"bg_1", "bg_2"})
        game.root.add(name, outing.landscape.strip(Landscape::wideStrip, level.random)).untouchable();

    Course course(outing, leadIn + 300);
    const auto treatsUpTo = [&](int stretch) { return treats * stretch / (hurdles + 1); };
    for (int stretch = 0; stretch <= hurdles; ++stretch) {
        // None near the end, where the runner would still be blinking under the arch.
        if (stretch % 3 == 2 && stretch + 3 <= hurdles)
            course.addPuddle();
        course.addTreats(treatsUpTo(stretch + 1) - treatsUpTo(stretch), 260);
        stretch < hurdles ? course.addHurdle(stretch) : course.addFinish();
    }
    game.root.add("bg_Start", course.laidOn(emptyStrip(course.length()))).untouchable();

    addPlayerAndBar(game, outing, 19, 1 + treats * barFramesPerTreat);
    return game;
}

}

Recipe hurdleRace()
{
    return {"hurdles", makeRace};
}

Recipe hurdleDash()
{
    return {"dash", makeDash};
}

}
