/*
 * Builds a counting game from a lesson's numbers and things. For each number there is one set of
 * cards, which shows a single kind of thing in each of the lesson's amounts, and one sign with the
 * digit and its dots; cards and signs both get their arrangement from patternOf. The size of the
 * pictures follows from the highest number, so the cards of a game match. The reward goes into the
 * scene before the sets and signs, so that they cover it.
 */
#include "games/Game.h"
#include "games/cast/Onlooker.h"
#include "games/puzzle/Audience.h"
#include "games/puzzle/finding/Choices.h"
#include "kit/ArtOperations.h"
#include "kit/Lettering.h"
#include "kit/Props.h"
#include "kit/Sketch.h"

#include <algorithm>
#include <fmt/core.h>

// A pet shows a number and as many dots, and the child taps the card with that many things.

namespace content {

namespace {

using namespace finding;

// The numbers must rise and not repeat: the last is taken as the highest when the cards are sized,
// and each one names a card and a sign. Numbers and things are read by the same index.
struct Lesson {
    Backdrop place;
    std::vector<int> numbers;
    // One for each number. They are plump, so that ten small ones can still be counted.
    Names things;
};

const std::vector<Lesson>& allLessons()
{
    using enum Backdrop;
    static const std::vector<Lesson> lessons{
        {Meadow, {1, 2, 3}, {"apple", "pear", "orange"}},
        {Farm, {1, 2, 3}, {"chick", "pig", "cow"}},
        {Beach, {1, 2, 3}, {"fish", "crab", "starfish"}},
        {Playroom, {1, 2, 3}, {"teddy-bear", "robot", "drum"}},
        {BuildingSite, {2, 3, 4}, {"car", "bus", "tractor"}},
        {Garden, {1, 2, 3, 4}, {"ladybug", "bee", "butterfly", "snail"}},
        {Party, {1, 2, 3, 4}, {"cupcake", "gift", "balloon", "party-hat"}},
        {Jungle, {3, 4, 5}, {"frog", "parrot", "turtle"}},
        {Savanna, {2, 3, 4, 5}, {"lion", "elephant", "zebra", "hippo"}},
        {Night, {1, 3, 4, 5}, {"star", "rocket", "earth", "alien"}},
        {Forest, {4, 5, 6}, {"toadstool", "owl", "acorn"}},
        {Kitchen, {3, 4, 5, 6}, {"cup", "teapot", "tomato", "cheese"}},
        {Snow, {2, 4, 5, 6}, {"penguin", "snowflake", "gloves", "seal"}},
        {Jungle, {3, 5, 7}, {"monkey-face", "tiger-face", "panda"}},
        {Shop, {5, 6, 7}, {"doughnut", "cookie", "candy"}},
        {Beach, {4, 6, 7}, {"bucket", "crab", "starfish"}},
        {Meadow, {4, 6, 8}, {"sunflower", "blossom", "clover"}},
        {Bathroom, {5, 7, 8}, {"rubber-duck", "soap", "toy-boat"}},
        {Fair, {6, 7, 8}, {"popcorn", "balloon", "top-hat"}},
        {Garden, {5, 7, 9}, {"pumpkin", "strawberry", "broccoli"}},
        {Bedroom, {6, 8, 9}, {"t-shirt", "alarm-clock", "bow"}},
        {Beach, {6, 8, 10}, {"octopus", "whale", "tropical-fish"}},
        {Farm, {7, 9, 10}, {"pig-face", "cat-face", "dog-face"}},
        {Night, {8, 9, 10}, {"star", "owl", "heart"}},
    };
    return lessons;
}

constexpr Rect board{-470, -76, 940, 300};
constexpr Point bubbleCentre{24, -188};
constexpr Size bubbleSize{370, 170};
constexpr double teacherScale = 0.46;
constexpr Color cardFace = rgb(0xfff6dc);

// Dots and things lie in the same pattern, so a child who cannot count yet can still compare. In steps of 1.
std::vector<Point> patternOf(int number)
{
    // Entry number - 1 holds the lengths of the rows from the top down, so 8 is three, two and
    // three. A number outside 1 to 10 makes at throw.
    static const std::vector<std::vector<int>> rowsOf{
        {1}, {2}, {1, 2}, {2, 2}, {2, 1, 2}, {2, 2, 2}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}, {3, 4, 3}};
    const auto& rows = rowsOf.at(number - 1);
    std::vector<Point> places;
    // The rows lie one step apart around the origin. For five the pairs are spread to 1.25, so
    // that they stand well clear of the single one in the middle.
    for (int index = 0; const auto middle : column(static_cast<int>(rows.size()), {}, 1))
        std::ranges::copy(row(rows[index++], middle, number == 5 ? 1.25 : 1), std::back_inserter(places));
    return places;
}

Art repeatedAs(int number, const Art& art, double step)
{
    Art all;
    for (const auto place : patternOf(number))
        all += art.moved(place * step);
    return all;
}

// The things of one game are all of one size, so that more of them also looks like more.
double stepFor(int highest, Size card)
{
    // These are the longest row and the most rows that patternOf uses up to this number: five
    // brings a third row, seven a row of three and ten a row of four. The limits must change with
    // the patterns.
    const int columns = highest <= 6 ? 2 : highest <= 9 ? 3 : 4;
    const int rows = highest <= 4 ? 2 : 3;
    // Three cards for numbers up to 10 are about 291 by 240, so the step is min(267 / 4, 216 / 3),
    // about 66.7, and the pictures on them are 56 wide.
    return std::min((card.width - 24) / columns, (card.height - 24) / rows);
}

// Short enough for the last card to keep clear of Next at 4:3.
Size cardSizeFor(int count)
{
    return {(board.width - 20) / count - 16, board.height - 60};
}

std::vector<Point> cardPlaces(int count)
{
    // The spacing must be the same as in cardSizeFor, which takes 16 off it for the gap. Four
    // cards are 230 apart and 214 wide.
    return row(count, board.centre() + Point{0, -13}, (board.width - 20) / count);
}

Clip cardSet(const std::string& name, const std::vector<int>& numbers, Color color, Random& random)
{
    const int count = static_cast<int>(numbers.size());
    const auto size = cardSizeFor(count);
    const double step = stepFor(numbers.back(), size);
    // Shuffled anew for each set, so the place of a card gives no hint of its number from one set
    // to the next.
    const auto places = random.shuffled(cardPlaces(count));
    Clip set;
    // Each set brings its own panel. It ends 6 inside the edge of the board and the reward's stage
    // 16 inside, so the panel hides the stage for as long as the set is there.
    set.add(sketch::box(board.grown(-6), color, 30));
    for (int index = 0; index < count; ++index) {
        // At 0.84 of a step the pictures leave a gap between neighbours, which keeps them
        // countable.
        const auto face = card(size, cardFace) + repeatedAs(numbers[index], picture(name, step * 0.84), step);
        set.add(fmt::format("obj_{}", numbers[index]), choice(face, -2)).at(places[index]).touchTarget();
    }
    return set;
}

// The teacher belongs to the number, and so leaves the top of the board with the last of them.
Clip numberSign(int number, Color color, const Pet& teacher)
{
    // The tip is measured from the centre of the bubble: 24 - 228 = -204, towards the teacher at
    // -290. The two digits of 10 are lettered smaller to leave room for the dots on the right.
    const auto sign = speechBubble(bubbleSize, {-228, 16})
        + lettering(std::to_string(number), number < 10 ? 104 : 84, color).moved({-92, 0})
        + repeatedAs(number, fill(circle(17), color), 41).moved({86, 0});
    Clip clip;
    clip.add(sign).at(bubbleCentre);
    clip.add(teacher.idle()).at(-290, board.top() + 6).scaled(teacherScale);
    return clip;
}

Art easel(Color color)
{
    // One leg is drawn and then mirrored. It begins 10 above the lower edge of the board, which is
    // laid over it and hides the joint.
    const auto leg = sketch::box({290, board.bottom() - 10, 28, 110}, palette::wood.darker(0.1), 10);
    return sketch::mirrored(groundShadow(110).moved({304, board.bottom() + 98}) + leg)
        + raised(roundedRect(board, 36), color);
}

Art puppetStage(const Rect& window, Color color)
{
    using namespace sketch;
    const auto rays = backdrop(Backdrop::SunRays).moved(window.at(0.5, 0.7));
    const auto boards = box({window.x, window.bottom() - 46, window.width, 46}, palette::wood.lighter(0.25));
    // This is the left curtain, and mirroring adds the right one. It reaches a little beyond the
    // window and is trimmed by the clipping at the end. Its coordinates are written out to suit
    // the board, so they do not follow if the window changes.
    const auto curtain = shape("M-460 -70 h130 q-6 130 -96 176 q26 40 22 110 h-56 z", color.darker(0.08))
        + stroke("M-372 -50 q-8 90 -66 150 M-414 -50 q0 80 -32 146", color.darker(0.22), 5)
        + box({-460, 98, 42, 16}, palette::sun, 8);
    const auto valance = repeated(oval({-420, window.y}, {88, 56}, color), 11, {84, 0});
    return clipped(rays + boards + mirrored(curtain) + valance, roundedRect(window, 24));
}

// It lies under the cards and the number, and shows when the last of them is gone: the teacher and the counted things
// dance on a stage, under three stars.
Clip reward(const Pet& teacher, const Names& things, Color color)
{
    // The inner pair is filled before the outer one. A lesson with three things leaves the place
    // at 312 to the trophy.
    constexpr std::array places{-166, 166, -312, 312};
    constexpr double floor = 190;
    Clip clip;
    clip.add(puppetStage(board.grown(-16), color));
    clip.add(teacher.joyful(partyHat())).at(0, floor + 6).scaled(teacherScale * 0.92);
    for (int index = 0; const int x : places) {
        // Delay and wait add up to 9 for each dancer, so the loops are equally long and the hops
        // stay 3 frames apart. The fourth has 9 and 0; a fifth would need a negative wait.
        const auto hop = motion::bounce(44, 12).delayed(index * 3).wait(9 - index * 3);
        const auto art = picture(index < std::ssize(things) ? things[index] : "trophy", 124).standingOn({});
        clip.add(shadowUnder(art)).at(x, floor);
        clip.add(looping(art, hop)).at(x, floor);
        ++index;
    }
    for (int index = 0; const auto place : row(3, bubbleCentre, 116)) {
        const auto prize = withRim(plumpStar(index == 1 ? 62 : 46), 5).turned((index - 1) * 14);
        clip.add(idling(prize, index++)).at(place);
    }
    return clip;
}

Game makeGame(Level& level)
{
    constexpr std::array colors{palette::coral, palette::sky, palette::violet, palette::orange, palette::leaf};
    const auto [place, numbers, things] = level.cycle(allLessons());
    const auto color = level.cycle(colors);
    const auto boardColor = color.lighter(0.15);
    const auto teacher = petNumber(level.index);

    Scene scene;
    scene.add(easel(boardColor));
    scene.add(reward(teacher, things, color)).untouchable();
    // Sets are named by their position from 1 and signs by the number they show, so in the lesson
    // with 3, 5 and 7 the second pair is set_2 and display_5.
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        scene.add(fmt::format("set_{}", index + 1), cardSet(things[index], numbers, boardColor, level.random));
        scene.add(fmt::format("display_{}", numbers[index]), numberSign(numbers[index], color, teacher)).untouchable();
    }

    const int highest = numbers.back();
    Game game{
        .className = "CountObjects_Act",
        .n = static_cast<int>(numbers.size()),
        .instruction = "count_the_things",
        .backdrop = place,
        .tile = repeatedAs(highest, picture(things.front(), 90), 100).fitted(200)
            + numberBadge(highest, color, 46).moved({112, -92}),
        .cast = things,
    };
    game.setScene(scene);
    return game;
}

}

Recipe counting()
{
    return {"counting", makeGame};
}

}
